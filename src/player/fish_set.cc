/*
 * Switches between the models of a catch by activating the elements whose type matches.
 */
#include "player/fish_set.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"

namespace Game {

void FishSet::Select(ResourceType type) {
    for (const FishSetElement& element : _elements) {
        if (element._gameObject) {
            // A type without an element leaves every model hidden; elements sharing a type show
            // together.
            element._gameObject->SetActive(element._resourceType == type);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(FishSet)

void RegisterFishSetComponentTypes() {
    Engine::ComponentTypes::Register<FishSet>();
}

}  // namespace Game
