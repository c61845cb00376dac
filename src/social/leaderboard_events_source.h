#pragma once

// What the event leaderboard manager reads of the live events: the controller and its events,
// whether a current event exists, the active event's pass and mine-pass levels and their
// changes, and the active event's leaderboard challenge record. The composition answers it over the
// game's controller.

#include <optional>
#include <string>

#include "platform/runtime/event.h"

namespace Game {

class GameEventLeaderboardChallengeData;
class IGameEventsController;
struct MinePassLevelChangedArgs;

class LeaderboardEventsSource {
public:
    virtual ~LeaderboardEventsSource() = default;

    // Null while the game has no controller.
    virtual IGameEventsController* Controller() = 0;
    // The controller yields a current event.
    virtual bool HasCurrentEvent() = 0;
    // The active event's pass level; none without pass data.
    virtual std::optional<int> ActivePassLevel() = 0;
    // The level of the active event's mine pass; none without its container.
    virtual std::optional<int> ActiveMinePassLevel() = 0;
    // Raised as the active event's mine pass changes level; null without its container.
    virtual Runtime::Event<const MinePassLevelChangedArgs&>* MinePassLevelChanged() = 0;
    // Raised with the controller and the new pass level; null without a controller.
    virtual Runtime::Event<IGameEventsController&, int>* PassLevelChanged() = 0;
    // The leaderboard challenge record of `eventId` while it is the active event; else null.
    virtual GameEventLeaderboardChallengeData* LeaderboardSaves(const std::string& eventId) = 0;
};

}  // namespace Game
