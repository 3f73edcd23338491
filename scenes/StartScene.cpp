// The start scene (build index 0). Its five roots stay for the whole run: the managers, the data, the canvases
// (HUD, start menu, loading overlay, logo), the main camera and the save components. Scene data that the game calls
// "set in the scene" is set here.
#include "actors/save/CarSave.h"
#include "actors/save/CasherSave.h"
#include "actors/save/CustomerSave.h"
#include "actors/save/PackCustomerSave.h"
#include "actors/save/PlayerSave.h"
#include "actors/save/WaiterSave.h"
#include "battle/LoadBattleData.h"
#include "battle/StartLevelManager.h"
#include "core/Assets/Scripts/AudioManager.h"
#include "core/AudioManager.h"
#include "core/AudioResources.h"
#include "core/InterludeFade.h"
#include "core/LanguageManager.h"
#include "core/PlayerClickSound.h"
#include "core/PoolsManager.h"
#include "core/SettingManager.h"
#include "core/save/UISettingManagerSave.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/MultilingualConfig.h"
#include "data/PlayerInfo.h"
#include "data/save/DataGUID.h"
#include "data/save/SaveLoadManager.h"
#include "data/save/SkinSave.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "equipment/ResourceData.h"
#include "flow/AppEnter.h"
#include "flow/BtnManager.h"
#include "flow/MainMenuManager.h"
#include "flow/SaveController.h"
#include "flow/SceneLoadManager.h"
#include "flow/UIManager.h"
#include "flow/save/UIBtnManagerSave.h"
#include "flow/save/UIManagerSave.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/MapManager.h"
#include "progression/UpgradePanelManager.h"
#include "progression/save/AreaSave.h"
#include "progression/save/UICounterUpgradeManagerSave.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "progression/save/UIUpgradeOfficeManagerSave.h"
#include "rewards/ComicManager.h"
#include "rewards/OfflineRewards.h"
#include "rewards/OnLineRewardsManager.h"
#include "rewards/ShopManager.h"
#include "rewards/SignInManager.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinsManager.h"
#include "rewards/StarPassManager.h"
#include "rewards/TreasureManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIShopManagerSave.h"
#include "rewards/save/UIStarPassManagerSave.h"
#include "scenes/Scenes.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/CounterUpgradePanel.h"
#include "scenes/prefabs/DebugPanel.h"
#include "scenes/prefabs/FurnitureSavePrefabs.h"
#include "scenes/prefabs/HudButtons.h"
#include "scenes/prefabs/ProgressionPanels.h"
#include "scenes/prefabs/RestaurantPrefabs.h"
#include "scenes/prefabs/RewardFeatures.h"
#include "scenes/prefabs/RewardPanels.h"
#include "scenes/prefabs/SettingsPanel.h"
#include "scenes/prefabs/SkinList.h"
#include "scenes/prefabs/SpecialEventsPrefabs.h"
#include "sdk/ADManager.h"
#include "sdk/QBAppState.h"
#include "sdk/SorvelLogoFade.h"
#include "sdk/SorvelRec.h"

