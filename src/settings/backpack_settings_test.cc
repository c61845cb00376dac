/*
 * Checks the backpacks section against a small catalogue read from JSON: its order, capacity
 * steps, offer rotation, icons, purchase rules and name keys. The fixture registers its own
 * settings object as the loaded one, because the descriptors' rules go through the global settings
 * and not through the section under test. The last test builds its own settings with no ads order,
 * so that a price can be judged alone.
 */
#include "settings/backpack_settings.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"
#include "settings/sprite_reference.h"

namespace Game {
namespace {

// The reset guard is a base class, so it is constructed before the constructor registers anything
// and destroyed after the fixture's members.
class BackpackSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    BackpackSettingsTest() {
        // The callback holds its own copy of the shared pointer, so the registration hands out
        // this same object and keeps it alive.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [settings = settings] { return settings; });
        // Each entry isolates one rule: Bag_Red has no product, price or video flag and depends on
        // the ads order, bag_blue has a zero price, bag_green is locked and has the video flag,
        // and bag_gold has a real price and is known from the start.
        Runtime::PopulateFromJsonText(R"({"_backpackSettings": {
            "_backpacks": [{"_id": "Bag_Red"}, {"_id": "bag_blue", "_price": {"Type": "Money", "Value": 0}},
                           {"_id": "bag_green", "_missionLock": "m1", "_availableForVideo": true},
                           {"_id": "bag_gold", "_price": {"Type": "Diamond", "Value": 5}, "_knownFromStart": true}],
            "_collectionOrder": ["bag_gold", "bag_green"],
            "_extendedCapacityLevels": [{"_level": 0, "_capacity": 10}, {"_level": 3, "_capacity": 30},
                                        {"_level": 5, "_capacity": 50}],
            "_adsOrder": ["bag_blue", "Bag_Red"]}})",
                                      settings->AsRecord());
    }

    // Must stay declared before the reference below, which is initialized from it.
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    // Bound before the constructor body reads the JSON; the data is filled in place, so the tests
    // see it through this reference.
    const GameSettings::BackpackSettings& backpacks = settings->Backpacks();
};

TEST_F(BackpackSettingsTest, CollectionOrderPutsUnlistedLastInAuthoredOrder) {
    std::vector<std::string> ids;
    for (const auto& backpack : backpacks.Descriptors()) {
        ids.push_back(backpack.Id());
    }
    // The two listed ids come first; Bag_Red and bag_blue tie and keep their authored order.
    EXPECT_EQ(ids, (std::vector<std::string>{"bag_gold", "bag_green", "Bag_Red", "bag_blue"}));
    EXPECT_EQ(backpacks.GetBackpackOrder("bag_blue"), 2147483647);
    // The levels lie below the first entry, exactly on one, between two and beyond the last.
    for (const auto& [level, capacity] : {std::pair{-1, 0}, {0, 10}, {4, 30}, {9, 50}}) {
        EXPECT_EQ(backpacks.GetExtendedCapacityStep(level), capacity) << level;
    }
    EXPECT_EQ(*backpacks.GetNextOfferAfter("bag_blue"), "Bag_Red");
    EXPECT_EQ(*backpacks.GetNextOfferAfter("Bag_Red"), "bag_blue");
    EXPECT_EQ(*backpacks.GetNextOfferAfter("unknown"), "bag_blue");
    EXPECT_FALSE(backpacks.GetIcon("bag_blue").has_value());  // no atlas
}

TEST_F(BackpackSettingsTest, AnIconIsTheAtlasPictureNamedAfterTheBackpack) {
    const Engine::Ref<Engine::Sprite> blue = Engine::Sprite::Create("bag_blue", {0, 0, 64, 64});
    // The key is the atlas path, a slash and the id, exactly as GetIcon builds it.
    Engine::Resources::Register("Icons/Bags/bag_blue", [blue] { return blue.Shared(); });
    Runtime::PopulateFromJsonText(R"({"_backpackSettings": {"_iconsAtlas": "Icons/Bags"}})",
                                  settings->AsRecord());
    const std::optional<SpriteReference> icon = backpacks.GetIcon("bag_blue");
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->Name(), "Icons/Bags/bag_blue");
    EXPECT_EQ(icon->Asset(), blue.Shared());
    // A backpack without a picture in the atlas shows none.
    EXPECT_EQ(backpacks.GetIcon("bag_green")->Asset(), nullptr);
}

TEST_F(BackpackSettingsTest, PurchaseRulesAndNameKeys) {
    // No mission is completed at first, so "m1" keeps bag_green locked until it is inserted below.
    Testing::FakeMissionProgress missions;
    const auto& red = *backpacks.GetDescriptor("Bag_Red");
    const auto& blue = *backpacks.GetDescriptor("bag_blue");
    const auto& green = *backpacks.GetDescriptor("bag_green");
    const auto& gold = *backpacks.GetDescriptor("bag_gold");
    EXPECT_TRUE(red.FromADsRotation());
    EXPECT_TRUE(red.IsAvailableForPurchase());  // through the ads rotation
    EXPECT_TRUE(green.IsAvailableForPurchase());
    // The video flag makes it available, but it lacks _knownFromStart, and both are needed.
    EXPECT_FALSE(green.PurchasableFromStart());
    EXPECT_TRUE(gold.PurchasableFromStart());
    EXPECT_TRUE(blue.FromADsRotation());
    EXPECT_TRUE(green.IsMissionLocked());
    missions.completed.insert("m1");
    EXPECT_FALSE(green.IsMissionLocked());
    EXPECT_FALSE(gold.IsMissionLocked());
    // The capital B does not match the exact prefix, so "bag_" is added once more.
    EXPECT_EQ(red.NameKey(), "bag_bag_red_name_key");
    EXPECT_EQ(blue.NameKey(), "bag_blue_name_key");
}

TEST(BackpackDescriptorTest, AZeroPriceAloneIsNotForSale) {
    auto settings = std::make_shared<GameSettings>();
    // Declared after the settings pointer and therefore destroyed before it, while the object is
    // still held here.
    Runtime::ScopedProcessReset reset;
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                [settings] { return settings; });
    Runtime::PopulateFromJsonText(R"({"_backpackSettings": {"_backpacks": [
        {"_id": "a", "_price": {"Type": "Money", "Value": 0}}, {"_id": "b", "_availableForVideo": true}]}})",
                                  settings->AsRecord());
    // With no ads order in this data, only the zero price can speak for "a" and only the video
    // flag for "b".
    EXPECT_FALSE(settings->Backpacks().GetDescriptor("a")->IsAvailableForPurchase());
    EXPECT_TRUE(settings->Backpacks().GetDescriptor("b")->IsAvailableForPurchase());
}

}  // namespace
}  // namespace Game
