// The battle screen: the merge grid with its cells, recycle area and item template, the battle run's panels, buttons,
// refuge bar and walls, the top bar with its tips and tap effect, and the fade. Positions are screen pixels of the
// 540 x 960 screen (bottom-left origin).
#include <memory>
#include <string>

#include "battle/BattleItem.h"
#include "battle/BattleMainManager.h"
#include "battle/CellGroup.h"
#include "core/PlayerClickSound.h"
#include "core/PoolTool.h"
#include "data/MultilingualConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "equipment/SynthesisEquipmentPools.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleParts.h"

namespace gg::scenes {

using namespace engine;

namespace {

// Builds the battle screen's objects in code and hands their components to two managers:
// SynthesisEquipmentManager gets the run's panels, grid and pool, BattleMainManager the top bar,
// tips, tap pool and fade. BuildBattleGrid creates both managers first, and the helpers then fill
// their fields by reference. Order matters twice: canvas children added later are drawn over
// earlier ones, and the grid has to exist before its merge button can be attached. The panels,
// banner, result effects, tips and fade are left inactive, so nothing of them shows until other
// code activates them.
constexpr int kColumns = 5;
// Three rows of five give 15 cells, and the item pool is prefilled with the same product. The
// panel's height in BuildGrid is written for three rows, so it has to change together with this
// value.
constexpr int kRows = 3;
// The grid fills the bottom 176 px between the recycle area (left) and the add and auto buttons (right); the
// arms' slot entries sit above it, then the refuge's bar, then the gunners at 260 px and up.
constexpr Vector2 kCellSize{72, 54};
// Leaves a 4 px rim of the 72 x 54 cell visible on every side of an item.
constexpr Vector2 kItemSize{64, 46};
constexpr float kGridBottom = 8;
// Centre line of the walls and hit-point bars. They are 14 px high, so they cover 241 to 255 and
// stay below the gunners at 260.
constexpr float kRefugeY = 248;
const Color kInk{0.12f, 0.12f, 0.12f, 1};

// With both anchors on one point the size is absolute, and the position runs from that point to
// the rectangle's centre. For example, anchor {1, 0} with position {-42, 130} on the 540 px screen
// puts the centre at x 498, y 130.
RectDef At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = {0.5f, 0.5f}, .position = position, .size = size};
}

// The anchors span the parent's full width, so a size of 0 in x means exactly as wide as the
// parent, while the height is absolute and measured up from bottom.
RectDef Band(float bottom, float height) {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, bottom}, .size = {0, height}};
}

/// The run's own buttons play the click sound in their actions.
Button* PlainButton(const std::string& name, Transform* parent, const RectDef& rect, const std::string& sprite,
                    const std::string& label) {
    return MakeButton(name, parent, rect, sprite, {.text = label, .fontSize = 22});
}

/// A button that also plays the click sound.
Button* ClickButton(const std::string& name, Transform* parent, const RectDef& rect, const std::string& sprite,
                    const std::string& label) {
    Button* button = PlainButton(name, parent, rect, sprite, label);
    button->gameObject()->AddComponent<PlayerClickSound>();
    return button;
}

// The text starts empty because Localize fills it from the table entry. Localize also leaves a
// MultilingualConfig on the same object, which BuildUpperPanel fetches for the map name.
Text* LocalizedText(const std::string& name, Transform* parent, const RectDef& rect, const std::string& table,
                    const std::string& key, int fontSize, Color color = Color::white()) {
    Text* text = MakeText(name, parent, rect, {.text = "", .fontSize = fontSize, .color = color});
    Localize(text, table, key);
    return text;
}

/// The grid item: a plain root carrying the item, its face (the part that is hit, pops and stops blocking rays
/// while dragged), the equipment icon, its quality frame and the level.
void BuildEquipmentItem(GameObject& root) {
    auto* item = root.AddComponent<BattleItem>();
    // The RectTransform is passed in explicitly, and the cast on the next line depends on it: with
    // another transform type the cast would give null and SetSizeDelta would be called through it.
    GameObject* body = GameObject::Create("Body", root.transform(), std::make_unique<RectTransform>());
    auto* rect = dynamic_cast<RectTransform*>(body->transform());
    rect->SetSizeDelta(kItemSize);
    // The tag sits on the body, not on the root, because the body's image is what a ray hits. The
    // quality frame and icon above it are taken out of raycasts for the same reason: a hit on
    // either would return an object without this tag.
    body->tag = "BattleItem";
    AddImage(body, "GridItem");
    item->canvasGroup = body->AddComponent<CanvasGroup>();
    item->popupRect = body->transform();
    Image* quality = MakeImage("Quality", body->transform(), At({0.5f, 0.5f}, {0, 0}, kItemSize), "QualitySmall_1");
    quality->raycastTarget = false;
    item->equipmentQualityIcon = quality;
    // Raised 3 px from the centre and smaller than the face, which keeps the frame visible around
    // it and leaves room for the level in the lower right corner.
    Image* icon = MakeImage("Icon", body->transform(), At({0.5f, 0.5f}, {0, 3}, {46, 32}), "EquipIcon_0");
    icon->raycastTarget = false;
    item->equipmentIcon = icon;
    item->text_Level = MakeText("Level", body->transform(), At({1, 0}, {-10, 9}, {22, 18}),
                                {.text = "1", .fontSize = 15, .color = Color::white()});
}

