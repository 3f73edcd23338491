#pragma once
// The result view of the supply draws: a short reveal in the machine's colours, then one large cell or ten cells
// revealed one after another, with a full-screen show for a high blueprint drawn for the first time.
//
// Every result is granted when the draw is handed in, in draw order, before the reveal starts: leaving the view or
// the scene half way through a reveal loses nothing.
#include <vector>

#include "engine/action/ActionKit.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "equipment/SupplyItem.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace gg {

class SupplySpecialShow;

class SupplyDetails : public engine::Behaviour {
public:
    static constexpr float kRevealStep = 0.4f;

    engine::Ref<engine::GameObject> obj_Details;
    int index = 0;
    bool isPause = false;
    bool isFinish = false;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<engine::Image> img_whiteBg;
    engine::Ref<engine::GameObject> tip;
    /// 0 normal backdrop, 1 senior backdrop, 2 shown with the normal one, 4 normal burst, 5 senior burst.
    std::vector<engine::Ref<engine::GameObject>> supplyGrade;
    engine::Ref<SupplyItem> supplyOneItem;
    std::vector<engine::Ref<SupplyItem>> supplyItem;
    std::vector<int> poolIDList;
    std::vector<int> amountList;
    /// What granting each result of the running draw did, in draw order.
    std::vector<SupplyResult> results;
    engine::Ref<SupplySpecialShow> supplySpecialShow;
    engine::Ref<engine::AudioSource> normalAudioSource;
    engine::Ref<engine::AudioSource> seniorAudioSource;

    /// Wires Continue; the view and the button start hidden. The supply manager runs it once.
    void SetUpView();

    void OnePrizeDraw(int poolID, int amount, bool isSenior);
    void TenPrizeDraw(const std::vector<int>& poolID, const std::vector<int>& amount, bool isSenior);
    void PlaySupplyAnimation(bool isSenior, std::function<void()> callback);
    void SequenceSupply(bool isSenior);
    void SelectGrade(bool isSenior);
    void SetAllSupplyClose();
    void Continue();
    /// The special show's Continue in a ten-draw: the reveal goes on.
    void ResumeReveal();

    /// Grants one result to the owned resources and says what that did.
    static SupplyResult Grant(int poolID, int amount);

private:
    void RevealOne();
    void RevealCell();
    void Finish();
    void PlaySound(bool senior);
    void Shown(int grade, bool shown);
    engine::ActionController revealer_;
};

}  // namespace gg
