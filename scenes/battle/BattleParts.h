#pragma once
// The battle scene is built in parts, one per side of the fight; each part finds the others through their managers.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gg::scenes {

struct BattleRoots {
    /// World objects (field, zombies, guns, bullets).
    engine::GameObject* world = nullptr;
    /// The battle's screen canvas.
    engine::Transform* canvas = nullptr;
    /// Parent of the pools; leaving the battle hides it so that nothing pooled keeps running.
    engine::GameObject* pools = nullptr;
};

/// The level flow, the spawner and the zombie templates.
void BuildBattleEnemies(const BattleRoots& roots);
/// The deployment field, its guns, bullets and effects.
void BuildBattleArms(const BattleRoots& roots);
/// The merge grid, the battle run and the battle screen.
void BuildBattleGrid(const BattleRoots& roots);

}  // namespace gg::scenes
