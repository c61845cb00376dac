#pragma once

// Pets and world offers in the headless run (--pets): beside the hero stands a dragon's spawn
// point; the hero walks up to it, the pet screen's stand-in takes the pet, and the hero rides it
// at the pet's speed for a short offer, after which the dragon sleeps at its point for the
// cooldown and the hero walks back. Then a tool offer lies beside the hero, which collects it;
// the tool offer screen's stand-in takes the boost and the hero's axe turns gold for the boost's
// time. The offers and boosts are forgotten at the end, so later runs find the pet awake. Last,
// the step prints the pet stall's list with its cards' states.

namespace Game {

// Before the first scene: the pet screen and offer screen stand-ins, and the tool boosts the
// hero's tools follow.
void InstallScriptedPets();

// On the started island "Level"; false (logged) without a hero, or when a step does not end.
bool PlayScriptedPets();

}  // namespace Game
