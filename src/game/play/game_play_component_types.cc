#include "game/play/game_play_component_types.h"

#include "game/play/controller.h"
#include "game/play/controller_loom_binding.h"
#include "game/play/miner_subscription_handler.h"
#include "game/play/social_subscription_button.h"
#include "game/play/virtual_mouse.h"
#include "hud/base_animation.h"
#include "hud/bundle_offer_button_module.h"
#include "hud/button_with_badge_extended.h"
#include "hud/hero_button.h"
#include "hud/no_ads_offer_timer.h"
#include "hud/notification_badge.h"
#include "hud/resource_button_module.h"
#include "hud/season_pass_button.h"
#include "hud/time_reduce_rewarded_button.h"
#include "hud/ui_3d_scene.h"
#include "hud/ui_resource_update_bounce.h"
#include "hud/ui_stack_groups.h"
#include "hud/vertical_bounce_animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/input/player_input.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void RegisterGamePlayComponentTypes() {
    RegisterGameSessionComponentTypes();
    RegisterGameSessionActionSchedulerComponentTypes();
    RegisterElementsActionSchedulerComponentTypes();
    RegisterMinerSubscriptionHandlerComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    // The pass and social buttons' views.
    Engine::ComponentTypes::Register<SeasonPassButton>();
    Engine::ComponentTypes::Register<ButtonWithBadgeExtended>();
    Engine::ComponentTypes::Register<NotificationBadge>();
    Engine::ComponentTypes::Register<SocialSubscribtionButton>();
    // The hero button's badge and the session columns' folding groups.
    Engine::ComponentTypes::Register<HeroButton>();
    RegisterStackGroupComponentTypes();
    // The HUD's shared animations and price buttons that screens carry.
    Engine::ComponentTypes::Register<FadeAnimation>();
    Engine::ComponentTypes::Register<ScaleAnimation>();
    Engine::ComponentTypes::Register<VerticalBounceAnimator>();
    Engine::ComponentTypes::Register<UIResourceUpdateBounce>();
    Engine::ComponentTypes::Register<NoAdsOfferTimer>();
    Engine::ComponentTypes::Register<BundleOfferButtonModule>();
    RegisterUI3DSceneComponentTypes();
    Engine::ComponentTypes::Register<TimeReduceRewardedButton>();
    Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModule>();
    Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    // The gamepad: the dispatcher beside the game manager, its player input and virtual mouse,
    // and the bindings of the session's and the screens' buttons.
    Engine::ComponentTypes::Register<Engine::Input::PlayerInput>();
    Engine::ComponentTypes::Register<Loomwork::ControllerInput::Controller>();
    Engine::ComponentTypes::Register<Loomwork::ControllerInput::VirtualMouse>();
    Engine::ComponentTypes::Register<Loomwork::ControllerInput::ControllerLoomBinding>();
}

}  // namespace Game
