#pragma once
// The restaurant door templates, one per map under the loader's keys ("HospitalDoor", "HamburgerDoor",
// "FactoryDoor"): the door with its furniture base (kind "Door") and a hidden child "fire", the effect the guided
// start lights once the door is built.
namespace gg {

void RegisterDoorPrefabs();

}  // namespace gg
