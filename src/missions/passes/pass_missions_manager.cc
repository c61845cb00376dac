/*
 * Keeps the running set of farm pass missions in step with the save: it adopts the saved records,
 * replaces them when the season asks for an update, and turns completions and claims into points,
 * analytics and events. SyncMissions is the way in; it takes the pass set and season, adopts the
 * save's list once and then may call UpdateMissions. The holders in _missions and the records in
 * the save's list are changed together through Append and Remove. New missions are drawn in two
 * stages, a group by weight and then a record from that group. Deinit drops the holders and
 * listeners but leaves the saved list alone.
 */
#include "missions/passes/pass_missions_manager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "missions/passes/daily_missions_helper.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/missions_area.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/resource_storage_area.h"
#include "settings/daily_missions_settings.h"
#include "settings/engine_random_source.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"

namespace Game {
namespace {

// Tries for a single mission. When they run out an error is logged and that mission is left out of
// the list.
constexpr int kGenerationAttempts = 20;

std::string Flag(bool value) {
    return value ? "1" : "0";
}

bool HasSameTarget(const DailyMission& record, const PassMissionsManager::Missions& missions) {
    return std::ranges::any_of(missions, [&record](const auto& mission) {
        return DailyMissionsHelper::IsTheSameTarget(mission->Mission(), record);
    });
}

bool HasSameTarget(const DailyMission& record, const std::vector<DailyMission>& records) {
    return std::ranges::any_of(records, [&record](const DailyMission& other) {
        return DailyMissionsHelper::IsTheSameTarget(other, record);
    });
}

// Keeps only the candidates that pass, when at least one does.
template <class Predicate>
void PreferWhere(std::vector<const DailyMission*>& candidates, Predicate passes) {
    std::vector<const DailyMission*> kept;
    std::ranges::copy_if(candidates, std::back_inserter(kept),
                         [&](const DailyMission* record) { return passes(*record); });
    if (!kept.empty()) {
        candidates = std::move(kept);
    }
}

// The one slot behind Instance and SetInstance, built on first use.
std::shared_ptr<PassMissionsManager>& GameInstance() {
    static std::shared_ptr<PassMissionsManager> instance;
    return instance;
}

// Goes through SetInstance so that the manager is also shut down, even if someone else still holds
// a pointer to it.
RUNTIME_PROCESS_RESET(Game, [] { PassMissionsManager::SetInstance(nullptr); });

// Whether the mission asks for an upgrade of `type`: its parameter names the upgrade, or it is
// an upgrade mission without a parameter naming one (those count the bag's upgrade).
bool AsksForUpgrade(const DailyMission& mission, UpgradeType type) {
    // The name has to be checked apart from the conversion, since the conversion also answers for
    // a parameter that names no upgrade. Without this check a mission of another type with an
    // unrelated parameter could pass for the bag's upgrade.
    const bool named = Runtime::TryParseEnum<UpgradeType>(mission.Parameter()).has_value();
    return (named || mission.Type() == DailyMission::MissionType::UpgradeTool)
           && DailyMissionsHelper::ToUpgradeType(mission.Parameter()) == type;
}

}  // namespace

// Only the pointer is kept, so a source passed in has to outlive the manager. Null selects the
// shared generator.
PassMissionsManager::PassMissionsManager(RandomSource* random)
    : _random(random != nullptr ? random : &Helpers::SharedRandom()) {}

const std::shared_ptr<PassMissionsManager>& PassMissionsManager::Instance() {
    std::shared_ptr<PassMissionsManager>& instance = GameInstance();
    if (!instance) {
        // Stateless: every draw goes to the engine's generator.
        static EngineRandomSource engineRandom;
        instance = std::make_shared<PassMissionsManager>(&engineRandom);
    }
    return instance;
}

void PassMissionsManager::SetInstance(std::shared_ptr<PassMissionsManager> manager) {
    // The slot is switched first and the old manager shut down afterwards, so code reached from
    // Deinit already finds the new one. Setting the manager that is already installed leaves it
    // running.
    std::shared_ptr<PassMissionsManager> replaced =
        std::exchange(GameInstance(), std::move(manager));
    if (replaced && replaced != GameInstance()) {
        replaced->Deinit();
    }
}

PassMissionsManager::~PassMissionsManager() {
    Deinit();
}

// Null until the save has been adopted, and again once that save is gone, as the manager holds it
// weakly. Callers must check before touching the list.
PassMissionsManager::Records* PassMissionsManager::List() const {
    const auto save = _save.lock();
    return _adopted && save ? &save->ActiveFarmPassMissions() : nullptr;
}

void PassMissionsManager::Append(Records& list, std::shared_ptr<PassMissionHolder> mission) {
    // The record goes into the save's list before the holder is moved away; after the move the
    // pointer could no longer be read.
    list.push_back(mission->Record());
    _missions.push_back(std::move(mission));
}

void PassMissionsManager::Remove(Records& list, std::size_t index) {
    // A copy of the pointer, so the holder survives its removal from _missions and can still be
    // used here.
    const std::shared_ptr<PassMissionHolder> mission = _missions[index];
    DisconnectMission(*mission);
    // Erased by record and not by index, so the save's list need not have the same order as
    // _missions.
    std::erase(list, mission->Record());
    _missions.erase(_missions.begin() + static_cast<std::ptrdiff_t>(index));
}

void PassMissionsManager::SyncMissions(const FarmPassSet& set,
                                       std::shared_ptr<FarmPassSeason> season, bool newSeason) {
    // Stored before anything else, so a call that finds no save still leaves the new set and
    // season in place; adoption is then tried again by the next call.
    _set = set;
    _season = std::move(season);
    if (!_adopted) {
        const auto save = CurrentSaveArea<PassSeasonsArea>();
        if (!save) {
            return;
        }
        _save = save;
        _adopted = true;
        // Each holder wraps the save's own record, so progress lands directly in the save and
        // Remove can later find the record by its pointer. This runs once; later calls only switch
        // set and season.
        for (const std::shared_ptr<ActivePassMission>& record : save->ActiveFarmPassMissions()) {
            _missions.push_back(std::make_shared<PassMissionHolder>(record));
            ConnectMission(*_missions.back());
        }
    }
    // The season decides whether an update is due. The newSeason flag on its own replaces nothing.
    if (_season && _season->ShouldUpdateMissions()) {
        UpdateMissions(newSeason);
    }
}

// Looks up the set in the settings and the season in the save by the same id. If either is absent
// nothing changes, and the missions of the previous sync stay.
void PassMissionsManager::SyncMissions(const std::string& passId, bool newSeason) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!save) {
        return;
    }
    const auto& passes = GameSettings::Get().FarmPasses();
    const auto set = std::ranges::find_if(
        passes, [&passId](const FarmPassSet& pass) { return pass.PassID() == passId; });
    const auto season = save->FarmPassSeasons().find(passId);
    if (set == passes.end() || season == save->FarmPassSeasons().end() || !season->second) {
        return;
    }
    SyncMissions(*set, season->second, newSeason);
}