// A sprite in the world, not a canvas image, so its drawing order comes from the sorting layer and
// not from its place among siblings.
void BuildTapEffect(GameObject& root) {
    auto* look = root.AddComponent<SpriteRenderer>();
    look->sprite = "BattleTap";
    look->SetSortingLayerName("Effects");
}

/// The equipment icons: one placeholder per kind for every quality, coloured frames for the grid's small quality
/// marks, and the plain frames and attribute and blueprint marks the panels between battles draw with.
void AddEquipmentSprites() {
    auto* sprites = GameObject::Create("EquipmentSpriteConfig")->AddComponent<EquipmentSpriteConfig>();
    // The same seven names are copied into the six grade lists, so an item's icon depends on its
    // kind alone and its quality shows in the frame.
    EquipmentSpriteConfig::SpriteList icons;
    for (int i = 0; i < 7; ++i) icons.push_back("EquipIcon_" + std::to_string(i));
    for (auto* grade :
         {&sprites->Grade_1_equipmentSprites, &sprites->Grade_2_equipmentSprites, &sprites->Grade_3_equipmentSprites,
          &sprites->Grade_4_equipmentSprites, &sprites->Grade_5_equipmentSprites, &sprites->Grade_6_equipmentSprites})
        *grade = icons;
    // Names count from 1 but the list from 0: index 0 holds QualitySmall_1 and index 5 holds
    // QualitySmall_6.
    for (int q = 1; q <= 6; ++q) sprites->equipmentQualitySmallSprites.push_back("QualitySmall_" + std::to_string(q));
    // Parentheses select the constructor that repeats a value: six equal entries, one per quality,
    // so an index from 0 to 5 finds a sprite in the three lists below.
    const EquipmentSpriteConfig::SpriteList frames(6, "Equip_Quality");
    sprites->equipmentQualityBigSprites = frames;
    sprites->equipmentGradeSpriteList = frames;
    sprites->bluePrintQualitySprites = frames;
    // One sprite repeated so that indexes 0 to 19 are valid. The small list is a copy of this one
    // and has to be assigned after it.
    sprites->equipmentAttributeBigSprites = EquipmentSpriteConfig::SpriteList(20, "Equip_Attribute");
    sprites->equipmentAttributeSmallSprites = sprites->equipmentAttributeBigSprites;
    // The order counts: index 0 is the fragment mark, index 1 the blueprint mark.
    sprites->bluePrintTypeSprites = {"Equip_Fragment", "Equip_Blueprint"};
}

