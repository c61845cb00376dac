/*
 * Answers whether a focus point is available: the always-available flag wins, otherwise the state
 * of the linked scene objects decides.
 */
#include "world/objects/location_focus_points.h"

#include <algorithm>

namespace Game {

bool ResourceFactoryFocusPoint::IsAvailable() const {
    return _isAlwaysAvailable
           || std::any_of(_factories.begin(), _factories.end(), [](const auto& factory) {
                  // Empty references are skipped, and an empty list gives false.
                  return factory && factory->ActiveInHierarchy();
              });
}

bool TradeShipFocusPoint::IsAvailable() const {
    if (_isAlwaysAvailable) {
        return true;
    }
    // The null test must come first, since the delivery check and the return below both use the
    // container.
    if (!_tradePortOrderContainer || _tradePortOrderContainer->DeliveryActive()) {
        return false;
    }
    return _tradePortOrderContainer->SceneObject()->ActiveInHierarchy();
}

}  // namespace Game
