#include "game/play/game_play_component_types.h"

#include "game/play/elements_action_scheduler.h"
#include "game/play/game_session.h"
#include "game/play/game_session_action_scheduler.h"
#include "hud/button_with_badge.h"
#include "hud/button_with_badge_extended.h"
#include "hud/notification_badge.h"
#include "hud/season_pass_button.h"
#include "platform/engine/component_types.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void RegisterGamePlayComponentTypes() {
    Engine::ComponentTypes::Register<GameSession>();
    Engine::ComponentTypes::Register<GameSessionActionScheduler>();
    Engine::ComponentTypes::Register<ElementsActionScheduler>();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    // The pass and social buttons' views.
    Engine::ComponentTypes::Register<ButtonWithBadge>();
    Engine::ComponentTypes::Register<SeasonPassButton>();
    Engine::ComponentTypes::Register<ButtonWithBadgeExtended>();
    Engine::ComponentTypes::Register<NotificationBadge>();
}

}  // namespace Game
