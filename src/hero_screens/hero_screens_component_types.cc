#include "hero_screens/hero_screens_component_types.h"

namespace Game {

void RegisterHeroScreensComponentTypes() {
    RegisterChangePreviewElementComponentTypes();
    RegisterExchangeScreensComponentTypes();
    RegisterConfirmExchangeScreenComponentTypes();
}

}  // namespace Game
