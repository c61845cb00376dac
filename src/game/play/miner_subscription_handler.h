#pragma once

// The miner VIP's perks on the island. While this component stands in the loaded scene, a player
// who holds the miner VIP gets the bonuses the mine settings enable for VIP miners (a bigger
// pickaxe cap, faster pickaxe restoring, locked chests opened for free); without it every player
// mines as a regular one. Its presence also lets the mine report how each session ended.

#include <tuple>

#include "host/framework/singleton.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {

class MinerSubscriptionHandler final : public Loomwork::Singleton<MinerSubscriptionHandler> {
public:
    // Whether the player holds the miner VIP and the island's handler stands.
    [[nodiscard]] static bool IsMinerVipActive();

    // Whether the perks are active and the mine settings give VIP miners that bonus.
    [[nodiscard]] static bool HasBonus(MinerVipBonusType type);

    // The mine's pickaxe cap and restore time for the player as the perks stand now.
    [[nodiscard]] static int
    PickaxeToolCountLimit(const SettingsRecords::MineMiniGameSettings& mine);
    [[nodiscard]] static float
    PickaxeToolMineTimeInMinutes(const SettingsRecords::MineMiniGameSettings& mine);

    static constexpr auto Fields() { return std::tuple{}; }
};

RUNTIME_TYPE_NAME(MinerSubscriptionHandler, "Game.MinerSubscriptionHandler")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinerSubscriptionHandler);

void RegisterMinerSubscriptionHandlerComponentTypes();

}  // namespace Game
