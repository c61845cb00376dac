#include "buildings/buildings_component_types.h"

#include "buildings/exchange_elements.h"
#include "buildings/gems_mine_upgrade_screen.h"
#include "buildings/healing_fountain.h"
#include "buildings/locked_item_trigger.h"
#include "buildings/monument_trigger.h"
#include "buildings/offer_buttons.h"
#include "buildings/offer_controls.h"
#include "buildings/orders_shop.h"
#include "buildings/raid_hub_triggers.h"
#include "buildings/resource_emitter_time_skip_handler.h"
#include "buildings/resource_exchanger_trigger.h"
#include "buildings/resource_offer_traders.h"
#include "buildings/resource_seller.h"
#include "buildings/screen_opening_triggers.h"
#include "buildings/settlement_control_button.h"
#include "buildings/shop_element.h"
#include "buildings/shop_screen.h"
#include "buildings/skip_button.h"
#include "buildings/skip_time_widgets.h"
#include "buildings/small_world_helpers.h"
#include "buildings/special_offer_trader.h"
#include "buildings/track_player_enter_event_trigger.h"
#include "buildings/trade_port_info_screen.h"
#include "buildings/trade_port_views.h"
#include "buildings/trader_looks.h"
#include "buildings/unlimited_receiver_animator.h"
#include "buildings/unlimited_stage_rewards.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "buildings/unlockable_by_resource.h"
#include "buildings/upgrade_arrow_animation.h"
#include "buildings/upgrade_button.h"
#include "buildings/upgrade_control_button.h"
#include "buildings/upgrade_control_handler.h"
#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_element.h"
#include "buildings/upgrade_list_screen.h"
#include "buildings/upgrade_popup_tabs.h"
#include "buildings/upgrade_popup_worker_name.h"
#include "buildings/upgrade_quarry_screen_trigger.h"
#include "buildings/upgrade_requirement_info.h"
#include "buildings/upgrade_screen.h"
#include "buildings/upgrade_screen_trigger.h"
#include "buildings/upgrade_time_progress_bar.h"
#include "buildings/view_triggers.h"
#include "hud/ui_baid.h"
#include "platform/engine/component_types.h"
// The receivers' fields name the emitter group, which their header only declares.
#include "production/dismantlable_resource_emitter_group.h"

