#pragma once
// The game's entry point for the program: registers every scene with engine::SceneManager (build index 0 is the
// one the program loads first) and anything else the game sets up once per run. Called once the engine exists.
namespace gg {

void RegisterGame();

}  // namespace gg
