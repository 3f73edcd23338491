/*
 * Draws one map entry and routes its click to the `MapManager`, which owns the panels. `Lock` and
 * `UnLock` only redraw: neither changes `isLocked`, which the manager sets and reads to choose
 * between them.
 */
#include "progression/MapItem.h"

#include "core/HudLink.h"
#include "data/MultilingualConfig.h"
#include "progression/MapManager.h"

namespace gg {

namespace {

void SetSprite(engine::Image* image, const std::string& sprite, bool nativeSize) {
    if (!image) return;
    image->sprite = sprite;
    if (nativeSize) image->SetNativeSize();
}

}  // namespace

// Clears old listeners first, so one click opens one panel.
void MapItem::Awake() {
    if (engine::Button* button = btn_Item.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void MapItem::OnClick() {
    if (MapManager* maps = mapManager.Get()) {
        if (isLocked)
            maps->OpenLockMapItemPanel(this);
        else
            maps->OpenMapItemDetailPanel(this);
    }
    HudLink::PlaySound("Click");
}

void MapItem::Lock() {
    SetSprite(img_Item.Get(), lockedSprite, false);
    SetSprite(img_Sign.Get(), lockSignSprite, true);
    if (engine::GameObject* sign = obj_Sign.Get()) sign->SetActive(true);
    if (MultilingualConfig* label = multilingualConfig.Get()) label->ChangeKey(key01, "LanguageTable");
}

// An open entry that is not the current one gets only its picture; `MapManager::OpenMap` then
// hides its sign object.
void MapItem::UnLock() {
    SetSprite(img_Item.Get(), unLockedSprite, false);
    if (!isSelected) return;
    SetSprite(img_Sign.Get(), signSprite, true);
    if (MultilingualConfig* label = multilingualConfig.Get()) label->ChangeKey(key02, "LanguageTable");
}

}  // namespace gg
