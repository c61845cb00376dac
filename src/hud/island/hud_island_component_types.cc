/*
 * Registers the HUD's component types with the engine in one call, so that scene files can name
 * them. It has to run before a scene that uses one of them is instantiated. The types are defined
 * under their own headers; this is only the list that joins them.
 */
#include "hud/island/hud_island_component_types.h"

#include "hud/animated_counter.h"
#include "hud/confetti.h"
#include "hud/island/ability_attack_button.h"
#include "hud/island/free_paid_offer_button.h"
#include "hud/island/inventory_upgrade_indicator.h"
#include "hud/island/level_counters_scroll_adapter.h"
#include "hud/island/location_dependent_ui.h"
#include "hud/island/markers_screen.h"
#include "hud/island/mini_map.h"
#include "hud/island/store_button.h"
#include "hud/island/ui_alert_button.h"
#include "hud/island/ui_alert_icon.h"
#include "hud/island/ui_inventory_button.h"
#include "hud/island/ui_screen_activity_tracker.h"
#include "hud/island/workers_counter.h"
#include "hud/item_ascension_vfx_brush.h"
#include "hud/resource_set_price.h"
#include "hud/rich_text_values.h"
#include "hud/ui_flare_fx.h"
#include "hud/ui_fly_to_point.h"
#include "hud/ui_poof_fx.h"
#include "hud/ui_progress_bar.h"
#include "hud/ui_resource_poof_fx.h"
#include "hud/visibility_trigger.h"
#include "platform/engine/component_types.h"
#include "platform/engine/rigidbody_2d.h"

namespace Game {

// A new component that scenes name needs a line here as well as its own definition. A type owned
// by another layer is registered there: the scene price test, for one, adds LoomButton itself.
void RegisterHudIslandComponentTypes() {
    Engine::ComponentTypes::Register<UIFlareFx>();
    Engine::ComponentTypes::Register<UIPoofFx>();
    Engine::ComponentTypes::Register<UIResourcePoofFx>();
    Engine::ComponentTypes::Register<UIFlyToPoint>();
    Engine::ComponentTypes::Register<Confetti>();
    Engine::ComponentTypes::Register<ItemAscensionVfxBrush>();
    Engine::ComponentTypes::Register<VisibilityTrigger>();
    // An engine type among the game's own, listed because it is registered along with the HUD's
    // effects.
    Engine::ComponentTypes::Register<Engine::Rigidbody2D>();
    Engine::ComponentTypes::Register<UIProgressBar>();
    Engine::ComponentTypes::Register<UIScreenActivityTracker>();
    // The animated counters register through a function of their own, so a new kind of counter is
    // added there and not in this list.
    Ui::Elements::RegisterAnimatedCounterComponentTypes();
    Engine::ComponentTypes::Register<Sunmeadow::UI::RichText::UIIntTextValue>();
    Engine::ComponentTypes::Register<Sunmeadow::UI::RichText::ResourceCounter>();
    Engine::ComponentTypes::Register<Sunmeadow::UI::RichText::LimitedResourceCounter>();
    Engine::ComponentTypes::Register<Sunmeadow::UI::RichText::LimitedCounterView>();
    // The price button's types likewise come as a group from their own function.
    Sunmeadow::UI::RegisterResourceSetPriceComponentTypes();
    Engine::ComponentTypes::Register<StoreButton>();
    Engine::ComponentTypes::Register<FreePaidOfferButton>();
    Engine::ComponentTypes::Register<UIInventoryButton>();
    Engine::ComponentTypes::Register<InventoryUpgradeIndicator>();
    Engine::ComponentTypes::Register<UIAlertButton>();
    Engine::ComponentTypes::Register<UIAlertIcon>();
    Engine::ComponentTypes::Register<WorkersCounter>();
    Engine::ComponentTypes::Register<LevelCountersScrollAdapter>();
    Engine::ComponentTypes::Register<LocationDependentUI>();
    Engine::ComponentTypes::Register<Marker>();
    Engine::ComponentTypes::Register<MarkersScreen>();
    Engine::ComponentTypes::Register<MiniMap>();
    Engine::ComponentTypes::Register<AbilityAttackButton>();
    // The charge bar shares the button's header but is a component in its own right and sits on
    // another object, so the button's line does not cover it.
    Engine::ComponentTypes::Register<AbilityAttackChargeBar>();
}

}  // namespace Game
