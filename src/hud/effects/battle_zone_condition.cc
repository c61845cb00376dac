/*
 * Answers whether the current location is a battle zone, with no location counting as unmet, and
 * registers a factory for the condition under a resource name.
 */
#include "hud/effects/battle_zone_condition.h"

#include <memory>

#include "platform/engine/resources.h"
#include "world/location.h"

namespace Game {

bool BattleZoneCondition::IsMet() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->BattleZone();
}

void RegisterBattleZoneCondition() {
    Engine::Resources::Register("BattleZoneCondition", [] {
        return std::static_pointer_cast<Engine::Object>(std::make_shared<BattleZoneCondition>());
    });
}

}  // namespace Game
