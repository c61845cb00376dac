#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/runtime/event.h"

namespace Game {

class GameEventsSettings;
class IGameEventsController;
class IRewardSource;
class RewardSettings;

// The rewards handler's registry of items that a live event gives: every pet, outfit, building
// skin, backpack and equipment item of an event's pass, store, bundles and premium, and every
// pet the pet settings lock behind an event, maps to that event's source. A source is active
// while its event runs, and leads the player to the event's screen on the item.
class GameEventRewardSources {
public:
    GameEventRewardSources(const GameEventsSettings& events,
                           const std::map<std::string, std::string>& lockedPetEvents);
    ~GameEventRewardSources();

    GameEventRewardSources(const GameEventRewardSources&) = delete;
    GameEventRewardSources& operator=(const GameEventRewardSources&) = delete;

    // The source of the event that gives `itemId`, or none; the first event that names an item
    // keeps it.
    [[nodiscard]] std::shared_ptr<IRewardSource> SourceFor(const std::string& itemId) const;

    // Whether the reward unlocks something for good, which a running source may hold back:
    // resources and chests are only amounts.
    [[nodiscard]] static bool IsLockableReward(const RewardSettings& reward);

    // Follows the controller's event starts and ends (raising the sources' StateChanged); the
    // sources read whether their event runs from it. None unbinds.
    void Bind(const std::shared_ptr<IGameEventsController>& controller);

private:
    class EventSource;

    std::map<std::string, std::shared_ptr<EventSource>> _sourcesByEvent;
    std::map<std::string, std::shared_ptr<EventSource>> _sourcesByItem;
    // The controller followed, compared by address only.
    IGameEventsController* _bound = nullptr;
    std::weak_ptr<IGameEventsController> _controller;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    Runtime::ScopedSubscription _eventsUpdated;
};

}  // namespace Game
