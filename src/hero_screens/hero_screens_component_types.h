#pragma once

namespace Game {

// Registers the component types of the hero's screens and their widgets, so that scene files can
// name them.
void RegisterHeroScreensComponentTypes();

// The registrations of each file's components, which RegisterHeroScreensComponentTypes() calls
// in turn; each compiles in the file that defines its components.
void RegisterChangeCountersComponentTypes();
void RegisterChangePreviewElementComponentTypes();
void RegisterExchangeScreensComponentTypes();
void RegisterChestOfferScreenComponentTypes();
void RegisterOfferScreenComponentTypes();
void RegisterAnimalFormOfferScreenComponentTypes();
void RegisterGlyphSlotsComponentTypes();
void RegisterEquipmentItemCardsComponentTypes();
void RegisterConfirmExchangeScreenComponentTypes();
void RegisterItemInfoScreenComponentTypes();
void RegisterHeroScreenComponentTypes();
void RegisterBuyOutfitModuleComponentTypes();
void RegisterLevelUpScreenComponentTypes();
void RegisterItemsUpgradeScreenComponentTypes();
void RegisterInventoryMaterialCardComponentTypes();
void RegisterMaterialListsComponentTypes();
void RegisterBackPackResorceFinderComponentTypes();
void RegisterInventoryResourceFinderElementComponentTypes();
void RegisterInventoryPagesComponentTypes();
void RegisterInventorySortingComponentTypes();
void RegisterInventoryEquipmentTabComponentTypes();
void RegisterCraftResourceCounterComponentTypes();
void RegisterBuildingSkinCardComponentTypes();
void RegisterScreenLootChestComponentTypes();
void RegisterContainerScreenComponentTypes();
void RegisterInventorySelectorComponentTypes();
void RegisterBackpackCardComponentTypes();
void RegisterInventoryBackpackCardComponentTypes();
void RegisterBackpackCollectionNotificationComponentTypes();
void RegisterInventoryBackpacksTabComponentTypes();
void RegisterInventoryComponentTypes();
void RegisterWardrobeItemCardComponentTypes();

}  // namespace Game
