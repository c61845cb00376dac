#pragma once

// Shows what a premium purchase unlocked on the running event's mine pass: on the events
// controller's premium purchase, while enabled, and on `TriggerScreen`, it opens the mine pass's
// premium-purchased screen over the pass's record, once that record has a reward history.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GameEventPremiumRewardsDisplay final : public Engine::Behaviour {
public:
    static void TriggerScreen(bool forceShort);

    template <class Self = GameEventPremiumRewardsDisplay>
    static constexpr auto Fields() {
        return std::tuple{};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Runtime::ScopedSubscription _premiumPurchased;
};

RUNTIME_TYPE_NAME(GameEventPremiumRewardsDisplay, "Game.GameEventPremiumRewardsDisplay");

}  // namespace Game
