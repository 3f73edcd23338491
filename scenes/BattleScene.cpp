// The battle scene (build index 4). The restaurant camera and HUD are hidden while it runs, so it brings its own
// camera and canvas; the waves, guns and panels come with the battle itself.
#include "battle/LoadBattleData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/UIKit.h"
#include "scenes/battle/Airdrops.h"
#include "scenes/battle/BattleEndPanels.h"
#include "scenes/battle/BattleParts.h"
#include "scenes/battle/DeploymentPanel.h"
#include "scenes/battle/EquipmentPanels.h"
#include "scenes/battle/KillTips.h"

namespace gg::scenes {

using namespace engine;

// Assembles the battle from code in one pass: first a camera, a ground sprite and the data loader,
// then a canvas and two empty root objects. These roots are bundled into one BattleRoots value,
// which is handed down the list of builders, so it must be complete before the first of them runs.
void BuildBattleScene(Scene& /*scene*/) {
    GameObject* cameraObj = GameObject::Create("Battle Camera");
    cameraObj->tag = "MainCamera";
    cameraObj->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObj->AddComponent<Camera>();
    // Half the visible height: 5 shows y from -5 to 5, so the 9.2-high ground, centred on the
    // origin, leaves 0.4 of background colour above and below.
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = {0.16f, 0.18f, 0.14f, 1};

    GameObject* ground = GameObject::Create("Ground");
    auto* groundSprite = ground->AddComponent<SpriteRenderer>();
    groundSprite->sprite = "Floor_Battle";
    groundSprite->SetSortingLayerName("Background");
    groundSprite->drawMode = SpriteDrawMode::Sliced;
    groundSprite->size = {5.2f, 9.2f};

    // Only the loader is added here; the configuration tables are attached to the start scene's
    // Data root, which stays for the whole run.
    GameObject::Create("LoadBattleData")->AddComponent<LoadBattleData>();

    // Order 5 lies above the HUD canvas (0) and below the start menu (10, 20) and loading overlay
    // (30), so those still cover the battle.
    GameObject* canvas = OverlayCanvas("BattleCanvas", nullptr, 5);

    BattleRoots roots{.world = GameObject::Create("BattleWorld"),
                      .canvas = canvas->transform(),
                      .pools = GameObject::Create("BattlePools")};
    BuildBattleEnemies(roots);
    BuildBattleArms(roots);
    BuildBattleGrid(roots);
    BuildBattleDeployment(roots);
    BuildEquipmentPanels(roots.canvas);
    BuildBattleDeploymentTabs(roots);
    RaiseSupplyResults(roots.canvas);
    BuildBattleKillTips(roots);
    BuildBattleAirdrops(roots);
    BuildBattleEndPanels(roots);
}

}  // namespace gg::scenes
