#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
RectTransform* LinkTarget(Component& c, const char* what) {
    auto* rt = dynamic_cast<RectTransform*>(c.transform());
    if (!rt)
        Log::Warn("{} on '{}' needs a RectTransform (create the object with ui::CreateUIObject); it is ignored", what,
                  c.name());
    return rt;
}
}  // namespace

void CanvasGroup::OnAttached() {
    if (auto* rt = LinkTarget(*this, "CanvasGroup")) {
        rt->uiCanvasGroup = this;
        rt->uiLinks |= RectTransform::kLinkCanvasGroup;
    }
}

void UIClipper::OnAttached() {
    if (auto* rt = LinkTarget(*this, "Mask")) {
        rt->uiClipper = this;
        rt->uiLinks |= RectTransform::kLinkClipper;
    }
}

void Canvas::OnAttached() {
    if (auto* rt = LinkTarget(*this, "Canvas")) {
        rt->uiCanvas = this;
        rt->uiLinks |= RectTransform::kLinkCanvas;
    }
}

void CanvasScaler::OnAttached() {
    if (!GetComponent<Canvas>()) Log::Warn("CanvasScaler on '{}' has no Canvas beside it", name());
}

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0 ? scaleFactor : 1.0f;
        case ScaleMode::ConstantPhysicalSize:
            return defaultSpriteDPI > 0 ? Screen::dpi() / defaultSpriteDPI : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.0f;
    float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float t = Mathf::Clamp01(matchWidthOrHeight);
    float logScale = Mathf::LerpUnclamped(std::log2(rw), std::log2(rh), t);
    return std::exp2(logScale);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    if (auto* scaler = GetComponent<CanvasScaler>();
        scaler && scaler->enabled() && effectiveRenderMode() != RenderMode::WorldSpace) {
        Rect px = pixelRect();
        return scaler->ComputeScaleFactor(px.width, px.height);
    }
    return manualScaleFactor_;
}

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject() ? gameObject()->parentObject() : nullptr; g; g = g->parentObject()) {
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        if (rt && rt->uiCanvas && rt->uiCanvas->enabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* g = gameObject() ? gameObject()->parentObject() : nullptr; g; g = g->parentObject()) {
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        if (rt && rt->uiCanvas && rt->uiCanvas->enabled()) root = rt->uiCanvas.Get();
    }
    return const_cast<Canvas*>(root);
}

Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting) return const_cast<Canvas*>(this);
    for (GameObject* g = gameObject() ? gameObject()->parentObject() : nullptr; g; g = g->parentObject()) {
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        if (rt && rt->uiCanvas && rt->uiCanvas->enabled() && rt->uiCanvas->overrideSorting) return rt->uiCanvas.Get();
    }
    return rootCanvas();
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->eventCamera())
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = root->worldCamera.Get();
    if (cam && !cam->isActiveAndEnabled()) cam = nullptr;
    return cam ? cam : Camera::main();
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Rect Canvas::pixelRect() const {
    RenderMode mode = effectiveRenderMode();
    if (mode == RenderMode::ScreenSpaceCamera)
        if (Camera* cam = eventCamera()) return cam->pixelRect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    RenderMode mode = effectiveRenderMode();
    if (mode == RenderMode::WorldSpace) return;
    float sf = scaleFactor();
    if (sf <= 0) sf = 1;
    Rect px = pixelRect();
    Vector2 size{px.width / sf, px.height / sf};
    if (rt->anchorMin() != Vector2{} || rt->anchorMax() != Vector2{}) rt->SetAnchors({}, {});
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    if (mode == RenderMode::ScreenSpaceOverlay) {
        rt->SetLocalScale({sf, sf, 1});
        rt->SetRotation(Quaternion::identity());
        rt->SetPosition({px.x + px.width / 2, px.y + px.height / 2, 0});
        return;
    }
    Camera* cam = eventCamera();
    float worldPerUnit = px.height > 0 ? 2 * cam->orthographicSize / size.y : 1.0f;
    rt->SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
    rt->SetRotation(cam->transform()->rotation());
    Vector3 c = cam->transform()->position();
    rt->SetPosition({c.x, c.y, c.z + planeDistance});
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : detail::UIRegistry<Canvas>::Live()) c->UpdateRootRect();
    LayoutRebuilder::RebuildAll(false);
}

void Canvas::OnEnable() {
    detail::UIRegistry<Canvas>::Add(this);
    EventSystem::Ensure();
    UpdateRootRect();
}

void Canvas::OnDisable() {
    detail::UIRegistry<Canvas>::Remove(this);
}

}  // namespace engine
