/*
 * Pays one star pass cell when its button is pressed. The manager sets isCanGet; a claim flips the
 * flags, has the manager copy them into its records, pays, and then refreshes the hints.
 */
#include "rewards/StarPass.h"

#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/save/SaveLoadManager.h"
#include "restaurant/money/MoneyManager.h"
#include "rewards/StarPassManager.h"

namespace gg {

// Old listeners go first, so binding again still leaves one handler.
void StarPass::Bind() {
    if (engine::GameObject* mark = blackImg.Get()) mark->SetActive(false);
    if (engine::Button* button = getButton.Get()) {
        button->gameObject()->SetActive(false);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { GetButtonOnClick(); });
    }
}

void StarPass::GetButtonOnClick() {
    // Both flags change before the payment, so a second press stops here.
    if (!isCanGet || isGet) return;
    // Taken before it pays, so the save the payment makes already holds the taken flag.
    if (engine::GameObject* mark = blackImg.Get()) mark->SetActive(true);
    isCanGet = false;
    isGet = true;
    if (engine::Button* button = getButton.Get()) button->gameObject()->SetActive(false);
    StarPassManager* pass = manager.Get();
    if (pass) pass->UpdateSaveData();
    {
        if (isDiamond) {
            HudLink::UpdateDiamondText(money);
        } else {
            if (MoneyManager* anim = MoneyManager::Instance())
                if (engine::Text* text = moneyText.Get()) {
                    engine::Vector3 from = text->transform()->position();
                    from.x += 0.3f;
                    from.z = 0;
                    anim->MoneyAnim(from);
                }
            HudLink::UpdateEndMoney(money);
            if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
        }
    }
    // Runs after isGet is set: taking the first free cell is what hides the hints and frees the
    // scrolling.
    if (pass) pass->Open();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMoneySound();
}

}  // namespace gg
