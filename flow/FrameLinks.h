#pragma once
// Installs the links of the restaurant frame that reach upwards: the random props' questions to the area
// controllers, the offline production, the HUD and the registry, and the guided start's opening of the skin button.
namespace gg {

void InstallFrameLinks();

}  // namespace gg
