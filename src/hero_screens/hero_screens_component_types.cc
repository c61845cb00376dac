/*
 * Runs one registration function per component file in a fixed sequence, so that a single call
 * makes the whole group of screen components known. The calls take no arguments, return nothing
 * and are made without conditions, so nothing passes from one to the next here. A new component
 * file joins by declaring its function in the header and calling it here; a declaration alone
 * registers nothing.
 */
#include "hero_screens/hero_screens_component_types.h"

#include "island_screens/item_info_summary.h"

namespace Game {

void RegisterHeroScreensComponentTypes() {
    RegisterChangeCountersComponentTypes();
    RegisterChangePreviewElementComponentTypes();
    RegisterExchangeScreensComponentTypes();
    RegisterChestOfferScreenComponentTypes();
    RegisterOfferScreenComponentTypes();
    RegisterAnimalFormOfferScreenComponentTypes();
    RegisterGlyphSlotsComponentTypes();
    RegisterEquipmentItemCardsComponentTypes();
    RegisterConfirmExchangeScreenComponentTypes();
    RegisterItemInfoScreenComponentTypes();
    // Unlike its neighbours, this one is not declared in this folder's header, hence the include
    // of island_screens/item_info_summary.h above.
    RegisterItemInfoSummaryComponentTypes();
    RegisterHeroScreenComponentTypes();
    RegisterLevelUpScreenComponentTypes();
    RegisterItemsUpgradeScreenComponentTypes();
    RegisterBuyOutfitModuleComponentTypes();
    RegisterInventoryMaterialCardComponentTypes();
    RegisterMaterialListsComponentTypes();
    RegisterBackPackResorceFinderComponentTypes();
    RegisterInventoryResourceFinderElementComponentTypes();
    RegisterInventoryPagesComponentTypes();
    RegisterInventorySortingComponentTypes();
    RegisterInventoryEquipmentTabComponentTypes();
    RegisterCraftResourceCounterComponentTypes();
    RegisterBuildingSkinCardComponentTypes();
    RegisterScreenLootChestComponentTypes();
    RegisterContainerScreenComponentTypes();
    RegisterInventorySelectorComponentTypes();
    RegisterBackpackCardComponentTypes();
    RegisterInventoryBackpackCardComponentTypes();
    RegisterBackpackCollectionNotificationComponentTypes();
    RegisterInventoryBackpacksTabComponentTypes();
    RegisterInventoryComponentTypes();
    RegisterWardrobeItemCardComponentTypes();
}

}  // namespace Game