void BuildGrid(SynthesisEquipmentManager& run, Transform* canvas, const BattleRoots& roots) {
    // The panel comes out 384 x 168 px, centred at y 92, so it covers y 8 to 176 and x 78 to 462.
    // That leaves 78 px on either side for the recycle area and the buttons.
    GameObject* gridObj = UIObject("SynthesisEquipmentCellGroup", canvas,
                                   At({0.5f, 0}, {0, kGridBottom + (3 * kCellSize.y + 6) / 2},
                                      {kColumns * (kCellSize.x + 4) + 4, 3 * kCellSize.y + 6}));
    AddImage(gridObj, "GridPanel");
    auto* grid = gridObj->AddComponent<CellGroup>();
    run.cellGroup = grid;
    run.synthesisEquipmentCellGroup = gridObj;
    // Cells are created row by row from the top left, so the cell at row r and column c is child
    // number r * 5 + c. The cells share one name, which leaves this order as the way to tell them
    // apart.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            // Offsets run from the panel's centre: columns 0 to 4 land at -152, -76, 0, 76 and
            // 152, with a 4 px gap between cells.
            const float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * (kCellSize.x + 4);
            // The row is flipped because y grows upwards: row 0 lands at 54, row 1 at 0 and row 2
            // at -54. Rows touch, without a gap.
            const float y = (static_cast<float>(kRows - 1 - row) - (kRows - 1) / 2.0f) * kCellSize.y;
            GameObject* cell =
                MakeImage("-1", gridObj->transform(), At({0.5f, 0.5f}, {x, y}, kCellSize), "GridCell")->gameObject();
            cell->tag = "Cell";
            cell->AddComponent<BattleCell>();
        }
    // Play on awake is switched off, since otherwise the merge sound would start when the grid is
    // activated and not on a merge.
    grid->audioAutoSynthesisAudioSource = gridObj->AddComponent<AudioSource>();
    grid->audioAutoSynthesisAudioSource->playOnAwake = false;
    gridObj->SetActive(false);

    // The pool names its template by this string, so the builder is registered before the pool is
    // set up.
    PrefabRegistry::Register("EquipmentItem", BuildEquipmentItem);
    GameObject* poolsObj = GameObject::Create("SynthesisEquipmentPools", roots.pools->transform());
    auto* pools = poolsObj->AddComponent<SynthesisEquipmentPools>();
    auto* itemPool = GameObject::Create("Pool_EquipmentItem", poolsObj->transform())->AddComponent<PoolTool>();
    itemPool->objTemplate = Prefab{"EquipmentItem"};
    // One item per cell, enough to fill the whole grid from the prefilled stock.
    itemPool->preFillCount = kColumns * kRows;
    pools->poolTools.push_back(itemPool);
    run.battlePools = pools;
}

/// Answers the automatic-merge button, which the grid takes once it is built.
Button* BuildLowerPanel(SynthesisEquipmentManager& run, Transform* canvas) {
    // The panel is 264 px high, enough to take in the refuge bar, whose top edge is at 255.
    GameObject* panel = UIObject("SynthesisEquipmentPanel", canvas, Band(0, kRefugeY + 16));
    run.synthesisEquipmentPanel = panel;
    Image* backdrop = MakeImage("Backdrop", panel->transform(), Band(0, 180), "BattleBg_Hospital");
    backdrop->raycastTarget = false;
    // The backdrop goes into a list next to three sprite lists, one per scene. It starts with the
    // hospital picture, the same name as that scene's entry.
    run.synthesisEquipmentBgImageList.push_back(backdrop);
    run.hospitalSceneBgSpriteList = {"BattleBg_Hospital"};
    run.hamburgerSceneBgSpriteList = {"BattleBg_Hamburger"};
    run.factorySceneBgSpriteList = {"BattleBg_Factory"};

    // The refuge: two wall halves and the hit-point bars above the grid.
    run.img_Wall01 = MakeImage("Wall01", panel->transform(), At({0.25f, 0}, {0, kRefugeY}, {270, 14}), "BattleWall");
    run.img_Wall02 = MakeImage("Wall02", panel->transform(), At({0.75f, 0}, {0, kRefugeY}, {270, 14}), "BattleWall");
    // Back, delayed bar and current bar share one rectangle and are stacked by creation order. Hp
    // has to come after DelayHp, or the delayed bar would cover it and a loss could not show as a
    // strip between the two.
    MakeImage("HpBack", panel->transform(), At({0.5f, 0}, {0, kRefugeY}, {400, 14}), "HpBarBack");
    Image* delay = MakeImage("DelayHp", panel->transform(), At({0.5f, 0}, {0, kRefugeY}, {400, 14}), "HpBarDelay");
    Image* hp = MakeImage("Hp", panel->transform(), At({0.5f, 0}, {0, kRefugeY}, {400, 14}), "HpBar");
    for (Image* bar : {delay, hp}) {
        // A filled image is cut off along its length as the fill amount drops, so the bar shortens
        // without its sprite being squeezed.
        bar->type = Image::Type::Filled;
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->raycastTarget = false;
    }
    run.img_DelayHp = delay;
    run.img_Hp = hp;
    run.text_Hp = MakeText("HpText", panel->transform(), At({0.5f, 0}, {0, kRefugeY}, {200, 14}),
                           {.text = "", .fontSize = 13, .color = Color::white()});

    // Beside the grid: the recycle area on the left, the add and auto buttons on the right.
    GameObject* recycle =
        MakeImage("Recycle", panel->transform(), At({0, 0}, {42, 92}, {72, 110}), "RecycleArea")->gameObject();
    // Marks the drop area by tag, in the same way as the grid's cells and items.
    recycle->tag = "Recycle";
    LocalizedText("Text", recycle->transform(), Stretch(), "BattleNormalTable", "1110", 20);

    // Covers y 90 to 170, with the automatic-merge button below it at 6 to 86. Both span x 462 to
    // 534 and so begin exactly at the grid's right edge.
    Button* add = PlainButton("Btn_Add", panel->transform(), At({1, 0}, {-42, 130}, {72, 80}), "Btn_AddItem", "+");
    run.btn_Add = add;
    // The price and the free-add text occupy the same 72 x 20 strip, so showing both at once would
    // print one over the other. Each has its own parent object and can be switched separately.
    GameObject* price = UIObject("Price", add->transform(), At({0.5f, 0}, {0, 12}, {72, 20}));
    run.text_Add = MakeText("PriceText", price->transform(), Stretch(), {.text = "", .fontSize = 16, .color = kInk});
    GameObject* free = UIObject("FreeAdd", add->transform(), At({0.5f, 0}, {0, 12}, {72, 20}));
    LocalizedText("Text", free->transform(), Stretch(), "BattleNormalTable", "1111", 16, kInk);
    // Takes the object that shows the free text, not a number.
    run.freeAddBattleCount = free;

    Button* autoMerge =
        PlainButton("Btn_AutoSynthesis", panel->transform(), At({1, 0}, {-42, 46}, {72, 80}), "Btn_AutoMergeOff", "");
    LocalizedText("Text", autoMerge->transform(), Stretch(), "BattleNormalTable", "1112", 16);
    panel->SetActive(false);
    return autoMerge;
}

