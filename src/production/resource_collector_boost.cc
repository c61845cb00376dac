/*
 * Answers a collector that asks for a damage override: OnEnable copies the bear form's damage from
 * the settings, and TryGetValue chooses between no answer, unlimited damage and that copy. The
 * copy is renewed only at the next enable.
 */
#include "production/resource_collector_boost.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/production_services.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "world/location.h"

namespace Game {

void PlayerResourceCollectorBoost::OnEnable() {
    const PlayerAnimalFormDescriptor* bear =
        GameSettings::Get().GetPlayerAnimalFormSettings().GetDescriptor(PlayerAnimalFormType::Bear);
    _damageToEmitters = bear != nullptr ? bear->DamageToEmitters() : 0;
}

bool PlayerResourceCollectorBoost::TryGetValue(UpgradeType upgradeType, float& value) {
    value = 0;
    if (std::find(_usedUpgrades.begin(), _usedUpgrades.end(), upgradeType) == _usedUpgrades.end()) {
        return false;
    }
    const Engine::Ref<Location>& location = Location::Instance();
    ProductionServices& services = ProductionServices::Current();
    // Checked before the bear form, so unlimited damage wins when both hold.
    if ((location && location->IntroScene()) || services.IsToolBoostActive(upgradeType)) {
        value = std::numeric_limits<float>::max();
        return true;
    }
    if (services.IsAnimalFormActive(PlayerAnimalFormType::Bear)) {
        value = _damageToEmitters;
        // With no bear descriptor the copy is 0, which counts as no override: the false sends the
        // collector back to its own damage rule.
        return value > 0;
    }
    return false;
}

RUNTIME_RECORD_CONVERSIONS(PlayerResourceCollectorBoost)

void RegisterResourceCollectorBoostComponentTypes() {
    Engine::ComponentTypes::Register<PlayerResourceCollectorBoost>();
}

}  // namespace Game
