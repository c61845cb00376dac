#pragma once

// What the reward preview shows of one screen of a themed-store purchase, by the kind of its
// first reward: equipment and backpacks on the hero, outfits on the princess, a pet, a building
// skin or a blueprint staged; resources, and a chest without a staged look, as tiles only. Tiles
// follow unless every reward is a building skin.

#include "offers/themed_store_screens/store_preview_screen.h"

namespace Game {

struct FacadeStorePreview;

[[nodiscard]] StorePreviewScreenParameters
GetProductPreviewScreenParameters(const FacadeStorePreview& preview);

}  // namespace Game
