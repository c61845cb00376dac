#include "hud/hud_widget_component_types.h"

#include "hud/floating_object_animator.h"
#include "hud/tab_buttons.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterHudWidgetComponentTypes() {
    Engine::ComponentTypes::Register<SimpleTab>();
    Engine::ComponentTypes::Register<AnimatedSimpleTab>();
    Engine::ComponentTypes::Register<AnimatedTabText>();
    Engine::ComponentTypes::Register<SelfShadedTab>();
    Engine::ComponentTypes::Register<JumpingTab>();
    Engine::ComponentTypes::Register<FloatingObjectAnimator>();
}

}  // namespace Game
