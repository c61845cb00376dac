/*
 * Turns reports from the mine mini-game into analytics events whose payload is one JSON object
 * written as text. The public methods hand an event name, the mine id and a lambda to
 * SendMineReport, which writes the id, lets the lambda add its keys, appends the VIP flag and
 * sends the result. The ordered JSON type keeps insertion order, so the order of statements in a
 * lambda is the order of keys in the sent text. Small helpers turn count maps, rewards and enum
 * values into JSON by enum name. No state is kept between reports.
 */
#include "publisher/analytics/mine_mini_game_analytics.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "game/play/local_notifications_helper.h"
#include "game/play/miner_subscription_handler.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_codec.h"
#include "publisher/analytics/analytics_helper.h"
#include "publisher/quill_kit.h"
#include "resources/resource_set.h"

namespace Game {
namespace {

using MineJson = nlohmann::ordered_json;

// The report's event with its object, closed by "vip" (the player's miner VIP status); a failure
// while building or sending is logged and the event dropped.
template <class Build>
void SendMineReport(const char* eventName, const std::string& mineId, Build&& build) {
    // The try covers building, the VIP lookup, dump() and sending. dump() itself throws on a
    // string that is not valid UTF-8, so a bad id costs one event and does not reach the caller.
    // Only exceptions derived from std::exception are caught here.
    try {
        MineJson data{{"mini_game_id", mineId}};
        // The builder runs before this function returns, which is why the callers' lambdas may
        // capture their arguments by reference.
        build(data);
        // Written after the builder so that "vip" closes the object. A builder must not set "vip"
        // itself: the key would keep its earlier place and only its value would be replaced here.
        data["vip"] = LocalNotificationsServices::Current().IsMinerVip();
        QuillKitInternal::QuillKit::trackEvent(eventName, data.dump());
    } catch (const std::exception& error) {
        AnalyticsHelper::LogError(error.what());
    }
}

// Works for both resource and cell counts, since it needs only pairs whose key is an enum. Keys
// follow the container's iteration order: dynamite 1 and pickaxe 4 become
// {"MineMiniGameToolDynamite":1,"MineMiniGameToolPickaxe":4}.
template <class Counts>
MineJson MineCountsObject(const Counts& counts) {
    // Starting from object() makes empty counts print as {}; a default-constructed value would
    // print as null.
    MineJson object = MineJson::object();
    for (const auto& [key, count] : counts) {
        object[Runtime::EnumName(key)] = count;
    }
    return object;
}

// Adds up sets of the same type, because a JSON object has one value per key: Money 5 and Money 2
// give {"Money":7}.
MineJson MineRewardObject(const std::vector<ResourceSet>& reward) {
    MineJson object = MineJson::object();
    for (const ResourceSet& set : reward) {
        // For a type not met before, operator[] inserts a null value. The reference is used up
        // before the next insertion, which could move the elements of an ordered object.
        MineJson& count = object[Runtime::EnumName(set.Type())];
        // A fresh null is not a number, so the sum starts from 0; a later set of the same type
        // adds to the stored total.
        count = (count.is_number() ? count.get<long long>() : 0LL) + set.Count();
    }
    return object;
}

// Keeps the order and the duplicates of the input; an empty list gives [] and not null.
MineJson MineResourceNames(const std::vector<ResourceType>& types) {
    MineJson names = MineJson::array();
    for (ResourceType type : types) {
        names.push_back(Runtime::EnumName(type));
    }
    return names;
}

// Shared opening keys of the reports made during a session. The session start and end reports
// write "session_num" on their own, without the tool-use count.
void AddSession(MineJson& data, const MineMiniGame::MineReport& report) {
    data["tools_use_num"] = report.toolUseNum;
    data["session_num"] = report.sessionNum;
}

// The keys differ from the field names: depth goes out as "meter" and index as "block". A stone
// block with index 2 at depth 9 gives "meter":9,"block":2,"block_type":"Stone".
void AddBlock(MineJson& data, const MineMiniGame::MineReportBlock& block) {
    data["meter"] = block.depth;
    data["block"] = block.index;
    data["block_type"] = Runtime::EnumName(block.type);
}

}  // namespace

void MineMiniGameAnalytics::TrackMiniGameAvailable(const std::string& mineId) {
    // The empty builder leaves just "mini_game_id" and "vip" in the object.
    SendMineReport("mine_mini_game_available", mineId, [](MineJson&) {});
}

void MineMiniGameAnalytics::TrackMiniGameStart(const std::string& mineId) {
    SendMineReport("mine_mini_game_start", mineId, [](MineJson&) {});
}

void MineMiniGameAnalytics::TrackMiniGameSessionStart(const MineReport& report, int depth) {
    SendMineReport("mine_mini_game_session_start", report.mineId, [&](MineJson& data) {
        data["session_num"] = report.sessionNum;
        data["meter"] = depth;
        data["tools_amount"] = MineCountsObject(report.toolsAmount);
    });
}

void MineMiniGameAnalytics::TrackMiniGameSessionEnd(
    const MineReport& report, int seconds, int depth, int progress, const ResourceCounts& toolsUsed,
    const CellCounts& destroyed, const ResourceCounts& received, const ResourceCounts& toolsBuy) {
    // Checked before any JSON is built; the call then ends with neither an event nor a log entry.
    // The other reports have no such condition.
    if (!MinerSubscriptionHandler::IsReady()) {
        return;
    }
    SendMineReport("mine_mini_game_session_end", report.mineId, [&](MineJson& data) {
        data["session_num"] = report.sessionNum;
        data["session_time"] = seconds;
        // "meter" is the depth passed in, while "meters_get" two words apart in meaning is the
        // progress argument; both are plain numbers and easy to swap by mistake.
        data["meter"] = depth;
        data["meters_get"] = progress;
        // "tools_use" counts the tools spent in the session, whereas "tools_amount" below comes
        // from the report itself.
        data["tools_use"] = MineCountsObject(toolsUsed);
        data["blocks_destroy"] = MineCountsObject(destroyed);
        data["resource_get"] = MineCountsObject(received);
        data["tools_buy"] = MineCountsObject(toolsBuy);
        data["tools_amount"] = MineCountsObject(report.toolsAmount);
    });
}

void MineMiniGameAnalytics::TrackMiniGameToolsUse(const MineReport& report,
                                                  const MineReportBlock& block,
                                                  const CellCounts& destroyed, ResourceType tool,
                                                  int progress, const ResourceCounts& resourcesGet,
                                                  const ResourceCounts& toolsBuy,
                                                  const std::vector<ResourceType>& resourcesShown) {
    SendMineReport("mine_mini_game_tools_use", report.mineId, [&](MineJson& data) {
        AddSession(data, report);
        AddBlock(data, block);
        // One tool is named here as a string; the keys that hold several tools, such as
        // "tools_buy", are objects of counts.
        data["tools_type"] = Runtime::EnumName(tool);
        data["blocks_destroy"] = MineCountsObject(destroyed);
        data["resource_get"] = MineCountsObject(resourcesGet);
        data["meters_get"] = progress;
        data["tools_buy"] = MineCountsObject(toolsBuy);
        data["tools_amount"] = MineCountsObject(report.toolsAmount);
        data["resource_show"] = MineResourceNames(resourcesShown);
    });
}

void MineMiniGameAnalytics::TrackMiniGameResourceShow(const MineReport& report,
                                                      const std::vector<ResourceType>& resources) {
    SendMineReport("mine_mini_game_resource_show", report.mineId, [&](MineJson& data) {
        AddSession(data, report);
        // Despite the singular key, the value is an array of names, even for one resource.
        data["resource_type"] = MineResourceNames(resources);
    });
}

void MineMiniGameAnalytics::TrackMinigameToolsBuyShow(const MineReport& report,
                                                      const MineReportBlock& block, int progress,
                                                      const ResourceCounts& toolsBuy) {
    SendMineReport("mine_mini_game_tools_buy_show", report.mineId, [&](MineJson& data) {
        AddSession(data, report);
        AddBlock(data, block);
        data["meters_get"] = progress;
        // The report of the offer being shown carries the whole map and no "tools_type", as no
        // single tool is passed in.
        data["tools_buy"] = MineCountsObject(toolsBuy);
        data["tools_amount"] = MineCountsObject(report.toolsAmount);
    });
}

void MineMiniGameAnalytics::TrackMinigameToolsBuy(const MineReport& report,
                                                  const MineReportBlock& block, ResourceType tool,
                                                  int amount, int price,
                                                  const ResourceCounts& toolsBuy) {
    SendMineReport("mine_mini_game_tools_buy", report.mineId, [&](MineJson& data) {
        AddSession(data, report);
        AddBlock(data, block);
        data["tools_type"] = Runtime::EnumName(tool);
        data["amount"] = amount;
        // Tools bought with real money have no price in game currency.
        if (price >= 1) {
            data["price"] = price;
        } else {
            // "price" therefore changes its JSON type: 30 is sent as the number 30, while 0 or a
            // negative price is sent as the string "iap_offer". A reader of the event has to
            // accept both.
            data["price"] = "iap_offer";
        }
        data["tools_buy"] = MineCountsObject(toolsBuy);
        data["tools_amount"] = MineCountsObject(report.toolsAmount);
    });
}

void MineMiniGameAnalytics::TrackMiniGameChestShow(const MineReport& report,
                                                   const MineReportBlock& block,
                                                   MineSpecialContentType chestType) {
    SendMineReport("mine_mini_game_chest_show", report.mineId, [&](MineJson& data) {
        AddSession(data, report);
        AddBlock(data, block);
        // Showing a chest sends its type but no "chest_id"; the tap and open reports add the id.
        data["chest_type"] = Runtime::EnumName(chestType);
        data["tools_amount"] = MineCountsObject(report.toolsAmount);
    });
}

void MineMiniGameAnalytics::TrackMiniGameChestTap(const MineReport& report,
                                                  const MineReportBlock& block,
                                                  MineSpecialContentType chestType,
                                                  const std::string& chestId) {
    SendMineReport("mine_mini_game_chest_tap", report.mineId, [&](MineJson& data) {
        AddSession(data, report);
        AddBlock(data, block);
        data["chest_type"] = Runtime::EnumName(chestType);
        data["chest_id"] = chestId;
        data["tools_amount"] = MineCountsObject(report.toolsAmount);
    });
}

void MineMiniGameAnalytics::TrackMiniGameOpenChest(const MineReport& report,
                                                   const MineReportBlock& block,
                                                   MineSpecialContentType chestType,
                                                   const std::string& chestId,
                                                   const std::vector<ResourceSet>& reward) {
    SendMineReport("mine_mini_game_chest_open", report.mineId, [&](MineJson& data) {
        AddSession(data, report);
        AddBlock(data, block);
        data["chest_type"] = Runtime::EnumName(chestType);
        data["chest_id"] = chestId;
        // Repeated resource types are merged into one total here, unlike in the progress chest
        // report below.
        data["resource_get"] = MineRewardObject(reward);
        data["tools_amount"] = MineCountsObject(report.toolsAmount);
    });
}

void MineMiniGameAnalytics::TrackMiniGameOpenProgressChest(const MineReport& report,
                                                           const std::string& chestId,
                                                           int progressBarValue, int chestNum,
                                                           const std::vector<ResourceSet>& reward) {
    SendMineReport("mine_mini_game_progressbar_chest_open", report.mineId, [&](MineJson& data) {
        // A progress chest belongs to no block, so the block keys are left out.
        AddSession(data, report);
        data["progress_bar"] = progressBarValue;
        data["chest_id"] = chestId;
        data["chest_num"] = chestNum;
        // Each set stays an entry of its own, in the order given, so two Money sets remain two
        // elements.
        MineJson sets = MineJson::array();
        for (const ResourceSet& set : reward) {
            // ToJsonText returns text. Parsing it back nests the set as an object; pushing the
            // text directly would store a quoted, escaped string. Text that fails to parse throws,
            // and SendMineReport then drops the whole event.
            sets.push_back(MineJson::parse(Runtime::ToJsonText(Runtime::ConstRecordRef(set))));
        }
        data["resource_get"] = std::move(sets);
        data["tools_amount"] = MineCountsObject(report.toolsAmount);
    });
}

}  // namespace Game
