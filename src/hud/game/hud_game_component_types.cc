/*
 * Registers the component types behind the game HUD in one function: the HUD manager, timers,
 * currency targets, tutorial, messages and name labels. Most entries are a plain type
 * registration; a few also need an event name, a material or another file's registration function.
 * The function keeps no state of its own, so its whole effect lies in the registries it calls.
 */
#include "hud/game/hud_game_component_types.h"

#include "game/play/game_hud_manager.h"
#include "hud/ai_player_nickname.h"
#include "hud/announcer.h"
#include "hud/game/preview_bubbles.h"
#include "hud/game/resource_preview_bubble.h"
#include "hud/game/timer_button.h"
#include "hud/game/timer_icon.h"
#include "hud/ghost_renderer.h"
#include "hud/masked_image.h"
#include "hud/message_bubbles.h"
#include "hud/splash_transition.h"
#include "hud/splash_transition_background.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_message.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_calls.h"
#include "ui/screens/ui_shadow.h"
#include "ui/widgets/currency_control.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rect_hole_image.h"
#include "ui/widgets/rewarded_video_button_module.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

void RegisterHudGameComponentTypes() {
    using Engine::ComponentTypes;
    // The game HUD of "Main" and its parts.
    ComponentTypes::Register<GameHudManager>();
    ComponentTypes::Register<SplashTransition>();
    ComponentTypes::Register<SplashTransitionBackground>();
    ComponentTypes::Register<Announcer>();
    ComponentTypes::Register<Loomwork::UI::UIShadow>();
    // The header counters' targets for the flying currency.
    ComponentTypes::Register<Loomwork::UI::CurrencyControl>();
    ComponentTypes::Register<TimerIcon>();
    // Covers the text and chest bubbles, the chest's item cell, the click hint and `Bubble`, which
    // is why none of them is listed here. A new type in preview_bubbles.h belongs in that
    // function, while `ResourcePreviewBubble` has its own header and is registered on the next
    // line.
    RegisterPreviewBubbleComponentTypes();
    Engine::ComponentTypes::Register<ResourcePreviewBubble>();
    ComponentTypes::Register<TimerIconFactory>();
    ComponentTypes::Register<TimerButton>();
    ComponentTypes::Register<TimerButtonFactory>();
    // The timer buttons' rewarded-video button.
    ComponentTypes::Register<Loomwork::UI::LoomButton>();
    // Ties the string "OnClick" to the button's event member. The string is independent of the C++
    // name, so renaming the member does not change the name registered here.
    Engine::SceneCalls::RegisterEvent<Loomwork::UI::LoomButton>("OnClick",
                                                                &Loomwork::UI::LoomButton::OnClick);
    ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
    // The icons' countdown texts.
    ComponentTypes::Register<Loomwork::Timer::LegacyTextTimerView>();
    // The tutorial layer and the bubbles over the world.
    ComponentTypes::Register<TutorialController>();
    ComponentTypes::Register<TutorialShade>();
    ComponentTypes::Register<ClickTutorial>();
    ComponentTypes::Register<SlideTutorial>();
    ComponentTypes::Register<TutorialMessage>();
    ComponentTypes::Register<TutorialMessageFactory>();
    ComponentTypes::Register<Loomwork::UI::RectHoleImage>();
    ComponentTypes::Register<MessageInfo>();
    ComponentTypes::Register<MessageInfoFactory>();
    ComponentTypes::Register<Message>();
    ComponentTypes::Register<MessageFactory>();
    ComponentTypes::Register<MaskedImage>();
    ComponentTypes::Register<GhostRenderer>();
    // The ghost renderer needs its material registered as well as its type; the call is static and
    // needs no instance.
    GhostRenderer::RegisterMaterial();
    // The AI rivals' name labels.
    ComponentTypes::Register<AIPlayerNickname>();
    ComponentTypes::Register<AIPlayerNicknameFactory>();
}

}  // namespace Game
