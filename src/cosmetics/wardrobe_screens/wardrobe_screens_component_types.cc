/*
 * Registers the component types of the wardrobe screen, its purchase popup, the tutorial trigger
 * and the wardrobe button with the engine in one call. The test fixture makes that call before it
 * installs the two screens' scenes.
 */
#include "cosmetics/wardrobe_screens/wardrobe_screens_component_types.h"

#include "cosmetics/wardrobe_screens/buy_wardrobe_outfit_screen.h"
#include "cosmetics/wardrobe_screens/wardrobe_button.h"
#include "cosmetics/wardrobe_screens/wardrobe_characters.h"
#include "cosmetics/wardrobe_screens/wardrobe_items.h"
#include "cosmetics/wardrobe_screens/wardrobe_screen.h"
#include "cosmetics/wardrobe_screens/wardrobe_tutorial.h"
#include "platform/engine/component_types.h"

namespace Game {

// Register takes the type as a template argument, so a new component needs both its header
// included above and a line here. Shared widgets such as LoomButton aren't covered; the fixture
// registers that one itself.
void RegisterWardrobeScreensComponentTypes() {
    Engine::ComponentTypes::Register<WardrobeScreen>();
    Engine::ComponentTypes::Register<WardrobeCharacter>();
    Engine::ComponentTypes::Register<WardrobeCharactersController>();
    Engine::ComponentTypes::Register<WardrobeCharactersSwitchButton>();
    Engine::ComponentTypes::Register<WardrobeCharactersRotator>();
    Engine::ComponentTypes::Register<WardrobeItemsCategoryTabState>();
    Engine::ComponentTypes::Register<WardrobeItemsCategoryTab>();
    Engine::ComponentTypes::Register<WardrobeItemsCategoryTabsController>();
    Engine::ComponentTypes::Register<WardrobeItemCell>();
    Engine::ComponentTypes::Register<WardrobeItemsController>();
    Engine::ComponentTypes::Register<BuyWardrobeOutfitScreen>();
    Engine::ComponentTypes::Register<WardrobeButton>();
    Engine::ComponentTypes::Register<WardrobeTutorialTrigger>();
}

}  // namespace Game
