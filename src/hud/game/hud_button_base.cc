/*
 * Hands a button's show to the scheduler given through `Initialize`, and refuses before one is
 * given or while `CanBeShown` says no.
 */
#include "hud/game/hud_button_base.h"

#include <memory>

#include "game/play/elements_action_scheduler.h"

namespace Game {

bool HudButtonBase::QueueShow(float delay) {
    if (!_actionScheduler || !CanBeShown()) {
        return false;
    }
    _actionScheduler->AddAction(std::make_shared<CanvasElementShowingAction>(
        _canvasGroup, _order, _showHideDuration, delay));
    return true;
}

}  // namespace Game
