#pragma once

namespace Game {

// Registers the component types of buildings and skipping time, so that scene and prefab files
// can name them and the pooled widgets can be copied.
void RegisterBuildingsComponentTypes();

// The registrations of each file's components, which RegisterBuildingsComponentTypes() calls in
// turn: each compiles in the file that defines its components, beside their fields' conversions. A
// file whose components the list registers in two runs has a function for each, so that the order
// of registration stays the list's.
void RegisterSkipTimeWidgetsComponentTypes();
void RegisterSkipButtonComponentTypes();
void RegisterHealingFountainComponentTypes();
void RegisterResourceEmitterTimeSkipHandlerComponentTypes();
void RegisterUpgradeControllerComponentTypes();
void RegisterUpgradeRequirementInfoComponentTypes();
void RegisterUpgradeButtonComponentTypes();
void RegisterUpgradeTimeProgressBarComponentTypes();
void RegisterUpgradeElementComponentTypes();
void RegisterUpgradePopupTabsComponentTypes();
void RegisterUpgradePopupWorkerNameComponentTypes();
void RegisterUpgradeScreenComponentTypes();
void RegisterUpgradeArrowAnimationComponentTypes();
void RegisterUpgradeControlButtonComponentTypes();
void RegisterUpgradeControlHandlerComponentTypes();
void RegisterUpgradeScreenTriggerComponentTypes();
void RegisterUpgradeQuarryScreenTriggerComponentTypes();
void RegisterUpgradeListScreenComponentTypes();
void RegisterShopElementComponentTypes();
void RegisterShopElementFactoryComponentType();
void RegisterResourceSellerComponentTypes();
void RegisterResourceSellerButtonComponentTypes();
void RegisterExchangeElementsComponentTypes();
void RegisterViewTriggersComponentTypes();
void RegisterUnlimitedReceiverAnimatorComponentTypes();
void RegisterUnlimitedStagesResourceReceiverComponentTypes();
void RegisterUnlimitedStageUnlockableByResourceComponentTypes();
void RegisterUnlimitedStageRewardsComponentTypes();
void RegisterOrdersShopComponentTypes();
void RegisterGemsMineUpgradeViewComponentTypes();
void RegisterGemsMineUpgradeScreenComponentTypes();
void RegisterTradePortInfoScreenComponentTypes();
void RegisterUpgradeHomeScreenComponentTypes();
void RegisterShopScreenComponentTypes();
void RegisterTradePortViewsComponentTypes();
void RegisterSettlementControlButtonComponentTypes();
void RegisterResourceExchangerButtonComponentTypes();
void RegisterScreenOpeningTriggersComponentTypes();
void RegisterRaidHubTriggersComponentTypes();
void RegisterLockedItemTriggerComponentTypes();
void RegisterMonumentTriggerComponentTypes();
void RegisterTrackPlayerEnterEventTriggerComponentTypes();
void RegisterResourceExchangerTriggerComponentTypes();
void RegisterSmallWorldHelpersComponentTypes();
void RegisterUnlockableByResourceComponentTypes();
void RegisterTraderLooksComponentTypes();
void RegisterOfferButtonsComponentTypes();
void RegisterShopOfferButtonsComponentTypes();
void RegisterSpecialOfferTraderComponentTypes();
void RegisterResourceOfferTradersComponentTypes();
void RegisterOfferControlsComponentTypes();

}  // namespace Game