void PassMissionsManager::UpdateMissions(bool newSeason) {
    Records* list = List();
    // The flag stops a nested update: the claims below raise events, and a listener may call
    // SyncMissions and arrive here again while the list is half rebuilt.
    if (!_set || !_season || list == nullptr || _isUpdatingMissions) {
        return;
    }
    _isUpdatingMissions = true;

    // Clears the flag on every way out of the function, including an exception. A flag left up
    // would block all later updates until Deinit.
    struct Lower {
        bool& guard;

        ~Lower() { guard = false; }
    } lower{_isUpdatingMissions};

    // Both are held for the update: a listener of a claim may sync again.
    const FarmPassSet set = *_set;
    const std::shared_ptr<FarmPassSeason> season = _season;

    std::vector<DailyMission> excluded;
    // Runs from the back, because removing an entry shifts those behind it. The entries still to
    // be visited keep their indexes.
    for (std::size_t index = _missions.size(); index > 0; --index) {
        const std::shared_ptr<PassMissionHolder> mission = _missions[index - 1];
        if (mission->IsCompleted() && !mission->RewardWasTaken()) {
            // A new season drops it below, unpaid; a premium mission waits for the purchase.
            if (newSeason || (mission->IsPremium() && !season->IsPremiumPurchased())) {
                continue;
            }
            // An automatic claim for a finished mission the player did not collect. It has to come
            // before Remove, which cuts the handler that turns the claim into points.
            mission->TakeReward(false);
        }
        // Remembered so that the new draw can avoid giving the same target again straight away.
        excluded.push_back(mission->Mission());
        Remove(*list, index - 1);
    }
    if (newSeason) {
        while (!_missions.empty()) {
            Remove(*list, _missions.size() - 1);
        }
        // Also drops saved records that no holder stands for.
        list->clear();
    }

    // Alternating turns from a basic one; a track that has its count gives its turn away.
    const int basicTotal = set.TotalBaseMissions();
    const int premiumTotal = set.TotalPassMissions();
    int basic = 0;
    int premium = 0;
    bool basicTurn = true;
    while (basic < basicTotal || premium < premiumTotal) {
        // With 3 basic and 1 premium the order is basic, premium, basic, basic: on the fourth turn
        // premium already has its count, so basic takes it. The loop condition guarantees that the
        // track given the turn still has room. Missions kept from before are not counted here.
        const bool makeBasic = basicTurn ? basic < basicTotal : premium >= premiumTotal;
        (makeBasic ? basic : premium)++;
        // The counter has already moved on, so a failed draw costs one mission but cannot keep the
        // loop running.
        if (auto mission = GetAndConnectNewMission(
                set, makeBasic ? MissionQuality::Basic : MissionQuality::AnyPremium, excluded)) {
            Append(*list, std::move(mission));
        }
        basicTurn = !makeBasic;
    }
    // Marked and reported after the list is filled, so the context sent and the listeners both see
    // the new missions.
    season->SetMissionsUpdated();
    GameSaveServices::Current().TrackFarmPassMissionRefresh(set.PassID(), GetMissionsContext());
    MissionsWasUpdated.Raise();
}