void BuildUpperPanel(SynthesisEquipmentManager& run, Transform* canvas) {
    // Hangs from the top edge: y 834 down to 770, just under the money bar, which ends at 840.
    GameObject* panel = UIObject(
        "SynthesisEquipmentUpPanel", canvas,
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -126}, .size = {0, 64}});
    run.synthesisEquipmentUpPanel = panel;
    Text* mapName = LocalizedText("MapName", panel->transform(), At({0.5f, 0.5f}, {0, 14}, {240, 28}),
                                  "BattleNormalTable", "1050", 22);
    // The run gets the localization component and not the text, so that the name can be changed by
    // table entry.
    run.mult_MapName = mapName->gameObject()->GetComponent<MultilingualConfig>();
    run.text_AccumulateBattleTime = MakeText("BattleTime", panel->transform(), At({0.5f, 0.5f}, {0, -16}, {160, 24}),
                                             {.text = "00:00", .fontSize = 20, .color = Color::white()});
    run.btn_Pause = PlainButton("Btn_Pause", panel->transform(), At({1, 0.5f}, {-40, 0}, {60, 56}), "Btn_Pause", "II");
    GameObject* accelerateBar = UIObject("AccelerateBar", panel->transform(), At({1, 0.5f}, {-110, 0}, {60, 56}));
    run.btn_Accelerate = PlainButton("Btn_Accelerate", accelerateBar->transform(), Stretch(), "Btn_Speed1", ">>");
    // Index 0 is the sprite the button was built with, so the list and the picture agree at the
    // start.
    run.accelerateSpriteList = {"Btn_Speed1", "Btn_Speed2"};
    run.btn_Institute =
        PlainButton("Btn_Institute", panel->transform(), At({0, 0.5f}, {40, 0}, {60, 56}), "Btn_Institute", "");
    panel->SetActive(false);

    // The start banner and the two result effects, over the field.
    GameObject* banner =
        MakeImage("StartBattle", canvas, At({0.5f, 0.5f}, {0, 160}, {360, 90}), "BattleBanner")->gameObject();
    banner->GetComponent<Image>()->raycastTarget = false;
    LocalizedText("Text", banner->transform(), Stretch(), "BattleNormalTable", "1113", 36);
    // The group covers the text child as well, so touches pass through the whole banner to the
    // field.
    banner->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    banner->SetActive(false);
    run.obj_StartBattle = banner;
    // Both effects take the same place and differ in name, sprite, text entry and the run fields
    // they fill. Each object carries its own sound source.
    for (bool victory : {true, false}) {
        GameObject* effect =
            MakeImage(victory ? "EffectVictory" : "EffectDefeat", canvas, At({0.5f, 0.5f}, {0, 160}, {360, 120}),
                      victory ? "BattleVictory" : "BattleDefeat")
                ->gameObject();
        effect->GetComponent<Image>()->raycastTarget = false;
        LocalizedText("Text", effect->transform(), Stretch(), "BattleNormalTable", victory ? "1114" : "1115", 36);
        effect->SetActive(false);
        auto* sound = effect->AddComponent<AudioSource>();
        sound->playOnAwake = false;
        (victory ? run.effectVictory : run.effectDefeat) = effect;
        (victory ? run.winAudioSource : run.loseAudioSource) = sound;
    }
}

