/*
 * Deals a live event's daily missions into the event's saved record, follows their progress,
 * counts completions and pays rewards. Sync is the entry: it adopts the host's current record,
 * connects the listed missions that have no connection yet and calls UpdateMissions while the
 * record is not marked updated. From then on the missions' own events lead to CompleteMission and
 * OnMissionRewardTaken, which tell the host that notifications changed. The mission list and the
 * grid of finished predefined missions live in the shared save data; the connections are kept
 * here, keyed by mission address.
 */
#include "events/game_event_missions.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "events/game_event_mission_holder.h"
#include "missions/passes/daily_missions_helper.h"
#include "missions/passes/pass_missions_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "settings/daily_missions_settings.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"

namespace Game {

namespace {

constexpr auto kBits = [](MissionQuality quality) {
    return static_cast<std::int32_t>(quality);
};

const DailyMissionsLibrary& Library() {
    return GameSettings::Get().DailyMissions();
}

bool IsStoryMissionCompleted(const std::string& id) {
    if (id.empty()) {
        return true;
    }
    const auto save = CurrentSaveArea<MissionsArea>();
    return save && save->IsMissionCompleted(id);
}

// Null for an index outside the list, negative ones included, so callers can pass slots and pack
// indexes unchecked.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

// A connected mission: its holder and what the missions listen to.
struct GameEventMissions::Connection {
    // Declared first so that it is destroyed last: the subscription to the holder's event is
    // dropped while the holder still exists. The holder also shares ownership of the mission, so
    // the address that keys the connection cannot be reused while the connection lives.
    std::unique_ptr<GameEventMissionHolder> holder;
    Runtime::ScopedSubscription completed;
    Runtime::ScopedSubscription rewardTaken;
    Runtime::ScopedSubscription progress;
};

int GameEventMissions::MissionInfo::GetPremiumIndex() const {
    return IsPremium ? 1 : IsMegaPremium ? 2 : IsSuperPremium ? 3 : 0;
}

GameEventMissions::GameEventMissions(Host& host, RandomSource* random)
    : _host(host)
    , _random(random != nullptr ? random : &Helpers::SharedRandom()) {}

GameEventMissions::~GameEventMissions() {
    Reset();
}

const std::vector<std::shared_ptr<GameEventMission>>& GameEventMissions::ActiveMissions() const {
    static const std::vector<std::shared_ptr<GameEventMission>> kNone;
    return _data ? _data->ActiveMissions : kNone;
}

void GameEventMissions::Reset() {
    _connections.clear();
    _data.reset();
    _eventId.clear();
}

// Can run repeatedly: missions already connected stay as they are. Without a record, mission data,
// settings or sequences everything is released, which also guarantees UpdateMissions at least one
// sequence to index.
void GameEventMissions::Sync() {
    const std::shared_ptr<GameEvent> record = _host.MissionsRecord();
    const GameEventMissionsSettings* settings = _host.MissionsSettings();
    if (record == nullptr || record->MissionsData == nullptr || settings == nullptr
        || settings->MissionsSequences().empty()) {
        Reset();
        return;
    }
    const std::string eventId = _host.MissionsEventId();
    if (record->MissionsData != _data || eventId != _eventId) {
        Reset();
        _data = record->MissionsData;
        _eventId = eventId;
    }
    // A record cleared or replaced under the missions keeps no binding to what left it.
    std::erase_if(_connections, [this](const auto& connection) {
        return std::ranges::none_of(_data->ActiveMissions, [&](const auto& entry) {
            return entry && entry->Mission.get() == connection.first;
        });
    });
    // Later code, Find and HaveInterestingMissions included, dereferences the entries without a
    // check and relies on this removal.
    std::erase_if(_data->ActiveMissions, [](const std::shared_ptr<GameEventMission>& entry) {
        return entry == nullptr || entry->Mission == nullptr;
    });
    for (const std::shared_ptr<GameEventMission>& entry : _data->ActiveMissions) {
        if (!_connections.contains(entry->Mission.get())) {
            Connect(entry);
        }
    }
    // The flag is set at the end of UpdateMissions, so later calls deal nothing until it is
    // cleared.
    if (!_data->IsMissionsUpdated()) {
        UpdateMissions(*settings, *_data);
    }
}

// A finished mission is connected only for its reward, so one restored as completed is not counted
// again. For a running one the holder is made before the completion subscription, so its own
// listener, which unbinds the logic, is registered first.
void GameEventMissions::Connect(const std::shared_ptr<GameEventMission>& entry) {
    GameEventActiveMission& mission = *entry->Mission;
    auto connection = std::make_unique<Connection>();
    connection->holder = std::make_unique<GameEventMissionHolder>(entry->Mission);
    if (!mission.IsCompleted()) {
        DailyMissionsHelper::ConnectMission(*connection->holder);
        connection->completed = mission.WasCompleted.Subscribe(
            [this](GameEventActiveMission& done) { CompleteMission(done); });
    }
    connection->rewardTaken =
        mission.WasRewardTaken.Subscribe([this](GameEventActiveMission& taken, bool isManual) {
            OnMissionRewardTaken(taken, isManual);
        });
    connection->progress =
        connection->holder->ProgressChanged.Subscribe([this](GameEventMissionHolder& holder) {
            // A report that completes the mission is told by the completion.
            if (!holder.IsCompleted()) {
                RaiseChanged(*holder.Record());
            }
        });
    _connections[&mission] = std::move(connection);
}

void GameEventMissions::Disconnect(const GameEventActiveMission& mission) {
    _connections.erase(&mission);
}

// Matches by address, not id, so an equal mission from a replaced record is not found.
GameEventMission* GameEventMissions::Find(const GameEventActiveMission& mission) const {
    for (const std::shared_ptr<GameEventMission>& entry : ActiveMissions()) {
        if (entry->Mission.get() == &mission) {
            return entry.get();
        }
    }
    return nullptr;
}

void GameEventMissions::RaiseChanged(const GameEventActiveMission& mission) {
    if (const GameEventMission* entry = Find(mission)) {
        MissionChanged.Raise(*entry);
    }
}

// Created once and then kept in the save data, sized by the first sequence: a row per predefined
// pack and as many columns as the first pack has missions. Two packs, the first with three
// missions, give 2 rows of 3 zeros. 0 is still to do, 1 is completed.
GameEventMissions::Grid&
GameEventMissions::GetPredefinedCompletedMissions(const GameEventMissionsSettings& settings,
                                                  GameEventMissionsData& data) {
    if (!data.PredefinedCompletedMissions) {
        std::size_t rows = 0;
        std::size_t columns = 0;
        if (!settings.MissionsSequences().empty()) {
            const auto& packs = settings.MissionsSequences().front()._predefinedMissionsPacks;
            rows = packs.size();
            columns = packs.empty() ? 0 : packs.front()._missions.size();
        }
        data.PredefinedCompletedMissions.emplace(rows, std::vector<std::int32_t>(columns, 0));
    }
    return *data.PredefinedCompletedMissions;
}

// The first sequence with a completed lock mission, or with no lock, wins; if none qualifies the
// last one is used. With three sequences and only the second one's lock completed the result is 1,
// with none completed it is 2.
int GameEventMissions::GetActiveSequenceIndex(const GameEventMissionsSettings& settings) {
    const auto& sequences = settings.MissionsSequences();
    for (std::size_t index = 0; index < sequences.size(); ++index) {
        if (IsStoryMissionCompleted(sequences[index]._lockMissionId)) {
            return static_cast<int>(index);
        }
    }
    return static_cast<int>(sequences.size()) - 1;
}

// Each slot advances through the predefined packs on its own: the first pack whose cell for the
// slot is 0 supplies the mission. With rows 1,0 and 0,0, slot 0 takes pack 1 while slot 1 still
// takes pack 0. A slot without an open cell takes the looped pack and keeps PackIndex at -1, the
// mark of a mission that is not predefined.
GameEventMissions::MissionInfo
GameEventMissions::GetActiveMission(int slot, int loopPack, int sequence,
                                    const GameEventMissionsSettings& settings, const Grid& grid) {
    MissionInfo info;
    const GameEventMissionsPackSequence* packs = At(settings.MissionsSequences(), sequence);
    if (packs == nullptr) {
        return info;
    }
    const auto& predefined = packs->_predefinedMissionsPacks;
    for (std::size_t pack = 0; pack < predefined.size(); ++pack) {
        const std::vector<std::int32_t>* row = At(grid, static_cast<int>(pack));
        const std::int32_t* cell = row != nullptr ? At(*row, slot) : nullptr;
        if (cell != nullptr && *cell == 0) {
            info.TargetMission = At(predefined[pack]._missions, slot);
            info.PackIndex = static_cast<int>(pack);
            break;
        }
    }
    if (info.PackIndex == -1) {
        if (const GameEventMissionsPack* looped = At(packs->_loopedMissionsPacks, loopPack)) {
            info.TargetMission = At(looped->_missions, slot);
        }
    }
    if (info.TargetMission != nullptr) {
        info.Mission = Library().GetMission(info.TargetMission->Id());
    }
    return info;
}

// The result is a row of the grid, so a pack index rather than a sequence index: rows 1,1 and 1,0
// give 1. -1 means that no cell is 0.
int GameEventMissions::GetAvailablePredefineSequenceIndex(const Grid& grid) {
    for (std::size_t row = 0; row < grid.size(); ++row) {
        if (std::ranges::find(grid[row], 0) != grid[row].end()) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// Only the premium bits are exchanged; the other quality bits pass through. With the triple pass a
// Premium bit becomes the SuperMegaPremium set; without it, a quality holding that complete set
// falls back to Premium.
MissionQuality GameEventMissions::AdjustQuality(MissionQuality quality, bool triplePass) {
    std::int32_t bits = kBits(quality);
    const std::int32_t withoutPremium = bits & ~kBits(MissionQuality::AnyPremium);
    if (triplePass && (bits & kBits(MissionQuality::Premium)) != 0) {
        bits = withoutPremium | kBits(MissionQuality::SuperMegaPremium);
    } else if (!triplePass
               && (bits & kBits(MissionQuality::SuperMegaPremium))
                      == kBits(MissionQuality::SuperMegaPremium)) {
        bits = withoutPremium | kBits(MissionQuality::Premium);
    }
    return static_cast<MissionQuality>(bits);
}

// Works out what each slot is due, removes outdated entries, replaces duplicate or unavailable
// missions from the reserve, then creates and connects the new ones. The removal comes before the
// used ids are collected, so a mission dropped now can be dealt again at once. Leaving early for a
// missing looped pack keeps the updated flag false, so the next Sync tries again.
void GameEventMissions::UpdateMissions(const GameEventMissionsSettings& settings,
                                       GameEventMissionsData& data) {
    Grid& grid = GetPredefinedCompletedMissions(settings, data);
    const int sequenceIndex = GetActiveSequenceIndex(settings);
    const GameEventMissionsPackSequence& sequence =
        settings.MissionsSequences()[static_cast<std::size_t>(sequenceIndex)];
    const int loopedCount = static_cast<int>(sequence._loopedMissionsPacks.size());
    if (loopedCount == 0) {
        Runtime::Console::LogError("Event " + _eventId + ": missions sequence "
                                   + std::to_string(sequenceIndex) + " has no looped pack");
        return;
    }
    // A hostile save's negative count still picks a pack.
    const int loopIndex = ((data.MissionsPackIndex % loopedCount) + loopedCount) % loopedCount;
    const GameEventMissionsPack& pack =
        sequence._loopedMissionsPacks[static_cast<std::size_t>(loopIndex)];
    const int count = static_cast<int>(pack._missions.size());
    const bool triplePass = _host.IsTriplePass();

    std::vector<MissionInfo> added;
    std::set<std::string> keptIds;
    for (int slot = 0; slot < count; ++slot) {
        MissionInfo due = GetActiveMission(slot, loopIndex, sequenceIndex, settings, grid);
        // An unfinished predefined mission of the current sequence keeps its slot, so its progress
        // survives the deal. One from another sequence does not hold the slot, and looped or
        // reserve missions are not looked for here.
        const auto running = std::ranges::find_if(data.ActiveMissions, [slot](const auto& entry) {
            return entry->IsPredefined && entry->MissionIndex == slot && !entry->IsCompleted();
        });
        if (running != data.ActiveMissions.end() && (*running)->SequenceIndex == sequenceIndex) {
            if (due.Mission != nullptr) {
                keptIds.insert(due.Mission->Id());
            }
            continue;
        }
        if (due.Mission == nullptr) {
            continue;
        }
        due.MissionIndex = slot;
        if (triplePass) {
            // The tiers fill the pack from its end. With 6 missions, 1 super and 2 mega, super is
            // 5: slot 5 is super, slots 3 and 4 are mega and slots 0 to 2 have no tier.
            const int super = count - pack._superPremiumMissions;
            due.IsSuperPremium = slot >= super;
            due.IsMegaPremium = !due.IsSuperPremium && slot >= super - pack._megaPremiumMissions;
        } else {
            due.IsPremium = slot >= count - pack._premiumMissions;
        }
        added.push_back(due);
    }
    RemoveOldMissions(keptIds);

    std::set<std::string> usedIds;
    std::vector<MissionGroup> usedGroups;
    for (const std::shared_ptr<GameEventMission>& entry : data.ActiveMissions) {
        usedIds.insert(entry->Mission->Id());
        // The library knows only its own objects: a saved copy counts as a collect mission.
        usedGroups.push_back(Library().GetGroupFromMission(entry->Mission->Mission()));
    }
    for (MissionInfo& mission : added) {
        const bool duplicate = usedIds.contains(mission.Mission->Id());
        if (duplicate || !PassMissionsManager::IsMissionAvailable(*mission.Mission)) {
            const DailyMission* reserved =
                GetReservedMission(settings.ReserveMissions(), usedIds, usedGroups);
            if (reserved == nullptr) {
                continue;
            }
            usedIds.insert(reserved->Id());
            // The reserve was chosen among missions named by these same entries, so the search
            // finds one and the result can be dereferenced.
            const auto target =
                std::ranges::find_if(settings.ReserveMissions(), [&](const auto& entry) {
                    return entry.Id() == reserved->Id();
                });
            mission.Mission = reserved;
            mission.TargetMission = &*target;
            // The substitute counts as not predefined: finishing it marks no cell, so a predefined
            // mission it stands in for stays due. The premium flags are left alone, so it keeps
            // the tier of the slot.
            mission.PackIndex = -1;
            mission.MissionIndex = -1;
        }
        AnalyticsHelper::TrackGameEventNewMission(_eventId, mission.Mission->Id(),
                                                  mission.GetPremiumIndex());
    }
    for (const MissionInfo& mission : added) {
        auto active = std::make_shared<GameEventActiveMission>(
            *mission.Mission, mission.TargetMission->Target(), mission.IsPremium,
            mission.IsMegaPremium, mission.IsSuperPremium);
        if (!mission.Mission->Resources().empty() && !mission.Mission->MultipleResources()) {
            active->SelectResource(GetRandomResource(*mission.Mission));
        }
        auto entry = std::make_shared<GameEventMission>();
        entry->Mission = active;
        entry->IsPredefined = mission.PackIndex != -1;
        entry->SequenceIndex = sequenceIndex;
        entry->PackIndex = mission.PackIndex;
        entry->MissionIndex = mission.MissionIndex;
        // Added one at a time and before the calls below: RaiseChanged and CompleteMission look
        // the mission up in this list, and GetRandomResource for the next mission sees the
        // resource taken by this one.
        data.ActiveMissions.push_back(entry);
        Connect(entry);
        RaiseChanged(*active);
        // Connect subscribes to the completion only after attaching the logic, so a mission that
        // is finished by then has not been through CompleteMission and is handled here.
        if (active->IsCompleted()) {
            CompleteMission(*active);
        }
    }
    data.SetIsMissionsUpdated(true);
    // The next deal uses the following looped pack; the sum saturates and the modulo above folds
    // it into range.
    data.MissionsPackIndex = Runtime::SafePlus(data.MissionsPackIndex, 1);
}

// An entry leaves when its id is not kept and it is either unfinished or already paid; a completed
// mission with an unclaimed reward stays through the deal.
void GameEventMissions::RemoveOldMissions(const std::set<std::string>& keptIds) {
    auto& list = _data->ActiveMissions;
    std::vector<std::size_t> removed;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const GameEventActiveMission& mission = *list[index]->Mission;
        if (!keptIds.contains(mission.Id())
            && (!mission.IsCompleted() || mission.RewardWasTaken())) {
            Disconnect(mission);
            removed.push_back(index);
        }
    }
    // Erased from the back so that the remaining indexes stay valid: for 1 and 3, removing 3 first
    // leaves 1 in place.
    for (auto index = removed.rbegin(); index != removed.rend(); ++index) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*index));
    }
}

