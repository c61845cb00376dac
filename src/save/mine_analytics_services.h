#pragma once

// The mine's analytics reports, which the saved mine's session record sends: the analytics
// catalogue answers them. Every answer of this base means "no analytics": nothing is sent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"
#include "settings/mine_mini_game_types.h"

namespace Game {

class ResourceSet;

namespace MineMiniGame {

using ResourceCounts = TolerantEnumMap<ResourceType, std::int32_t>;
using CellCounts = TolerantEnumMap<MineCellType, std::int32_t>;

// What every report of a session carries.
struct MineReport {
    std::string mineId;
    int sessionNum = 0;
    int toolUseNum = 0;
    // The player's dynamite, drills, pickaxes and event pickaxes, in that order.
    ResourceCounts toolsAmount;
};

// The cell a report is about: its column, the depth it lies at and its type.
struct MineReportBlock {
    int index = -1;
    int depth = -1;
    MineCellType type = MineCellType::None;
};

}  // namespace MineMiniGame

class MineAnalyticsServices {
public:
    using MineReport = MineMiniGame::MineReport;
    using MineReportBlock = MineMiniGame::MineReportBlock;
    using ResourceCounts = MineMiniGame::ResourceCounts;
    using CellCounts = MineMiniGame::CellCounts;

    virtual ~MineAnalyticsServices() = default;

    static MineAnalyticsServices& Current();
    static void SetCurrent(std::shared_ptr<MineAnalyticsServices> services);

    // "mine_mini_game_available".
    virtual void TrackMiniGameAvailable(const std::string& /*mineId*/) {}

    // "mine_mini_game_start": the save's first session of any mine.
    virtual void TrackMiniGameStart(const std::string& /*mineId*/) {}

    // "mine_mini_game_session_start".
    virtual void TrackMiniGameSessionStart(const MineReport& /*report*/, int /*depth*/) {}

    // "mine_mini_game_session_end": sent only while the mine's miner-VIP perks exist.
    virtual void TrackMiniGameSessionEnd(const MineReport& /*report*/, int /*seconds*/,
                                         int /*depth*/, int /*progress*/,
                                         const ResourceCounts& /*toolsUsed*/,
                                         const CellCounts& /*destroyed*/,
                                         const ResourceCounts& /*received*/,
                                         const ResourceCounts& /*toolsBuy*/) {}

    // "mine_mini_game_tools_use".
    virtual void TrackMiniGameToolsUse(const MineReport& /*report*/,
                                       const MineReportBlock& /*block*/,
                                       const CellCounts& /*destroyed*/, ResourceType /*tool*/,
                                       int /*progress*/, const ResourceCounts& /*resourcesGet*/,
                                       const ResourceCounts& /*toolsBuy*/,
                                       const std::vector<ResourceType>& /*resourcesShown*/) {}

    // "mine_mini_game_resource_show".
    virtual void TrackMiniGameResourceShow(const MineReport& /*report*/,
                                           const std::vector<ResourceType>& /*resources*/) {}

    // "mine_mini_game_tools_buy_show": the not-enough views go where the tool uses go.
    virtual void TrackMinigameToolsBuyShow(const MineReport& /*report*/,
                                           const MineReportBlock& /*block*/, int /*progress*/,
                                           const ResourceCounts& /*toolsBuy*/) {}

    // "mine_mini_game_tools_buy": a price below 1 is a real-money offer.
    virtual void TrackMinigameToolsBuy(const MineReport& /*report*/,
                                       const MineReportBlock& /*block*/, ResourceType /*tool*/,
                                       int /*amount*/, int /*price*/,
                                       const ResourceCounts& /*toolsBuy*/) {}

    // "mine_mini_game_chest_show".
    virtual void TrackMiniGameChestShow(const MineReport& /*report*/,
                                        const MineReportBlock& /*block*/,
                                        MineSpecialContentType /*chestType*/) {}

    // "mine_mini_game_chest_tap".
    virtual void TrackMiniGameChestTap(const MineReport& /*report*/,
                                       const MineReportBlock& /*block*/,
                                       MineSpecialContentType /*chestType*/,
                                       const std::string& /*chestId*/) {}

    // "mine_mini_game_chest_open".
    virtual void TrackMiniGameOpenChest(const MineReport& /*report*/,
                                        const MineReportBlock& /*block*/,
                                        MineSpecialContentType /*chestType*/,
                                        const std::string& /*chestId*/,
                                        const std::vector<ResourceSet>& /*reward*/) {}

    // "mine_mini_game_progressbar_chest_open".
    virtual void TrackMiniGameOpenProgressChest(const MineReport& /*report*/,
                                                const std::string& /*chestId*/,
                                                int /*progressBarValue*/, int /*chestNum*/,
                                                const std::vector<ResourceSet>& /*reward*/) {}
};

}  // namespace Game
