/*
 * Enters the themed stores' screens and the parts they are built from in the engine's component
 * types, by one explicit call per type.
 */
#include "offers/themed_store_screens/themed_store_screens_component_types.h"

#include "offers/themed_store_screens/facade_store_exchange_screen.h"
#include "offers/themed_store_screens/store_challenge_chest_info_screen.h"
#include "offers/themed_store_screens/store_chest_info_screen.h"
#include "offers/themed_store_screens/store_preview_screen.h"
#include "offers/themed_store_screens/store_product_info.h"
#include "offers/themed_store_screens/store_product_rewards_info.h"
#include "platform/engine/component_types.h"

namespace Game {

// Nothing is discovered automatically: a new screen or part needs its header included above and
// its own line here.
void RegisterThemedStoreScreensComponentTypes() {
    // The reward tile is a component in its own right, so it has its own entry beside the preview
    // screen.
    Engine::ComponentTypes::Register<StorePreviewRewardTile>();
    Engine::ComponentTypes::Register<StorePreviewScreen>();
    Engine::ComponentTypes::Register<FacadeStoreExchangeScreen>();
    Engine::ComponentTypes::Register<StoreChallengeChestInfoScreen>();
    Engine::ComponentTypes::Register<StoreChestInfoScreen>();
    Engine::ComponentTypes::Register<StoreProductInfo>();
    Engine::ComponentTypes::Register<StoreProductRewardsInfo>();
    // The equipment, backpack and building skin infos are likewise separate types, each with its
    // own entry.
    Engine::ComponentTypes::Register<GameEventStoreProductEquipmentInfo>();
    Engine::ComponentTypes::Register<GameEventStoreProductBackpackInfo>();
    Engine::ComponentTypes::Register<GameEventStoreProductBuildingSkinInfo>();
}

}  // namespace Game
