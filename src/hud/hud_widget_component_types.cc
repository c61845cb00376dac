#include "hud/hud_widget_component_types.h"

#include "extensions/core/animation_event_invokers.h"
#include "hud/buy_something_control.h"
#include "hud/colored_offer_button.h"
#include "hud/currency_reward_control.h"
#include "hud/floating_object_animator.h"
#include "hud/loot_chest.h"
#include "hud/scroll_modules.h"
#include "hud/tab_buttons.h"
#include "hud/ui_3d_scene.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterHudWidgetComponentTypes() {
    Engine::ComponentTypes::Register<SimpleTab>();
    Engine::ComponentTypes::Register<AnimatedSimpleTab>();
    Engine::ComponentTypes::Register<AnimatedTabText>();
    Engine::ComponentTypes::Register<SelfShadedTab>();
    Engine::ComponentTypes::Register<JumpingTab>();
    Engine::ComponentTypes::Register<FloatingObjectAnimator>();
    Engine::ComponentTypes::Register<ScrollPositionLocker>();
    Engine::ComponentTypes::Register<ScrollFollowerZoneLocker>();
    Engine::ComponentTypes::Register<ScrollZoneCompass>();
    Engine::ComponentTypes::Register<ScrollSmoothScroller>();
    Engine::ComponentTypes::Register<ScrollDragForwarder>();
    RegisterUI3DSceneComponentTypes();
    Engine::ComponentTypes::Register<ColoredOfferButton>();
    Engine::ComponentTypes::Register<BuySomethingControl>();
    Engine::ComponentTypes::Register<CurrencyRewardControl>();
    Engine::ComponentTypes::Register<Tarn::AnimatorStateMachine::AnimationEventInvoker>();
    Engine::ComponentTypes::Register<LootChest>();
}

}  // namespace Game
