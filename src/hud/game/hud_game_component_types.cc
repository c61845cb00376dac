#include "hud/game/hud_game_component_types.h"

#include "hud/game/timer_button.h"
#include "hud/game/timer_icon.h"
#include "platform/engine/component_types.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

void RegisterHudGameComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<TimerIcon>();
    ComponentTypes::Register<TimerIconFactory>();
    ComponentTypes::Register<TimerButton>();
    ComponentTypes::Register<TimerButtonFactory>();
    // The timer buttons' rewarded-video button.
    ComponentTypes::Register<Loomwork::UI::LoomButton>();
    ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
    // The icons' countdown texts.
    ComponentTypes::Register<Loomwork::Timer::LegacyTextTimerView>();
}

}  // namespace Game
