/*
 * Fans one call out to the registration function of each island screen or widget, in the order the
 * header declares them. The calls take no arguments and hand nothing to one another. A new
 * component file needs its declaration in the header and a call here; with the declaration alone
 * it still builds, but its types stay unregistered after this call.
 */
#include "island_screens/island_screens_component_types.h"

namespace Game {

void RegisterIslandScreensComponentTypes() {
    RegisterResourcesHintScreenComponentTypes();
    RegisterHarbourResourceInfoScreenComponentTypes();
    RegisterResourceReceiverStateScreenComponentTypes();
    RegisterSearchButtonComponentTypes();
    RegisterResourceExchangerScreenComponentTypes();
    RegisterResourceExchangeInfoPopupComponentTypes();
    RegisterTabPanelComponentTypes();
    RegisterTradePortUpgradeScreenComponentTypes();
    RegisterShipScreensComponentTypes();
    RegisterAnimalPurchaseComponentTypes();
    RegisterResourceConvertingFactoryScreenComponentTypes();
    RegisterMonumentScreensComponentTypes();
    RegisterResearchLabBlueprintItemsComponentTypes();
    RegisterResearchLabScreenComponentTypes();
    RegisterFirstFindBubblesComponentTypes();
    RegisterMapScreenComponentTypes();
    RegisterMysteryMapInfoScreenComponentTypes();
    RegisterLibraryScreenComponentTypes();
    RegisterFossilDecompositionSectionComponentTypes();
    RegisterResourceTipBubblesComponentTypes();
    RegisterBlueprintTipBubblesComponentTypes();
    RegisterBaseNotEnoughResourcesScreenComponentTypes();
    RegisterPurchaseUpgradeSlotScreenComponentTypes();
}

}  // namespace Game
