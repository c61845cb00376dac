/*
 * Loads StoreProduct and StoreDescriptor objects from small JSON texts and checks what their
 * accessors then return. Cases are kept in tables, and SCOPED_TRACE adds the JSON of the running
 * case to a failure message. Chest drops take a scripted random source, so their outcome does not
 * vary between runs.
 */
#include "settings/store_descriptor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"
#include "settings/random_source_test_support.h"

namespace Game {
namespace {

TEST(StoreDescriptorTest, ANewProductIsEnabledBoughtOnceAndNeverDropsAChest) {
    const StoreProduct product;
    EXPECT_TRUE(product.IsEnabled());
    EXPECT_EQ(product.Count(), 1);
    EXPECT_FALSE(product.IsChestBehavior());
    // The script holds no numbers, so the expected answer must not depend on a drawn value.
    Testing::ScriptedRandom random({}, {});
    EXPECT_FALSE(product.IsChestDrop(random));
}

TEST(StoreDescriptorTest, TheProductsCardSizeRoundsHalvesToTheEvenCell) {
    struct Case {
        const char* size;
        std::pair<int, int> cells;
    };

    // 2.5 goes down to 2 and 3.5 up to 4, as both are the even neighbour; -0.5 becomes 0. Values
    // beyond int, such as 1e30, stop at the int limits.
    const std::vector<Case> cases = {
        {R"({"x": 2.5, "y": 3.5})", {2, 4}},
        {R"({"x": 1.4, "y": -0.5})", {1, 0}},
        {R"({"x": 1e30, "y": -1e30})", {2147483647, -2147483648}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.size);
        StoreProduct product;
        Runtime::PopulateFromJsonText(std::string(R"({"_storeItemSize": )") + each.size + "}",
                                      product);
        EXPECT_EQ(product.StoreItemSizeInt(), each.cells);
    }
}

TEST(StoreDescriptorTest, TheDescriptorReadsItsIdFromEitherKeyAndItsNotEnoughBehaviour) {
    struct Case {
        const char* json;
        std::string id;
        bool enoughScreen;
    };

    // Only NotEnoughScreen turns the flag on; other behaviours, and a text without the key, leave
    // it false.
    const std::vector<Case> cases = {
        {R"({"_id": "regatta", "_notEnoughBehaviour": "NotEnoughScreen"})", "regatta", true},
        {R"({"id": "old_store", "_notEnoughBehaviour": "BigOffer"})", "old_store", false},
        {R"({"_id": "missions", "_notEnoughBehaviour": "Missions"})", "missions", false},
        {R"({"_id": "plain"})", "plain", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.json);
        StoreDescriptor descriptor;
        Runtime::PopulateFromJsonText(each.json, descriptor);
        EXPECT_EQ(descriptor.Id(), each.id);
        EXPECT_EQ(descriptor.IsEnoughScreen(), each.enoughScreen);
    }
}

TEST(StoreDescriptorTest, ADropListOfOneTrueEntryAlwaysDrops) {
    StoreProduct product;
    Runtime::PopulateFromJsonText(
        R"({"_chestId": "chest", "_dropChestChance": [{"_weight": 1, "_value": true}]})", product);
    EXPECT_TRUE(product.IsChestBehavior());
    // One script serves all five draws, with fractions up to 0.99, so a high number must not miss
    // the single entry either.
    Testing::ScriptedRandom random({0.0, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5, 0.99, 0.5},
                                   {0, 0, 0, 0, 0});
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_TRUE(product.IsChestDrop(random));
    }
}

}  // namespace
}  // namespace Game
