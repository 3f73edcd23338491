#include "scenes/prefabs/RewardFeatures.h"

#include <string>

#include "core/PlayerClickSound.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/StarPass.h"
#include "rewards/StarPassManager.h"
#include "scenes/UIKit.h"

namespace gg::scenes {

namespace {

using namespace engine;

const Color kInk{0.16f, 0.12f, 0.10f, 1};
constexpr float kRowHeight = 72;
constexpr float kColumnWidth = 140;

TextDef Label(const std::string& text, int size = 20) {
    return {.text = text, .fontSize = size, .color = kInk};
}

Button* PanelButton(const std::string& name, Transform* parent, const RectDef& rect, const std::string& sprite,
                    const std::string& label) {
    Button* button = MakeButton(name, parent, rect, sprite, Label(label));
    button->gameObject()->AddComponent<PlayerClickSound>();
    return button;
}

// One pass cell: icon and amount, the get button, the taken mark and the two lock looks over it.
StarPass* PassCell(Transform* column, const std::string& bg) {
    GameObject* go = UIObject("StarPass", column, {.size = {kColumnWidth - 8, kRowHeight - 8}});
    AddImage(go, bg);
    Image* icon = MakeImage("MoneyImg", go->transform(), {.position = {-38, 6}, .size = {40, 40}}, "StarPass_Money");
    Text* amount = MakeText("MoneyText", go->transform(), {.position = {18, 6}, .size = {80, 30}}, Label("", 18));
    Button* get = PanelButton("GetButton", go->transform(), {.position = {0, -22}, .size = {90, 24}},
                              "StarPass_BtnGet", "");
    Localize(get->gameObject()->GetComponentInChildren<Text>(true), "LanguageTable", "StarPass_Get");
    GameObject* lockBg = MakeImage("LockBg", go->transform(), Stretch(), "StarPass_LockBg")->gameObject();
    GameObject* lock = MakeImage("Lock", go->transform(), {.size = {32, 32}}, "StarPass_Lock")->gameObject();
    GameObject* taken = MakeImage("BlackImg", go->transform(), Stretch(), "StarPass_Taken")->gameObject();
    auto* cell = go->AddComponent<StarPass>();
    cell->moneyImg = icon;
    cell->moneyText = amount;
    cell->getButton = get;
    cell->blackImg = taken;
    cell->lockBgImg = lockBg;
    cell->lockImg = lock;
    return cell;
}

// A separator between two maps' sections: child 0 the locked look, child 1 the open one.
GameObject* PassSeparator(Transform* column) {
    GameObject* go = UIObject("SpiltPass", column, {.size = {kColumnWidth - 8, 24}});
    MakeImage("Locked", go->transform(), Stretch(), "StarPass_SplitLocked")->gameObject()->SetActive(false);
    MakeImage("Open", go->transform(), Stretch(), "StarPass_SplitOpen")->gameObject()->SetActive(false);
    return go;
}

Transform* Column(const std::string& name, Transform* content, float x) {
    GameObject* column = UIObject(name, content,
                                  {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                   .position = {x, 0}, .size = {kColumnWidth, 36 * kRowHeight}});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 4;
    return column->transform();
}

}  // namespace

StarPassManager* BuildStarPassPanel(GameObject* passPanel) {
    Transform* root = passPanel->transform();
    auto* pass = passPanel->AddComponent<StarPassManager>();
    pass->starPassPanel = passPanel;
    pass->passMoneySprites = {"StarPass_Money", "StarPass_Money", "StarPass_Money",
                              "StarPass_Diamond", "StarPass_Diamond", "StarPass_Diamond"};

    Text* title = MakeText("Title", root, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                           .position = {0, -8}, .size = {300, 40}},
                           Label("", 28));
    Localize(title, "LanguageTable", "StarPass_Title");
    Button* close =
        PanelButton("Btn_Close", root,
                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                    "Btn_Close", "");
    pass->closeButton = close;

    // The two pass buttons over their columns.
    Button* middle = PanelButton("Btn_OpenMiddlePass", root,
                                 {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -76}, .size = {130, 40}},
                                 "StarPass_BtnOpen", "");
    Localize(middle->gameObject()->GetComponentInChildren<Text>(true), "LanguageTable", "StarPass_OpenMiddle");
    pass->openMiddlePassButton = middle;
    Button* right = PanelButton("Btn_OpenRightPass", root,
                                {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {kColumnWidth + 8, -76},
                                 .size = {130, 40}},
                                "StarPass_BtnOpen", "");
    Localize(right->gameObject()->GetComponentInChildren<Text>(true), "LanguageTable", "StarPass_OpenRight");
    pass->openRightPassButton = right;

    // The ladder: three columns side by side on one scroll view.
    GameObject* view = UIObject("Scroll View", root,
                                {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, -50}, .size = {-16, -120}});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = UIObject("Content", view->transform(),
                                   {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                    .size = {3 * kColumnWidth + 16, 36 * kRowHeight}});
    scroll->viewport = static_cast<RectTransform*>(view->transform());
    scroll->content = static_cast<RectTransform*>(content->transform());
    pass->scrollRect = scroll;
    pass->leftPassTran = Column("LeftPass", content->transform(), -(kColumnWidth + 8));
    pass->middlePassTran = Column("MiddlePass", content->transform(), 0);
    pass->rightPassTran = Column("RightPass", content->transform(), kColumnWidth + 8);
    pass->leftPass = [](Transform* parent) { return PassCell(parent, "StarPass_CellFree"); };
    pass->middlePass = [](Transform* parent) { return PassCell(parent, "StarPass_CellMiddle"); };
    pass->rightPass = [](Transform* parent) { return PassCell(parent, "StarPass_CellRight"); };
    pass->spiltPass = [](Transform* parent) { return PassSeparator(parent); };

    // The first-claim hints, over the first free cell.
    for (int i = 0; i < 2; ++i) {
        GameObject* tip = MakeImage("Tip" + std::to_string(i), root,
                                    {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1},
                                     .position = {-(kColumnWidth + 8) + (i == 0 ? 0 : 40), -170 - 30.0f * i},
                                     .size = {48, 48}},
                                    i == 0 ? "StarPass_TipHand" : "StarPass_TipRing")
                              ->gameObject();
        tip->SetActive(false);
        pass->tipPanel.emplace_back(tip);
    }
    return pass;
}

}  // namespace gg::scenes
