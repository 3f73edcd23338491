#pragma once
// Installs the game's global-save parts (data/save/GlobalSaveParts.h): the saves above data/ that the global save and
// the save manager call in their order. Each part finds its owner at each call and is skipped without one.
namespace gg {

void InstallGlobalSaveParts();

}  // namespace gg
