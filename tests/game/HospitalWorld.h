#pragma once
// The hospital as a player has it: the whole game launched on a fresh data dir, an optional stored layout (a
// returning player's built furniture), and a player steered only through the on-screen joystick, pointer event by
// pointer event, the way a finger or the mouse does it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "data/GlobalData.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "flow/UIManager.h"
#include "game/BuiltLayout.h"
#include "game/GameWorld.h"
#include "progression/AllObjectManager.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/StaffPanelManager.h"
#include "progression/UpgradeOfficePanelManager.h"
#include "progression/UpgradePanelManager.h"
#include "restaurant/furniture/ColliderComp.h"

namespace gg::testworld {

class HospitalWorldTest : public GameWorldTest {
protected:
    /// The shipped layout with `built` standing and every build panel paid and gone, stored as a returning player's.
    static void StoreBuiltLayout(const std::vector<std::string>& built) {
        ASSERT_TRUE(StoreBuiltHospitalLayout(GG_DEFAULT_ASSETS, built)) << "the shipped hospital layout reads";
    }

    static engine::GameObject* Built(const std::string& name) {
        AllObjectManager* objects = AllObjectManager::Instance();
        return objects ? objects->ReturnNowObjActiveWithName(name) : nullptr;
    }
    template <class T>
    static T* BuiltPart(const std::string& name) {
        engine::GameObject* go = Built(name);
        return go ? go->GetComponentInChildren<T>() : nullptr;
    }
    static engine::Transform* PlayerTransform() {
        PlayerController* player = PlayerController::Instance();
        return player ? player->transform() : nullptr;
    }
    static int Money() { return Global() ? Global()->GetMoney() : -1; }
    /// Where the player stands to serve at desk `desk`: its serving trigger.
    static engine::Vector3 ServeSpot(const std::string& desk) {
        engine::GameObject* go = Built(desk);
        if (!go) return {};
        for (ColliderComp* c : go->GetComponentsInChildren<ColliderComp>())
            if (c->mColliderActionType == ColliderActionType::TakeFood) return c->transform()->position();
        return {};
    }
    static engine::Vector2 Screen(const engine::Vector3& world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    /// One frame of a walk; a test that keeps its own clock steps it there.
    virtual void WalkFrame() { StepFrame(); }

    /// Walks the player to `target` with the joystick: a press under the player, then a knob held along the floor's
    /// path to the target every frame (around the furniture), then the release. True when the player got within
    /// `tolerance`.
    /// `press`, when given, is the screen point the finger goes down on (else the player's).
    bool WalkTo(const engine::Vector3& target, float tolerance = 0.1f, float maxSeconds = 15,
                std::optional<engine::Vector2> press = std::nullopt) {
        engine::Transform* player = PlayerTransform();
        Joystick* stick = Joystick::Instance();
        if (!player || !stick || !engine::Camera::main()) return false;
        engine::Input::FeedPointerDown(press ? *press : Screen(player->position()));
        WalkFrame();
        const float limit = stick->center->sizeDelta().x * stick->range;
        bool arrived = false;
        for (float t = 0; t < maxSeconds; t += kFrame) {
            engine::Vector3 toGo = target - player->position();
            toGo.z = 0;
            if (toGo.magnitude() <= tolerance) {
                arrived = true;
                break;
            }
            // Walls and furniture stop the player, so the finger steers along the floor's path, corner by corner.
            engine::Vector3 aim = toGo;
            engine::NavMeshPath path;
            if (engine::NavMesh::CalculatePath(player->position(), target, path))
                for (std::size_t i = 1; i < path.corners.size(); ++i) {
                    engine::Vector3 leg = path.corners[i] - player->position();
                    leg.z = 0;
                    if (leg.magnitude() > 1e-3f) {
                        aim = leg;
                        break;
                    }
                }
            // The player walks at full speed whatever the knob's travel; a frame's step is well under the tolerance.
            const engine::Vector3 knob = stick->center->position() + aim.normalized() * limit;
            engine::Input::FeedPointer(Screen(knob));
            WalkFrame();
        }
        engine::Input::FeedPointerUp(Screen(stick->center->position()));
        WalkFrame();
        return arrived;
    }

    /// Takes whatever a paid panel opened, so the game goes on: a furniture upgrade's look panel (its first look,
    /// after the first time's three previews, the only way to leave a fresh upgrade), the offices' panels and the
    /// level-up panel's reward.
    void TakePanels() {
        UpgradePanelManager* levelUp = UpgradePanelManager::Instance();
        CounterUpgradeManager* looks = CounterUpgradeManager::Instance();
        for (int guard = 0; guard < 5; ++guard) {
            if (looks && looks->counterUpgradePanel && looks->counterUpgradePanel->activeSelf()) {
                for (auto& preview : looks->counterUpgradeButtons) preview->Press();
                looks->counterSelectButtons[0]->Press();
            } else if (StaffPanelManager* staff = engine::FindObjectOfType<StaffPanelManager>();
                       staff && staff->staffPanel && staff->staffPanel->activeSelf()) {
                staff->OnCloseButton();
            } else if (UpgradeOfficePanelManager* office = engine::FindObjectOfType<UpgradeOfficePanelManager>();
                       office && office->upgradeOfficePanel && office->upgradeOfficePanel->activeSelf()) {
                office->OnCloseButton();
            } else if (Hud()->upgradePanel->activeSelf()) {
                if (levelUp->btn_Get->gameObject()->activeSelf()) {
                    levelUp->btn_Get->Press();
                } else {
                    StepSeconds(UpgradePanelManager::kCloseDelay + 0.1f);
                    levelUp->btn_Close->Press();
                }
            } else {
                return;
            }
            StepSeconds(1);
        }
    }

    /// Steps until the player can walk again and has for half a second: the star bar's level-up has come, every
    /// panel it or a paid panel opened is taken, and the camera visits are over.
    bool SettleLikeAPlayer() {
        StepSeconds(UIManager::kStarAddDelay + 0.2f);
        float free = 0;
        return StepUntil(
            [&] {
                TakePanels();
                const bool open = Hud()->upgradePanel->activeSelf() ||
                                  CounterUpgradeManager::Instance()->counterUpgradePanel->activeSelf();
                free = Joystick::Instance()->isInput && !open ? free + 1.0f / 60 : 0;
                return free >= 0.5f;
            },
            30);
    }
};

}  // namespace gg::testworld
