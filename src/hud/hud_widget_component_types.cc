/*
 * Registers the HUD kit's component types with the engine in one call, so that scenes can name
 * them.
 */
#include "hud/hud_widget_component_types.h"

#include "extensions/components/vfx.h"
#include "extensions/core/animation_event_invokers.h"
#include "hud/auto_fit_grid_layout_group.h"
#include "hud/backpack_filter.h"
#include "hud/basic_popup_animation.h"
#include "hud/blured_background_image.h"
#include "hud/buy_something_control.h"
#include "hud/colored_offer_button.h"
#include "hud/currency_reward_control.h"
#include "hud/floating_object_animator.h"
#include "hud/input_field_validator.h"
#include "hud/keyboard_placement.h"
#include "hud/layer_changer.h"
#include "hud/loot_chest.h"
#include "hud/map_target_compass.h"
#include "hud/material_animation.h"
#include "hud/outline_scroll_hider.h"
#include "hud/play_particle_animator_event.h"
#include "hud/player_name_field.h"
#include "hud/proportional_scaling.h"
#include "hud/scroll_modules.h"
#include "hud/scroll_text.h"
#include "hud/tab_buttons.h"
#include "hud/ui_3d_scene.h"
#include "hud/ui_drag_rotate.h"
#include "platform/engine/component_types.h"

namespace Game {

// Has to run before a scene that uses these widgets is loaded. A new widget that scenes place by
// type name needs its own line here as well as its header above.
void RegisterHudWidgetComponentTypes() {
    Engine::ComponentTypes::Register<SimpleTab>();
    Engine::ComponentTypes::Register<OutlineScrollHider>();
    Engine::ComponentTypes::Register<AnimatedSimpleTab>();
    Engine::ComponentTypes::Register<AnimatedTabText>();
    Engine::ComponentTypes::Register<SelfShadedTab>();
    Engine::ComponentTypes::Register<JumpingTab>();
    Engine::ComponentTypes::Register<FloatingObjectAnimator>();
    Engine::ComponentTypes::Register<BluredBackgroundImage>();
    Engine::ComponentTypes::Register<LayerChanger>();
    Engine::ComponentTypes::Register<MaterialAnimation>();
    // Not a widget of the HUD folder: it comes from the shared extensions, and is registered here
    // along with the widgets.
    Engine::ComponentTypes::Register<Loomwork::Vfx>();
    Engine::ComponentTypes::Register<PlayParticleAnimatorEvent>();
    Engine::ComponentTypes::Register<ProportionalScaling>();
    Engine::ComponentTypes::Register<ScrollPositionLocker>();
    Engine::ComponentTypes::Register<ScrollFollowerZoneLocker>();
    Engine::ComponentTypes::Register<ScrollZoneCompass>();
    Engine::ComponentTypes::Register<ScrollSmoothScroller>();
    Engine::ComponentTypes::Register<ScrollDragForwarder>();
    // The types from here to FlagValueSwitcher live in the Sunmeadow namespace, so they are
    // qualified inside Game.
    Engine::ComponentTypes::Register<Sunmeadow::AutoFitGridLayoutGroup>();
    Engine::ComponentTypes::Register<Sunmeadow::BasicPopupAnimation>();
    Engine::ComponentTypes::Register<Sunmeadow::KeyboardPlacement>();
    Engine::ComponentTypes::Register<Sunmeadow::MapTargetCompass>();
    // The header gives this type the name "Sunmeadow.InputFieldValidator" as a string of its own,
    // so renaming or moving the C++ class doesn't change that name by itself.
    Engine::ComponentTypes::Register<Sunmeadow::InputFieldValidator>();
    Engine::ComponentTypes::Register<Sunmeadow::ScrollText>();
    Engine::ComponentTypes::Register<Sunmeadow::UIDragRotate>();
    Engine::ComponentTypes::Register<Sunmeadow::ResourceIconImage>();
    Engine::ComponentTypes::Register<Sunmeadow::BackpackFilteredTab>();
    Engine::ComponentTypes::Register<Sunmeadow::FlagValueSwitcher>();
    // The 3D scenes keep their list of types in a function of their own; a new component of theirs
    // belongs there and not in this list.
    RegisterUI3DSceneComponentTypes();
    Engine::ComponentTypes::Register<ColoredOfferButton>();
    Engine::ComponentTypes::Register<BuySomethingControl>();
    Engine::ComponentTypes::Register<CurrencyRewardControl>();
    // The invoker that goes with the loot chest's clip, registered next to the chest because a
    // scene that places the chest needs both.
    Engine::ComponentTypes::Register<Tarn::AnimatorStateMachine::AnimationEventInvoker>();
    Engine::ComponentTypes::Register<LootChest>();
    Engine::ComponentTypes::Register<PlayerNameField>();
}

}  // namespace Game