// Draws a group first and then a mission in it. The group is added to usedGroups so that the next
// substitute in the same deal prefers another one.
const DailyMission*
GameEventMissions::GetReservedMission(const std::vector<TargetDailyMission>& targets,
                                      const std::set<std::string>& usedIds,
                                      std::vector<MissionGroup>& usedGroups) const {
    auto [group, candidates] =
        GetAvailableMissions(targets, MissionQuality::Any, usedIds, usedGroups);
    usedGroups.push_back(group);
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<std::size_t>(
        _random->Next(0, static_cast<int>(candidates.size())))];
}

// Groups that already have a mission are avoided while another has candidates; if all of those
// with candidates are used, the draw is among them. The number of candidates in a group plays no
// part in choosing it.
std::pair<GameEventMissions::MissionGroup, std::vector<const DailyMission*>>
GameEventMissions::GetAvailableMissions(const std::vector<TargetDailyMission>& targets,
                                        MissionQuality quality,
                                        const std::set<std::string>& usedIds,
                                        const std::vector<MissionGroup>& usedGroups) const {
    const MissionQuality adjusted = AdjustQuality(quality, _host.IsTriplePass());
    std::vector<std::pair<MissionGroup, std::vector<const DailyMission*>>> withCandidates;
    std::vector<std::size_t> unused;
    for (const auto& member : Runtime::EnumMembers<MissionGroup>()) {
        auto candidates = GetAvailableMissions(member.value, targets, usedIds, adjusted);
        if (candidates.empty()) {
            continue;
        }
        if (std::ranges::find(usedGroups, member.value) == usedGroups.end()) {
            // Taken before the group is appended, so the size is the index the group is about to
            // get in withCandidates.
            unused.push_back(withCandidates.size());
        }
        withCandidates.emplace_back(member.value, std::move(candidates));
    }
    // The group is only a placeholder here; the empty list tells the caller that nothing was
    // found.
    if (withCandidates.empty()) {
        return {MissionGroup::CollectResources, {}};
    }
    if (!unused.empty()) {
        return withCandidates[unused[static_cast<std::size_t>(
            _random->Next(0, static_cast<int>(unused.size())))]];
    }
    return withCandidates[static_cast<std::size_t>(
        _random->Next(0, static_cast<int>(withCandidates.size())))];
}

