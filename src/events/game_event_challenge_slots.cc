/*
 * Picks the mission a challenge slot offers next, times the slot's cool-down, and keeps the recent
 * leaderboard places and the premium popup's next time. GetFromPool is the main path: it drops
 * null entries, reshuffles a used-up progressive pool, walks it in order and turns to the loop
 * pool when the walk can give nothing. The functions hold no state of their own; they read and
 * change the slot or challenge data passed in, so marks and resets made by one call steer the
 * next.
 */
#include "events/game_event_challenge_slots.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "extensions/core/tarn_date_time_utils.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/missions_area.h"
#include "settings/random_source.h"

namespace Game::ChallengeSlots {

namespace {

using Slot = GameEventLeaderboardChallengeMissionSlotData;

// Seconds a span may hold without throwing, far past any cool-down.
constexpr double kChallengeSpanLimitSeconds = 9.0e11;
constexpr double kDaySeconds = 86'400;

// Without a save no mission counts as completed, so a lower lock then fails while an upper lock
// holds.
bool IsChallengeStoryMissionCompleted(const std::string& id) {
    const auto save = CurrentSaveArea<MissionsArea>();
    return save && save->IsMissionCompleted(id);
}

// The first progressive mission fit for the story and the challenge with another id; the walk
// marks those unfit for the story as skipped.
Mission WalkProgressivePool(Slot& slot, const std::string& previousId,
                            const ProgressTest& isProgressValid) {
    for (const Mission& mission : slot.ProgressiveMissionsPool()) {
        // The story test comes first, so even the previous mission gets the mark when it is unfit.
        // Missions behind the one returned are not touched.
        if (!isProgressValid(*mission)) {
            mission->SkippedByProgress();
            continue;
        }
        // The previous mission is passed over without a mark, so it stays available to a later
        // call.
        if (mission->IsValidForChallenge() && mission->Id() != previousId) {
            return mission;
        }
    }
    return nullptr;
}

}  // namespace

bool IsPlayerProgressValid(const GameEventActiveChallengeMission& mission) {
    return (mission.LockMission().empty()
            || IsChallengeStoryMissionCompleted(mission.LockMission()))
           && (mission.LockMissionMax().empty()
               || !IsChallengeStoryMissionCompleted(mission.LockMissionMax()));
}

bool IsPoolMissionsCompleted(const Slot& slot) {
    return std::ranges::all_of(slot.ProgressiveMissionsPool(), [](const Mission& mission) {
        return mission->IsCompleted() && mission->RewardWasTaken();
    });
}

void RandomizeProgressionPool(Slot& slot, RandomSource& random) {
    std::vector<std::pair<double, Mission>> keyed;
    for (Mission& mission : slot.ProgressiveMissionsPool()) {
        // The pointers are moved out, so the slot's pool holds empty ones until the shuffled list
        // is assigned at the end.
        keyed.emplace_back(random.NextDouble(), std::move(mission));
    }
    // Sorts by the drawn key alone; equal draws keep their old order. Draws 0.9, 0.1, 0.5 for A,
    // B, C give B, C, A.
    std::ranges::stable_sort(keyed, {}, &std::pair<double, Mission>::first);
    std::vector<Mission> shuffled;
    for (auto& [key, mission] : keyed) {
        mission->ResetToInitialState();
        shuffled.push_back(std::move(mission));
    }
    slot.ProgressiveMissionsPool() = std::move(shuffled);
}

Mission GetRandomFromLoopPool(Slot& slot, const std::string& previousId) {
    // Takes the first match in pool order, without a draw.
    for (const Mission& mission : slot.LoopMissionsPool()) {
        if (mission->Id() != previousId) {
            mission->ResetToInitialState();
            return mission;
        }
    }
    return nullptr;
}

Mission GetFromPool(Slot& slot, const std::string& previousId, RandomSource& random,
                    const ProgressTest& isProgressValid) {
    std::vector<Mission>& pool = slot.ProgressiveMissionsPool();
    // A hostile save may hold null entries: they are dropped rather than read.
    std::erase(pool, nullptr);
    std::erase(slot.LoopMissionsPool(), nullptr);
    // Must precede the completion check, which is true for an empty pool. The loop pool is not
    // consulted in this case.
    if (pool.empty()) {
        return nullptr;
    }
    if (IsPoolMissionsCompleted(slot)) {
        RandomizeProgressionPool(slot, random);
    }
    // This asks about the story alone, the next test about the challenge alone. Each may be met by
    // a different mission, so the walk can still come back empty.
    const bool anyFitForStory = std::ranges::any_of(pool, [&](const Mission& mission) {
        return isProgressValid(*mission) && mission->Id() != previousId;
    });
    if (anyFitForStory) {
        const bool anyFitForChallenge = std::ranges::any_of(pool, [&](const Mission& mission) {
            return mission->IsValidForChallenge() && mission->Id() != previousId;
        });
        if (!anyFitForChallenge) {
            RandomizeProgressionPool(slot, random);
        }
        if (Mission found = WalkProgressivePool(slot, previousId, isProgressValid)) {
            return found;
        }
        // Reached when the missions still open to the challenge were all unfit for the story or
        // the previous one. The reset clears the state of the others, and the second walk may then
        // find one of them.
        RandomizeProgressionPool(slot, random);
        if (Mission found = WalkProgressivePool(slot, previousId, isProgressValid)) {
            return found;
        }
        // The empty id lifts the ban on a repeat: a lone loop mission may follow itself.
        return GetRandomFromLoopPool(slot, "");
    }
    if (Mission found = GetRandomFromLoopPool(slot, previousId)) {
        return found;
    }
    return GetRandomFromLoopPool(slot, "");
}

void LockSlot(Slot& slot, Runtime::DateTime now) {
    slot.SetLocked(true);
    TimeContainer& container = slot.LockedSlotTimeContainer();
    // Replaces interval and start together; both TimeLeftToUnlock and UnlockTime count from this
    // pair.
    container = TimeContainer(slot.GetLockInterval(), now);
}

Runtime::TimeSpan TimeLeftToUnlock(const Slot& slot, Runtime::DateTime now) {
    const TimeContainer& container = slot.LockedSlotTimeContainer();
    const double elapsed = std::max(0.0, (now - container.LastIterationTime()).TotalSeconds());
    // The interval is in seconds. The result goes below zero once the cool-down is over: 1800 s
    // with 1860 s elapsed gives -60 s.
    const double left = static_cast<double>(container.Interval()) - elapsed;
    // NaN compares false with both bounds, so the clamp below would not stop it.
    if (std::isnan(left)) {
        return Runtime::TimeSpan::Zero();
    }
    return Runtime::TimeSpan::FromSeconds(
        std::clamp(left, -kChallengeSpanLimitSeconds, kChallengeSpanLimitSeconds));
}

Runtime::DateTime UnlockTime(const Slot& slot) {
    const TimeContainer& container = slot.LockedSlotTimeContainer();
    return Tarn::DateTimeUtils::SaturatingAddMinutes(
        container.LastIterationTime(), static_cast<double>(container.Interval()) / 60.0);
}

void CleanUpLeaderboardHistory(GameEventLeaderboardChallengeData& data, Runtime::DateTime now) {
    std::vector<LeaderboardHistoryRecord>& history = data.MutableLeaderboardHistory();
    // Every stale record goes, not only those in front: a record dated ahead must not hold the
    // ones behind it for ever.
    std::erase_if(history, [now](const LeaderboardHistoryRecord& record) {
        const double age = (now - record.Time()).TotalSeconds();
        // Both comparisons are strict, so a record exactly a day old or a day ahead stays.
        return age > kDaySeconds || age < -kDaySeconds;
    });
}

void PushLeaderboardHistoryRecord(GameEventLeaderboardChallengeData& data, std::int32_t place,
                                  Runtime::DateTime now) {
    CleanUpLeaderboardHistory(data, now);
    std::vector<LeaderboardHistoryRecord>& history = data.MutableLeaderboardHistory();
    // A repeated place moves the last record's time instead of adding one. Only the last is
    // compared, so 12, 10, 12 makes three records.
    if (!history.empty() && history.back().Place() == place) {
        history.back().SetTime(now);
        return;
    }
    history.emplace_back(place, now);
}

LeaderboardHistoryRecord GetLeaderboardPlaceFromDayAgo(GameEventLeaderboardChallengeData& data,
                                                       Runtime::DateTime now) {
    // Reading also erases stale records, which is why the data is not const here. The front is the
    // oldest by order of insertion.
    CleanUpLeaderboardHistory(data, now);
    const std::vector<LeaderboardHistoryRecord>& history = data.LeaderboardHistory();
    return history.empty() ? LeaderboardHistoryRecord() : history.front();
}

void UpdatePremiumPopupTime(GameEventLeaderboardChallengeData& data, Runtime::DateTime now) {
    data.SetNextTimeToShow(Tarn::DateTimeUtils::SaturatingAddMinutes(now, 24.0 * 60.0));
}

// At a difference of exactly zero the popup may already show.
bool IsCanAutoShowPremiumPopup(const GameEventLeaderboardChallengeData& data,
                               Runtime::DateTime now) {
    // Compared by difference: a saved date near either end must not throw.
    return (data.NextTimeToShow() - now).TotalSeconds() <= 0;
}

}  // namespace Game::ChallengeSlots
