/*
 * Ties the fishing rod's gameplay value to the fishing target: OnEnable subscribes to its changes
 * and OnDisable ends the subscription.
 */
#include "player/player_fisher.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "world/gameplay_data.h"

namespace Game {

void PlayerFisher::OnEnable() {
    if (GameplayData* values = GameplayData::Instance().Get()) {
        // The handler holds a bare `this`, so the subscription must not outlive the object.
        _fishingPower = values->FishingRod().SubscribeOnChanged(
            [this](float value) { FishingToolUpdated(value); });
        _subscribed = true;
    }
}

void PlayerFisher::OnDisable() {
    // The table may be gone already; its containers went with it.
    _fishingPower.Reset();
    _fishingPower = {};
    _subscribed = false;
    // The base's part comes last, when the rod's changes no longer reach this target.
    BaseFishingTarget::OnDisable();
}

RUNTIME_RECORD_CONVERSIONS(PlayerFisher)

void RegisterPlayerFisherComponentTypes() {
    Engine::ComponentTypes::Register<PlayerFisher>();
}

}  // namespace Game
