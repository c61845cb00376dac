/*
 * Declares one function that registers the component types of the island screens, and below it the
 * separate functions that it calls. Code that loads these scenes needs only the first. The
 * separate ones are declared here so that the list can call them without including the screens'
 * own headers.
 */
#pragma once

// The island screens' component types, registered with the engine in one call.

namespace Game {

// HarbourResourceInfoScreenTest calls this before it adds its shipped scene, so the types are
// known when the scene is instantiated.
void RegisterIslandScreensComponentTypes();

// One per file, in the order the list calls them.
void RegisterResourcesHintScreenComponentTypes();
void RegisterHarbourResourceInfoScreenComponentTypes();
void RegisterResourceReceiverStateScreenComponentTypes();
void RegisterSearchButtonComponentTypes();
void RegisterResourceExchangerScreenComponentTypes();
void RegisterResourceExchangeInfoPopupComponentTypes();
void RegisterTabPanelComponentTypes();
void RegisterTradePortUpgradeScreenComponentTypes();
void RegisterShipScreensComponentTypes();
void RegisterAnimalPurchaseComponentTypes();
void RegisterResourceConvertingFactoryScreenComponentTypes();
void RegisterMonumentScreensComponentTypes();
void RegisterResearchLabBlueprintItemsComponentTypes();
void RegisterResearchLabScreenComponentTypes();
void RegisterFirstFindBubblesComponentTypes();
void RegisterMapScreenComponentTypes();
void RegisterMysteryMapInfoScreenComponentTypes();
void RegisterLibraryScreenComponentTypes();
void RegisterFossilDecompositionSectionComponentTypes();
void RegisterResourceTipBubblesComponentTypes();
void RegisterBlueprintTipBubblesComponentTypes();
void RegisterBaseNotEnoughResourcesScreenComponentTypes();
void RegisterPurchaseUpgradeSlotScreenComponentTypes();

}  // namespace Game