// The targets act as a filter on the library: a mission qualifies if a target names its id with a
// fitting quality, the id is unused and the mission is available now. The pointers returned belong
// to the library's records.
std::vector<const DailyMission*> GameEventMissions::GetAvailableMissions(
    MissionGroup group, const std::vector<TargetDailyMission>& targets,
    const std::set<std::string>& usedIds, MissionQuality quality) const {
    std::vector<const DailyMission*> result;
    const DailyMissionGroup* missions = Library().GetMissionGroup(group);
    if (missions == nullptr) {
        return result;
    }
    for (const std::shared_ptr<DailyMission>& record : missions->Missions()) {
        const bool named = std::ranges::any_of(targets, [&](const TargetDailyMission& target) {
            return target.Id() == record->Id() && target.IsValidType(quality);
        });
        if (named && !usedIds.contains(record->Id())
            && PassMissionsManager::IsMissionAvailable(*record)) {
            result.push_back(record.get());
        }
    }
    return result;
}

// Factory upgrades are limited to resources whose upgrade is available, and missions that skip
// filters offer their list as it is. The rest start from the resources known to the save, none
// without a storage area, and are then checked against those the active missions use.
ResourceType GameEventMissions::GetRandomResource(const DailyMission& mission) const {
    std::vector<ResourceType> candidates;
    if (mission.Type() == DailyMission::MissionType::UpgradeFactory) {
        std::ranges::copy_if(mission.Resources(), std::back_inserter(candidates),
                             [](ResourceType resource) {
                                 return DailyMissionsHelper::IsUpgradeMissionAvailable(
                                     DailyMissionsHelper::ToFactoryUpgrade(resource));
                             });
    } else if (mission.ShouldSkipFilters()) {
        candidates = mission.Resources();
    } else {
        const auto save = CurrentSaveArea<ResourceStorageArea>();
        std::ranges::copy_if(
            mission.Resources(), std::back_inserter(candidates),
            [&save](ResourceType resource) { return save && save->IsResourceKnown(resource); });
        std::vector<ResourceType> used;
        for (const std::shared_ptr<GameEventMission>& entry : ActiveMissions()) {
            std::ranges::copy(entry->Mission->GetActiveResources(), std::back_inserter(used));
        }
        DailyMissionsHelper::DropUsedResources(candidates, used);
    }
    return DailyMissionsHelper::PickResource(candidates, *_random);
}

