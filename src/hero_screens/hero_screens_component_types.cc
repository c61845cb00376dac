#include "hero_screens/hero_screens_component_types.h"

namespace Game {

void RegisterHeroScreensComponentTypes() {
    RegisterChangeCountersComponentTypes();
    RegisterChangePreviewElementComponentTypes();
    RegisterExchangeScreensComponentTypes();
    RegisterChestOfferScreenComponentTypes();
    RegisterOfferScreenComponentTypes();
    RegisterGlyphSlotsComponentTypes();
    RegisterEquipmentItemCardsComponentTypes();
    RegisterConfirmExchangeScreenComponentTypes();
    RegisterItemInfoScreenComponentTypes();
    RegisterHeroScreenComponentTypes();
    RegisterLevelUpScreenComponentTypes();
    RegisterItemsUpgradeScreenComponentTypes();
}

}  // namespace Game
