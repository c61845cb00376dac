/*
 * Registers the component types of the raid hub's screens with the engine in one call, along with
 * two shared widget types that they use. The headers above supply the types that the Register
 * template is instantiated with, so a new entry needs its include as well as its line. Nothing is
 * returned or kept here; the effect is wholly in the engine's registry.
 */
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"

#include "hero_screens/raid_hub/confirm_battle_special_zone_screen.h"
#include "hero_screens/raid_hub/fail_screen.h"
#include "hero_screens/raid_hub/glyph_info_screens.h"
#include "hero_screens/raid_hub/glyph_selection_screen.h"
#include "hero_screens/raid_hub/hero_raid_screens.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "hero_screens/raid_hub/hub_store_item.h"
#include "hero_screens/raid_hub/items_ascension_screen.h"
#include "hero_screens/raid_hub/items_descension_screen.h"
#include "hero_screens/raid_hub/raid_exit_warning_screen.h"
#include "hero_screens/raid_hub/raid_shop_screens.h"
#include "hero_screens/raid_hub/revive_player_screen.h"
#include "hero_screens/raid_hub/runes_circle_controller.h"
#include "hero_screens/raid_hub/special_boss_zone_dialog_controller.h"
#include "hero_screens/raid_hub/sphere_reborn_result_screen.h"
#include "hero_screens/raid_hub/sphere_reborn_screen.h"
#include "hero_screens/raid_hub/spheres_merge_screen.h"
#include "hero_screens/raid_hub/spheres_store_screen.h"
#include "platform/engine/component_types.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

// Call it before the first of these screens is shown, as both screen tests do in their fixture
// constructors, ahead of adding their scenes. It does not cover everything such a scene may hold:
// basic engine UI types and the HUD widgets have registration calls of their own.
void RegisterRaidHubScreensComponentTypes() {
    Engine::ComponentTypes::Register<ResourceHintControl>();
    Engine::ComponentTypes::Register<BattlePassHintControl>();
    // The season banner's name in the shards and glyphs popups.
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedRichTextUIModule>();
    Engine::ComponentTypes::Register<IAPStoreHintControl>();
    Engine::ComponentTypes::Register<HubResourceHintScreen>();
    Engine::ComponentTypes::Register<HintWithBattlePassScreen>();
    Engine::ComponentTypes::Register<HeroRaidStartScreen>();
    Engine::ComponentTypes::Register<HeroRaidInfoScreen>();
    // This screen's image, canvas group and plain button are engine types; its test registers
    // those separately through Engine::UI::RegisterComponentTypes.
    Engine::ComponentTypes::Register<RaidExitWarningScreen>();
    Engine::ComponentTypes::Register<FailScreen>();
    Engine::ComponentTypes::Register<RevivePlayerScreen>();
    Engine::ComponentTypes::Register<AscensionSpheresMergeScreen>();
    Engine::ComponentTypes::Register<AscensionOrbOddsScreen>();
    Engine::ComponentTypes::Register<ItemsAscensionScreen>();
    // Registering the screen does not bring in its two poof effects or the particle system: the
    // descension test adds UIPoofFx, UIResourcePoofFx and Engine::ParticleSystem itself.
    Engine::ComponentTypes::Register<ItemsDescensionScreen>();
    Engine::ComponentTypes::Register<RaidHealShopScreen>();
    Engine::ComponentTypes::Register<RaidOrbsShardsShopScreen>();
    Engine::ComponentTypes::Register<ConfirmBattleSpecialZoneScreen>();
    Engine::ComponentTypes::Register<SpecialBossZoneDialogController>();
    Engine::ComponentTypes::Register<HubStoreItem>();
    Engine::ComponentTypes::Register<RunesCircleController>();
    Engine::ComponentTypes::Register<GlyphInfoControl>();
    Engine::ComponentTypes::Register<GlyphScreen>();
    Engine::ComponentTypes::Register<GlyphsHintScreen>();
    Engine::ComponentTypes::Register<GlyphSelectionScreen>();
    // The trader's cards count their sale period down.
    Engine::ComponentTypes::Register<Loomwork::Timer::TextTimerView>();
    // From here to the end come the sphere types, where lists, buttons, cells and a factory are
    // entered one by one beside the screens.
    Engine::ComponentTypes::Register<SphereStoreItemsList>();
    Engine::ComponentTypes::Register<SpheresStoreScreen>();
    Engine::ComponentTypes::Register<SphereRebornButton>();
    Engine::ComponentTypes::Register<SphereRebornScreen>();
    Engine::ComponentTypes::Register<SphereRebornGreedCell>();
    Engine::ComponentTypes::Register<SphereRebornGreedCellFactory>();
    Engine::ComponentTypes::Register<SphereRebornResultScreen>();
}

}  // namespace Game