// A mission that has left the list is ignored. Marking the cell with 1 moves its slot on to the
// next open predefined pack at a later deal. The cell and the count are written before
// RaiseChanged and the host's notice, so listeners see the finished state.
void GameEventMissions::CompleteMission(GameEventActiveMission& mission) {
    GameEventMission* entry = Find(mission);
    const GameEventMissionsSettings* settings = _host.MissionsSettings();
    if (entry == nullptr || settings == nullptr) {
        return;
    }
    // Completion is announced on every later change too: it counts once.
    if (auto connection = _connections.find(&mission); connection != _connections.end()) {
        connection->second->completed.Reset();
    }
    Grid& grid = GetPredefinedCompletedMissions(*settings, *_data);
    if (entry->IsPredefined) {
        // A hostile save's cell outside the grid marks nothing.
        if (entry->PackIndex >= 0 && static_cast<std::size_t>(entry->PackIndex) < grid.size()) {
            auto& row = grid[static_cast<std::size_t>(entry->PackIndex)];
            if (entry->MissionIndex >= 0
                && static_cast<std::size_t>(entry->MissionIndex) < row.size()) {
                row[static_cast<std::size_t>(entry->MissionIndex)] = 1;
            }
        }
    }
    _data->CompletedMissionsNumber = Runtime::SafePlus(_data->CompletedMissionsNumber, 1);
    AnalyticsHelper::TrackGameEventMissionCompleted(
        _eventId, mission.Id(), _data->CompletedMissionsNumber, mission.GetPremiumIndex(), 0);
    RaiseChanged(mission);
    _host.MissionsNotificationsChanged();
}

