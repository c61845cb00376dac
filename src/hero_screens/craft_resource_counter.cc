/*
 * Builds the held/required text of a cost counter, and registers the counter and its list with the
 * engine as component types.
 */
#include "hero_screens/craft_resource_counter.h"

#include "extensions/core/string_extensions.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "world/view/palette.h"

namespace Game {

std::string CraftResourceCounter::GetCounterText() {
    const std::string held = Short(Count());
    const std::string required = Short(_requiredAmount);
    // The raw amounts are compared, not the shortened texts, and equality counts as enough: 8 held
    // of 8 required stays plain.
    return (Count() < _requiredAmount
                ? Tarn::Extensions::StringExtensions::ColorizeRich(held, Palette::CounterRed)
                : held)
           + "/" + required;
}

RUNTIME_RECORD_CONVERSIONS(CraftResourceCounter)
RUNTIME_RECORD_CONVERSIONS(CraftCostList)

void RegisterCraftResourceCounterComponentTypes() {
    Engine::ComponentTypes::Register<CraftResourceCounter>();
    Engine::ComponentTypes::Register<CraftCostList>();
}

}  // namespace Game
