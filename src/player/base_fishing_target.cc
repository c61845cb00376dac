#include "player/base_fishing_target.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"

namespace Game {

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
