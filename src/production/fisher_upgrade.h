#pragma once

// The fisher upgrade sold at a receiver: once the receiver is paid, the player's fisher level
// rises to the level of the upgrade's fish (never lowers it).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "settings/resource_emitter_settings.h"

namespace Game {

class FisherUpgrade final : public Engine::Behaviour {
public:
    void SetParts(FishResourceType fish, Engine::Ref<LimitedResourceReceiverBase> receiver) {
        _fishResourceType = fish;
        _resourceReceiver = std::move(receiver);
    }

    void UnlockFisherLevel();

    template <class Self = FisherUpgrade>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fishResourceType", &Self::_fishResourceType),
                          Field("_resourceReceiver", &Self::_resourceReceiver)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnReceiverFull();
    void StopWaiting();

    FishResourceType _fishResourceType = FishResourceType::Fish1;
    Engine::Ref<LimitedResourceReceiverBase> _resourceReceiver;
    // The receiver whose Full the upgrade waits for.
    Engine::Ref<LimitedResourceReceiverBase> _waitingFor;
    Runtime::ScopedSubscription _waitingFull;
};

RUNTIME_TYPE_NAME(FisherUpgrade, "Game.FisherUpgrade")

// The conversions of FisherUpgrade's fields compile once, in fisher_upgrade.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FisherUpgrade);

}  // namespace Game
