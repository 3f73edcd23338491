/*
 * Provides a fixture for UI tests, with helpers that build a scene and drive a pointer over it.
 * The scene helpers return objects that can be queried at once; the pointer helpers feed one input
 * and then step a frame so that it is handled. Recorders made through the fixture write to one
 * shared event list, so tests can compare the order of events across objects. A derived fixture
 * with its own SetUp must call UITest::SetUp first, as the helpers rely on the screen and engine
 * it prepares.
 */
#pragma once
// UI test scenes: an overlay canvas on a 540 x 960 screen, images placed in screen pixels (bottom-left origin), a
// pointer driven through engine::Input one frame at a time, and a recorder of pointer events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSizes.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace uitest {

using namespace engine;

/// Appends "<event>:<object>" for every pointer event its object receives.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    std::vector<std::string>* log = nullptr;
    Vector2 lastDelta;
    Vector2 lastPressPosition;
    Ref<GameObject> lastCurrentHit;

    // Keeps copies for tests to read after the frame; the last event of whatever kind wins.
    // Without a log the fields are still updated.
    void Note(const char* what, PointerEventData& e) {
        lastDelta = e.delta;
        lastPressPosition = e.pressPosition;
        lastCurrentHit = e.pointerCurrentRaycast.gameObject;
        if (log) log->push_back(std::string(what) + ":" + name());
    }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Note("init", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    void OnDrop(PointerEventData& e) override { Note("drop", e); }
};

class UITest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The screen size and the static state below are set before the base fixture starts, so
        // leftovers of an earlier test can't reach it.
        Screen::SetResolution(540, 960);
        EventSystem::worldPicker = nullptr;
        Text::ResetMetrics();
        SpriteSizes::Clear();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        EventSystem::worldPicker = nullptr;
        SpriteSizes::Clear();
        Text::ResetMetrics();
    }

    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = ui::CreateUIObject(name);
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        // Lays the root out now, so that tests can query its children before a frame has run.
        c->UpdateRootRect();
        return c;
    }
    // Null for an object whose transform is not a RectTransform, so pass UI objects only.
    static RectTransform* RT(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }
    static RectTransform* RT(Component* c) { return RT(c->gameObject()); }

    /// A rect at screen pixels (x, y) from the bottom left of its parent, w x h, anchored at the parent's lower left.
    GameObject* MakeRect(const std::string& name, Transform* parent, float x, float y, float w, float h) {
        GameObject* go = ui::CreateUIObject(name, parent);
        RectTransform* rt = RT(go);
        // With both anchors on one point the size delta is the full size, and the lower-left pivot
        // makes the position that corner.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return go;
    }
    Image* MakeImage(const std::string& name, Transform* parent, float x, float y, float w, float h) {
        return MakeRect(name, parent, x, y, w, h)->AddComponent<Image>();
    }
    Recorder* Record(GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &events;
        return r;
    }

    // One frame per feed keeps a press and its release from landing in the same frame.
    void PointerDown(Vector2 p) {
        Input::FeedPointerDown(p);
        StepFrame();
    }
    void PointerMove(Vector2 p) {
        Input::FeedPointer(p);
        StepFrame();
    }
    void PointerUp(Vector2 p) {
        Input::FeedPointerUp(p);
        StepFrame();
    }
    void Click(Vector2 p) {
        PointerDown(p);
        PointerUp(p);
    }
    GameObject* TopHit(Vector2 p) {
        auto hits = EventSystem::current()->RaycastAll(p);
        // RaycastAll lists the topmost hit first; an empty list becomes null, which tests compare
        // against to expect a miss.
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }

    std::vector<std::string> events;
};

}  // namespace uitest
