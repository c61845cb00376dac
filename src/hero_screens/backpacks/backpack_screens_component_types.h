#pragma once

namespace Game {

// Registers the component types of the backpack screens and their widgets, so that scene files
// can name them.
void RegisterBackpackScreensComponentTypes();

// The registrations of each file's components, which RegisterBackpackScreensComponentTypes()
// calls in turn; each compiles in the file that defines its components.
void RegisterBackpackScreenComponentTypes();
void RegisterBackpacksManagerComponentTypes();
void RegisterBuyBackpackModuleComponentTypes();
void RegisterBuyBackpackScreenComponentTypes();
void RegisterBackpackResourcesScreenComponentTypes();
void RegisterCollectionBackpackCardComponentTypes();
void RegisterBackpackInfoScreenComponentTypes();
void RegisterBackpacksCollectionScreenComponentTypes();
void RegisterBackpackResourceComponentTypes();

}  // namespace Game
