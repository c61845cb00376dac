// The mine's session record: its counters and the reports of each step of a session.

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/runtime/saturating_math.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/mine_analytics_services.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/mine_mini_game_records.h"
#include "save/resource_storage_area.h"

namespace Game::MineMiniGame {
namespace {

// A type seen for the first time starts at zero. The saturating sum then holds a full counter at
// the int32 limit instead of letting it wrap.
void AddCount(TolerantEnumMap<ResourceType, std::int32_t>& counts, ResourceType type, int count) {
    auto [entry, added] = counts.try_emplace(type, 0);
    entry->second = Runtime::SafePlus(entry->second, count);
}

// Adds key by key and keeps the keys found on only one side: {Ground:3} added to {Ground:1,
// Stone:2} gives {Ground:4, Stone:2}.
template <class K>
void AddCounts(TolerantEnumMap<K, std::int32_t>& into,
               const TolerantEnumMap<K, std::int32_t>& add) {
    for (const auto& [key, count] : add) {
        auto [entry, added] = into.try_emplace(key, 0);
        entry->second = Runtime::SafePlus(entry->second, count);
    }
}

// The player's tools, in the order the reports list them; none without a save.
ResourceCounts ToolsAmount() {
    ResourceCounts amounts;
    const auto save = CurrentSave();
    if (!save) {
        return amounts;
    }
    // An amount of zero is stored too, so with a save at hand the map has an entry for each of the
    // four tools and a report can tell "has none" from "not known".
    for (ResourceType tool :
         {ResourceType::MineMiniGameToolDynamite, ResourceType::MineMiniGameToolDrill,
          ResourceType::MineMiniGameToolPickaxe, ResourceType::MinePickaxeEvent}) {
        amounts.insert_or_assign(tool,
                                 AreaOf<ResourceStorageArea>(*save).GetResourceForPlayer(tool));
    }
    return amounts;
}

}  // namespace

// Read live from the container, so the result grows as lines are removed. It is 0 until the first
// StartSession has set the pointer.
int MinigameSessionData::Depth() const {
    return _minigameContainer != nullptr ? _minigameContainer->Distance() : 0;
}

// Only the address of the container is kept, so the container must stay alive and in place for as
// long as this record is asked for a depth or a report. The record itself is reused, and
// _toolUseNum is not reset, so tool uses keep their numbering from one session to the next.
void MinigameSessionData::StartSession(const Container& container, std::string mineId) {
    _minigameContainer = &container;
    _minigameId = std::move(mineId);
    _sessionNum = Runtime::SafePlus(_sessionNum, 1);
    _sessionStart = GameSaveServices::Current().UtcNow();
    // The baseline for GetSessionProgressDistance: a session started at 40 and now at 43 has a
    // progress of 3.
    _startDistance = container.Distance();
    // A session's totals are its own: the end report counts this session only.
    _toolsUsed.clear();
    _resourceReceived.clear();
    _destroyedBlocks.clear();
    // The first-run flag lives in the save, not in this record, so a second mine on the same save
    // does not report the start again. Without a save this report is skipped, while the session
    // start below is still sent.
    if (const auto save = CurrentSave();
        save && AreaOf<MineAndFreePaidOffersArea>(*save).IsMiniGameFirstRun()) {
        Game::MineAnalyticsServices::Current().TrackMiniGameStart(_minigameId);
        AreaOf<MineAndFreePaidOffersArea>(*save).SetMineMinigameWasStarted();
    }
    Game::MineAnalyticsServices::Current().TrackMiniGameSessionStart(
        {_minigameId, _sessionNum, _toolUseNum, ToolsAmount()}, Depth());
}

// The clicked block and the counters are updated before the report goes out, so the first use is
// reported as number 1, not 0. resourcesFromBlocks is only passed on: the session's received total
// grows through AddSessionResource and TrackBuyMoreTools.
void MinigameSessionData::TrackUseTool(ResourceType tool, int x, int clickedDepth,
                                       MineCellType blockType, const CellCounts& destroyedBlocks,
                                       const ResourceCounts& resourcesFromBlocks,
                                       const std::vector<ResourceType>& resourceTypes) {
    SetLastBlockTypeClicked(blockType, x, clickedDepth);
    _toolUseNum = Runtime::SafePlus(_toolUseNum, 1);
    AddCounts(_destroyedBlocks, destroyedBlocks);
    AddCount(_toolsUsed, tool, 1);
    Game::MineAnalyticsServices::Current().TrackMiniGameToolsUse(
        {_minigameId, _sessionNum, _toolUseNum, ToolsAmount()}, {x, clickedDepth, blockType},
        destroyedBlocks, tool, GetSessionProgressDistance(), resourcesFromBlocks, _toolsBuy,
        resourceTypes);
    TrackMiniGameResourceShow(resourceTypes);
}

// Sends an empty tool map in the report head, unlike the other reports, which read the amounts
// from the save.
void MinigameSessionData::TrackMiniGameResourceShow(
    const std::vector<ResourceType>& resourceTypes) const {
    Game::MineAnalyticsServices::Current().TrackMiniGameResourceShow(
        {_minigameId, _sessionNum, _toolUseNum, {}}, resourceTypes);
}

// The third value of the head is the number of these shows, not of tool uses. The block joins the
// last clicked column with the mine's present depth, not with the depth that was clicked.
void MinigameSessionData::TrackNotEnoughShow() {
    _toolsShowBuyNum = Runtime::SafePlus(_toolsShowBuyNum, 1);
    Game::MineAnalyticsServices::Current().TrackMinigameToolsBuyShow(
        {_minigameId, _sessionNum, _toolsShowBuyNum, ToolsAmount()},
        {_lastBlockIndex, Depth(), _lastBlockType}, GetSessionProgressDistance(), _toolsBuy);
}

// A bought tool counts both as received and as bought: two dynamites raise both maps by 2. The
// player's storage is not touched here, so the caller has to credit the tools itself.
void MinigameSessionData::TrackBuyMoreTools(ResourceType tool, int amount, int price) {
    AddCount(_resourceReceived, tool, amount);
    AddCount(_toolsBuy, tool, amount);
    Game::MineAnalyticsServices::Current().TrackMinigameToolsBuy(
        {_minigameId, _sessionNum, _toolUseNum, ToolsAmount()},
        {_lastBlockIndex, Depth(), _lastBlockType}, tool, amount, price, _toolsBuy);
}

void MinigameSessionData::AddSessionResource(ResourceType type, int count) {
    AddCount(_resourceReceived, type, count);
}

// Showing a chest is not a click, so the last clicked block stays as it was.
void MinigameSessionData::TrackChestShown(MineCellType blockType, int column, int depth,
                                          MineSpecialContentType chestType) const {
    Game::MineAnalyticsServices::Current().TrackMiniGameChestShow(
        {_minigameId, _sessionNum, _toolUseNum, ToolsAmount()}, {column, depth, blockType},
        chestType);
}

// The block and the chest type are remembered here because TrackChestOpen is given neither of
// them.
void MinigameSessionData::TrackChestTap(MineCellType blockType, int column, int depth,
                                        MineSpecialContentType chestType,
                                        const std::string& chestId) {
    SetLastBlockTypeClicked(blockType, column, depth);
    _lastSpecialChestContentType = chestType;
    Game::MineAnalyticsServices::Current().TrackMiniGameChestTap(
        {_minigameId, _sessionNum, _toolUseNum, ToolsAmount()}, {column, depth, blockType},
        chestType, chestId);
}

// Expects the tap on the same chest to have come just before: the block and chest type are the
// remembered ones, and a tool use in between would replace the block.
void MinigameSessionData::TrackChestOpen(const std::string& chestId,
                                         const std::vector<ResourceSet>& reward) const {
    Game::MineAnalyticsServices::Current().TrackMiniGameOpenChest(
        {_minigameId, _sessionNum, _toolUseNum, ToolsAmount()},
        {_lastBlockIndex, _lastBlockDepth, _lastBlockType}, _lastSpecialChestContentType, chestId,
        reward);
}

void MinigameSessionData::TrackProgessChestOpen(const std::string& chestId, int progressBarValue,
                                                const std::vector<ResourceSet>& reward) {
    _progressChestNum = Runtime::SafePlus(_progressChestNum, 1);
    Game::MineAnalyticsServices::Current().TrackMiniGameOpenProgressChest(
        {_minigameId, _sessionNum, _toolUseNum, ToolsAmount()}, chestId, progressBarValue,
        _progressChestNum, reward);
}

// Reads the record without closing it, so each further call sends another end report. The null
// check covers a record on which no session was started.
void MinigameSessionData::TrackEndSession() const {
    if (_minigameContainer == nullptr) {
        return;
    }
    // Whole seconds; a clock set back reads as no time.
    double seconds = (GameSaveServices::Current().UtcNow() - _sessionStart).TotalSeconds();
    // The value is capped before the cast because converting a double that does not fit the
    // integer type is undefined. So 90.7 becomes 90, and -5 becomes 0.
    int duration = seconds > 0 ? Runtime::SaturateToInt32(
                       static_cast<std::int64_t>(std::min(std::trunc(seconds), 2147483647.0)))
                               : 0;
    Game::MineAnalyticsServices::Current().TrackMiniGameSessionEnd(
        {_minigameId, _sessionNum, _toolUseNum, ToolsAmount()}, duration, Depth(),
        GetSessionProgressDistance(), _toolsUsed, _destroyedBlocks, _resourceReceived, _toolsBuy);
}

void MinigameSessionData::SetLastBlockTypeClicked(MineCellType type, int column, int depth) {
    _lastBlockType = type;
    _lastBlockIndex = column;
    _lastBlockDepth = depth;
}

int MinigameSessionData::GetSessionProgressDistance() const {
    return Runtime::SafeMinus(Depth(), _startDistance);
}

// The record is created once and then reused, which is what lets the session number count up: a
// fresh record each time would report every session as number 1.
void Container::StartSession() {
    if (!_sessionAnaliticsData) {
        _sessionAnaliticsData = std::make_shared<MinigameSessionData>();
    }
    _sessionAnaliticsData->StartSession(*this, _mineId);
}

// The first call may start a session and send its reports as a side effect. A record that already
// exists is returned as it is, with no new session.
MinigameSessionData& Container::GetSessionData() {
    if (!_sessionAnaliticsData) {
        StartSession();
    }
    return *_sessionAnaliticsData;
}

void Container::EndSession() const {
    if (_sessionAnaliticsData) {
        _sessionAnaliticsData->TrackEndSession();
    }
}

void Container::ReportChests(const Line& line, int depth) const {
    // Lines appended while binding come before the session: nothing to report them to.
    if (!_sessionAnaliticsData || !_sessionAnaliticsData->HasStarted()) {
        return;
    }
    for (int x = 0; x < static_cast<int>(line.size()); ++x) {
        const Cell& cell = line[x];
        // Both fields are checked, since a cell can be marked special and still hold nothing. The
        // index in the line is reported as the column.
        if (cell.ContentType == CellContentType::Special
            && cell.SpecialContentType != MineSpecialContentType::Empty) {
            _sessionAnaliticsData->TrackChestShown(cell.Type, x, depth, cell.SpecialContentType);
        }
    }
}

}  // namespace Game::MineMiniGame
