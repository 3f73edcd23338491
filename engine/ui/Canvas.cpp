/*
 * Links canvases, groups, clippers and scalers to their RectTransform or to each other when
 * attached, and works out a canvas's root, camera, render mode, scale and screen area on demand.
 * The public queries climb to the root first, then use the Root helpers, which skip that search
 * and so must be called on a root. For a root the order is camera, then mode, then pixel area and
 * scale, since the later ones depend on the earlier; UpdateRootRectOfRoot follows it and writes
 * the result to the rect.
 */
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
    auto* rt = AsRect(c.transform());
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
    // Covers a scaler attached before the canvas; CanvasScaler::OnAttached covers the opposite
    // order.
    scaler_ = GetComponent<CanvasScaler>();
    scalerLinked_ = scaler_ != nullptr;
}

void CanvasScaler::OnAttached() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas)
        Log::Warn("CanvasScaler on '{}' has no Canvas beside it", name());
    else if (!canvas->scaler_) {
        canvas->scaler_ = this;
        canvas->scalerLinked_ = true;
    }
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
    // A zero or negative size has no usable ratio or logarithm, so the factor falls back to 1.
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
    // Blending logarithms makes doubling and halving cancel: ratios 2 and 0.5 at t = 0.5 give 2^0
    // = 1, where a plain average would give 1.25.
    float logScale = Mathf::LerpUnclamped(std::log2(rw), std::log2(rh), t);
    return std::exp2(logScale);
}

namespace {
// The enabled canvas on an object, if any (read through the rect's link, without a search or a cast).
Canvas* EnabledCanvasOn(GameObject* g) {
    RectTransform* rt = AsRect(g->transform());
    if (!rt || !(rt->uiLinks & RectTransform::kLinkCanvas)) return nullptr;
    Canvas* c = rt->uiCanvas.Get();
    return c && c->enabled() ? c : nullptr;
}
}  // namespace

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    return RootScaleFactor(RootRenderMode(RootEventCamera()));
}

float Canvas::RootScaleFactor(RenderMode mode) const {
    // scalerLinked_ tells a scaler that has gone from one that was never there, so a canvas
    // without a scaler does not repeat the component search on each call.
    if (scalerLinked_ && !scaler_) {
        // The linked scaler went: another one beside it (if any) takes over.
        scaler_ = GetComponent<CanvasScaler>();
        scalerLinked_ = scaler_ != nullptr;
    }
    if (CanvasScaler* scaler = scaler_.Get(); scaler && scaler->enabled() && mode != RenderMode::WorldSpace) {
        Rect px = RootPixelRect(mode);
        return scaler->ComputeScaleFactor(px.width, px.height);
    }
    return manualScaleFactor_;
}

Camera* Canvas::RootEventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = worldCamera.Get();
    // An inactive or disabled worldCamera counts as none, so the main camera stands in.
    if (cam && !cam->isActiveAndEnabled()) cam = nullptr;
    return cam ? cam : Camera::main();
}

RenderMode Canvas::RootRenderMode(const Camera* eventCam) const {
    if (renderMode == RenderMode::ScreenSpaceCamera && !eventCam) return RenderMode::ScreenSpaceOverlay;
    return renderMode;
}

Rect Canvas::RootPixelRect(RenderMode mode) const {
    if (mode == RenderMode::ScreenSpaceCamera)
        if (Camera* cam = RootEventCamera()) return cam->pixelRect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject() ? gameObject()->parentObject() : nullptr; g; g = g->parentObject())
        if (EnabledCanvasOn(g)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // No early exit: each enabled canvas found higher up replaces the last, so the topmost wins.
    // Disabled ones are passed over without ending the climb.
    for (GameObject* g = gameObject() ? gameObject()->parentObject() : nullptr; g; g = g->parentObject())
        if (Canvas* c = EnabledCanvasOn(g)) root = c;
    return const_cast<Canvas*>(root);
}

Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting) return const_cast<Canvas*>(this);
    // Here the nearest overriding ancestor wins, unlike the topmost one in rootCanvas.
    for (GameObject* g = gameObject() ? gameObject()->parentObject() : nullptr; g; g = g->parentObject())
        if (Canvas* c = EnabledCanvasOn(g); c && c->overrideSorting) return c;
    return rootCanvas();
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    // RootRenderMode looks at the camera just for ScreenSpaceCamera, so other modes skip the
    // lookup and pass null.
    return root->RootRenderMode(root->renderMode == RenderMode::ScreenSpaceCamera ? root->RootEventCamera() : nullptr);
}

Camera* Canvas::eventCamera() const {
    return rootCanvas()->RootEventCamera();
}

RectTransform* Canvas::rectTransform() const {
    return AsRect(transform());
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    return root->RootPixelRect(root->RootRenderMode(root->RootEventCamera()));
}

void Canvas::UpdateRootRect() {
    if (!rectTransform() || !isRootCanvas()) return;
    UpdateRootRectOfRoot();
}

void Canvas::UpdateRootRectOfRoot() {
    RectTransform* rt = rectTransform();
    Camera* cam = RootEventCamera();
    RenderMode mode = RootRenderMode(cam);
    // A world space canvas keeps the placement its own transform gives it.
    if (mode == RenderMode::WorldSpace) return;
    float sf = RootScaleFactor(mode);
    if (sf <= 0) sf = 1;
    Rect px = RootPixelRect(mode);
    Vector2 size{px.width / sf, px.height / sf};
    if (rt->anchorMin() != Vector2{} || rt->anchorMax() != Vector2{}) rt->SetAnchors({}, {});
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    if (mode == RenderMode::ScreenSpaceOverlay) {
        // On a 1920 x 1080 screen with factor 2 the rect is 960 x 540 units, scaled by 2 and
        // centred at (960, 540), so world units equal pixels.
        rt->SetLocalScale({sf, sf, 1});
        rt->SetRotation(Quaternion::identity());
        rt->SetPosition({px.x + px.width / 2, px.y + px.height / 2, 0});
        return;
    }
    // cam is not null here, because RootRenderMode turns a camera canvas without a camera into an
    // overlay. The view is 2 * orthographicSize high: size 5 over 540 canvas units gives 10 / 540,
    // about 0.0185 world units each.
    float worldPerUnit = px.height > 0 ? 2 * cam->orthographicSize / size.y : 1.0f;
    rt->SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
    rt->SetRotation(cam->transform()->rotation());
    Vector3 c = cam->transform()->position();
    rt->SetPosition({c.x, c.y, c.z + planeDistance});
}

void Canvas::ForceUpdateCanvases() {
    // Root rects are brought up to date before the layouts are rebuilt, so the rebuild starts from
    // the current sizes.
    for (Canvas* c : detail::UIRegistry<Canvas>::Live()) c->UpdateRootRect();
    LayoutRebuilder::RebuildAll(false);
}

void Canvas::OnEnable() {
    detail::UIRegistry<Canvas>::Add(this);
    EventSystem::Ensure();
    // Does nothing for a nested canvas, or one without a RectTransform.
    UpdateRootRect();
}

void Canvas::OnDisable() {
    detail::UIRegistry<Canvas>::Remove(this);
}

}  // namespace engine