namespace gg::scenes {

namespace {

using namespace engine;

const Color kDark{0.13f, 0.13f, 0.16f, 1};
const Color kInk{0.16f, 0.12f, 0.10f, 1};

// The star totals needed to leave each of the 12 star levels. They follow the hospital's guided start
// (tools/gen_layouts.py): the panel whose stars reach a level is the one before what that level shows or visits
// (a lock area, the toilet panel, an upgrade panel), and its last panel reaches level 12. The burger bar and the
// factory hold at least the 60 stars of level 11, the level that opens the next restaurant once its battle is cleared.
constexpr int kStarTargets[12] = {10, 20, 23, 26, 29, 37, 40, 48, 54, 60, 92, 110};

struct Managers {
    AppEnter* appEnter = nullptr;
    SceneLoadManager* sceneLoader = nullptr;
    AudioManager* audio = nullptr;
    SettingManager* settings = nullptr;
    UpgradePanelManager* levelUp = nullptr;
    ComicManager* comic = nullptr;
};

struct DataRoot {
    AppConfig* config = nullptr;
    GlobalData* global = nullptr;
    StartLevelManager* starLevels = nullptr;
};

struct CanvasRoot {
    GameObject* root = nullptr;
    GameObject* uiCanvas = nullptr;
    GameObject* uiNormal = nullptr;
    GameObject* uiStarPass = nullptr;
    UIManager* hud = nullptr;
    MainMenuManager* menu = nullptr;
    LanguageManager* language = nullptr;
    MapManager* maps = nullptr;
    OfflineRewards* offline = nullptr;
    OnLineRewardsManager* online = nullptr;
    StarPassManager* starPass = nullptr;
    SkinManager* skins = nullptr;
    BtnManager* buttons = nullptr;
    ShopManager* shop = nullptr;
    CounterUpgradeManager* counterUpgrade = nullptr;
    OfficePanels offices;
};

std::shared_ptr<AudioClip> Clip(const char* name) {
    return AudioClips::Get(name);
}

AudioSource* AddSource(const char* name, Transform* parent, const char* clip, bool loop, float volume) {
    GameObject* go = GameObject::Create(name, parent);
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->volume = volume;
    if (clip) source->clip = Clip(clip);
    return source;
}

Managers BuildManagers() {
    Managers m;
    GameObject* root = GameObject::Create("Manager");

    m.appEnter = root->AddComponent<AppEnter>();
    m.appEnter->mapNames.assign(kSceneNames.begin(), kSceneNames.end());
    // Where the player starts on each map, by build index.
    m.appEnter->playerMapPosition = {{0, 0, 0}, {0, -2.5f, 0}, {0, -2.5f, 0}, {0, -2.5f, 0}, {0, 0, 0}};
    m.appEnter->isSaveWithPlayerPrefs = true;

    m.sceneLoader = root->AddComponent<SceneLoadManager>();
    root->AddComponent<InterludeFade>();
    root->AddComponent<ADManager>();
    // The SDK services come up once per launch, from the first scene.
    root->AddComponent<SorvelRec>();
    AddRestaurantPoolTools(*root->AddComponent<PoolsManager>(), true);
    m.levelUp = root->AddComponent<UpgradePanelManager>();
    RegisterSkinSkeletons(*root->AddComponent<SkinsManager>());
    m.comic = root->AddComponent<ComicManager>();
    m.settings = root->AddComponent<SettingManager>();

    GameObject* audioObj = GameObject::Create("AudioManager", root->transform());
    m.audio = audioObj->AddComponent<AudioManager>();
    auto* resources = audioObj->AddComponent<AudioResources>();
    m.audio->audioResources = resources;
    resources->bgmAudio = AddSource("BgmAudio", audioObj->transform(), nullptr, true, 0.3f);
    resources->bgmClips = {Clip("bgm_restaurant"), Clip("bgm_prepare"), Clip("bgm_battle")};
    resources->sound_OnClick = AddSource("Sound_OnClick", audioObj->transform(), "click", false, 0.3f);
    resources->sound_Upgrade = AddSource("Sound_Upgrade", audioObj->transform(), "upgrade", false, 0.8f);
    resources->sound_Take = AddSource("Sound_Take", audioObj->transform(), "take", false, 0.6f);
    resources->sound_Money = AddSource("Sound_Money", audioObj->transform(), "money", false, 0.6f);
    resources->sound_CreateFurniture =
        AddSource("Sound_CreateFurniture", audioObj->transform(), "create_furniture", false, 0.8f);
    auto* volume = audioObj->AddComponent<Assets::Scripts::AudioManager>();
    volume->source = resources->bgmAudio;
    // Music and sounds stop while an advert holds the game.
    audioObj->AddComponent<SoundPauseComponents>()->CAudiosources = {
        resources->bgmAudio,   resources->sound_OnClick, resources->sound_Upgrade,
        resources->sound_Take, resources->sound_Money,   resources->sound_CreateFurniture};
    return m;
}

DataRoot BuildData(AppEnter* appEnter) {
    DataRoot d;
    GameObject* root = GameObject::Create("Data");
    d.config = root->AddComponent<AppConfig>();
    d.config->appEnter = appEnter;
    d.config->isOfficialPackage = false;
    // Rewarded videos go through the advert layer (on the desktop its stand-in answers, at once by default).
    d.config->isNeedAd = true;
    d.global = root->AddComponent<GlobalData>();
    // The camera's bounding shape, refilled from each restaurant's "Bounds"; a shape holder only, so it stays out of
    // triggers and pointer picks.
    auto* cameraBounds = GameObject::Create("CameraBounds", root->transform())->AddComponent<PolygonCollider2D>();
    cameraBounds->SetEnabled(false);
    d.global->polygonCollider2D = cameraBounds;
    // Buttons that cost diamonds look greyed out (0) or payable (1).
    d.global->btnSprites = {"Btn_UpgradeDiamondGrey", "Btn_UpgradeDiamond"};
    root->AddComponent<PlayerInfo>();
    root->AddComponent<ResourceData>();
    // The configuration tables stay for the whole run; they are asked for their rows once the data root starts.
    GameObject* tables = GameObject::Create("ConfigTables", root->transform());
    LoadBattleData::AddConfigTables(*tables);
    tables->AddComponent<LoadBattleData>();
    d.starLevels = root->AddComponent<StartLevelManager>();
    for (int level = 1; level <= 12; ++level)
        d.starLevels->startLevelTable.push_back({.level = level,
                                                 .maxStartCount = kStarTargets[level - 1],
                                                 .isDiamond = level % 3 == 0,
                                                 .reword = level % 3 == 0 ? 5 * level : 100 * level});
    return d;
}

// The restaurant HUD: money, diamonds, the star bar, the tip line and the battle button.
void BuildHud(CanvasRoot& c, const DataRoot& data) {
    GameObject* hudObj = UIObject("UI_Normal", c.uiCanvas->transform(), Stretch());
    c.uiNormal = hudObj;
    auto* hud = hudObj->AddComponent<UIManager>();
    c.hud = hud;
    hud->startLevelManager = data.starLevels;

    GameObject* top = UIObject("TopBar", hudObj->transform(),
                               {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 110}});
    AddImage(top, "HudBar");

