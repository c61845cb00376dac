/*
 * Enters the component types used by buildings into the engine's registry, in one fixed sequence.
 * A few types are registered directly and need their headers here; the others go through functions
 * defined beside their components, which keeps those headers out of this file. The test fixture
 * calls it after registering the engine's own UI types.
 */
#include "buildings/buildings_component_types.h"

#include "buildings/message_info_handler.h"
#include "buildings/unlimited_unlockable_stage_view.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/timer_rewarded_button.h"
#include "hud/ui_baid.h"
#include "platform/engine/component_types.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {

// There is no guard against a repeated call: each one runs the whole list again. A registration
// function that is declared but not called here still compiles, and its types simply stay
// unregistered.
void RegisterBuildingsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UIBaid>();
    ComponentTypes::Register<UnlimitedUnlockableStageView>();
    RegisterSkipTimeWidgetsComponentTypes();
    RegisterSkipButtonComponentTypes();
    RegisterHealingFountainComponentTypes();
    // The ticket-or-ad module with its two buttons.
    ComponentTypes::Register<TicketRewardedVideoButtonModule>();
    // This button and the next module are shared widgets from the UI folder, not buildings' own
    // types.
    ComponentTypes::Register<Loomwork::UI::LoomButton>();
    ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
    // The town hall screen's reward button.
    ComponentTypes::Register<TimerRewardedButton>();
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
    // Kept apart from the shop element's registration above because the sellers and exchange
    // elements come between them; merging the two would change the order. The resource seller and
    // its button are split in the same way.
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
    RegisterUpgradeHomeScreenComponentTypes();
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
    // Not declared with the others in the buildings header; its declaration comes from another
    // include.
    RegisterMessageInfoHandlerComponentTypes();
    RegisterUnlockableByResourceComponentTypes();
    RegisterTraderLooksComponentTypes();
    RegisterOfferButtonsComponentTypes();
    RegisterSpecialOfferTraderComponentTypes();
    RegisterShopOfferButtonsComponentTypes();
    RegisterResourceOfferTradersComponentTypes();
    RegisterOfferControlsComponentTypes();
}

}  // namespace Game
