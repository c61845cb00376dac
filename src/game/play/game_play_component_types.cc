#include "game/play/game_play_component_types.h"

#include "hud/button_with_badge.h"
#include "hud/button_with_badge_extended.h"
#include "hud/notification_badge.h"
#include "hud/season_pass_button.h"
#include "platform/engine/component_types.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void RegisterGamePlayComponentTypes() {
    RegisterGameSessionComponentTypes();
    RegisterGameSessionActionSchedulerComponentTypes();
    RegisterElementsActionSchedulerComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    // The pass and social buttons' views.
    Engine::ComponentTypes::Register<ButtonWithBadge>();
    Engine::ComponentTypes::Register<SeasonPassButton>();
    Engine::ComponentTypes::Register<ButtonWithBadgeExtended>();
    Engine::ComponentTypes::Register<NotificationBadge>();
}

}  // namespace Game