    GameObject* money =
        UIObject("Money", top->transform(),
                 {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {12, -12}, .size = {170, 44}});
    AddImage(money, "HudPill");
    MakeImage(
        "Icon", money->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {4, 0}, .size = {40, 40}},
        "Icon_Money");
    hud->moneyText = MakeText("MoneyNumText", money->transform(),
                              {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {22, 0}, .size = {-48, 0}},
                              {.text = "0", .fontSize = 24, .alignment = TextAnchor::MiddleLeft, .color = kInk});

    GameObject* diamond =
        UIObject("Diamond", top->transform(),
                 {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {12, -60}, .size = {170, 44}});
    AddImage(diamond, "HudPill");
    MakeImage(
        "Icon", diamond->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {4, 0}, .size = {40, 40}},
        "Icon_Diamond");
    hud->diamondText = MakeText("DiamondNumText", diamond->transform(),
                                {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {22, 0}, .size = {-48, 0}},
                                {.text = "0", .fontSize = 24, .alignment = TextAnchor::MiddleLeft, .color = kInk});

    // The star bar: level badge, bar and count.
    GameObject* star = UIObject(
        "StarBar", top->transform(),
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-12, -14}, .size = {300, 40}});
    GameObject* starIcon = MakeImage("Icon_Star", star->transform(),
                                     {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .size = {48, 48}}, "Icon_Star")
                               ->gameObject();
    hud->levelText =
        MakeText("LevelNumText", starIcon->transform(), Stretch(), {.text = "1", .fontSize = 20, .color = kInk});
    MakeImage(
        "BarBack", star->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {0, 0.5f}, .position = {30, 0}, .size = {-30, 22}},
        "StarBarBack");
    Image* fill = MakeImage(
        "BarFill", star->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {0, 0.5f}, .position = {30, 0}, .size = {-30, 22}},
        "StarBarFill");
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    hud->slider = fill;
    hud->startText = MakeText(
        "StartNumText", star->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {0, 0.5f}, .position = {30, 0}, .size = {-30, 22}},
        {.text = "0/10", .fontSize = 16, .color = kInk});
    GameObject* starAnim =
        MakeImage("StartAnim", star->transform(), {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .size = {72, 72}},
                  "Icon_Star", Color{1, 1, 1, 0.6f})
            ->gameObject();
    starAnim->SetActive(false);
    hud->startAnim = starAnim;

    // The tip line.
    GameObject* tipPanel = UIObject(
        "TipPanel", hudObj->transform(),
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -124}, .size = {500, 44}});
    AddImage(tipPanel, "TipBar");
    Text* tipText = MakeText("TipText", tipPanel->transform(), Stretch(), {.text = "", .fontSize = 18, .color = kInk});
    hud->tipMultilingualConfig = Localize(tipText, "TipTable", "9999");
    hud->tipPanel = tipPanel;

    // The row of main buttons, with the share and shop panels.
    const HudButtons row = BuildHudButtons(hudObj);
    c.buttons = row.buttons;
    c.shop = row.shop;

    // Panels the HUD opens; their content comes with their features.
    auto hiddenPanel = [&](const char* name, const char* sprite) {
        GameObject* panel = MakeImage(name, hudObj->transform(),
                                      {.anchorMin = {0.1f, 0.3f}, .anchorMax = {0.9f, 0.7f}, .size = {0, 0}}, sprite)
                                ->gameObject();
        panel->SetActive(false);
        return panel;
    };
    hud->starPanel = hiddenPanel("StarPanel", "Panel");
    hud->upgradePanel = hiddenPanel("UpgradePanel", "Panel");

    // The map panel and the other reward panels, hidden.
    GameObject* mapPanel = hiddenPanel("MapPanel", "Panel");
    c.maps = mapPanel->AddComponent<MapManager>();
    c.buttons->panel_Map = mapPanel;
    BuildMapPanel(mapPanel, *c.maps);
    // The skin window covers most of the screen below the star-pass button: a preview, its bonuses and a row of
    // cards.
    GameObject* skinPanel =
        MakeImage("SkinPanel", hudObj->transform(),
                  {.anchorMin = {0.03f, 0.05f}, .anchorMax = {0.97f, 0.73f}, .size = {0, 0}}, "Panel")
            ->gameObject();
    skinPanel->SetActive(false);
    c.skins = skinPanel->AddComponent<SkinManager>();
    BuildSkinWindow(*skinPanel, *c.skins);
    // The reward panels: the offline reward, the shop's offers and online gifts, the sign-in board, the first
    // package and the reward window over them.
    const RewardPanels rewards = BuildRewardPanels(hudObj, *c.shop);
    c.offline = rewards.offline;
    c.online = rewards.online;
    if (Button* signIn = c.buttons->btn_SignIn.Get())
        signIn->onClick.AddListener([board = rewards.signIn] { board->OpenPanel(); });
    if (Button* first = c.buttons->btn_FirstGitPackage.Get())
        first->onClick.AddListener([window = rewards.firstPackage] { window->OpenPanel(); });
    // The treasure hunt: its manager stays active (the weekly countdown runs), its panel opens from the HUD button.
    TreasureManager* treasure = BuildTreasurePanel(UIObject("UI_Treasure", hudObj->transform(), Stretch()));
    treasure->openBut = c.buttons->btn_Treasure;
    // The shop goes back to the treasure hunt when the hunt sent the player there.
    c.shop->openTreasurePanel = [hunt = engine::Ref<TreasureManager>(treasure)] {
        if (TreasureManager* t = hunt.Get()) t->OpenPanel();
    };
    BuildRestPanel(UIObject("UI_Rest", hudObj->transform(), Stretch()));

    // The star-pass HUD: its button and the marker of a reward to collect.
    GameObject* passHud = UIObject("UI_StarPass", c.uiCanvas->transform(), Stretch());
    c.uiStarPass = passHud;
    Button* starButton = MakeButton(
        "Btn_StarPass", passHud->transform(),
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-16, -180}, .size = {64, 64}},
        "Btn_StarPass", {.text = "", .fontSize = 18});
    hud->starButton = starButton;
    GameObject* mark = MakeImage("ExclamationPoint", starButton->transform(),
                                 {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .size = {22, 22}}, "ExclamationPoint")
                           ->gameObject();
    mark->SetActive(false);
    hud->exclamationPoint = mark;
    GameObject* passPanel = MakeImage("StarPassPanel", passHud->transform(),
                                      {.anchorMin = {0.05f, 0.2f}, .anchorMax = {0.95f, 0.8f}, .size = {0, 0}}, "Panel")
                                ->gameObject();
    c.starPass = BuildStarPassPanel(passPanel);
    hud->passPanel = passPanel;
    GameObject* discount = UIObject("Discount", passPanel->transform(), RectDef{});
    discount->SetActive(false);
    c.starPass->obj_Discount = discount;
    passPanel->SetActive(false);

    c.offices = BuildOfficePanels(hudObj->transform());

    // Over the whole HUD: the panel takes every touch while it is open.
    c.counterUpgrade = BuildCounterUpgradePanel(c.uiCanvas->transform());
}

