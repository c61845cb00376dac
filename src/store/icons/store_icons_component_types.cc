/*
 * Gathers the registrations of the offer icon components behind a single call.
 */
#include "store/icons/store_icons_component_types.h"

namespace Game {

void RegisterStoreIconsComponentTypes() {
    RegisterResourceSpecialOfferIconComponentTypes();
    RegisterOfferIconSelectorsComponentTypes();
    RegisterOfferIconPreviewsComponentTypes();
}

}  // namespace Game
