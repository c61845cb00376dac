#pragma once

// The rules that live in a leaderboard challenge's saved slots: which mission a slot offers next
// (its progressive pool first, in order and fit for the player's story progress, shuffled and
// reset once used up; its loop pool as the fallback, never the previous mission twice in a row
// while it holds another), the slot's cool-down, the player's recent places and when the
// premium popup may show itself again. Every rule takes the time it judges by, so the game clock
// (cool-downs, popup) and the device's (places) stay apart.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/time_span.h"

namespace Game {

class GameEventActiveChallengeMission;
class GameEventLeaderboardChallengeData;
class GameEventLeaderboardChallengeMissionSlotData;
class LeaderboardHistoryRecord;
class RandomSource;

namespace ChallengeSlots {

using Mission = std::shared_ptr<GameEventActiveChallengeMission>;
// True when the mission's story conditions hold for the player.
using ProgressTest = std::function<bool(const GameEventActiveChallengeMission&)>;

// The story conditions of the save: the lower lock done (or none), the upper one not yet.
[[nodiscard]] bool IsPlayerProgressValid(const GameEventActiveChallengeMission& mission);

// The next mission of the slot after `previousId` (none for an empty progressive pool); a walk
// marks the missions it passes over for their story progress as skipped.
[[nodiscard]] Mission GetFromPool(GameEventLeaderboardChallengeMissionSlotData& slot,
                                  const std::string& previousId, RandomSource& random,
                                  const ProgressTest& isProgressValid);

// Shuffles the progressive pool and resets each of its missions.
void RandomizeProgressionPool(GameEventLeaderboardChallengeMissionSlotData& slot,
                              RandomSource& random);

// The first loop mission with another id than `previousId`, reset; none without one.
[[nodiscard]] Mission GetRandomFromLoopPool(GameEventLeaderboardChallengeMissionSlotData& slot,
                                            const std::string& previousId);

// Every progressive mission is complete and rewarded (true for an empty pool).
[[nodiscard]] bool
IsPoolMissionsCompleted(const GameEventLeaderboardChallengeMissionSlotData& slot);

// The cool-down: locked at `now` for the slot's minutes; what is left of it at `now` (the
// elapsed time never below 0).
void LockSlot(GameEventLeaderboardChallengeMissionSlotData& slot, Runtime::DateTime now);
[[nodiscard]] Runtime::TimeSpan
TimeLeftToUnlock(const GameEventLeaderboardChallengeMissionSlotData& slot, Runtime::DateTime now);
// When the slot unlocks; the latest date when that lies past the calendar.
[[nodiscard]] Runtime::DateTime
UnlockTime(const GameEventLeaderboardChallengeMissionSlotData& slot);

// Places, by the device's clock. A record more than a day old, or more than a day ahead (the
// clock was moved back), is stale and goes.
void CleanUpLeaderboardHistory(GameEventLeaderboardChallengeData& data, Runtime::DateTime now);
void PushLeaderboardHistoryRecord(GameEventLeaderboardChallengeData& data, std::int32_t place,
                                  Runtime::DateTime now);
// The oldest record left after the clean-up; place 0 at time zero without one.
[[nodiscard]] LeaderboardHistoryRecord
GetLeaderboardPlaceFromDayAgo(GameEventLeaderboardChallengeData& data, Runtime::DateTime now);

// The premium popup waits a day after it showed (by the game clock).
void UpdatePremiumPopupTime(GameEventLeaderboardChallengeData& data, Runtime::DateTime now);
[[nodiscard]] bool IsCanAutoShowPremiumPopup(const GameEventLeaderboardChallengeData& data,
                                             Runtime::DateTime now);

}  // namespace ChallengeSlots

}  // namespace Game
