/*
 * Applies the lucky look to whichever parts are wired: each reference is checked on its own, so a
 * missing outline or mark leaves the others working, and nothing here turns the look back off.
 */
#include "production/loot_resource_indicator.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"

namespace Game {

void LootResourceIndicator::SetUpLuckySkin() {
    if (_back) {
        _back->SetColor(_luckyLootScheme[0]);
    }
    if (_outline) {
        _outline->SetColor(_luckyLootScheme[1]);
    }
    if (_luckyIndicator) {
        _luckyIndicator->SetActive(true);
    }
}

RUNTIME_RECORD_CONVERSIONS(LootResourceIndicator)

void RegisterLootResourceIndicatorComponentTypes() {
    Engine::ComponentTypes::Register<LootResourceIndicator>();
}

}  // namespace Game
