/*
 * Adds the "x" prefix and the hiding rule to the base counter's text.
 */
#include "production/factory_resource_indicator.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"

namespace Game {

std::string FactoryResourceIndicator::GetCounterText() {
    // The condition is (count above one, or always shown): a count of 1 gives empty text by
    // default and the prefixed text with the flag set.
    return Count() > 1 || _alwaysShowCount ? "x" + ResourceIndicator::GetCounterText() : "";
}

RUNTIME_RECORD_CONVERSIONS(FactoryResourceIndicator)

void RegisterFactoryResourceIndicatorComponentTypes() {
    Engine::ComponentTypes::Register<FactoryResourceIndicator>();
}

}  // namespace Game
