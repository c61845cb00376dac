/*
 * Checks that a liquid maps to a storage of its own and another resource to the shared one, and
 * that composing an id does not by itself make it a player storage.
 */
#include "save/player_storage.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(PlayerStorageTest, LiquidsHaveStoragesOfTheirOwn) {
    EXPECT_EQ(PlayerStorage::GetStorageByResourceType(ResourceType::Lava),
              "PlayerLavaLiquidCollectorStorage");
    EXPECT_EQ(PlayerStorage::GetStorageByResourceType(ResourceType::Stone), "PlayerStorage");
    // Every type gets a composed key; only a liquid's is a player storage.
    EXPECT_EQ(PlayerStorage::GetLiquidStoreKey(ResourceType::Lava),
              "PlayerLavaLiquidCollectorStorage");
    EXPECT_EQ(PlayerStorage::GetLiquidStoreKey(ResourceType::Stone),
              "PlayerStoneLiquidCollectorStorage");
    EXPECT_EQ(PlayerStorage::GetLiquidStoreKey(ResourceType::Stone, true),
              "PlayerStoneLiquidCollectorStorage");
    // Stone's composed id is well formed, yet it is rejected because the lookup compares with the
    // liquids' ids and does not parse the text.
    EXPECT_TRUE(PlayerStorage::IsPlayerStorage("PlayerLavaLiquidCollectorStorage"));
    EXPECT_FALSE(PlayerStorage::IsPlayerStorage("PlayerStoneLiquidCollectorStorage"));
    EXPECT_FALSE(PlayerStorage::IsPlayerStorage("Worker_0"));
}

}  // namespace
}  // namespace Game
