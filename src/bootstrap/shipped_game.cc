/*
 * Assembles the game from its modules and takes part of that back again. ComposeShippedGame
 * registers the component types, gives the hero button its source of backpacks news, installs the
 * services, and then adds the image shaders, a store look and the main scene. WithdrawShippedGame
 * takes back the services and the hero button's source, in the reverse order of their setup. The
 * functions given to the hero button look the backpacks manager up when they are called, so none
 * has to exist while the game is being composed.
 */
#include "bootstrap/shipped_game.h"

#include <functional>
#include <utility>

#include "ai/enemies/enemy_component_types.h"
#include "bootstrap/bootstrap.h"
#include "bootstrap/debug_ui_progress_controllers.h"
#include "bootstrap/shipped_seams.h"
#include "buildings/buildings_component_types.h"
#include "cheats/cheats_component_types.h"
#include "clans/clans_component_types.h"
#include "clans/screens/clans_screens_component_types.h"
#include "content/game/downloading_screen.h"
#include "cosmetics/building_skins/buildings_view_content.h"
#include "cosmetics/home/home_component_types.h"
#include "cosmetics/wardrobe/wardrobe_view_content.h"
#include "cosmetics/wardrobe_screens/wardrobe_screens_component_types.h"
#include "devconsole/debug/devconsole_debug_component_types.h"
#include "events/game_events_view_library.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/liveops/game_liveops_component_types.h"
#include "game/play/game_play_component_types.h"
#include "hero_screens/afk_raid/afk_raid_screen.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/backpacks/backpacks_manager.h"
#include "hero_screens/chest_loot/chest_loot_screen.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/loot/loot_screen.h"
#include "hero_screens/pets/pet_screens_component_types.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hud/effects/hud_effects_component_types.h"
#include "hud/game/hud_game_component_types.h"
#include "hud/header/hud_header_component_types.h"
#include "hud/hero_button.h"
#include "hud/hud_widget_component_types.h"
#include "hud/island/hud_island_component_types.h"
#include "island_screens/island_screens_component_types.h"
#include "level/construction/construction_install_component_types.h"
#include "level/diving/diving_component_types.h"
#include "level/objects/world_object_component_types.h"
#include "level/offers/world_offers_component_types.h"
#include "level/pets/pets_component_types.h"
#include "level/travel/travel_component_types.h"
#include "level/workers/workers_component_types.h"
#include "mechanics/construction/construction_component_types.h"
#include "mechanics/liquids/liquids_component_types.h"
#include "meta_screens/dungeons/dungeons_component_types.h"
#include "meta_screens/fast_travel/fast_travel_component_types.h"
#include "meta_screens/flags/flags_component_types.h"
#include "meta_screens/islands_map/islands_map_component_types.h"
#include "meta_screens/leaderboard/leaderboard_screen.h"
#include "meta_screens/mail/unread_mail_notificator.h"
#include "meta_screens/mail_gift_item.h"
#include "meta_screens/result/result_screen.h"
#include "meta_screens/settings/settings_screen.h"
#include "meta_screens/story/start_reverie_screen.h"
#include "meta_screens/task_cards/task_cards_component_types.h"
#include "minigames/mine/mine_mini_game_component_types.h"
#include "minigames/mine_editor/mine_editor_component_types.h"
#include "missions/passes/farm_pass_icon_handler.h"
#include "missions/story/mission_component_types.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "offers/themed_store_screens/facade_store_screen.h"
#include "offers/themed_store_screens/themed_store_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/ui/ui_component_types.h"
#include "player/equipment/equipment_component_types.h"
#include "player/player_component_types.h"
#include "production/animals/animals_component_types.h"
#include "production/production_component_types.h"
#include "publisher/offerwall/offerwall_dev_window.h"
#include "publisher/quill_kit_component_types.h"
#include "regatta/regatta_component_types.h"
#include "social/achievement_manager.h"
#include "social/medals_component_types.h"
#include "social/medals_manager.h"
#include "store/icons/store_icons_component_types.h"
#include "store/no_ads/no_ads_screen.h"
#include "store/offers/free_paid_offer_screen.h"
#include "store/offers/free_paid_offer_trigger.h"
#include "store/popups/reward_popup_screens.h"
#include "store/remote_offers/remote_offer_screen.h"
#include "store/screen/store_screen.h"
#include "store/vip/vip_chest.h"
#include "ui/screens/alerts_controller.h"
#include "ui/widgets/material_driven_images.h"
#include "world/view/world_view_component_types.h"
#include "world/world_component_types.h"