// The start menu: the background canvas (obj_Bg) under the menu canvas (buttons and the loading background).
void BuildMenu(CanvasRoot& c, const Managers& m) {
    GameObject* bgCanvas = OverlayCanvas("obj_Bg", c.root->transform(), 10);
    Image* bg = MakeImage("BgImage", bgCanvas->transform(), Stretch(), "MenuBg_Hospital");

    GameObject* menuCanvas = OverlayCanvas("MainMenuCanvas", c.root->transform(), 20);
    // On the managers' object: hiding the menu must not disable it (that would drop the buttons' handlers, the click
    // sound's among them, in the middle of the press).
    auto* menu = m.appEnter->gameObject()->AddComponent<MainMenuManager>();
    c.menu = menu;
    menu->sceneLoadManager = m.sceneLoader;
    menu->mainMenuCanvas = menuCanvas;
    menu->obj_Bg = bgCanvas;
    menu->bgImage = bg;
    menu->bgSprites = {"MenuBg_Hospital", "MenuBg_Hamburger", "MenuBg_Factory"};
    menu->fadeBgImage = MakeImage("FadeBgImage", menuCanvas->transform(), Stretch(), "MenuBg_Hospital");

    GameObject* main = UIObject("obj_Main", menuCanvas->transform(), Stretch());
    menu->obj_Main = main;
    MakeImage(
        "Title", main->transform(),
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -150}, .size = {460, 120}},
        "Logo");
    Button* start = MakeButton(
        "Btn_StartGame", main->transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 200}, .size = {240, 80}},
        "Btn_Start", {.text = "", .fontSize = 34});
    Localize(start->gameObject()->GetComponentInChildren<Text>(), "MainMenuTable", "1001");
    start->gameObject()->AddComponent<PlayerClickSound>();
    menu->btn_StartGame = start;
    Button* setting = MakeButton(
        "Btn_Setting", main->transform(),
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-16, -16}, .size = {64, 64}},
        "Btn_Setting", {.text = "", .fontSize = 18});
    setting->gameObject()->AddComponent<PlayerClickSound>();
    menu->btn_Setting = setting;

    c.language = BuildSettingsPanel(c.root->transform(), *m.settings);
}