std::shared_ptr<PassMissionHolder>
PassMissionsManager::GetAndConnectNewMission(const FarmPassSet& set, MissionQuality quality,
                                             const std::vector<DailyMission>& excludedMissions) {
    for (int attempt = 0; attempt < kGenerationAttempts; ++attempt) {
        const std::optional<MissionGroup> group = GetNextMissionsGroup(set, quality);
        if (!group) {
            continue;
        }
        std::vector<const DailyMission*> candidates = GetAvailableMissions(*group, set, quality);
        if (candidates.empty()) {
            continue;
        }
        // The order of the two preferences matters. Say A repeats an active mission and B repeats
        // one just removed: the first step leaves B, and the second, finding nothing better, keeps
        // it. The other way round A would win and the list would hold the same target twice.
        PreferWhere(candidates,
                    [&](const DailyMission& record) { return !HasSameTarget(record, _missions); });
        PreferWhere(candidates, [&](const DailyMission& record) {
            return !HasSameTarget(record, excludedMissions);
        });
        // The upper bound is exclusive, so the index stays within the list, which is not empty at
        // this point.
        const DailyMission& record = *candidates[static_cast<std::size_t>(
            _random->Next(0, static_cast<int>(candidates.size())))];
        // A set without a target for this id falls back to 1.
        const TargetDailyMission* target = set.GetMission(record.Id());
        auto saved = std::make_shared<ActivePassMission>(
            record, target != nullptr ? target->Target() : 1, quality != MissionQuality::Basic);
        // A record with several resources keeps them all. Otherwise one is chosen now and stored
        // with the saved mission, so it stays the same after loading.
        if (!record.Resources().empty() && !record.MultipleResources()) {
            saved->SelectResource(GetRandomResource(record));
        }
        auto mission = std::make_shared<PassMissionHolder>(std::move(saved));
        // Remembers which library record the mission came from, for the group check of later
        // draws. Both pointers are plain: the key is removed by DisconnectMission, and the record
        // belongs to the settings.
        _generatedFrom[mission.get()] = &record;
        ConnectMission(*mission);
        return mission;
    }
    Runtime::Console::LogError(
        "Something went wrong with missions generation. Please, check missions settings.");
    return nullptr;
}

