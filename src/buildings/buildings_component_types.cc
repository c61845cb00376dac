#include "buildings/buildings_component_types.h"

#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/ui_baid.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterBuildingsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UIBaid>();
    RegisterSkipTimeWidgetsComponentTypes();
    RegisterSkipButtonComponentTypes();
    RegisterHealingFountainComponentTypes();
    ComponentTypes::Register<TicketRewardedVideoButtonModule>();
    RegisterResourceEmitterTimeSkipHandlerComponentTypes();
    RegisterUpgradeControllerComponentTypes();
    RegisterUpgradeRequirementInfoComponentTypes();
    RegisterUpgradeButtonComponentTypes();
    RegisterUpgradeTimeProgressBarComponentTypes();
    RegisterUpgradeElementComponentTypes();
    RegisterUpgradePopupTabsComponentTypes();
    RegisterUpgradePopupWorkerNameComponentTypes();
    RegisterUpgradeScreenComponentTypes();
    RegisterUpgradeArrowAnimationComponentTypes();
    RegisterUpgradeControlButtonComponentTypes();
    RegisterUpgradeControlHandlerComponentTypes();
    RegisterUpgradeScreenTriggerComponentTypes();
    RegisterUpgradeQuarryScreenTriggerComponentTypes();
    RegisterUpgradeListScreenComponentTypes();
    RegisterShopElementComponentTypes();
    RegisterResourceSellerComponentTypes();
    RegisterExchangeElementsComponentTypes();
    RegisterResourceSellerButtonComponentTypes();
    RegisterShopElementFactoryComponentType();
    RegisterViewTriggersComponentTypes();
    RegisterUnlimitedReceiverAnimatorComponentTypes();
    RegisterUnlimitedStagesResourceReceiverComponentTypes();
    RegisterUnlimitedStageUnlockableByResourceComponentTypes();
    RegisterUnlimitedStageRewardsComponentTypes();
    RegisterOrdersShopComponentTypes();
    RegisterGemsMineUpgradeViewComponentTypes();
    RegisterGemsMineUpgradeScreenComponentTypes();
    RegisterTradePortInfoScreenComponentTypes();
    RegisterShopScreenComponentTypes();
    RegisterTradePortViewsComponentTypes();
    RegisterSettlementControlButtonComponentTypes();
    RegisterScreenOpeningTriggersComponentTypes();
    RegisterRaidHubTriggersComponentTypes();
    RegisterLockedItemTriggerComponentTypes();
    RegisterMonumentTriggerComponentTypes();
    RegisterTrackPlayerEnterEventTriggerComponentTypes();
    RegisterResourceExchangerButtonComponentTypes();
    RegisterResourceExchangerTriggerComponentTypes();
    RegisterSmallWorldHelpersComponentTypes();
    RegisterUnlockableByResourceComponentTypes();
    RegisterTraderLooksComponentTypes();
    RegisterOfferButtonsComponentTypes();
    RegisterSpecialOfferTraderComponentTypes();
    RegisterShopOfferButtonsComponentTypes();
    RegisterResourceOfferTradersComponentTypes();
    RegisterOfferControlsComponentTypes();
}

}  // namespace Game
