#pragma once
// The build panel templates: "Panel-Horizontal" and "Panel-Vertical" (the price squares the player pays on),
// "Panel-NewZone" (a larger square that opens a new part of the floor and shows its barrier) and "Panel-UnLock"
// (a sign with a text and no trigger: it takes no money).
//
// Children of a panel, in order: 0 "Money" (the money face: frame, fill bar "Line", price text), 1 "AD" (the advert
// face, hidden), 2 "Trigger" (the pacing trigger and its coin sound), 3 "GiveMoneyPoint" (where coins land), 4 "Arrow"
// (the guide arrow), 5 "Barrier" (hidden; shown at creation when the template asks for it).
namespace gg {

/// Registers the four templates and has the scene loader configure each panel it creates.
void RegisterPanelPrefabs();

}  // namespace gg