// Prefers groups that no current mission uses, so a set is spread over different kinds. If all
// groups with candidates are in use, any of them may be drawn again.
std::optional<PassMissionsManager::MissionGroup>
PassMissionsManager::GetNextMissionsGroup(const FarmPassSet& set, MissionQuality quality) const {
    std::vector<MissionGroup> inUse;
    const DailyMissionsLibrary& library = GameSettings::Get().DailyMissions();
    for (const std::shared_ptr<PassMissionHolder>& mission : _missions) {
        // Only a mission drawn in this run still knows its library record; a copy loaded from
        // the save counts as a collect mission.
        const auto found = _generatedFrom.find(mission.get());
        inUse.push_back(found != _generatedFrom.end() ? library.GetGroupFromMission(*found->second)
                                                      : MissionGroup::CollectResources);
    }
    std::vector<MissionGroup> available;
    std::vector<MissionGroup> unused;
    for (const auto& member : Runtime::EnumMembers<MissionGroup>()) {
        const MissionGroup group = member.value;
        // A group with nothing to offer for this quality is left out before the weights are
        // applied, so it cannot win the draw and waste an attempt.
        if (GetAvailableMissions(group, set, quality).empty()) {
            continue;
        }
        available.push_back(group);
        if (std::ranges::find(inUse, group) == inUse.end()) {
            unused.push_back(group);
        }
    }
    return SelectGroupByWeight(unused.empty() ? available : unused, quality);
}

// A record qualifies when the set lists its id for this quality, the pass settings allow its type
// and it can be played now. The pointers returned refer to records owned by the settings, so they
// are for immediate use.
std::vector<const DailyMission*>
PassMissionsManager::GetAvailableMissions(MissionGroup group, const FarmPassSet& set,
                                          MissionQuality quality) const {
    std::vector<const DailyMission*> result;
    const DailyMissionGroup* missions = GameSettings::Get().DailyMissions().GetMissionGroup(group);
    if (missions == nullptr) {
        return result;
    }
    const FarmPassSettings& settings = GameSettings::Get().GetFarmPassSettings();
    for (const std::shared_ptr<DailyMission>& record : missions->Missions()) {
        const bool allowed =
            std::ranges::any_of(set.Missions(), [&](const TargetDailyMission& entry) {
                return entry.Id() == record->Id() && entry.IsValidType(quality);
            });
        if (allowed && settings.IsFarmPassMissionAllowed(record->Type())
            && IsMissionAvailable(*record)) {
            result.push_back(record.get());
        }
    }
    return result;
}

std::optional<PassMissionsManager::MissionGroup>
PassMissionsManager::SelectGroupByWeight(const std::vector<MissionGroup>& groups,
                                         MissionQuality quality) const {
    if (groups.empty()) {
        return std::nullopt;
    }
    // Quality is a set of bits. If the basic bit is among them the base weight applies, otherwise
    // the pass weight.
    const bool basic =
        (static_cast<std::int32_t>(quality) & static_cast<std::int32_t>(MissionQuality::Basic))
        != 0;
    const auto& weights = GameSettings::Get().PassMissionWeights();
    return Helpers::RandomElementByWeight(groups, *_random, [&](MissionGroup group) {
        const auto entry = std::ranges::find_if(weights, [group](const MissionWeight& weight) {
            return weight.MissionGroup() == group;
        });
        if (entry == weights.end()) {
            // A group without a weight entry counts as zero, not as an error.
            return 0.0f;
        }
        return basic ? entry->BaseWeight() : entry->PassWeight();
    });
}

// Picks the one resource a mission will ask for. Factory upgrades need a resource whose upgrade is
// available, records that skip filters use their list as it is, and the rest take known resources
// with those of the active missions dropped.
ResourceType PassMissionsManager::GetRandomResource(const DailyMission& mission) const {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    auto known = [&save](ResourceType resource) {
        // Without a save nothing counts as known, so the filtered branches can end with no
        // candidates at all.
        return save && save->IsResourceKnown(resource);
    };
    std::vector<ResourceType> candidates;
    if (mission.Type() == DailyMission::MissionType::UpgradeFactory) {
        for (ResourceType resource : mission.Resources()) {
            // Duplicates are skipped here, so a resource listed twice gets no better chance.
            if (std::ranges::find(candidates, resource) == candidates.end()
                && DailyMissionsHelper::IsUpgradeMissionAvailable(
                    DailyMissionsHelper::ToFactoryUpgrade(resource))
                && known(resource)) {
                candidates.push_back(resource);
            }
        }
    } else if (mission.ShouldSkipFilters()) {
        candidates = mission.Resources();
    } else {
        std::ranges::copy_if(mission.Resources(), std::back_inserter(candidates), known);
        std::vector<ResourceType> used;
        for (const std::shared_ptr<PassMissionHolder>& active : _missions) {
            for (ResourceType resource : active->GetActiveResources()) {
                used.push_back(resource);
            }
        }
        DailyMissionsHelper::DropUsedResources(candidates, used);
    }
    return DailyMissionsHelper::PickResource(candidates, *_random);
}

