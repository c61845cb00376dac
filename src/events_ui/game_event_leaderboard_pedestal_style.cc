/*
 * Colours one podium place from the active event's page configuration. The overload without
 * arguments looks up the controller, its looks and their configuration in turn, and passes the
 * result to the other overload; if one of them is absent, no colour is written.
 */
#include "events_ui/game_event_leaderboard_pedestal_style.h"

#include <memory>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/ui/graphic.h"
#include "ui/widgets/linear_simple_gradient_image.h"

namespace Game {

void GameEventLeaderboarPedestalStyle::ApplyStyle() {
    const std::shared_ptr<GameEventsController> controller = CurrentGameEventsController();
    const Engine::Ref<GameEventViewContent> looks =
        controller ? controller->ActiveEventViewContent() : nullptr;
    if (looks && looks->LeaderBoardPageConfiguration()) {
        ApplyStyle(*looks->LeaderBoardPageConfiguration());
    }
}

void GameEventLeaderboarPedestalStyle::ApplyStyle(const LeaderboarPageStyleConfig& style) {
    // Each part is checked by itself, so a place without a shadow still gets its base and shine
    // coloured.
    if (_shadow) {
        _shadow->SetColor(style.PedestalShadowColor);
    }
    if (_base) {
        _base->SetColor(style.PedestalMainColor);
    }
    if (_shine) {
        _shine->SetGradientColorOne(style.PedestalShineColor1);
        _shine->SetGradientColorTwo(style.PedestalShineColor2);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboarPedestalStyle)
ENGINE_COMPONENT_TYPE(GameEventLeaderboarPedestalStyle)

}  // namespace Game
