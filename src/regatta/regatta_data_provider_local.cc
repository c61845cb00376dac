/*
 * Plays the race server in memory: it makes up the status, missions, league rewards and clan
 * leaderboard, and answers after a random delay. The asynchronous methods pass their arguments to
 * coroutines that share one State. Each operation first awaits Validate, which checks for a clan,
 * waits and may fail on purpose, and touches the kept data only afterwards. Missions, metadata and
 * the board are created at first need and then kept, so later operations change and return the
 * same data. A mission can be skipped, completed or cancelled only after GetMissions has filled
 * the list.
 */
#include "regatta/regatta_data_provider_local.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "backend/publisher/nakama_leaderboards_extensions.h"
#include "extensions/core/tarn_date_time_utils.h"
#include "extensions/core/tarn_random.h"
#include "game/clock/time_manager.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/random.h"
#include "platform/engine/random_stream_scope.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/saturating_math.h"
#include "regatta/regatta_context.h"
#include "regatta/regatta_mission.h"
#include "resources/equipment_types.h"
#include "resources/rewards.h"
#include "social/leaderboards/leaderboard_records_list.h"

namespace Game::Regatta {

using Runtime::DateTime;
using Sunmeadow::Nakama::NakamaResultCode;
using Token = Runtime::CancellationToken;
using Board = Leaderboards::LeaderboardRecordsList;
using Running = Quillbay::Services::Leaderboards::LeaderboardRunningState;

// Everything an operation needs after its wait. The coroutines take the shared pointer by value,
// so this outlives the provider while a task is still running.
struct RegattaDataProviderLocal::State {
    Runtime::Event<const NakamaOperationStatus&> errorHandled;
    // Callbacks into the rest of the game. Each is tested before it is called, so an unset one
    // counts as having no answer.
    Sources sources;
    // Blueprints by mission group, the same numbers that SlotsMap lists for the slots.
    std::map<int, std::vector<RegattaMissionBlueprint>> blueprints;
    // The clan the board was made for; EnsureBoard compares it to notice a change of clan.
    std::string userClanId;
    std::shared_ptr<Board> leaderboard;
    // Unset until a GetMissions passes its check. An empty list is a different state: it is kept
    // and not generated again.
    std::optional<std::vector<RegattaMissionRecord>> missions;
    // Made by the first DataTask that needs it, so rewards and race times stay the same between
    // requests.
    std::optional<LeaderboardMetadata> metadata;

