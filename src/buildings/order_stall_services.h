#pragma once

// What the repeatable order stalls and their companions ask of the live-events controller,
// which sits above buildings and is not built yet: the running event with its premium pass and
// pass levels, the rules its settings give completed orders, its pass points, the refresh time
// of its saved record and the events it raises. The base answers mean "there is no
// controller": no event runs, no premium rule or multiplier applies, nothing is added and the
// events are never raised. The controller (or a test) registers an implementation.

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "resources/resource_type.h"

namespace Game {

// The running live event as the stalls read it.
struct OrderStallEvent {
    std::string id;
    // -1 while the event's premium pass is not bought.
    int premiumLevel = -1;
    // The event settings' multiplier of premium rewards.
    float premiumXpMultiplier = 1;
    // The resource that counts as the event pass's points, and whether completed orders add
    // their amounts of it to the pass.
    ResourceType passPointsResource = ResourceType::None;
    bool passPointsFromOrders = false;
    int passLevel = 0;
    int maxPassLevel = 0;

    bool IsPremiumBought() const { return premiumLevel >= 0; }
};

class OrderStallServices {
public:
    virtual ~OrderStallServices() = default;

    // The registered services, or the base answers when none is.
    static OrderStallServices& Current() { return *Shared(); }

    // The same, kept by those that must later remove handlers from its events.
    static std::shared_ptr<OrderStallServices> Shared();

    static void SetCurrent(std::shared_ptr<OrderStallServices> services);

    // Whether the game manager's live-events controller exists.
    virtual bool HasGameEventsController() { return false; }

    // The running event; none without one.
    virtual std::optional<OrderStallEvent> ActiveEvent() { return std::nullopt; }

    // The controller's store screen is open.
    virtual bool IsStoreScreenActive() { return false; }

    virtual void AddActiveEventPassPoints(int points) { (void)points; }

    // The refresh time of the saved record of the event `eventId`; none without a record.
    virtual std::optional<Runtime::DateTime> EventRefreshTime(const std::string& eventId) {
        (void)eventId;
        return std::nullopt;
    }

    // The running event's premium pass was bought; it reached a premium level.
    Runtime::Event<> PremiumPurchased;
    Runtime::Event<int> PremiumUpgraded;
    // The running event's pass level changed; the events were updated.
    Runtime::Event<> PassLevelChanged;
    Runtime::Event<> EventsUpdated;
};

}  // namespace Game