// Mission type and tier flags together select the reward. Only the connection is released here;
// the entry stays in the list until RemoveOldMissions drops it.
void GameEventMissions::OnMissionRewardTaken(GameEventActiveMission& mission, bool /*isManual*/) {
    const GameEventMissionsSettings* settings = _host.MissionsSettings();
    if (settings == nullptr || _data == nullptr) {
        return;
    }
    const RewardSettings& reward =
        settings->GetMissionReward(mission.Mission().Type(), mission.IsPremium(),
                                   mission.IsMegaPremium(), mission.IsSuperPremium());
    // A reward without a product is skipped; the report and the release still happen.
    if (const auto product =
            ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(), reward.Id(),
                                       reward.Amount(), reward.Level())) {
        product->Give(nullptr, "event_screen_missions", false);
    }
    AnalyticsHelper::TrackGameEventMissionClaimReward(
        _eventId, mission.Id(), _data->CompletedMissionsNumber, mission.GetPremiumIndex());
    RaiseChanged(mission);
    Disconnect(mission);
    _host.MissionsNotificationsChanged();
}

// Looks for a finished, unpaid mission whose tier has been bought. Each tier asks for its own
// purchase: a mega mission needs the mega one, and the premium purchase does not open it. Missions
// without a tier need none.
bool GameEventMissions::HaveInterestingMissions() const {
    const std::shared_ptr<GameEvent> record = _host.MissionsRecord();
    if (record == nullptr) {
        return false;
    }
    return std::ranges::any_of(ActiveMissions(), [&record](const auto& entry) {
        const GameEventActiveMission& mission = *entry->Mission;
        if (!mission.IsCompleted() || mission.RewardWasTaken()) {
            return false;
        }
        if (mission.IsSuperPremium()) {
            return record->IsSuperPremiumPurchased;
        }
        if (mission.IsMegaPremium()) {
            return record->IsMegaPremiumPurchased;
        }
        return !mission.IsPremium() || record->IsPremiumPurchased;
    });
}

}  // namespace Game
