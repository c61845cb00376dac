/*
 * Gives the runtime the member names of the bundle kinds, in one source file, as the header's
 * elsewhere declaration expects.
 */
#include "settings/iap_store_bundle_type.h"

namespace Game {

// None (-1) stands for no bundle and Count (30) is one past the last kind, so both are marked
// ignored.
RUNTIME_ENUM_MEMBERS(IAPStoreBundleType, (None, Runtime::kEnumIgnored), StarterPack, FactoryPack,
                     WinterPack, DesertPack, SwampPack, StonePack, SakuraPack, StarterPackNew,
                     MiddleEarthPack, StoneIslandPack, FoodPack, TreesPack, FarmerPack, MinerPack,
                     BreederPack, GemsPack, BreederPackSale, MinerPackSale, GemsPack2, GemsPack3,
                     RaidStarterPack, GlifsPack, DamageCrafterPack, HealthCrafterPack,
                     PinkOutfitPack, PunkOutfitPack, MinigameResourcePack, FastTravelResourcePack,
                     SkipTimeResourcePack, SkipTimeResourceSuperPack,
                     (Count, Runtime::kEnumIgnored))

}  // namespace Game