bool PassMissionsManager::IsMissionAvailable(const DailyMission& mission) {
    if (!mission.UnlockProgressionMission().empty()) {
        const auto save = CurrentSaveArea<MissionsArea>();
        // A mission tied to a story mission is held back when the save is absent, since its
        // completion cannot be confirmed. One without such a tie goes straight to the general
        // check.
        if (!save || !save->IsMissionCompleted(mission.UnlockProgressionMission())) {
            return false;
        }
    }
    return DailyMissionsHelper::IsMissionAvailable(mission);
}

// Finishes the first mission in list order that asks for this upgrade and leaves other matches
// alone.
void PassMissionsManager::ForceCompleteUpgradeMission(UpgradeType type) {
    if (List() != nullptr) {
        for (const std::shared_ptr<PassMissionHolder>& mission : _missions) {
            if (AsksForUpgrade(mission->Mission(), type)) {
                // The holder here is connected, so finishing it also runs OnMissionCompleted with
                // its count, event and analytics.
                mission->ForceComplete();
                return;
            }
        }
        return;
    }
    // Not adopted yet: the save's list itself, through a holder of the moment.
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!save) {
        return;
    }
    for (const std::shared_ptr<ActivePassMission>& record : save->ActiveFarmPassMissions()) {
        if (record && AsksForUpgrade(record->Mission(), type)) {
            // The holder lives for this statement and was never connected, so the record is
            // completed without this manager counting or reporting it.
            PassMissionHolder(record).ForceComplete();
            return;
        }
    }
}

void PassMissionsManager::ConnectMission(PassMissionHolder& mission) {
    DailyMissionsHelper::ConnectMission(mission);
    // Kept per mission by its address, so that one mission can be cut off without touching the
    // others.
    MissionHandlers& handlers = _missionHandlers[&mission];
    handlers.completed =
        mission.WasCompleted.Subscribe(this, &PassMissionsManager::OnMissionCompleted);
    handlers.rewardTaken =
        mission.WasRewardTaken.Subscribe(this, &PassMissionsManager::OnMissionRewardTaken);
}

// May run twice for one mission, at its claim and again at its removal; the second time the map
// entries are simply not there. Clearing them matters because the keys are addresses, and a later
// holder could be given the same one.
void PassMissionsManager::DisconnectMission(PassMissionHolder& mission) {
    mission.UnbindLogic();
    _missionHandlers.erase(&mission);
    _generatedFrom.erase(&mission);
}

// The first finished, unclaimed mission whose reward the player can take now, so premium ones
// count only after the purchase. The pointer is borrowed and holds as long as the mission stays in
// the list; null means there is none.
PassMissionHolder* PassMissionsManager::TryGetInterestingMission() const {
    const bool premiumBought = _season && _season->IsPremiumPurchased();
    for (const std::shared_ptr<PassMissionHolder>& mission : _missions) {
        if (mission->IsCompleted() && !mission->RewardWasTaken()
            && (!mission->IsPremium() || premiumBought)) {
            return mission.get();
        }
    }
    return nullptr;
}

// Unlike TryGetInterestingMission this ignores the purchase, so it can return a premium mission
// that cannot be claimed yet.
PassMissionHolder* PassMissionsManager::GetFirstCompletedMission() const {
    for (const std::shared_ptr<PassMissionHolder>& mission : _missions) {
        if (mission->IsCompleted() && !mission->RewardWasTaken()) {
            return mission.get();
        }
    }
    return nullptr;
}

// Builds a JSON array of the unfinished missions, such as
// [{"type":"a","isPremium":0},{"type":"b","isPremium":1}]. With none left it is just [].
std::string PassMissionsManager::GetMissionsContext() const {
    std::string context = "[";
    for (const std::shared_ptr<PassMissionHolder>& mission : _missions) {
        if (mission->IsCompleted()) {
            continue;
        }
        // Anything longer than the opening bracket means an entry is already there and a comma is
        // due.
        if (context.size() > 1) {
            context += ",";
        }
        context += R"({"type":")" + mission->AnalyticsId() + R"(","isPremium":)"
                   + Flag(mission->IsPremium()) + "}";
    }
    return context + "]";
}