namespace Game {

// Calls one registration function after another and keeps no state of its own. Including a
// module's header registers nothing here: its types join this set only through a call in the list.
// No exception is caught, so one thrown by a call would skip all the calls after it and leave
// ComposeShippedGame before the services are installed.
void RegisterShippedComponentTypes() {
    // The engine's own physics, navigation and UI types go in ahead of the game's modules.
    Engine::Physics::RegisterComponentTypes();
    Engine::NavMesh::RegisterComponentTypes();
    Engine::UI::RegisterComponentTypes();
    RegisterGamePlayComponentTypes();
    RegisterHudGameComponentTypes();
    RegisterMineMiniGameComponentTypes();
    RegisterMineMiniGameEditorComponentTypes();
    RegisterHudEffectsComponentTypes();
    RegisterHudIslandComponentTypes();
    RegisterHudWidgetComponentTypes();
    RegisterHudHeaderComponentTypes();
    RegisterMissionComponentTypes();
    RegisterWorldComponentTypes();
    // The console, cheat and debug registrations stand under no condition, so whoever calls this
    // function gets them along with the player-facing types.
    RegisterDevConsoleDebugComponentTypes();
    RegisterCheatsComponentTypes();
    RegisterDebugUiProgressControllers();
    RegisterWorldViewComponentTypes();
    RegisterPlayerComponentTypes();
    RegisterEnemyComponentTypes();
    RegisterEquipmentComponentTypes();
    RegisterPetsComponentTypes();
    RegisterWorldOffersComponentTypes();
    RegisterProductionComponentTypes();
    RegisterWorkersComponentTypes();
    RegisterAnimalsComponentTypes();
    RegisterLiquidsComponentTypes();
    RegisterConstructionComponentTypes();
    RegisterConstructionInstallComponentTypes();
    RegisterDivingComponentTypes();
    RegisterBuildingsComponentTypes();
    RegisterHeroScreensComponentTypes();
    RegisterMedalsComponentTypes();
    RegisterBackpackScreensComponentTypes();
    RegisterLootScreensComponentTypes();
    RegisterEventsComponentTypes();
    RegisterBuildingSkinsComponentTypes();
    RegisterWardrobeComponentTypes();
    RegisterWardrobeScreensComponentTypes();
    RegisterHomeComponentTypes();
    RegisterEventsUiComponentTypes();
    // Registered by its class directly, without a module function in between, which is why the
    // header of the class itself is included above.
    Engine::ComponentTypes::Register<FarmPassIconHandler>();
    RegisterChestLootScreenComponentTypes();
    RegisterAfkRaidScreenComponentTypes();
    RegisterMetaScreensComponentTypes();
    RegisterTaskCardsComponentTypes();
    RegisterFastTravelComponentTypes();
    RegisterIslandsMapComponentTypes();
    RegisterFlagsComponentTypes();
    RegisterDungeonsComponentTypes();
    RegisterDownloadingScreenComponentTypes();
    RegisterStoryComponentTypes();
    RegisterMailScreensComponentTypes();
    RegisterLeaderboardScreenComponentTypes();
    RegisterResultScreenComponentTypes();
    RegisterSettingsScreenComponentTypes();
    RegisterPetScreensComponentTypes();
    RegisterRaidHubScreensComponentTypes();
    RegisterTravelComponentTypes();
    RegisterWorldObjectComponentTypes();
    RegisterIslandScreensComponentTypes();
    RegisterGameLiveopsComponentTypes();
    RegisterFreePaidOfferComponentTypes();
    RegisterFreePaidOfferTriggerComponentTypes();
    RegisterStoreIconsComponentTypes();
    RegisterStoreVipComponentTypes();
    RegisterRewardPopupComponentTypes();
    RegisterNoAdsComponentTypes();
    RegisterStoreScreenComponentTypes();
    RegisterRemoteOfferComponentTypes();
    RegisterMedalsManagerComponentTypes();
    RegisterAchievementManagerComponentTypes();
    RegisterFacadeStoreServiceComponentTypes();
    RegisterFacadeStoreScreenComponentTypes();
    RegisterThemedStoreScreensComponentTypes();
    Clans::RegisterClansComponentTypes();
    Clans::RegisterClansScreensComponentTypes();
    Regatta::RegisterRegattaComponentTypes();
    // The built-in alerts controller's template.
    Loomwork::AlertsController::RegisterComponentTypes();
    // The development offer wall's window template.
    Loomwork::Tapjoy::OfferwallDevWindow::RegisterComponentTypes();
    // The publisher SDK's templates.
    QuillKitInternal::RegisterComponentTypes();
}

namespace {

// The hero button's backpacks news comes from the backpacks manager of the first scene, when
// there is one.
void ConnectHeroButtonToBackpacks() {
    // The button receives two functions instead of the manager: the first answers what the state
    // is now, the second subscribes a handler to later changes. Both have to cope with a missing
    // manager, since they can be called at a time when there is none.
    HeroButton::SetBackpacks(
        {[] {
             // Looked up on each call and not captured once, so the answer follows the manager
             // that exists at that moment, and composing the game before any scene is loaded does
             // no harm.
             const Engine::Ref<BackpacksManager> backpacks = BackpacksManager::Instance();
             // Without a manager the left side is false and the manager is not asked, so the
             // button is told there is no news.
             return backpacks && backpacks->HaveBackpacksInterest();
         },
         [](std::function<void(bool)> handler) {
             // The handler is tied to the manager found at this moment. If there is none, the
             // handler is dropped, and a manager that appears later does not call it unless the
             // button subscribes again.
             const Engine::Ref<BackpacksManager> backpacks = BackpacksManager::Instance();
             // Both branches have to give one type, so the missing manager is answered with a
             // default-made subscription that is connected to nothing. The caller can then treat
             // both cases alike.
             return backpacks
                        ? backpacks->BackpacksNotificationStateChanged.Subscribe(std::move(handler))
                        : Runtime::ScopedSubscription();
         }});
}

}  // namespace

// Runs the setup steps in a fixed order, with the main scene at the end. WithdrawShippedGame is
// the counterpart for the services and the hero button.
void ComposeShippedGame() {
    // Comes first, so that the component types are known before the services are installed and the
    // main scene is registered.
    RegisterShippedComponentTypes();
    ConnectHeroButtonToBackpacks();
    // Paired with UninstallShippedServices in WithdrawShippedGame; a change to one side usually
    // needs a look at the other.
    InstallShippedServices();
    Loomwork::UI::RegisterMaterialImageShaders();
    // The themed stores' looks that ship with the game.
    RegisterBuiltInFacadeStoreLook("village_fair_look");
    // Left to the end, when the types, services, shaders and store look that the steps above
    // provide are in place.
    Bootstrap::RegisterMainScene();
}

// Takes back only the services and the hero button's source. Component types, shaders, the store
// look and the main scene are not unregistered here, so code that composes the game again in the
// same process meets them a second time.
void WithdrawShippedGame() {
    // Goes before the hero button is cleared, mirroring ComposeShippedGame, where the services are
    // installed after the button is connected.
    UninstallShippedServices();
    // The empty value replaces both functions set by ConnectHeroButtonToBackpacks, so the button
    // no longer reaches the backpacks manager through them.
    HeroButton::SetBackpacks({});
}

}  // namespace Game
