/*
 * Finds the settings of an object view by a linear search through the configured list, and
 * registers the component.
 */
#include "level/objects/event_props_object_views.h"

#include <algorithm>

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"

namespace Game {

const ObjectViewSettings* GameEventPropsObjectViews::FindObjectView(const std::string& id) const {
    const auto found =
        std::find_if(_objectViewsSettings.begin(), _objectViewsSettings.end(),
                     [&id](const ObjectViewSettings& each) { return each.Id() == id; });
    // Points into the component's own vector, so the result must not be kept beyond a change to
    // that list.
    return found != _objectViewsSettings.end() ? &*found : nullptr;
}

RUNTIME_RECORD_CONVERSIONS(GameEventPropsObjectViews)

void RegisterGameEventPropsObjectViewsComponentType() {
    Engine::ComponentTypes::Register<GameEventPropsObjectViews>();
}

}  // namespace Game
