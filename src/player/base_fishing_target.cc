/*
 * Keeps the fishing power as a whole number and lets it gate both ends of fishing.
 * FishingToolUpdated has to deliver a power above 0 before BeginFishing or EndFishing has an
 * effect.
 */
#include "player/base_fishing_target.h"

#include <cmath>
#include <limits>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"

namespace Game {

// NaN is tested first because it fails both comparisons below, and the limits come before the cast
// because casting a float outside the int range is undefined. As a float the highest int rounds up
// to 2147483648, which no longer fits, hence >= and not >.
void BaseFishingTarget::FishingToolUpdated(float value) {
    constexpr auto kHighest = static_cast<float>(std::numeric_limits<int>::max());
    constexpr auto kLowest = static_cast<float>(std::numeric_limits<int>::min());
    if (std::isnan(value)) {
        _fishingPower = 0;
    } else if (value >= kHighest) {
        _fishingPower = std::numeric_limits<int>::max();
    } else if (value <= kLowest) {
        _fishingPower = std::numeric_limits<int>::min();
    } else {
        _fishingPower = static_cast<int>(std::trunc(value));
    }
}

void BaseFishingTarget::BeginFishing() {
    if (_fishingPower <= 0) {
        return;
    }
    if (_toolController) {
        _toolController->SelectTool(CharacterAction::UseFishingRod);
    }
    _fishingStarted = true;
}

void BaseFishingTarget::EndFishing() {
    // The power counts as it is now, not as it was at the beginning.
    if (_fishingPower <= 0) {
        return;
    }
    if (_toolController) {
        _toolController->RemoveTool();
    }
    _fishingStarted = false;
}

RUNTIME_RECORD_CONVERSIONS(BaseFishingTarget)

void RegisterBaseFishingTargetComponentTypes() {
    Engine::ComponentTypes::Register<BaseFishingTarget>();
}

}  // namespace Game
