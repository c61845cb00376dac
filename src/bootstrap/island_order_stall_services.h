#pragma once

// The order stalls' view of the game manager's live-events controller: the running event with
// its premium pass, multiplier and pass, the store screen's state, the pass points the stalls
// add and the refresh time of an event's saved record. The stalls' events follow the controller
// the composition hands over as it is made: its premium purchase, pass level and events list,
// and the premium upgrades of the event running at the time. A task's reward taken on the task
// list while the task stays performed refreshes the controller's order cards.

#include <memory>
#include <optional>
#include <string>

#include "buildings/order_stall_services.h"
#include "platform/runtime/event.h"

namespace Game {

class GameEventsController;

class IslandOrderStallServices final : public OrderStallServices {
public:
    bool HasGameEventsController() override;
    std::optional<OrderStallEvent> ActiveEvent() override;
    bool IsStoreScreenActive() override;
    void AddActiveEventPassPoints(int points) override;
    std::optional<Runtime::DateTime> EventRefreshTime(const std::string& eventId) override;

    // Raises the stalls' events from `controller`'s from now on; none stops them.
    void Follow(const std::shared_ptr<GameEventsController>& controller);

private:
    void FollowRunningEvent(GameEventsController& controller);

    Runtime::ScopedSubscription _premiumPurchased;
    Runtime::ScopedSubscription _passLevelChanged;
    Runtime::ScopedSubscription _eventsUpdated;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    Runtime::ScopedSubscription _premiumUpgraded;
    Runtime::ScopedSubscription _rewardTakenOnList;
};

}  // namespace Game
