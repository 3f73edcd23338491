#include "scenes/prefabs/SkinList.h"

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "flow/ScrollViewController.h"
#include "rewards/SkinManager.h"
#include "scenes/UIKit.h"

namespace gg::scenes {

namespace {
constexpr float kCardWidth = 160;
constexpr float kCardGap = 20;
}  // namespace

ScrollViewController* BuildSkinList(engine::GameObject& skinPanel, SkinManager& skins) {
    engine::GameObject* view =
        UIObject("SkinList", skinPanel.transform(), {.anchorMin = {0, 0.2f}, .anchorMax = {1, 0.8f}, .size = {-24, 0}});
    AddImage(view, "UIMask", engine::Color{1, 1, 1, 0.2f});
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    SkinPanel* panel = skins.skinPanel.Get();
    const std::size_t count = panel ? panel->skinItemList.size() : 0;
    const float width = static_cast<float>(count) * (kCardWidth + kCardGap) + kCardGap;
    engine::GameObject* content = UIObject(
        "Content", view->transform(),
        {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .position = {0, 0}, .size = {width, 0}});
    scroll->content = static_cast<engine::RectTransform*>(content->transform());
    for (std::size_t i = 0; i < count; ++i) {
        SkinItem* item = panel->skinItemList[i].Get();
        if (!item) continue;
        auto* card = static_cast<engine::RectTransform*>(item->transform());
        card->SetParent(content->transform(), false);
        card->SetAnchorMin({0, 0.5f});
        card->SetAnchorMax({0, 0.5f});
        card->SetPivot({0, 0.5f});
        card->SetSizeDelta({kCardWidth, kCardWidth});
        card->SetAnchoredPosition({kCardGap + static_cast<float>(i) * (kCardWidth + kCardGap), 0});
        if (!item->gameObject()->GetComponent<engine::Image>()) AddImage(item->gameObject(), "Panel");
    }
    auto* controller = view->AddComponent<ScrollViewController>();
    controller->skinManager = &skins;
    return controller;
}

}  // namespace gg::scenes