// The loading overlay of the global data: a dark screen with a progress bar and its percentage.
void BuildOverlay(CanvasRoot& c, GlobalData* global) {
    GameObject* fadeCanvas = OverlayCanvas("FadeCanvas", c.root->transform(), 30);
    GameObject* fade = MakeImage("obj_Fade", fadeCanvas->transform(), Stretch(), "", kDark)->gameObject();
    MakeImage("ProcessBack", fade->transform(),
              {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = {0, 160}, .size = {420, 30}}, "ProcessBack");
    Image* bar = MakeImage("processImg", fade->transform(),
                           {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = {0, 160}, .size = {420, 30}},
                           "ProcessFill");
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0;
    Text* text = MakeText("processText", fade->transform(),
                          {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = {0, 205}, .size = {300, 40}},
                          {.text = "0%", .fontSize = 26});
    fade->SetActive(false);
    global->obj_Fade = fade;
    global->processImg = bar;
    global->processText = text;

    // The publisher logo over everything for the first two seconds.
    GameObject* logoCanvas = OverlayCanvas("LogoCanvas", c.root->transform(), 40);
    auto* logoFade = logoCanvas->AddComponent<SorvelLogoFade>();
    logoFade->obj_SorvelFade = logoCanvas;
    logoFade->canvasGroup = logoCanvas->AddComponent<engine::CanvasGroup>();
    logoFade->img_SorvelLogo = MakeImage("Logo", logoCanvas->transform(), {.size = {200, 60}}, "PublisherLogo");
}

