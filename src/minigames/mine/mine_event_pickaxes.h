#pragma once

// The event pickaxe's cap while a live event runs: its mine settings' cap, with the miner VIP's
// bonus while its perks apply. None without a running event with settings.

#include <optional>

namespace Game {

[[nodiscard]] std::optional<int> RunningEventPickaxeCap();

}  // namespace Game
