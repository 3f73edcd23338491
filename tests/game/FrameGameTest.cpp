// The frame around the restaurant as the game builds it: the HUD's main buttons open their panels and their flags
// come back by map and star level, the settings keep their switches across a relaunch, the guidance arrow points at
// the panel on offer, props come onto the hospital's open floor, and the debug panel exists only where it may.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "actors/ArrowRotation.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "core/AudioManager.h"
#include "core/AudioResources.h"
#include "core/PoolsManager.h"
#include "core/SettingManager.h"
#include "core/UICanvas.h"
#include "data/GlobalData.h"
#include "data/MultilingualConfig.h"
#include "data/save/SkinSave.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectOps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "equipment/ResourceData.h"
#include "flow/BtnManager.h"
#include "flow/GM.h"
#include "flow/save/UIBtnManagerSave.h"
#include "game/GameWorld.h"
#include "progression/AllObjectManager.h"
#include "progression/GuideLinks.h"
#include "progression/MapManager.h"
#include "progression/save/AreaSave.h"
#include "restaurant/Props.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/RandomPropsManager.h"
#include "rewards/SkinManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIShopManagerSave.h"

using namespace engine;

namespace gg {
namespace {

using Family = BtnManager::Family;

class FrameGameTest : public testworld::GameWorldTest {
protected:
    // This accessor and the next follow singletons without null checks, so a game has to be
    // started before they are used.
    static BtnManager* Buttons() { return UIBtnManagerSave::Instance()->btnManager.Get(); }
    static MapItem* HospitalItem() { return UIMapManagerSave::Instance()->mapManager->Item(0); }
    // Asks for visibility in the hierarchy, so a button under a hidden parent counts as not shown.
    // A family without a button object also gives false.
    static bool Shown(Family family) {
        GameObject* button = Buttons()->ButtonObject(family);
        return button && button->activeInHierarchy();
    }
};

TEST_F(FrameGameTest, EachHudButtonOpensItsPanel) {
    ASSERT_TRUE(StartGame(1));
    BtnManager* row = Buttons();
    // Opening the whole row first keeps the test independent of the star level and saved flags
    // that otherwise decide which buttons are there.
    for (Family family : {Family::Setting, Family::Share, Family::Shop, Family::Map, Family::Skin, Family::Tip})
        row->OpenButton(family, true);

    row->btn_Setting->Press();
    EXPECT_TRUE(SettingManager::Instance()->obj_SettingPanel->activeInHierarchy());
    row->btn_Share->Press();
    EXPECT_TRUE(row->panel_Share->activeSelf());
    row->btn_Shop->Press();
    EXPECT_TRUE(row->panel_Shop->activeSelf());
    EXPECT_FALSE(UIShopManagerSave::Instance()->shopManager->isComeBack);
    row->btn_Map->Press();
    EXPECT_TRUE(row->panel_Map->activeSelf());

    // The skin panel opens once the fade covers the screen.
    GameObject* skins = SkinSave::Instance()->skinManager->skinPanel->gameObject();
    // Measured from the press, the panel is still closed at 0.2 s, open at 0.35 s, and the fade is
    // gone by 0.55 s. The swap therefore happens between the first two checks, behind the fade. A
    // change to the fade's timing has to keep to these windows or move them.
    row->btn_Skin->Press();
    EXPECT_TRUE(SettingManager::Instance()->fadeAnim->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(skins->activeSelf());
    StepSeconds(0.15f);
    EXPECT_TRUE(skins->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(SettingManager::Instance()->fadeAnim->activeSelf());

    // The guided start reveals the skin button through its link.
    row->OpenButton(Family::Skin, false);
    // The button was hidden on the line before, so only the link can have brought it back. The
    // flag is checked too, since that is what a save keeps.
    GuideLinks::OpenSkinButton();
    EXPECT_TRUE(Shown(Family::Skin));
    EXPECT_TRUE(row->isOpenBtn_Skin);

    ArrowRotation* arrow = PlayerController::Instance()->arrowRotation.Get();
    // Switched off first, so the press is what turns the arrow on.
    arrow->isOpenArrow = false;
    row->btn_Tip->Press();
    EXPECT_TRUE(arrow->isOpenArrow);
    EXPECT_TRUE(AllObjectManager::Instance()->isLookAtPanel);
}

TEST_F(FrameGameTest, TheUpgradeBackgroundTakesTheHudPanelsPlace) {
    ASSERT_TRUE(StartGame(1));
    UICanvas* canvas = UICanvas::Instance();
    ASSERT_NE(canvas, nullptr);
    // The background and the HUD with its star panel are exclusive: each call must switch all
    // three objects. The second half runs the same switch backwards to show that nothing stays
    // hidden.
    canvas->ShowUpgradeBackground(true);
    EXPECT_TRUE(canvas->bgCanvas->obj_UpgradePaneBg->activeInHierarchy());
    EXPECT_FALSE(Hud()->gameObject()->activeSelf());
    EXPECT_FALSE(canvas->obj_StarPanel->activeSelf());
    canvas->ShowUpgradeBackground(false);
    EXPECT_FALSE(canvas->bgCanvas->obj_UpgradePaneBg->activeSelf());
    EXPECT_TRUE(Hud()->gameObject()->activeSelf());
    EXPECT_TRUE(canvas->obj_StarPanel->activeSelf());
}

TEST_F(FrameGameTest, TheBattleButtonSwitchesTheMusicFirstAndLeavesTheNeutralTip) {
    ASSERT_TRUE(StartGame(1));
    StepSeconds(2.5f);
    BtnManager* row = Buttons();
    row->OpenButton(Family::Battle, true);
    // Leaves a different tip standing, so the neutral key found below must come from the press.
    Hud()->UpdateTipMultilingualConfig("0003");
    row->btn_MapBattle->Press();
    AudioResources* audio = AudioManager::Instance()->audioResources.Get();
    // No frame is stepped between the press and these checks, so clip, volume, group and tip must
    // all change inside the button's handler. The scene follows later, within the 10 seconds
    // allowed at the end.
    EXPECT_EQ(audio->bgmAudio->clip, audio->bgmClips[1]);
    EXPECT_FLOAT_EQ(audio->bgmAudio->volume, 0.25f);
    EXPECT_EQ(ActiveIndex(), 1) << "the music changed before the scene did";
    // The button's own group has three children, and after the press only the middle one may be
    // showing.
    Transform* group = row->btn_MapBattle->transform()->parent();
    EXPECT_FALSE(group->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(group->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(group->GetChild(2)->gameObject()->activeSelf());
    EXPECT_EQ(Hud()->tipMultilingualConfig->key, "9999");
    EXPECT_TRUE(StepUntil([] { return ActiveIndex() == 4; }, 10));
}

// The first three fields set up a case; the last two are the visibility expected for the shop and
// battle buttons.
struct ButtonsCase {
    int starLevel;
    bool savedShop;
    bool cleared;
    bool shop;
    bool battle;
};

TEST_F(FrameGameTest, TheHospitalButtonsFollowTheSaveUntilStarLevelFourAndTheBattleFromSix) {
    ASSERT_TRUE(StartGame(1));
    // The shop shows when it was saved as open or the level is at least 4; the battle shows from
    // level 6 unless it is cleared. So level 3 with a saved shop shows the shop, and level 6 once
    // cleared shows the shop without the battle.
    const ButtonsCase cases[] = {
        {3, false, false, false, false}, {3, true, false, true, false}, {4, false, false, true, false},
        {6, false, false, true, true},   {6, false, true, true, false}, {5, true, false, true, false},
    };
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.starLevel << " saved shop " << c.savedShop << " cleared " << c.cleared);
        Hud()->currentStartLevel = c.starLevel;
        HospitalItem()->isClearanceBattle = c.cleared;
        // A fresh record for each case keeps flags of the case before from leaking in; the shop
        // flag is the one field set.
        DataCollection::BtnManagerDataDetails record;
        record.isOpenBtn_Shop = c.savedShop;
        // The cases run in one game without a restart, so the restore must also hide buttons. The
        // fourth case shows the battle button and the fifth has to take it away again.
        UIBtnManagerSave::Instance()->LateRestore(record);
        EXPECT_EQ(Shown(Family::Shop), c.shop);
        EXPECT_EQ(Buttons()->isOpenBtn_Shop, c.shop);
        EXPECT_EQ(Shown(Family::Battle), c.battle);
        EXPECT_EQ(Buttons()->isOpenBtn_Battle, c.battle);
    }
}

TEST_F(FrameGameTest, RevealedButtonsComeBackAfterARelaunch) {
    ASSERT_TRUE(StartGame(1));
    Buttons()->OpenButton(Family::Tip, true);
    Buttons()->OpenButton(Family::Skin, true);
    // Just the flag is raised here, without opening the button, so its return after the relaunch
    // shows that the restore works from the saved flag.
    Buttons()->isOpenBtn_Treasure = true;
    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    EXPECT_TRUE(Shown(Family::Skin)) << "the skin button comes back with the restore";
    EXPECT_TRUE(Shown(Family::Treasure));
    // The tip button gets about a second before it is checked, unlike the skin and treasure
    // buttons, which must be there as soon as the game has started.
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown(Family::Tip));
    EXPECT_FALSE(Shown(Family::Shop));
}

TEST_F(FrameGameTest, OutsideTheHospitalTheTreasureButtonAlwaysShows) {
    PlayerPrefs::SetInt("sceneIndex", 2);
    // The stored flag says closed, so the button can show only because the map overrides it.
    PlayerPrefs::SetInt("IsOpenBtn_Treasure", 0);
    ASSERT_TRUE(StartGame(2));
    UIBtnManagerSave::Instance()->LoadGlobalData();
    EXPECT_TRUE(Shown(Family::Treasure));
    // The button flags are the hamburger map's own: a save there does not reach the hospital's record.
    EXPECT_NE(UIBtnManagerSave::Instance()->GUID(), "");
    // The record's id ends in the scene index, 2 here. The check for an empty id stands before
    // this because back() needs at least one character.
    EXPECT_EQ(UIBtnManagerSave::Instance()->GUID().back(), '2');
}

TEST_F(FrameGameTest, TheSettingsSwitchesRunOnlyOnAChangeAndStayAfterARelaunch) {
    SettingManager* settings = SettingManager::Instance();
    int musicChanges = 0;
    // Counts the runs of the toggle's handlers. Opening the panel with toggle and switch already
    // in agreement must leave the count at 0.
    settings->musicToggle->onValueChanged.AddListener([&](bool) { ++musicChanges; });
    Menu()->btn_Setting->Press();
    EXPECT_EQ(musicChanges, 0) << "the toggle already showed the switch";
    EXPECT_TRUE(settings->musicToggle->isOn());

    settings->musicToggle->SetIsOn(false);
    settings->soundEffectsToggle->SetIsOn(false);
    EXPECT_FALSE(AudioManager::Instance()->isOpenMusic);
    EXPECT_FALSE(AudioManager::Instance()->isOpenSoundEffects);

    // A switch changed elsewhere shows, and runs its handler, when the panel opens.
    AudioManager::Instance()->isOpenMusic = true;
    // Turning the toggle off made the count 1. The switch is then set to true behind the toggle's
    // back, and opening the panel brings the toggle in line, which runs the handlers again and
    // makes it 2.
    settings->OpenSettingPanel();
    EXPECT_EQ(musicChanges, 2);
    EXPECT_TRUE(settings->musicToggle->isOn());
    // The last state before quitting is off for both switches, and that is what the relaunched
    // game must show.
    settings->musicToggle->SetIsOn(false);

    QuitAndRelaunch();
    StepSeconds(2.5f);
    // The relaunch builds the game anew, so the manager is fetched again instead of using the old
    // pointer.
    settings = SettingManager::Instance();
    Menu()->btn_Setting->Press();
    EXPECT_FALSE(settings->musicToggle->isOn());
    EXPECT_FALSE(settings->soundEffectsToggle->isOn());
    EXPECT_FALSE(AudioManager::Instance()->isOpenMusic);
    EXPECT_FALSE(AudioManager::Instance()->audioResources->bgmAudio->isPlaying());
}

TEST_F(FrameGameTest, TheGuidanceArrowPointsAtThePanelOnOffer) {
    ASSERT_TRUE(StartGame(1));
    ArrowRotation* arrow = PlayerController::Instance()->arrowRotation.Get();
    arrow->isOpenArrowPointing = true;
    arrow->isOpenArrow = true;
    // Clears the arrow's timer so that it looks for a target within the few frames stepped next.
    arrow->timeCounter = 0;
    StepFrames(3);
    GameObject* panel = GameObject::FindWithTag("Panel");
    ASSERT_NE(panel, nullptr);
    // The arrow aims at the panel's first child and not at its root, so the direction below is
    // measured to that child as well.
    ASSERT_EQ(arrow->target.Get(), panel->transform()->GetChild(0));
    Vector3 toPanel =
        panel->transform()->GetChild(0)->position() - PlayerController::Instance()->transform()->position();
    toPanel.z = 0;
    // Close to the target the direction would mean little, so the player must be more than one
    // unit away before angles are compared.
    ASSERT_GT(toPanel.magnitude(), 1.0f);
    EXPECT_TRUE(arrow->arrow->activeSelf());
    Vector3 toArrow = arrow->arrow->transform()->position() - PlayerController::Instance()->transform()->position();
    toArrow.z = 0;
    // Both vectors have unit length, so a dot product of 1 means the same direction. This checks
    // where the arrow sits around the player; the compass check below covers its rotation.
    EXPECT_NEAR(Vector3::Dot(toArrow.normalized(), toPanel.normalized()), 1, 1e-3f);
    const float expected = std::atan2(toPanel.y, toPanel.x) * 180 / std::numbers::pi_v<float>;
    // atan2 gives angles from -180 to 180, while the compass may report the same direction a full
    // turn higher. Adding 720 keeps the value positive and fmod drops whole turns: a compass at
    // 270 against -90 gives 1080, which leaves 0.
    EXPECT_NEAR(std::fmod(arrow->compass->transform()->eulerAngles().z - expected + 720, 360), 0, 0.05f);
}

TEST_F(FrameGameTest, PropsComeOntoTheHospitalsOpenFloorFromStarLevelThree) {
    ASSERT_TRUE(StartGame(1));
    PropsSpawner* spawner = PropsSpawner::Current();
    ASSERT_NE(spawner, nullptr);
    const int open = AreaSave::Instance()->CurrentArea()->openRandomPointIndex;
    // With no open area the loop below would have nothing to compare the props with.
    ASSERT_GE(open, 1);
    // The star level is raised before Init, so the spawner starts with a level at which props may
    // appear.
    Hud()->currentStartLevel = 3;
    spawner->Init();
    ASSERT_TRUE(StepUntil([&] { return !spawner->propsList.empty(); }, 125));
    EXPECT_EQ(spawner->propsList.size(), 3u);
    for (const auto& props : spawner->propsList) {
        ASSERT_TRUE(props);
        EXPECT_TRUE(props->gameObject()->activeInHierarchy());
        const Vector3 at = props->transform()->position();
        bool inOpenArea = false;
        for (int area = 1; area <= open; ++area) {
            // GetPosition puts the area's limits into the spawner's min and max fields, which the
            // next statement reads. It has to run again for each area, or the props would be
            // compared with the wrong limits.
            ASSERT_TRUE(spawner->GetPosition(area));
            // The result builds up over the areas, so lying within one of them is enough.
            inOpenArea |= at.x >= spawner->minXPosition && at.x <= spawner->maxXPosition &&
                          at.y >= spawner->minYPosition && at.y <= spawner->maxYPosition;
        }
        EXPECT_TRUE(inOpenArea) << at.x << ", " << at.y;
    }
}

TEST_F(FrameGameTest, APropsCostsThreeDiamondsAndTwoBuyNothing) {
    ASSERT_TRUE(StartGame(1));
    RandomPropsManager* manager = RandomPropsManager::Current();
    ASSERT_NE(manager, nullptr);
    // Takes a props from the pool, makes it a money props and opens the paid offer. Both halves of
    // the test use it, so they differ only in the diamonds the player holds.
    auto offer = [&] {
        Props* props = PoolsManager::Instance()->GetObjectFromPoolWithName("Props")->GetComponent<Props>();
        props->propsType = PropsType::Props_Money_More;
        manager->OpenRandomPropsPanel(*props, false);
        return props;
    };
    // SetDiamond adds its argument to the balance, so the difference is passed: holding 10, the
    // call gets -8 and leaves 2. The later call with 1 then makes exactly 3, the price.
    Global()->SetDiamond(2 - Global()->GetDiamond());
    offer();
    const int money = Global()->GetMoney();
    // The button's sprite tells whether the price can be met: the first with two diamonds, the
    // second with three.
    EXPECT_EQ(manager->btn_Dia->GetComponent<Image>()->sprite, Global()->btnSprites[0]);
    manager->btn_Dia->Press();
    // A refused purchase leaves the offer open and the player held in place, so the panel is
    // closed by hand before the next offer.
    EXPECT_EQ(Global()->GetDiamond(), 2);
    EXPECT_TRUE(manager->randomPropsPanel->activeSelf());
    EXPECT_FALSE(PlayerController::Instance()->canMove);
    manager->CloseRandomPropsPanel();

    Global()->SetDiamond(1);
    Props* bought = offer();
    EXPECT_EQ(manager->btn_Dia->GetComponent<Image>()->sprite, Global()->btnSprites[1]);
    manager->btn_Dia->Press();
    EXPECT_EQ(Global()->GetDiamond(), 0);
    // The money was read before the refused press, so an exact match also shows that the refusal
    // paid out nothing.
    EXPECT_EQ(Global()->GetMoney(), money + RandomPropsManager::GetPropsMoney(4));
    EXPECT_FALSE(manager->randomPropsPanel->activeSelf());
    EXPECT_FALSE(bought->gameObject()->activeSelf());
    EXPECT_TRUE(PlayerController::Instance()->canMove);
}

TEST_F(FrameGameTest, TheFreePropsGivesTwoThousandOnce) {
    ASSERT_TRUE(StartGame(1));
    GameObject* free = AllObjectManager::Instance()->freeProps.Get();
    ASSERT_NE(free, nullptr);
    free->SetActive(true);
    // One frame lets the newly activated props set itself up before its flags and label are read.
    StepFrame();
    Props* props = free->GetComponent<Props>();
    ASSERT_TRUE(props && props->isManual && props->isCanGet);
    EXPECT_EQ(props->text_Detail->text, "2K");
    RandomPropsManager* manager = RandomPropsManager::Current();
    // The second argument marks the offer as free, which hides the diamond and ad buttons and
    // leaves the free one to press.
    manager->OpenRandomPropsPanel(*props, true);
    EXPECT_FALSE(manager->btn_Dia->gameObject()->activeSelf());
    EXPECT_FALSE(manager->btn_AD->gameObject()->activeSelf());
    const int money = Global()->GetMoney();
    manager->btn_Free->Press();
    EXPECT_EQ(Global()->GetMoney(), money + 2000);
    EXPECT_FALSE(free->activeSelf());
    // The taken gift is recorded in the prefs, so the mark can outlast this run of the game.
    EXPECT_EQ(PlayerPrefs::GetInt("FreeProps"), 1);
}

TEST_F(FrameGameTest, TheDebugPanelLooksUpAndAddsGoods) {
    ASSERT_TRUE(StartGame(1));
#if GG_DEBUG_PANEL
    GM* gm = FindObjectOfType<GM>(true);
    ASSERT_NE(gm, nullptr) << "a package that is not official has the debug panel";
#else
    ASSERT_EQ(FindObjectOfType<GM>(true), nullptr) << "only builds with the debug panel have it";
    // In a build without the panel the test makes its own GM and gives it the one text field
    // needed so far. The same checks then run in both kinds of build.
    GM* gm = GameObject::Create("GM")->AddComponent<GM>();
    gm->textDetails = GameObject::Create("Details")->AddComponent<Text>();
#endif
    StepFrame();
    // Text that is not a number must bring the message asking for a correct id.
    gm->OnIDInputChanged("abc");
    EXPECT_EQ(gm->textDetails->text, "请输入正确的物品ID");
    const int money = Global()->GetMoney();
    gm->OnIDInputChanged("40001");
    // This id stands for money, so the amount looked up equals the player's balance.
    EXPECT_EQ(gm->goodsAmount, money);
    gm->OnAmountInputChanged("500");
    gm->OnAddButtonClick();
    EXPECT_EQ(Global()->GetMoney(), money + 500);
    // The message must show the balance after the addition: starting from 100, it has to contain
    // 600.
    EXPECT_NE(gm->textDetails->text.find("当前数量:" + std::to_string(money + 500)), std::string::npos);
    EXPECT_NE(gm->textDetails->text.find("增加成功"), std::string::npos);

    // The id is written directly, past the input check, so the failure comes from adding goods
    // that are not known. The amount of 500 is still set, yet the balance must not move.
    gm->goodsId = 12345;
    gm->OnAddButtonClick();
    EXPECT_EQ(gm->textDetails->text, "增加失败");
    EXPECT_EQ(Global()->GetMoney(), money + 500);

    // The commands: a vehicle, and the hospital's battle level back to its first.
    gm->dropDownTextDetails = GameObject::Create("CommandDetails")->AddComponent<Text>();
    gm->SwitchDropDown(3);
    EXPECT_EQ(PlayerController::Instance()->playerAnimation->animLayerIndex, 2);
    EXPECT_EQ(gm->dropDownTextDetails->text, "修改 载具-滑轮 成功");
    // The battle is marked as cleared and moved to a later level first, so the command has
    // something to undo: the level goes from 30005 back to 30001, the mark is lifted and the
    // battle button returns.
    HospitalItem()->isClearanceBattle = true;
    ResourceData::Instance()->currentZombieLevelID = 30005;
    gm->SwitchDropDown(7);
    EXPECT_EQ(ResourceData::Instance()->currentZombieLevelID, 30001);
    EXPECT_FALSE(HospitalItem()->isClearanceBattle);
    EXPECT_TRUE(Shown(Family::Battle));
    EXPECT_EQ(gm->dropDownTextDetails->text, "战场等级已重置，当前等级为30001");
}

}  // namespace
}  // namespace gg
