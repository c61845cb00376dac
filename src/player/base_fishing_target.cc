#include "player/base_fishing_target.h"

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

}  // namespace Game