void BuildTopBar(BattleMainManager& screen, Transform* canvas) {
    GameObject* money = MakeImage("MoneyPanel", canvas,
                                  {.anchorMin = {0.5f, 1},
                                   .anchorMax = {0.5f, 1},
                                   .pivot = {0.5f, 1},
                                   .position = {0, -72},
                                   .size = {300, 48}},
                                  "MoneyBar")
                            ->gameObject();
    screen.moneyPanel = money;
    MakeImage("MoneyIcon", money->transform(), At({0, 0.5f}, {22, 0}, {32, 32}), "Icon_Money");
    // Anchored at fractions of the 300 px bar: 0.3 plus 10 px puts the centre at x 100, so the
    // text covers 45 to 155, between the money icon (ends at 38) and the diamond icon (starts at
    // 164).
    screen.moneyText = MakeText("MoneyText", money->transform(), At({0.3f, 0.5f}, {10, 0}, {110, 40}),
                                {.text = "0", .fontSize = 22, .color = Color::white()});
    MakeImage("DiamondIcon", money->transform(), At({0.6f, 0.5f}, {0, 0}, {32, 32}), "Icon_Diamond");
    screen.diamondText = MakeText("DiamondText", money->transform(), At({0.85f, 0.5f}, {0, 0}, {90, 40}),
                                  {.text = "0", .fontSize = 22, .color = Color::white()});

    GameObject* backBar =
        UIObject("BackBar", canvas,
                 {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {12, -12}, .size = {110, 52}});
    Button* back = ClickButton("Btn_Back", backBar->transform(), Stretch(), "Btn_Back", "");
    // Localizes the label the button was created with, so no second text is laid over it.
    Localize(back->gameObject()->GetComponentInChildren<Text>(), "MainMenuTable", "1004");
    screen.btn_Back = back;

    // The loop number is both the BattleTipTable key and the index in tipList, so tipList[3] shows
    // entry "3". The tips lie on one spot, which suits showing one at a time.
    for (int i = 0; i < 7; ++i) {
        GameObject* tip =
            MakeImage("Tip0" + std::to_string(i), canvas, At({0.5f, 0}, {0, 460}, {440, 64}), "TipPanel")->gameObject();
        tip->GetComponent<Image>()->raycastTarget = false;
        LocalizedText("Text", tip->transform(), Stretch(), "BattleTipTable", std::to_string(i), 20, kInk);
        tip->SetActive(false);
        screen.tipList.emplace_back(tip);
    }

    PrefabRegistry::Register("BattleTapEffect", BuildTapEffect);
    // This pool is a root object and not a child of roots.pools, so hiding the pools does not hide
    // the tap effects.
    auto* taps = GameObject::Create("TapEffects")->AddComponent<PoolTool>();
    taps->objTemplate = Prefab{"BattleTapEffect"};
    screen.poolTool = taps;
}

}  // namespace

// Needs roots.canvas and roots.pools to be set, since both are used without a check.
void BuildBattleGrid(const BattleRoots& roots) {
    Transform* canvas = roots.canvas;
    AddEquipmentSprites();
    auto* run = GameObject::Create("SynthesisEquipmentManager")->AddComponent<SynthesisEquipmentManager>();
    auto* screen = canvas->gameObject()->AddComponent<BattleMainManager>();
    run->poolsRoot = roots.pools;

    Button* autoMerge = BuildLowerPanel(*run, canvas);  // first: drawn under the grid
    BuildGrid(*run, canvas, roots);
    // Valid only after BuildGrid has filled the field. The button was made earlier, so the two are
    // joined here.
    CellGroup* grid = run->cellGroup.Get();
    grid->btn_AutoSynthesis = autoMerge;
    grid->img_AutoSynthesisControl = autoMerge->gameObject()->GetComponent<Image>();
    // Off comes first, matching the sprite the button starts with.
    grid->Btn_AutoSynthesisList = {"Btn_AutoMergeOff", "Btn_AutoMergeOn"};
    BuildUpperPanel(*run, canvas);
    BuildTopBar(*screen, canvas);

    // Added last, so it darkens everything this function has put on the canvas. It stretches over
    // the full screen at 60 percent black.
    GameObject* fade = MakeImage("FadeAnim", canvas, Stretch(), "Square", Color{0, 0, 0, 0.6f})->gameObject();
    fade->SetActive(false);
    screen->fadeAnim = fade;
}

}  // namespace gg::scenes
