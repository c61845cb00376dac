/*
 * Decides whether a focus point is worth showing from the state of the buildings or berth it
 * refers to. Neither override looks at whether the point's own object is active, unlike the base
 * class.
 */
#include "level/objects/location_focus_points.h"

#include <algorithm>

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"

namespace Game {

// Empty references are skipped, and an empty list gives false unless the point is always
// available.
bool ResourceFactoryFocusPoint::IsAvailable() const {
    return _isAlwaysAvailable
           || std::any_of(_factories.begin(), _factories.end(), [](const auto& factory) {
                  return factory && factory->ActiveInHierarchy();
              });
}

bool TradeShipFocusPoint::IsAvailable() const {
    if (_isAlwaysAvailable) {
        return true;
    }
    // An active delivery rules the point out even while the berth's object is active.
    if (!_tradePortOrderContainer || _tradePortOrderContainer->DeliveryActive()) {
        return false;
    }
    return _tradePortOrderContainer->SceneObject()->ActiveInHierarchy();
}

RUNTIME_RECORD_CONVERSIONS(ResourceFactoryFocusPoint)
RUNTIME_RECORD_CONVERSIONS(TradeShipFocusPoint)

void RegisterLocationFocusPointsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<LocationFocusPoint>();
    ComponentTypes::Register<ResourceFactoryFocusPoint>();
    ComponentTypes::Register<TradeShipFocusPoint>();
}

}  // namespace Game
