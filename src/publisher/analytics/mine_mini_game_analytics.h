/*
 * Answers the MineAnalyticsServices interface with analytics events. A MineReport brings the
 * context that many of the reports share, namely the mine id, session number, tool-use count and
 * tool amounts, and the other arguments describe the moment being reported. The class adds no data
 * members, so one call does not depend on an earlier one.
 */
#pragma once

// The mine mini-game's rows of the analytics catalogue: each report is one event whose only
// extra is a JSON object, from "mini_game_id" to "vip".

#include <string>
#include <vector>

#include "save/mine_analytics_services.h"

namespace Game {

class MineMiniGameAnalytics final : public MineAnalyticsServices {
public:
    void TrackMiniGameAvailable(const std::string& mineId) override;
    void TrackMiniGameStart(const std::string& mineId) override;
    // The depth is sent as "meter"; the tool-use count in the report is not sent.
    void TrackMiniGameSessionStart(const MineReport& report, int depth) override;
    // Nothing while the island's miner VIP perks handler is missing.
    void TrackMiniGameSessionEnd(const MineReport& report, int seconds, int depth, int progress,
                                 const ResourceCounts& toolsUsed, const CellCounts& destroyed,
                                 const ResourceCounts& received,
                                 const ResourceCounts& toolsBuy) override;
    // The progress argument is sent as "meters_get", apart from the block's depth, which is
    // "meter".
    void TrackMiniGameToolsUse(const MineReport& report, const MineReportBlock& block,
                               const CellCounts& destroyed, ResourceType tool, int progress,
                               const ResourceCounts& resourcesGet, const ResourceCounts& toolsBuy,
                               const std::vector<ResourceType>& resourcesShown) override;
    void TrackMiniGameResourceShow(const MineReport& report,
                                   const std::vector<ResourceType>& resources) override;
    void TrackMinigameToolsBuyShow(const MineReport& report, const MineReportBlock& block,
                                   int progress, const ResourceCounts& toolsBuy) override;
    // A price below 1 is sent as the text "iap_offer" instead of a number.
    void TrackMinigameToolsBuy(const MineReport& report, const MineReportBlock& block,
                               ResourceType tool, int amount, int price,
                               const ResourceCounts& toolsBuy) override;
    void TrackMiniGameChestShow(const MineReport& report, const MineReportBlock& block,
                                MineSpecialContentType chestType) override;
    void TrackMiniGameChestTap(const MineReport& report, const MineReportBlock& block,
                               MineSpecialContentType chestType,
                               const std::string& chestId) override;
    // Reward sets of the same type are summed into one count per resource.
    void TrackMiniGameOpenChest(const MineReport& report, const MineReportBlock& block,
                                MineSpecialContentType chestType, const std::string& chestId,
                                const std::vector<ResourceSet>& reward) override;
    // The reward is sent as an array with one object per set, without merging types.
    void TrackMiniGameOpenProgressChest(const MineReport& report, const std::string& chestId,
                                        int progressBarValue, int chestNum,
                                        const std::vector<ResourceSet>& reward) override;
};

}  // namespace Game
