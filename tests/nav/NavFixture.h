#pragma once
// A 20 x 12 floor (x 0..20, y 0..12) with a 4 x 6 box obstacle at x 8..12, y 3..9, and helpers to measure paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/nav/NavMeshSurface.h"
#include "support/EngineFixture.h"

namespace navtest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

/// Distance in the plane from a point to an axis-aligned box given by its corners.
inline float DistanceToBox(Vector2 p, Vector2 lo, Vector2 hi) {
    const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
    const float dy = std::max({lo.y - p.y, 0.0f, p.y - hi.y});
    return std::sqrt(dx * dx + dy * dy);
}

/// The smallest distance from the box to the polyline through `corners`, sampled finely along every segment.
inline float Clearance(const std::vector<Vector3>& corners, Vector2 lo, Vector2 hi) {
    float best = 1e9f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        best = std::min(best, DistanceToBox(corners[i].xy(), lo, hi));
        if (i + 1 == corners.size()) break;
        for (int k = 1; k < 50; ++k) {
            Vector2 p = Vector2::Lerp(corners[i].xy(), corners[i + 1].xy(), k / 50.0f);
            best = std::min(best, DistanceToBox(p, lo, hi));
        }
    }
    return best;
}

class NavTest : public testsupport::EngineTest {
protected:
    static constexpr float kRadius = 0.3f;
    // Corners keep the radius to within about half a cell of the grid (cell size 0.1).
    static constexpr float kClearance = kRadius - 0.05f;
    const Vector2 boxLo{8, 3};
    const Vector2 boxHi{12, 9};

    engine::NavMeshSurface* MakeSurface(const std::string& name = "Surface") {
        return GameObject::Create(name)->AddComponent<engine::NavMeshSurface>();
    }
    engine::NavMeshWalkable* MakeFloor(Vector2 center, Vector2 size, engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Floor", parent);
        go->transform()->SetPosition(Vector3(center.x, center.y, 0));
        auto* w = go->AddComponent<engine::NavMeshWalkable>();
        w->SetRect({0, 0}, size);
        return w;
    }
    engine::NavMeshObstacle2D* MakeBox(Vector2 center, Vector2 size, engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Box", parent);
        go->transform()->SetPosition(Vector3(center.x, center.y, 0));
        auto* o = go->AddComponent<engine::NavMeshObstacle2D>();
        o->SetRect({0, 0}, size);
        return o;
    }
    engine::NavMeshAgent* MakeAgent(Vector3 at, const std::string& name = "Agent") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* a = go->AddComponent<engine::NavMeshAgent>();
        a->updateRotation = false;
        a->updateUpAxis = false;
        return a;
    }
    /// The standard scene: floor, box, a built surface.
    engine::NavMeshSurface* BuildStandard() {
        MakeFloor({10, 6}, {20, 12});
        box = MakeBox({10, 6}, {4, 6});
        engine::NavMeshSurface* s = MakeSurface();
        EXPECT_TRUE(s->BuildNavMesh());
        return s;
    }
    Vector2 Pos(engine::NavMeshAgent* a) const { return a->transform()->position().xy(); }

    engine::NavMeshObstacle2D* box = nullptr;
};

}  // namespace navtest
