#pragma once

// The island's order stall in the headless run, placed from its built-in template (its records
// are in the save, so every run resumes it): the stall asks for its next order, the hero
// brings it, and the run prints the completion and the cooldown (the reward's report is the
// analytics line of the completion). A stall still cooling down, or out of orders, is printed
// as it stands.

namespace Game {

// On the started island "Level": places the stall, delivers its open order and prints it; false
// on another level, and (logged) without the stall, a hero, or when the delivered order did not
// complete.
bool PlayScriptedOrderStall();

}  // namespace Game
