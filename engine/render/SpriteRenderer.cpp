/*
 * Resolves a renderer's sorting layer and works out the area its sprite covers. Layer setters go
 * through SortingLayer::CheckedID, so the stored ID is an existing layer or 0, and bounds builds
 * on drawnSize.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

std::string SpriteRenderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void SpriteRenderer::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::CheckedID(name, "SpriteRenderer");
}

void SpriteRenderer::SetSortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::CheckedID(id, "SpriteRenderer");
}

Vector2 SpriteRenderer::drawnSize() const {
    if (drawMode != SpriteDrawMode::Simple) return size;
    if (sprite.empty()) return {0, 0};
    return SpriteCatalog::Current().Find(sprite).size;
}

Bounds SpriteRenderer::bounds() const {
    Transform* t = transform();
    if (sprite.empty()) return {t->position(), {0, 0, 0}};
    Vector2 s = drawnSize();
    float hx = s.x * 0.5f, hy = s.y * 0.5f;
    // Starts from a real corner so no stray point widens the box. All four corners are needed
    // because of rotation: a 2 x 1 sprite turned by 90 degrees covers 1 x 2.
    Bounds b{t->TransformPoint({-hx, -hy, 0}), {0, 0, 0}};
    b.Encapsulate(t->TransformPoint({hx, -hy, 0}));
    b.Encapsulate(t->TransformPoint({hx, hy, 0}));
    b.Encapsulate(t->TransformPoint({-hx, hy, 0}));
    return b;
}

}  // namespace engine
