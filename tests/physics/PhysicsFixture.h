#pragma once
// Shared pieces of the physics tests: a behaviour that records trigger callbacks, a script that runs test actions
// inside FixedUpdate (so an action lands in a known fixed step, before that step's physics), and shape builders.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace physicstest {

using Lines = std::vector<std::string>;

struct Recording {
    int step = 0;  // fixed steps run since the test began
    std::map<std::string, Lines> byProbe;
    Lines all;  // every callback, in call order, as "probe:Event other@step"
};

inline Recording* g_rec = nullptr;

/// Records "Event other@step"; a callback outside a fixed step (end of frame, scene unload) shows "@eof".
class Probe : public engine::Behaviour {
public:
    std::string id = "probe";
    std::function<void(const std::string& event, engine::Collider2D* other)> onEvent;

    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("Enter", other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Note("Stay", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("Exit", other); }

private:
    void Note(const char* event, engine::Collider2D* other) {
        std::string at = engine::Time::inFixedTimeStep() ? std::to_string(g_rec->step) : std::string("eof");
        std::string line = std::string(event) + " " + (other ? other->name() : std::string("null")) + "@" + at;
        g_rec->byProbe[id].push_back(line);
        g_rec->all.push_back(id + ":" + line);
        if (onEvent) onEvent(event, other);
    }
};

/// Runs `script(step)` at the start of every fixed step (FixedUpdate comes before physics).
class Director : public engine::Behaviour {
public:
    std::function<void(int step)> script;
    void FixedUpdate() override {
        ++g_rec->step;
        if (script) script(g_rec->step);
    }
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_rec = &rec;
        director = engine::GameObject::Create("director")->AddComponent<Director>();
        StepFrame();  // the director starts; no fixed step has run yet
        rec.step = 0;
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::LayerMask::ResetLayerNames();
        g_rec = nullptr;
    }

    /// Steps frames until exactly `n` more fixed steps have run.
    void StepFixed(int n) {
        const int target = rec.step + n;
        for (int guard = 0; rec.step < target && guard < 10 * n + 10; ++guard) StepFrame();
        ASSERT_EQ(rec.step, target);
    }

    static engine::GameObject* Object(const std::string& name, engine::Vector2 at,
                                      engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->SetPosition({at.x, at.y, 0});
        return go;
    }
    static Probe* AddProbe(engine::GameObject* go, std::string id = "") {
        auto* p = go->AddComponent<Probe>();
        p->id = id.empty() ? go->name() : id;
        return p;
    }
    static engine::BoxCollider2D* Box(engine::GameObject* go, engine::Vector2 size, bool trigger = false) {
        auto* b = go->AddComponent<engine::BoxCollider2D>();
        b->size = size;
        b->isTrigger = trigger;
        return b;
    }
    static engine::CircleCollider2D* Circle(engine::GameObject* go, float radius, bool trigger = false) {
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    static void MoveTo(engine::GameObject* go, engine::Vector2 at) {
        go->transform()->SetPosition({at.x, at.y, go->transform()->position().z});
    }
    Lines Of(const std::string& id) { return rec.byProbe[id]; }

    Recording rec;
    Director* director = nullptr;
};

}  // namespace physicstest
