#include "hud/game/hud_game_component_types.h"

#include "hud/game/timer_icon.h"
#include "platform/engine/component_types.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

void RegisterHudGameComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<TimerIcon>();
    ComponentTypes::Register<TimerIconFactory>();
    // The icons' countdown texts.
    ComponentTypes::Register<Loomwork::Timer::LegacyTextTimerView>();
}

}  // namespace Game
