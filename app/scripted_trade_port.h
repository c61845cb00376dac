#pragma once

// The island's trade port in the headless run, placed from its built-in template: on the first
// visit the port's first berth opens and its ship sails in with an order; whenever an order
// waits, the hero delivers it and the ship sails away for its delivery time. Every run prints the
// berth as it stands, so a later run shows the ship still away, or back with its reward once the
// delivery time has passed, also while the game was closed.

#include <optional>

namespace Game {

// On the started island "Level": places the port (its ships out at sea having left
// `awaySeconds` earlier when given, as if the game had been closed so long), opens the first
// berth on a first visit, delivers a waiting order and prints the berth. False on another level,
// and (logged) without a save or a berth, or when the ship did not sail.
bool PlayScriptedTradePort(std::optional<double> awaySeconds);

}  // namespace Game
