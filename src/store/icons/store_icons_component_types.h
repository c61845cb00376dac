#pragma once

namespace Game {

// Registers the component types of the offer icons (the icons, their factory and their
// selectors), so that scene and prefab files can name them and live copies can be made.
void RegisterStoreIconsComponentTypes();

// The registrations of each file's components, which RegisterStoreIconsComponentTypes() calls in
// turn.
void RegisterResourceSpecialOfferIconComponentTypes();
void RegisterOfferIconSelectorsComponentTypes();
void RegisterOfferIconPreviewsComponentTypes();

}  // namespace Game
