// A stand-in game: one scene that shows what the engine layer draws (a camera framed by a virtual camera inside a
// confiner, sorted sprites of several shapes, a label, an effect), until the game registers its own scenes.
#include <cmath>

#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace gg {

namespace {

using namespace engine;

/// Swings its object left and right about where it started.
class Swing : public Behaviour {
public:
    float amplitude = 1.0f;  // world units
    float period = 4.0f;     // seconds
    void Start() override { origin_ = transform()->position(); }
    void Update() override {
        float x = amplitude * std::sin(2 * Mathf::PI * Time::time() / period);
        transform()->SetPosition(origin_ + Vector3{x, 0, 0});
    }

private:
    Vector3 origin_;
};

SpriteRenderer* AddSprite(const char* name, const char* sprite, Vector3 pos, Color color, const char* layer, int order,
                          Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->color = color;
    sr->SetSortingLayerName(layer);
    sr->sortingOrder = order;
    return sr;
}

void BuildDemo(Scene&) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = {0.16f, 0.20f, 0.26f, 1};

    auto* floor = AddSprite("Floor", "Background", {0, 0, 0}, {0.91f, 0.85f, 0.71f, 1}, "Background", 0);
    floor->drawMode = SpriteDrawMode::Sliced;
    floor->size = {9, 16};

    AddSprite("Logo", "Logo", {0, 3.0f, 0}, Color::white(), "UI", 0);
    AddSprite("Counter", "Square", {-1.4f, 0.8f, 0}, {0.90f, 0.49f, 0.13f, 1}, "Furniture", 0);
    AddSprite("Plate", "Circle", {-1.0f, 1.1f, 0}, {0.95f, 0.95f, 0.95f, 1}, "Furniture", 1);
    AddSprite("Table", "RoundedSquare", {1.4f, 0.8f, 0}, {0.55f, 0.36f, 0.24f, 1}, "Furniture", 0);

    // A character: body and head sort as one unit above the furniture.
    GameObject* guest = GameObject::Create("Guest");
    guest->transform()->SetPosition({0, -0.8f, 0});
    guest->AddComponent<SortingGroup>()->SetSortingLayerName("Characters");
    guest->AddComponent<Swing>()->amplitude = 2.5f;
    AddSprite("Body", "Capsule", {0, 0, 0}, {0.20f, 0.60f, 0.86f, 1}, "Default", 0, guest->transform());
    AddSprite("Head", "Circle", {0, 0.75f, 0}, {0.99f, 0.80f, 0.64f, 1}, "Default", 1, guest->transform());
    AddSprite("Sign", "Diamond", {1.8f, -3.2f, 0}, {0.18f, 0.80f, 0.44f, 1}, "Effects", 0);
    AddSprite("Alert", "Triangle", {-1.8f, -3.2f, 0}, {0.91f, 0.30f, 0.24f, 1}, "Effects", 0);

    GameObject* fx = GameObject::Create("Steam");
    fx->transform()->SetPosition({-1.4f, 1.5f, 0});
    fx->AddComponent<ParticleSystem>();

    // The view follows the guest but stays on the floor.
    GameObject* vcamObj = GameObject::Create("Virtual Camera");
    auto* vcam = vcamObj->AddComponent<VirtualCamera>();
    vcam->Follow = guest->transform();
    vcam->LookAt = guest->transform();
    vcam->m_Lens.OrthographicSize = 5.0f;
    vcamObj->AddComponent<CameraConfiner2D>()->SetBoundingPolygon({{-4.5f, -8}, {4.5f, -8}, {4.5f, 8}, {-4.5f, 8}});
}

}  // namespace

void RegisterGame() {
    SceneManager::RegisterScene(0, "Demo", BuildDemo);
}

}  // namespace gg
