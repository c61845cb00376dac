#pragma once

// The receiver of a repeatable order stall: its price is the stall's open order, asked of the
// stall's economy descriptor (by the receiver's product id) at the save's count of completed
// orders and cached until ResetState. It keeps the stall's saved state: the completed orders,
// the orders left in the refresh interval and when the spent limit refills, the cooldown timer
// and the position in the loop rewards. The storage id and the product id are one string, since
// other features read every record of a stall under one id.
//
// An order of nothing is never full: a stall without an order shows no order instead of
// completing one each time the hero steps in.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "resources/rewards.h"
#include "save/time_container.h"
#include "settings/unlimited_unlocable_settings.h"

namespace Game {

class UnlimitedStagesResourceReceiver final : public LimitedResourceReceiverBase {
public:
    // The settings' descriptor of the product id, looked up on every read (remote configuration
    // may replace it); none when the settings have none.
    const UnlimitedStageProductEconomyDescriptor* Descriptor() const;

    // The open order: made (and, when generated or drawn from the loop, saved) on first read.
    const std::vector<ResourceSet>& ResourceSets() const override;

    bool IsBlueprintRequired() const override { return false; }

    bool IsFull() const override;

    // One more completed order in the save.
    void MarkPurchased() override;

    int PurchasedStages() const;

    bool IsResorcesSearchEnabled() const;
    int RewardProductionTime() const;
    int StagesWithoutCooldown() const;
    bool IsPremiumResetsCooldown() const;
    int PremiumResetCooldownLevelRequired() const;

    bool IsOrdersLimited() const;

    // True when orders are not limited; else whether orders are left in the interval (a missing
    // counter is filled first).
    bool HasMoreOrders();

    // Counts one order off a limited interval.
    void UpdateOrdersState();

    // The counter back to the limit (when limited) and the refresh time forgotten.
    void ResetOrdersState();

    void ResetTime();

    bool HasSavedRefreshTimer() const;

    // The saved refresh time, or the game clock's now.
    Runtime::DateTime GetRefereshTime() const;

    // Refills the limit `seconds` from now; below 1 second, after the descriptor's interval.
    void UpdateRefreshOrderTime(int seconds);

    // The saved cooldown timer (created on first request); its place in the save is stable.
    TimeContainer& GetTimeContainer();

    // The reward of the order just completed; past the progression rewards the loop reward at
    // the saved index, which then moves on. None when the descriptor has none.
    const Rewards* GetReward();

    // Ready for the next order: the order is forgotten, the storage emptied, the saved order and
    // refresh time removed, the counters gone. The completed order stays readable.
    void ResetState();

    // The order completed last (empty before the first one in this life).
    const std::vector<ResourceSet>& CompletedOrder() const { return _completedOrder; }

    // "event_order_available" with the order saved under the product id (empty when none).
    void TrackOrderAvailable();

    // "event_character_mission_available" with the saved order.
    void TrackAnaliticsData();

    template <class Self = UnlimitedStagesResourceReceiver>
    static constexpr auto Fields() {
        return LimitedResourceReceiverBase::Fields<Self>();
    }

private:
    mutable std::optional<std::vector<ResourceSet>> _resourceSets;
    std::vector<ResourceSet> _completedOrder;
};

RUNTIME_TYPE_NAME(UnlimitedStagesResourceReceiver, "Game.UnlimitedStagesResourceReceiver")

// The conversions of UnlimitedStagesResourceReceiver's fields compile once, in
// unlimited_stages_resource_receiver.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlimitedStagesResourceReceiver);

}  // namespace Game