CanvasRoot BuildCanvas(const Managers& m, const DataRoot& data) {
    CanvasRoot c;
    c.root = GameObject::Create("Canvas");
    c.uiCanvas = OverlayCanvas("UI_Canvas", c.root->transform(), 0);
    BuildHud(c, data);
    // The special events' countdowns run in every scene, the battle included, where the HUD canvas is hidden.
    BuildSpecialEvents(*GameObject::Create("SpecialEvents", c.root->transform()), *c.uiNormal);
    BuildUICanvas(*c.uiCanvas, *c.uiNormal, *c.uiStarPass);
    BuildLevelUpPanel(c.hud->upgradePanel.Get(), *m.levelUp);
    BuildMenu(c, m);
    BuildComicPanel(c.root->transform(), *m.comic);
    BuildOverlay(c, data.global);
#if GG_DEBUG_PANEL
    if (!data.config->isOfficialPackage) BuildDebugPanel(c.root->transform());
#endif
    c.buttons->sceneLoadManager = m.sceneLoader;
    return c;
}

GameObject* BuildCamera() {
    GameObject* root = GameObject::Create("MainCameraData");
    GameObject* cameraObj = GameObject::Create("Main Camera", root->transform());
    cameraObj->tag = "MainCamera";
    cameraObj->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObj->AddComponent<Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = {0.22f, 0.20f, 0.18f, 1};
    return root;
}

template <class T>
T* SaveObject(GameObject* root, const char* name, const char* guid = nullptr) {
    GameObject* go = GameObject::Create(name, root->transform());
    if (guid) go->AddComponent<DataGUID>(guid);
    return go->AddComponent<T>();
}

