#pragma once

// The hero's bag limit: the derived gameplay value of the bag plus every extra bag space the
// save holds (capacity bonuses of backpack offers, bought and VIP space), whole places.
// Updated() tells that it may have changed (a backpack offer was taken).

#include "platform/runtime/event.h"

namespace Game::PlayerBag {

[[nodiscard]] int Limit();

Runtime::Event<>& Updated();

}  // namespace Game::PlayerBag
