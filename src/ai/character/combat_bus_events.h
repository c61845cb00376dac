#pragma once

// The fights' and caves' events on the global event bus, which the daily missions count: a boss
// died, a breakable loot crate broke, a cave chest was collected.

#include "extensions/core/base_event.h"

namespace Game {

class BossKilledEvent final : public Tarn::BaseEvent {};

class LootCrateBrokeEvent final : public Tarn::BaseEvent {};

class CaveChestOpenedEvent final : public Tarn::BaseEvent {};

}  // namespace Game