GameObject* BuildSaveData(const Managers& m, const CanvasRoot& c, SaveController*& controller) {
    GameObject* root = GameObject::Create("SaveData");
    root->AddComponent<SaveLoadManager>();
    controller = root->AddComponent<SaveController>();
    SaveObject<UIManagerSave>(root, "UIManagerSave", "5a0c8e43-6c1f-4f4e-9a3e-2f1d7c9b0a11")->UIManager = c.hud;
    auto* mapSave = SaveObject<UIMapManagerSave>(root, "UIMapManagerSave");
    mapSave->mapManager = c.maps;
    mapSave->offlineRewards = c.offline;
    mapSave->onLineRewardsManager = c.online;
    SaveObject<UIStarPassManagerSave>(root, "UIStarPassManagerSave")->starPassManager = c.starPass;
    SaveObject<SkinSave>(root, "SkinSave")->skinManager = c.skins;
    auto* settingSave = SaveObject<UISettingManagerSave>(root, "UISettingManagerSave");
    settingSave->settingManager = m.settings;
    settingSave->languageManager = c.language;
    SaveObject<UIStaffPanelManagerSave>(root, "UIStaffPanelManagerSave", "0b7e5c2d-4f91-4a3e-8d6c-5e2f1a9b7c03")
        ->staffPanelManager = c.offices.staff;
    SaveObject<UIUpgradeOfficeManagerSave>(root, "UIUpgradeOfficeManagerSave", "e8d41f6a-92c5-4b07-a1e3-7c6d0f2b5a94")
        ->upgradeOfficePanelManager = c.offices.office;
    SaveObject<UIBtnManagerSave>(root, "UIBtnManagerSave", "e8a41c5d-2b7f-4d93-a6c0-5f1e3b9d7a24")->btnManager =
        c.buttons;
    SaveObject<UIShopManagerSave>(root, "UIShopManagerSave", "3d6f2a81-5c47-4e90-b2d8-9a1e7c4f6b52")->shopManager =
        c.shop;
    SaveObject<UICounterUpgradeManagerSave>(root, "UICounterUpgradeManagerSave", "c3b1f0a2-7d4e-4b8a-9f61-0e2d5a8c4b37")
        ->counterUpgradeManager = c.counterUpgrade;
    SaveObject<WaiterSave>(root, "WaiterSave", "6e1d9a24-b3c7-4f58-8e2a-0d4c5b6a7f19");
    BuildFurnitureSaveData(root);
    SaveObject<CustomerSave>(root, "CustomerSave", "2f7c4d1e-8a3b-4c6d-9e0f-1a2b3c4d5e6f");
    SaveObject<CustomerSave>(root, "IceCustomerSave", "9d8c7b6a-5f4e-4d3c-8b2a-1f0e9d8c7b6a");
    SaveObject<AreaSave>(root, "AreaSave", "7edf3ebf-ccd5-4b6b-adfe-9a67d5c9cbe7");
    SaveObject<PlayerSave>(root, "PlayerSave", "b4e2c7d9-1a3f-4e86-9c05-7f2d8a6b3e41");
    SaveObject<CarSave>(root, "CarSave", "e5a1c3b7-2d4f-4e6a-8b9c-0f1e2d3c4b5a");
    SaveObject<CasherSave>(root, "CasherSave", "a7c3e9f1-4b2d-4e8a-9c6f-3d1b5e7a9c20");
    SaveObject<PackCustomerSave>(root, "PackCustomerSave", "f3b8d2a6-9c1e-4a7b-8d5f-2e6c0a4b9d13");
    return root;
}

}  // namespace

void BuildStartScene(Scene& /*scene*/) {
    Managers m = BuildManagers();
    DataRoot data = BuildData(m.appEnter);
    CanvasRoot canvas = BuildCanvas(m, data);
    GameObject* cameraRoot = BuildCamera();
    SaveController* controller = nullptr;
    GameObject* saveRoot = BuildSaveData(m, canvas, controller);

    SceneLoadManager* loader = m.sceneLoader;
    loader->obj_Manager = m.appEnter->gameObject();
    loader->obj_Data = data.config->gameObject();
    loader->obj_Canvas = canvas.root;
    loader->obj_MainCameraData = cameraRoot;
    loader->obj_SaveData = saveRoot;
    loader->UI_Normal = canvas.uiNormal;
    loader->UI_StarPass = canvas.uiStarPass;
    loader->UI_Canvas = canvas.uiCanvas;
    loader->mainCamera = cameraRoot->transform()->GetChild(0)->gameObject();
    loader->saveController = controller;
}

}  // namespace gg::scenes
