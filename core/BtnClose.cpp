/*
 * Finds the button on its own object in Awake, then ties its tap in Start to hiding the parent
 * object; without a parent only the click sounds.
 */
#include "core/BtnClose.h"

#include "core/AudioManager.h"
#include "engine/core/GameObject.h"

namespace gg {

void BtnClose::Awake() {
    Btn_Close = GetComponent<engine::Button>();
}

void BtnClose::Start() {
    if (engine::Button* button = Btn_Close.Get()) button->onClick.AddListener([this] { Close(); });
}

void BtnClose::Close() {
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

}  // namespace gg
