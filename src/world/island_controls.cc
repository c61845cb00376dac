/*
 * Passes one value to three singletons, each skipped when absent; the stick has no fade and
 * switches at once, so 0.3 keeps it on and 0 disables it.
 */
#include "world/island_controls.h"

#include "game/play/game_hud_manager.h"
#include "game/play/game_session.h"
#include "world/joystick.h"

namespace Game {

void ShowIslandControls(float value) {
    constexpr float kFadeTime = 0.1f;
    if (auto hud = GameHudManager::Instance()) {
        hud->ShowGameGroup(value, kFadeTime);
    }
    if (auto session = GameSession::Instance()) {
        session->SetCanvasGroupsAlpha(value, kFadeTime);
    }
    if (auto joystick = Joystick::Instance()) {
        joystick->SetEnabled(value > 0);
    }
}

}  // namespace Game