    // Tells the listeners about a failure. It does not produce the operation's result, so callers
    // also return a failed status, which may carry another code or text.
    void Report(NakamaResultCode code, const char* message, const std::string& source) {
        if (!errorHandled.Empty()) {
            const NakamaOperationStatus status(code, message, source);
            errorHandled.Raise(status);
        }
    }
};

namespace {

using State = RegattaDataProviderLocal::State;

// Every draw of the made-up race comes from this stream, so that its rivals, scores, markers and
// missions do not move with the draws of the island.
Engine::RandomStreamScope RaceDraws() {
    // The scope works through its lifetime, so callers hold it in a named local until their draw
    // is done; a discarded result would end it at once.
    return Engine::RandomStreamScope("regatta_local");
}

// A uniform draw over [from, to], both included.
int LocalBetween(int from, int to) {
    const auto draws = RaceDraws();
    // Range leaves out its upper bound, so LocalBetween(0, 3) asks for Range(0, 4) and gives 0 to
    // 3. The bound passed in must stay below the largest int, or the addition overflows.
    return Engine::Random::Range(from, to + 1);
}

// One face of a die of `sides`.
bool OneIn(int sides) {
    const auto draws = RaceDraws();
    return Tarn::Random::ThrowDice(sides) == 0;
}

// One side of a coin.
bool Heads() {
    const auto draws = RaceDraws();
    return Tarn::Random::FlipCoin();
}

// Read from the preferences at each call, so simulated failures can be switched while the game
// runs. Only the value 1 turns them on.
bool Simulating() {
    return Engine::PlayerPrefs::GetInt(RegattaDataProviderLocal::SimulatePreference, 0) == 1;
}

// Negative minutes give a past time, as the start of the race window needs. The base is the device
// clock, whereas taken times come from TimeManager.
DateTime DeviceNowPlusMinutes(double minutes) {
    return Tarn::DateTimeUtils::SaturatingAddMinutes(DateTime::UtcNow(), minutes);
}

NakamaOperationStatus Success(const std::string& source) {
    return {NakamaResultCode::Success, "Test Message: Success!", source};
}

NakamaOperationStatus Failure(const std::string& source) {
    return {NakamaResultCode::ServerError, "Test Message: Error!", source};
}

// The clan is filled in only when failure is unset, so callers look at failure first.
struct Checked {
    std::optional<NakamaOperationStatus> failure;
    RegattaDataProviderLocal::Clan clan;
};

// The clan check, the simulated latency and the simulated lost connection of every operation.
Runtime::Task<Checked> Validate(std::shared_ptr<State> state, std::string source,
                                int minimalLoadingTime, Token token) {
    Checked checked;
    // Read before the wait, so the operation works with the clan the player had when the check
    // began, even if it changes meanwhile.
    const auto clan = state->sources.clan ? state->sources.clan() : std::nullopt;
    if (!clan) {
        state->Report(NakamaResultCode::ClientAbortedError, "No clan found.", source);
        checked.failure =
            NakamaOperationStatus(NakamaResultCode::ClientAbortedError, "No clan found.", source);
        co_return checked;
    }
    // The longer of the two wins: with a draw of 300 and a minimum of 500 the wait is 500. A
    // minimum of 0 leaves the draw to decide.
    const int wait = std::max(LocalBetween(RegattaDataProviderLocal::MinRequestDelay,
                                           RegattaDataProviderLocal::MaxRequestDelay),
                              minimalLoadingTime);
    co_await Runtime::Delay(wait, token);
    // The preference is tested first, so no die is thrown here while simulation is off. Listeners
    // receive the disconnect text, while the returned status carries the general test error.
    if (Simulating() && OneIn(6)) {
        state->Report(NakamaResultCode::ServerError,
                      RegattaDataProviderLocal::DisconnectErrorMessage, source);
        checked.failure = Failure(source);
        co_return checked;
    }
    checked.clan = *clan;
    co_return checked;
}

// A mission of the group's blueprints; none for a group without any.
std::optional<RegattaMissionRecord> MissionFor(const State& state, int group,
                                               const std::string& taker, int cooldownMinutes) {
    const auto found = state.blueprints.find(group);
    if (found == state.blueprints.end() || found->second.empty()) {
        return std::nullopt;
    }
    // Three blueprints give an index from 0 to 2. The emptiness test above keeps the upper bound
    // from becoming -1.
    const RegattaMissionBlueprint& blueprint = found->second[static_cast<std::size_t>(
        LocalBetween(0, static_cast<int>(found->second.size()) - 1))];
    RegattaMissionRecord mission;
    mission.Id = Runtime::Guid::NewGuid().ToString();
    mission.Name = blueprint.Name;
    mission.UserId = taker;
    // An empty taker means a free mission, which therefore has no real taken time.
    mission.TakenTime = taker.empty() ? DateTime::MinValue() : TimeManager::UTCNow();
    // With a cooldown of 0 the start time is now; a positive one puts it that many minutes ahead.
    mission.StartTime = DeviceNowPlusMinutes(cooldownMinutes);
    mission.Duration = blueprint.Duration;
    // A blueprint without tasks leaves Task at its default, as there is no index to draw.
    if (!blueprint.Tasks.empty()) {
        mission.Task = blueprint.Tasks[static_cast<std::size_t>(
            LocalBetween(0, static_cast<int>(blueprint.Tasks.size()) - 1))];
    }
    mission.Reward = blueprint.Rewards;
    return mission;
}

// The GUID keeps ids from different generations apart even when the index repeats.
std::string MadeUpUserId(int index) {
    return "test-user-" + std::to_string(index) + "-" + Runtime::Guid::NewGuid().ToString();
}

// Builds the list in three parts: a free mission for each slot, then the mission the player holds,
// then those taken by others. ReserveTask relies on the slots coming first. A slot or taker whose
// group has no blueprint adds nothing, so the list can be shorter than planned.
std::vector<RegattaMissionRecord> GenerateMissions(const State& state) {
    std::vector<RegattaMissionRecord> missions;
    for (const int group : RegattaDataProviderLocal::SlotsMap) {
        // On average one slot in five starts on cooldown; the others are open from the start.
        const int cooldown = OneIn(5) ? RegattaDataProviderLocal::SlotCooldown : 0;
        if (auto mission = MissionFor(state, group, "", cooldown)) {
            missions.push_back(std::move(*mission));
        }
    }
    // The held mission goes in as a copy of its record and keeps its Id, by which MissionsTask
    // later recognises it.
    if (const auto active = RegattaContext::Current().ActiveMission()) {
        missions.push_back(*active->Record());
    }
    const int count = LocalBetween(RegattaDataProviderLocal::MinTakenMissions,
                                   RegattaDataProviderLocal::MaxTakenMissions);
    std::vector<std::string> clanmates =
        state.sources.clanmates ? state.sources.clanmates() : std::vector<std::string>{};
    std::vector<std::string> takers;
    // Each pick leaves the pool, so no entry is used twice. With a count of 3 and two clanmates,
    // both are taken and the next loop makes up one id.
    while (static_cast<int>(takers.size()) < count && !clanmates.empty()) {
        const std::size_t pick =
            static_cast<std::size_t>(LocalBetween(0, static_cast<int>(clanmates.size()) - 1));
        takers.push_back(clanmates[pick]);
        clanmates.erase(clanmates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    while (static_cast<int>(takers.size()) < count) {
        takers.push_back(MadeUpUserId(static_cast<int>(takers.size())));
    }
    // Takers draw from the whole range between the smallest and largest slot group. A number in
    // between that has no blueprints yields no mission.
    const int firstGroup = *std::ranges::min_element(RegattaDataProviderLocal::SlotsMap);
    const int lastGroup = *std::ranges::max_element(RegattaDataProviderLocal::SlotsMap);
    for (const std::string& taker : takers) {
        if (auto mission = MissionFor(state, LocalBetween(firstGroup, lastGroup), taker, 0)) {
            missions.push_back(std::move(*mission));
        }
    }
    return missions;
}

Rewards Bundle(std::vector<ResourceIntPair> resources, std::vector<EquipmentReward> equipment = {},
               std::vector<std::string> chests = {}) {
    return Rewards::Construct()
        .AddResources(resources)
        .AddEquipments(equipment)
        .AddChests(chests)
        .Create();
}

// The final rewards are drawn once and copied into each league, so their amounts agree across
// leagues. The ongoing rewards are built inside the loop and differ from league to league.
LeaderboardMetadata GenerateMetadata(const std::string& leaderboardName) {
    auto amount = [] {
        return LocalBetween(5000, 19999);
    };
    std::vector<RegattaReward> finals = {
        {1, Bundle({{ResourceType::Wool, 100}},
                   {EquipmentReward("foresters_hat", ItemRarity::Rare, 10, false)},
                   {"GoldenCup_olympic"})},
        {2, Bundle({{ResourceType::AlpacaWool, 50}}, {}, {"SilverCup_olympic"})},
        {3, Bundle({}, {}, {"BronzeCup_olympic"})},
        {4, Bundle({{ResourceType::Money, amount()},
                    {ResourceType::Wood, amount()},
                    {ResourceType::Stone, amount()}})},
        {11, Bundle({{ResourceType::Money, amount()}, {ResourceType::Wood, amount()}})},
        {20, Bundle({{ResourceType::Money, LocalBetween(2, 6)}})},
        {29, Bundle({})},
    };
    std::vector<RegattaLeagueConfig> leagues;
    for (int i = 0; i < RegattaDataProviderLocal::TotalLeagues; ++i) {
        RegattaLeagueConfig league;
        league.Divisions = {RegattaDataProviderLocal::NumberOfRecords,
                            RegattaDataProviderLocal::TotalClansInBucket};
        league.PromoteNumber = 3;
        league.DemoteNumber = 3;
        league.RewardTop = 10;
        league.FinalRewards = finals;
        std::vector<RegattaReward> ongoing = {{900, Bundle({}, {}, {"FifthCup_olympic"})}};
        // RangeWithGaps draws without going through LocalBetween, so the race stream has to be
        // opened here. If it gives no result, the league is left with the 900 reward alone.
        const auto draws = RaceDraws();
        const auto targets =
            Tarn::Random::RangeWithGaps(200, 700, 3, 150, true, Tarn::SortingOrder::Ascending);
        for (const int target : targets.value_or(std::vector<int>{})) {
            ongoing.emplace_back(target, Bundle({{ResourceType::Gold, LocalBetween(10, 49)},
                                                 {ResourceType::Wood, LocalBetween(1000, 4999)}}));
        }
        league.OngoingRewards = std::move(ongoing);
        leagues.push_back(std::move(league));
    }
    // The two times lie 30 minutes before and 300 minutes after the moment of generation. As the
    // metadata is kept, later requests do not shift them.
    return LeaderboardMetadata(leaderboardName, std::move(leagues), DeviceNowPlusMinutes(-30),
                               DeviceNowPlusMinutes(5 * 60));
}

void EnsureBoard(State& state, const RegattaDataProviderLocal::Clan& clan,
                 const std::string& leaderboardName) {
    // A board belongs to one clan. After a change of clan the old one is dropped and a new one
    // made; for the same clan it is reused, which preserves score changes made through
    // TryChangeLeaderboardRecordScore.
    if (state.leaderboard && state.userClanId != clan.id) {
        state.leaderboard.reset();
    }
    if (state.leaderboard) {
        return;
    }
    Leaderboards::SyntheticBoardOptions options;
    options.leaderboardName = leaderboardName;
    options.ownerType = Leaderboards::OwnerType::Clan;
    options.ownerId = clan.id;
    options.ownerName = clan.name;
    options.numberOfRecords = RegattaDataProviderLocal::NumberOfRecords;
    options.zeroedRecords = 2;
    options.minScore = 0;
    options.maxScore = 1000;
    // Has to stay alive through the Synthetic call, so that the board's draws come from the race
    // stream.
    const auto draws = RaceDraws();
    state.leaderboard = std::make_shared<Board>(Board::Synthetic(options));
    state.userClanId = clan.id;
}

// The kept missions' position of the id; -1 when absent.
int IndexOf(const std::vector<RegattaMissionRecord>& missions, const std::string& id,
            const std::optional<std::string>& taker = std::nullopt) {
    for (std::size_t i = 0; i < missions.size(); ++i) {
        // Without a taker the id alone decides. With one, a mission held by somebody else counts
        // as absent.
        if (missions[i].Id == id && (!taker || missions[i].UserId == *taker)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Runtime::Task<OperationResultOf<std::optional<RegattaStatus>>>
StatusTask(std::shared_ptr<State> state, Token token) {
    const Checked checked = co_await Validate(state, "GetRegattaStatus", 0, token);
    if (checked.failure) {
        co_return OperationResultOf<std::optional<RegattaStatus>>(*checked.failure, std::nullopt);
    }
    // Drawn on each request, so two answers in a row can name different leagues.
    const int league = LocalBetween(0, RegattaDataProviderLocal::TotalLeagues - 1);
    const bool simulating = Simulating();
    RegattaStatus status;
    // With simulation on, one answer in six is a reset. In the rest, each competing flag is off
    // one time in six, so a running race with both flags on makes up 5/6 * 5/6 * 5/6 = 125/216,
    // about 58% of the answers that pass the check. With simulation off the race is always running
    // and both flags are on.
    if (simulating && OneIn(6)) {
        status =
            RegattaStatus(Running::Reset, league, false, false, DeviceNowPlusMinutes(5), true, 0);
    } else {
        const bool groupCompetes = !(simulating && OneIn(6));
        const bool userCompetes = !(simulating && OneIn(6));
        status = RegattaStatus(Running::Running, league, groupCompetes, userCompetes,
                               DeviceNowPlusMinutes(5 * 60), true, 0);
    }
    co_return OperationResultOf<std::optional<RegattaStatus>>(Success("GetRegattaStatus"), status);
}

Runtime::Task<OperationResultOf<ResponseResult<LeaderboardMetadata>>>
DataTask(std::shared_ptr<State> state, std::string name, std::optional<std::string> eTag,
         Token token) {
    const Checked checked = co_await Validate(state, "GetLeaderboardData", 0, token);
    ResponseResult<LeaderboardMetadata> result;
    // Set before the failure test, so a failed or unchanged answer hands the caller's own tag
    // back.
    result.ETag = eTag;
    if (checked.failure) {
        co_return OperationResultOf<ResponseResult<LeaderboardMetadata>>(*checked.failure,
                                                                         std::move(result));
    }
    // A caller without a tag has nothing to fall back on and gets the value for certain. With a
    // tag, a coin decides whether the answer counts as modified. Even then the content is the same
    // kept metadata, only under a fresh tag.
    if (!eTag || Heads()) {
        if (!state->metadata) {
            state->metadata = GenerateMetadata(name);
        }
        result.Modified = true;
        result.Value = *state->metadata;
        result.ETag = Runtime::Guid::NewGuid().ToString();
    }
    co_return OperationResultOf<ResponseResult<LeaderboardMetadata>>(Success("GetLeaderboardData"),
                                                                     std::move(result));
}

Runtime::Task<OperationResultOf<std::optional<RegattaMissionsStatus>>>
MissionsStatusTask(std::shared_ptr<State> state, Token token) {
    const Checked checked = co_await Validate(state, "GetMissionsStatus", 0, token);
    if (checked.failure) {
        co_return OperationResultOf<std::optional<RegattaMissionsStatus>>(*checked.failure,
                                                                          std::nullopt);
    }
    co_return OperationResultOf<std::optional<RegattaMissionsStatus>>(
        Success("GetMissionsStatus"), RegattaMissionsStatus(LocalBetween(1, 4)));
}

Runtime::Task<OperationResultOf<std::optional<RegattaMissions>>>
MissionsTask(std::shared_ptr<State> state, int minimalLoadingTime, Token token) {
    const Checked checked = co_await Validate(state, "GetMissions", minimalLoadingTime, token);
    if (checked.failure) {
        co_return OperationResultOf<std::optional<RegattaMissions>>(*checked.failure, std::nullopt);
    }
    // Tested after the wait, so of two overlapping requests the later one finds the list the first
    // one made instead of replacing it.
    if (!state->missions) {
        state->missions = GenerateMissions(*state);
    }
    const std::shared_ptr<RegattaMission> active = RegattaContext::Current().ActiveMission();
    RegattaMissions missions;
    for (const RegattaMissionRecord& record : *state->missions) {
        // The live mission object goes into the answer in place of a copy, so the caller shares it
        // with the race context. This path also bypasses the expiry test: a held mission is listed
        // even once it has expired.
        if (active && active->Record()->Id == record.Id) {
            missions.push_back(active);
            continue;
        }
        // Wraps a copy of the record, so changes to the returned mission do not reach the kept
        // list.
        auto mission =
            std::make_shared<RegattaMission>(std::make_shared<RegattaMissionRecord>(record));
        // Expired missions are only left out of the answer; their records stay in the kept list.
        if (!mission->IsExpired()) {
            missions.push_back(std::move(mission));
        }
    }
    co_return OperationResultOf<std::optional<RegattaMissions>>(Success("GetMissions"),
                                                                std::move(missions));
}

Runtime::Task<OperationResultOf<ReserveMissionResult>>
ReserveTask(std::shared_ptr<State> state, std::string missionId, Token token) {
    const Checked checked = co_await Validate(state, "ReserveMission", 0, token);
    if (checked.failure) {
        co_return OperationResultOf<ReserveMissionResult>(*checked.failure, {});
    }
    // The group is drawn from the slots and not taken over from the reserved mission, so a group
    // listed in two slots is twice as likely as one listed once.
    const int group = RegattaDataProviderLocal::SlotsMap[static_cast<std::size_t>(
        LocalBetween(0, static_cast<int>(RegattaDataProviderLocal::SlotsMap.size()) - 1))];
    std::optional<RegattaMissionRecord> replacement =
        MissionFor(*state, group, "", RegattaDataProviderLocal::SlotCooldown);
    ReserveMissionResult result;
    std::vector<RegattaMissionRecord>* kept = state->missions ? &*state->missions : nullptr;
    const int index = kept ? IndexOf(*kept, missionId) : -1;
    if (index >= 0) {
        // Copied first, because the position is overwritten or erased next and the record is still
        // needed afterwards.
        RegattaMissionRecord old = (*kept)[static_cast<std::size_t>(index)];
        // The replacement takes the same position, so the other slots stay where they are. Without
        // one, the missions behind it move up by one.
        if (replacement) {
            (*kept)[static_cast<std::size_t>(index)] = *replacement;
        } else {
            kept->erase(kept->begin() + index);
        }
        // Without an account there is nobody to hold the mission: it leaves the list, and the
        // answer carries the taken time it had before.
        const auto account = state->sources.accountId ? state->sources.accountId() : std::nullopt;
        if (account) {
            old.UserId = *account;
            old.TakenTime = TimeManager::UTCNow();
            // The mission no longer occupies a slot; its position now belongs to the replacement.
            old.SlotId.reset();
            // Behind the eight slots, or at the end of a shorter list.
            const std::size_t at =
                std::min<std::size_t>(RegattaDataProviderLocal::SlotsMap.size(), kept->size());
            // With ten missions still in the list, min(8, 10) = 8 puts it ahead of those already
            // taken. If the reserved one was erased and seven remain, min(8, 7) = 7 puts it at the
            // end, where a fixed 8 would run past the list.
            kept->insert(kept->begin() + static_cast<std::ptrdiff_t>(at), old);
        }
        result.TakenTime = old.TakenTime;
    }
    if (replacement) {
        result.NewMission =
            std::make_shared<RegattaMission>(std::make_shared<RegattaMissionRecord>(*replacement));
    }
    co_return OperationResultOf<ReserveMissionResult>(Success("ReserveMission"), std::move(result));
}

Runtime::Task<OperationResultOf<TimerSkipResult>> SkipTask(std::shared_ptr<State> state,
                                                           std::string missionId, Token token) {
    const Checked checked = co_await Validate(state, "SkipTimer", 0, token);
    if (checked.failure) {
        co_return OperationResultOf<TimerSkipResult>(*checked.failure, {});
    }
    if (!state->missions || state->missions->empty()) {
        state->Report(NakamaResultCode::ClientAbortedError, "Mission not found.", "SkipTimer");
        co_return OperationResultOf<TimerSkipResult>(
            NakamaOperationStatus(NakamaResultCode::ClientAbortedError, "Mission not found.",
                                  "SkipTimer"),
            {});
    }
    // No taker is passed, so the id alone selects the mission. Its start is then moved to the
    // present in the kept record, which ends the cooldown for the next GetMissions.
    const int index = IndexOf(*state->missions, missionId);
    if (index < 0) {
        state->Report(NakamaResultCode::ClientAbortedError, "Mission not found.", "SkipTimer");
        co_return OperationResultOf<TimerSkipResult>(Failure("SkipTimer"), {});
    }
    (*state->missions)[static_cast<std::size_t>(index)].StartTime = TimeManager::UTCNow();
    co_return OperationResultOf<TimerSkipResult>(Success("SkipTimer"), TimerSkipResult{true});
}

// Completes (loading the board first when there is none) or cancels the player's mission.
Runtime::Task<OperationResult> FinishTask(std::shared_ptr<State> state, std::string missionId,
                                          std::string source, bool loadBoard, Token token) {
    const Checked checked = co_await Validate(state, source, 0, token);
    if (checked.failure) {
        co_return OperationResult(*checked.failure);
    }
    if (!state->missions || state->missions->empty()) {
        state->Report(NakamaResultCode::ClientAbortedError, "Mission not found.", source);
        co_return OperationResult(NakamaOperationStatus(NakamaResultCode::ClientAbortedError,
                                                        "Mission not found.", source));
    }
    const auto account = state->sources.accountId ? state->sources.accountId() : std::nullopt;
    // The mission must be held by this account: one that is free or taken by a clanmate is
    // refused, just like an unknown id.
    if (!account || IndexOf(*state->missions, missionId, account) < 0) {
        state->Report(NakamaResultCode::ClientAbortedError, "Mission not found.", source);
        co_return OperationResult(Failure(source));
    }
    // Only completing asks for the board, and one that already exists is left as it is. Cancelling
    // passes false and skips this.
    if (loadBoard && !state->leaderboard) {
        EnsureBoard(*state, checked.clan,
                    state->sources.leaderboardName ? state->sources.leaderboardName() : "");
    }
    // Found again after any wait, so the mission found is the one removed.
    const int index = IndexOf(*state->missions, missionId, account);
    if (index >= 0) {
        state->missions->erase(state->missions->begin() + index);
    }
    co_return OperationResult(Success(source));
}

Runtime::Task<OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>>
ProfilesTask(std::shared_ptr<State> state, Token token) {
    using Profiles = std::optional<std::vector<RegattaMissionsProfile>>;
    const Checked checked = co_await Validate(state, "GetMissionsProfiles", 0, token);
    if (checked.failure) {
        co_return OperationResultOf<Profiles>(*checked.failure, std::nullopt);
    }
    RegattaMissionsProfile profile;
    // Id and Name receive the same string, which is empty when no profile source is set.
    profile.Id = profile.Name =
        state->sources.questsProfileId ? state->sources.questsProfileId() : "";
    profile.Subject = 1;
    RegattaMissionsProfileSettings settings;
    settings.MainLeaderboardId =
        state->sources.leaderboardName ? state->sources.leaderboardName() : "";
    settings.TimeToResetDailyLimits = "03:00:00";
    settings.AnchorLevelLimit = 8;
    settings.QuestsCooldown = 300;
    settings.QuestsRestrictions = {{0, 15}, {1, 12}, {2, 10}, {3, 7}, {4, 5}};
    profile.Settings = std::move(settings);
    co_return OperationResultOf<Profiles>(Success("GetMissionsProfiles"),
                                          std::vector{std::move(profile)});
}

Runtime::Task<OperationResultOf<std::shared_ptr<Board>>>
BoardTask(std::shared_ptr<State> state, std::string name, int minimal, Token token) {
    const Checked checked = co_await Validate(state, "GetLeaderboardRecords", minimal, token);
    // A failed check makes no new board, yet one kept from earlier is still returned, with a
    // success status. The status thus tells whether there is a board to show.
    if (!checked.failure) {
        EnsureBoard(*state, checked.clan, name);
    }
    co_return OperationResultOf<std::shared_ptr<Board>>(
        state->leaderboard ? Success("GetLeaderboardRecords") : Failure("GetLeaderboardRecords"),
        state->leaderboard);
}

}  // namespace

RegattaDataProviderLocal::RegattaDataProviderLocal(Sources sources,
                                                   std::vector<RegattaMissionBlueprint> blueprints)
    : _state(std::make_shared<State>()) {
    _state->sources = std::move(sources);
    // The vector was passed by value, so its entries can be moved out. The group is read as the
    // key before push_back moves the contents away.
    for (RegattaMissionBlueprint& blueprint : blueprints) {
        _state->blueprints[blueprint.GenerateData.Group].push_back(std::move(blueprint));
    }
}

RegattaDataProviderLocal::~RegattaDataProviderLocal() {
    // Running tasks may keep State alive after this point. Clearing the listeners stops those
    // tasks from reporting to objects that expect the provider to exist.
    _state->errorHandled.Clear();
}

Runtime::Event<const NakamaOperationStatus&>& RegattaDataProviderLocal::ErrorHandled() {
    return _state->errorHandled;
}

// The string argument is ignored here and in the mission calls below: there is a single made-up
// race, whatever leaderboard is asked for.
Runtime::Task<OperationResultOf<std::optional<RegattaStatus>>>
RegattaDataProviderLocal::GetRegattaStatus(std::string, Token token) {
    return StatusTask(_state, token);
}

Runtime::Task<OperationResultOf<ResponseResult<LeaderboardMetadata>>>
RegattaDataProviderLocal::GetLeaderboardData(std::string leaderboardName,
                                             std::optional<std::string> eTag, Token token) {
    return DataTask(_state, std::move(leaderboardName), std::move(eTag), token);
}

Runtime::Task<OperationResultOf<std::optional<RegattaMissionsStatus>>>
RegattaDataProviderLocal::GetMissionsStatus(std::string, Token token) {
    return MissionsStatusTask(_state, token);
}

Runtime::Task<OperationResultOf<std::optional<RegattaMissions>>>
RegattaDataProviderLocal::GetMissions(std::string, int minimalLoadingTime, Token token) {
    return MissionsTask(_state, minimalLoadingTime, token);
}

Runtime::Task<OperationResultOf<ReserveMissionResult>>
RegattaDataProviderLocal::ReserveMission(std::string, std::string missionId, Token token) {
    return ReserveTask(_state, std::move(missionId), token);
}

Runtime::Task<OperationResultOf<TimerSkipResult>>
RegattaDataProviderLocal::SkipTimer(std::string, std::string missionId, Token token) {
    return SkipTask(_state, std::move(missionId), token);
}

Runtime::Task<OperationResult>
RegattaDataProviderLocal::CompleteMission(std::string, std::string missionId, Token token) {
    // Shares FinishTask with CancelMission. The source text ends up in the reported and returned
    // status, and true asks for a board if none exists.
    return FinishTask(_state, std::move(missionId), "CompleteMission", true, token);
}

Runtime::Task<OperationResult>
RegattaDataProviderLocal::CancelMission(std::string, std::string missionId, Token token) {
    return FinishTask(_state, std::move(missionId), "CancelMission", false, token);
}

Runtime::Task<OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>>
RegattaDataProviderLocal::GetMissionsProfiles(Token token) {
    return ProfilesTask(_state, token);
}

Runtime::Task<OperationResultOf<std::shared_ptr<Board>>>
RegattaDataProviderLocal::GetLeaderboardRecords(std::string leaderboardName, int minimalLoadingTime,
                                                Token token) {
    return BoardTask(_state, std::move(leaderboardName), minimalLoadingTime, token);
}

// Works on the kept board at once, without the delay or clan check of the other operations. It
// returns false for a negative index, a missing record or when no board has been made yet.
bool RegattaDataProviderLocal::TryChangeLeaderboardRecordScore(int index, std::int64_t scoreDiff) {
    if (index < 0 || !_state->leaderboard) {
        return false;
    }
    const auto record = _state->leaderboard->GetRecordAt(index);
    if (!record) {
        return false;
    }
    const std::int64_t score = record->ScoreNum();
    // Adds without overflowing. Each test subtracts scoreDiff from the limit on its own side,
    // which cannot overflow itself. A score 5 below the maximum with a difference of 10 stops at
    // the maximum; a score of 100 with -30 gives 70.
    const std::int64_t changed =
        scoreDiff > 0 && score > std::numeric_limits<std::int64_t>::max() - scoreDiff
            ? std::numeric_limits<std::int64_t>::max()
        : scoreDiff < 0 && score < std::numeric_limits<std::int64_t>::min() - scoreDiff
            ? std::numeric_limits<std::int64_t>::min()
            : score + scoreDiff;
    record->SetScoreNum(changed);
    // The score is held in three forms that must agree. This one is 32 bits wide, so a larger
    // score is clamped while the 64-bit value and the text keep it whole.
    record->SetNumScore(Runtime::SaturateToInt32(changed));
    record->SetScoreText(std::to_string(changed));
    // Sorting comes after all three forms are set. It may move the record, so the index passed in
    // can point to another one afterwards.
    _state->leaderboard->SortLeaderboard(true);
    return true;
}

// Null until the missions have been generated. The pointer leads into State, so the list changes
// under the caller when a mission is reserved, skipped, completed or cancelled, and references to
// its elements may not survive that.
const std::vector<RegattaMissionRecord>* RegattaDataProviderLocal::KeptMissions() const {
    return _state->missions ? &*_state->missions : nullptr;
}

}  // namespace Game::Regatta