void PassMissionsManager::OnMissionCompleted(PassMissionHolder& mission) {
    if (!_season || !_set) {
        return;
    }
    // Counted before the event and the analytics call, so both come after the season has taken
    // note of it.
    _season->TrackMissionCompleted();
    MissionWasCompleted.Raise(mission.Id());
    GameSaveServices::Current().TrackFarmPassMissionCompleted(
        _set->PassID(), mission.AnalyticsId(), _season->TotalCompletedMissionsToday(),
        mission.IsPremium());
}

void PassMissionsManager::OnMissionRewardTaken(PassMissionHolder& mission, bool isManual) {
    // A claimed mission needs no more progress or events, so it is cut off at once, even when
    // there is no season to pay into. The holder itself stays in _missions until the next update,
    // so the card can go on showing it.
    DisconnectMission(mission);
    if (!_season || !_set) {
        return;
    }
    // Held: a listener may sync another season in.
    const std::shared_ptr<FarmPassSeason> season = _season;
    const FarmPassSet set = *_set;
    GameSaveServices& services = GameSaveServices::Current();
    services.TrackFarmPassMissionRewardClaimed(set.PassID(), mission.AnalyticsId(),
                                               season->TotalCompletedMissionsToday(),
                                               mission.IsPremium(), isManual);
    // The rank is read on both sides of the payment, because points alone do not tell whether a
    // stage was reached. A claim that lifts the rank from 2 to 4 is reported once, with 4.
    const int rankBefore = season->StagesUnlocked(set.PointsForReward());
    const int points = mission.IsPremium() ? set.PassPoints() : set.BasePoints();
    season->EarnPassPoints(points);
    const int rankAfter = season->StagesUnlocked(set.PointsForReward());
    if (rankAfter > rankBefore) {
        services.TrackFarmPassNewRank(set.PassID(), rankAfter);
    }
    // Raised last and with the points of this claim, not the total, so listeners find the season
    // already paid.
    PassProgressChanged.Raise(points);
}

// Returns the manager to its state before the first sync, so a later SyncMissions adopts the
// current save afresh. Missions are disconnected while their holders still exist, and repeated
// calls do no harm, as the destructor may follow an explicit one.
void PassMissionsManager::Deinit() {
    for (const std::shared_ptr<PassMissionHolder>& mission : _missions) {
        DisconnectMission(*mission);
    }
    _missions.clear();
    _generatedFrom.clear();
    _adopted = false;
    _save.reset();
    _season.reset();
    _set.reset();
    _isUpdatingMissions = false;
    PassProgressChanged.Clear();
    MissionsWasUpdated.Clear();
    MissionWasCompleted.Clear();
}

void PassMissionsManager::CompleteCurrentDayDebug() {
    if (!_season) {
        return;
    }
    // Shifts the season's start by minus one day, so a day appears to have passed, and then has
    // the save look at its seasons again.
    _season->UpdateStartTimeDebug(-1);
    RefreshSeasonDebug();
}

// Ends the season by moving its start back by the full length of its pass; a set of 30 days gives
// a shift of -30.
void PassMissionsManager::CompleteCurrentSeasonDebug() {
    const auto save = _save.lock();
    if (!_season || !save) {
        return;
    }
    const std::string* name = nullptr;
    // The season is matched by pointer, since the manager holds the object while its id exists
    // only as the key in the save's map.
    for (const auto& [passId, season] : save->FarmPassSeasons()) {
        if (season == _season) {
            name = &passId;
            break;
        }
    }
    if (name == nullptr) {
        Runtime::Console::LogError("Name for current season was not found.");
        return;
    }
    const auto& passes = GameSettings::Get().FarmPasses();
    const auto set = std::ranges::find_if(
        passes, [name](const FarmPassSet& pass) { return pass.PassID() == *name; });
    if (set == passes.end()) {
        Runtime::Console::LogError("Corresponding settings for season with " + *name
                                   + " was not found.");
        return;
    }
    _season->UpdateStartTimeDebug(-set->Days());
    RefreshSeasonDebug();
}

void PassMissionsManager::RefreshSeasonDebug() {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!save) {
        return;
    }
    save->TryGetActiveFarmPassSeason(
        [weak = std::weak_ptr<PassSeasonsArea>(save)](const FarmPassSet* set,
                                                      FarmPassSeason* season) {
            const auto current = weak.lock();
            // Both pointers merely confirm that an active season was found; the update itself
            // works on the save.
            if (set != nullptr && season != nullptr && current) {
                current->UpdateFarmPassSeasons(nullptr, false);
            }
        },
        false);
}

}  // namespace Game