namespace Game {

void RegisterBuildingsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UIBaid>();
    ComponentTypes::Register<SkipTimeScreenResourceSelector>();
    ComponentTypes::Register<SkipTimeScreenResourceSelectorFactory>();
    ComponentTypes::Register<SkipTimeScreenResourceIndicator>();
    ComponentTypes::Register<SkipTimeScreenResourceIndicatorFactory>();
    ComponentTypes::Register<SkipButton>();
    ComponentTypes::Register<SkipButtonFactory>();
    ComponentTypes::Register<SkipButtonHandler>();
    ComponentTypes::Register<HealingFountain>();
    ComponentTypes::Register<HealingFountainButton>();
    ComponentTypes::Register<HealingFountainButtonFactory>();
    ComponentTypes::Register<TicketRewardedVideoButtonModule>();
    ComponentTypes::Register<ResourceEmitterTimeSkipHandler>();
    ComponentTypes::Register<UpgradeController>();
    ComponentTypes::Register<ResourceUpgradeRequirementElement>();
    ComponentTypes::Register<LevelUpgradeRequirementElement>();
    ComponentTypes::Register<UpgradeRequirementInfo>();
    ComponentTypes::Register<UpgradeButton>();
    ComponentTypes::Register<UpgradeTimeProgressBar>();
    ComponentTypes::Register<UpgradeElement>();
    ComponentTypes::Register<UpgradePopupTabButton>();
    ComponentTypes::Register<UpgradePopupTabController>();
    ComponentTypes::Register<UpgradePopupWorkerName>();
    ComponentTypes::Register<UpgradeScreenHeader>();
    ComponentTypes::Register<UpgradeArrowAnimation>();
    ComponentTypes::Register<UpgradeControlButton>();
    ComponentTypes::Register<UpgradeControlButtonFactory>();
    ComponentTypes::Register<BuildingUpgradeView>();
    ComponentTypes::Register<BuildingUpgradeViewFactory>();
    ComponentTypes::Register<UpgradeControlHandler>();
    ComponentTypes::Register<UpgradeScreenTrigger>();
    ComponentTypes::Register<UpgradeQuarryScreenTrigger>();
    ComponentTypes::Register<UpgradePopupSimpleName>();
    ComponentTypes::Register<ShopElement>();
    ComponentTypes::Register<GameResourceSellerTrigger>();
    ComponentTypes::Register<ExchangeElement>();
    ComponentTypes::Register<ExchangeShellElement>();
    ComponentTypes::Register<CurrencyButtonView>();
    ComponentTypes::Register<ResourceSellerButton>();
    ComponentTypes::Register<ResourceSellerButtonFactory>();
    ComponentTypes::Register<ResourceSellerButtonHandler>();
    ComponentTypes::Register<ShopElementFactory>();
    ComponentTypes::Register<CanvasViewTrigger>();
    ComponentTypes::Register<ObjectViewTrigger>();
    ComponentTypes::Register<ViewTriggerResizer>();
    ComponentTypes::Register<SearchButtonsTrigger>();
    ComponentTypes::Register<UnlimitedReceiverAnimator>();
    ComponentTypes::Register<UnlimitedStagesResourceReceiver>();
    ComponentTypes::Register<UnlimitedStageUnlockableByResource>();
    ComponentTypes::Register<UnlimitedNoOrdersEventAction>();
    ComponentTypes::Register<UnlimitedStageUnlockableEventIntervalOrdersStateChecker>();
    ComponentTypes::Register<UnlimitedStageUnlockableReward>();
    ComponentTypes::Register<UnlimiteReceiverAnimationAction>();
    ComponentTypes::Register<UnlimitedReceiverUnlocker>();
    ComponentTypes::Register<UnlimitedReceiverShopClient>();
    ComponentTypes::Register<UnlimitedReceiverShopMutatedAgent>();
    ComponentTypes::Register<UnlimitedReceiverOrdersShopController>();
    ComponentTypes::Register<GemsMineUpgradeView>();
    ComponentTypes::Register<GemsMineUpgradeTab>();
    ComponentTypes::Register<TradePortInfoScreen>();
    ComponentTypes::Register<ShopScreen>();
    ComponentTypes::Register<TradePortUpgradeView>();
    ComponentTypes::Register<TradePortShipView>();
    ComponentTypes::Register<SettlementControlButton>();
    ComponentTypes::Register<SettlementControlButtonFactory>();
    ComponentTypes::Register<FlagNameScreenButton>();
    ComponentTypes::Register<FlagNameScreenButtonFactory>();
    ComponentTypes::Register<BlackMarketScreenTrigger>();
    ComponentTypes::Register<ShopScreenTrigger>();
    ComponentTypes::Register<ChangeScreenTrigger>();
    ComponentTypes::Register<ExchangeScreenTrigger>();
    ComponentTypes::Register<MonumentBlueprintScreenTrigger>();
    ComponentTypes::Register<TradePortUpgradeScreenTrigger>();
    ComponentTypes::Register<UpgradeEquipmentScreenTrigger>();
    ComponentTypes::Register<UpgradeHomeScteenTrigger>();
    ComponentTypes::Register<HavenloftScreenTrigger>();
    ComponentTypes::Register<SettlementLibraryTrigger>();
    ComponentTypes::Register<ClanSettlementBuildingTrigger>();
    ComponentTypes::Register<SettlementMuseumTrigger>();
    ComponentTypes::Register<ResearchLabBlueprint>();
    ComponentTypes::Register<SettlementResearchLabTrigger>();
    ComponentTypes::Register<GlyphSelectionScreenTrigger>();
    ComponentTypes::Register<HeroRaidPortalEnteringScreenTrigger>();
    ComponentTypes::Register<HeroRaidInfoScreenTrigger>();
    ComponentTypes::Register<ItemAscensionScreenTrigger>();
    ComponentTypes::Register<ItemDescensionScreenTrigger>();
    ComponentTypes::Register<SphereRebornScreenTrigger>();
    ComponentTypes::Register<SpheresMergeScreenTrigger>();
    ComponentTypes::Register<SpheresStoreScreenTrigger>();
    ComponentTypes::Register<RaidHealShopScreenTrigger>();
    ComponentTypes::Register<RaidOrbsShardsShopScreenTrigger>();
    ComponentTypes::Register<LockedItemPopup>();
    ComponentTypes::Register<LockedItemPopupFactory>();
    ComponentTypes::Register<LockedItemTrigger>();
    ComponentTypes::Register<MonumentTrigger>();
    ComponentTypes::Register<TrackPlayerEnterEventTrigger>();
    ComponentTypes::Register<ResourceExchangerButton>();
    ComponentTypes::Register<ResourceExchangerButtonFactory>();
    ComponentTypes::Register<AfkRaidButton>();
    ComponentTypes::Register<AfkRaidButtonFactory>();
    ComponentTypes::Register<CameraTarget>();
    ComponentTypes::Register<ResourceExchangerTrigger>();
    ComponentTypes::Register<AfkRaiderTrigger>();
    ComponentTypes::Register<MultiStringRandomMessageHandler>();
    ComponentTypes::Register<VipDedicatedFactoriesHandler>();
    ComponentTypes::Register<UnlockableByResource>();
    ComponentTypes::Register<UnlockByResourceActionExecuter>();
    ComponentTypes::Register<VipOfferButtonSwitch>();
    ComponentTypes::Register<TraderVisualConfigurator>();
    ComponentTypes::Register<SpecialOfferButton>();
    ComponentTypes::Register<SpecialOfferButtonFactory>();
    ComponentTypes::Register<SpecialOfferTraderTrigger>();
    ComponentTypes::Register<ShopOfferButton>();
    ComponentTypes::Register<ShopOfferButtonFactory>();
    ComponentTypes::Register<ResourceSpecialOfferButton>();
    ComponentTypes::Register<ResourceSpecialOfferButtonFactory>();
    ComponentTypes::Register<ResourceOfferTraderTrigger>();
    ComponentTypes::Register<VipOfferTraderTrigger>();
    ComponentTypes::Register<MinerVipOfferTraderTrigger>();
    ComponentTypes::Register<FreePaidCharacterButton>();
    ComponentTypes::Register<FreePaidCharacterButtonFactory>();
    ComponentTypes::Register<FreePaidCharacterButtonHandler>();
    ComponentTypes::Register<LockedIcon>();
    ComponentTypes::Register<LockedIconFactory>();
    ComponentTypes::Register<LockedIconHandler>();
    ComponentTypes::Register<MineUpgradeControlHandler>();
    ComponentTypes::Register<MineMiniGameButton>();
    ComponentTypes::Register<MineMiniGameButtonFactory>();
    ComponentTypes::Register<PetStallButton>();
    ComponentTypes::Register<PetStallButtonFactory>();
}

}  // namespace Game
