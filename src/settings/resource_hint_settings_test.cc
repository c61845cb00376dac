/*
 * Checks the resource hint queries against records authored from JSON, with the outside state
 * supplied in two ways. Fake mission and purchase records stand in for the save: they are never
 * passed to the hints, but what is put into them changes the answers. The seller test instead
 * registers a whole game settings asset, because seller hints look their sellers up there. That
 * registration is process-wide, so its fixture also derives from a process reset.
 */
#include "settings/resource_hint_settings.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using Hints = GameSettings::ResourceHintSettings;

// Starts from a fresh record each time, so whatever the JSON omits has its default, such as a gems
// price limit of 1000.
Hints AuthoredHints(const char* json) {
    Hints hints;
    Runtime::PopulateFromJsonText(json, hints);
    return hints;
}

TEST(ResourceHintSettingsTest, BuyingForGemsReadsTheSave) {
    // The fakes have to exist before the first query, since the hints reach the save through its
    // current query objects.
    Testing::FakeMissionProgress missions;
    Testing::FakePurchaseHistory purchases;
    Hints hints = AuthoredHints(R"({"_isBuyResourcesForGemsEnabled": true,
        "_requiredMissionToBuyResourcesForGems": "Unlock_Level_Progress_1",
        "_requiredIAPsToIgnoreGemsPriceLimit": ["noads", "starter_pack"],
        "_resourceReceiversGoldPurchaseBlackList": ["Bridge_1"]})");
    EXPECT_FALSE(hints.IsBuyResourcesForGemsAvailable());
    missions.completed.insert("Unlock_Level_Progress_1");
    EXPECT_TRUE(hints.IsBuyResourcesForGemsAvailable());
    EXPECT_FALSE(AuthoredHints("{}").IsBuyResourcesForGemsAvailable());  // switched off

    // The JSON sets no price limit, so the default of 1000 is in force, and neither listed product
    // has been bought yet.
    EXPECT_TRUE(hints.IsGemsLimitForBuyResourcesRequired());
    // One of the two listed products is enough to lift the limit.
    purchases.purchased.insert("starter_pack");
    EXPECT_FALSE(hints.IsGemsLimitForBuyResourcesRequired());
    // With the purchases gone, only the zero limit can explain the next false.
    purchases.purchased.clear();
    EXPECT_FALSE(AuthoredHints(R"({"_gemsPriceLimit": 0})").IsGemsLimitForBuyResourcesRequired());

    EXPECT_FALSE(hints.IsResourceReceiverHasGoldPurchaseHint("Bridge_1"));
    EXPECT_TRUE(hints.IsResourceReceiverHasGoldPurchaseHint("Bridge_2"));
}

TEST(ResourceHintSettingsTest, SearchButtonsAndLocations) {
    Testing::FakeMissionProgress missions;
    const Hints hints = AuthoredHints(R"({
        "_searchButtonSettings": [{"_type": "Floor", "_isShowSearchResourcesButtonEnabled": true,
                                   "_requiredMissionToShowSearchResourcesButton": "m1",
                                   "_searchButtonShowDistance": 7.5}],
        "_resourceLocationHints": [{"location": "Factory", "_resources": ["WoodenPlank"]},
                                   {"location": "Factory", "_resources": ["Stone"]}]})");

    struct Case {
        SearchResourceButtonType type;
        bool considerLock;
        bool missionDone;
        bool shown;
    };

    // The first two rows differ only in whether the lock is considered, which turns a shown button
    // into a hidden one. Building has no entry, so it stays hidden even with the mission done.
    const Case cases[] = {
        {SearchResourceButtonType::Floor, false, false, true},
        {SearchResourceButtonType::Floor, true, false, false},
        {SearchResourceButtonType::Floor, true, true, true},
        {SearchResourceButtonType::Building, false, true, false},
        {SearchResourceButtonType::Building, true, true, false},
    };
    for (const Case& c : cases) {
        // Sets the missions afresh for each row, so no row depends on the one before.
        missions.completed = c.missionDone ? std::set<std::string>{"m1"} : std::set<std::string>{};
        EXPECT_EQ(hints.IsShowSearchResourcesButtonAvailable(c.type, c.considerLock), c.shown)
            << Runtime::EnumName(c.type) << " " << c.considerLock << " " << c.missionDone;
    }
    EXPECT_EQ(hints.GetSearchButtonShowDistance(SearchResourceButtonType::Floor), 7.5f);
    EXPECT_EQ(hints.GetSearchButtonShowDistance(SearchResourceButtonType::Building), 0.0f);

    using Place = ResourcesHintScreenHintType;
    EXPECT_TRUE(hints.IsResourceShouldBeOnLocation(Place::Factory, ResourceType::WoodenPlank));
    // Stone is listed for Factory too, but in the second entry, and only the first entry of a
    // location counts.
    EXPECT_FALSE(hints.IsResourceShouldBeOnLocation(Place::Factory, ResourceType::Stone));
    EXPECT_FALSE(hints.IsResourceShouldBeOnLocation(Place::Store, ResourceType::WoodenPlank));
}

TEST(ResourceHintSettingsTest, EventCharacterHintsMatchAnyEventWithoutAnId) {
    const Hints hints =
        AuthoredHints(R"({"_unlimitedUnlockableHintSettings": {"_eventCharacterResourceHints": [
        {"_characterId": "a", "_eventId": "winter", "_characterResources": ["Wood"]},
        {"_characterId": "b", "_eventId": "summer", "_characterResources": ["Wood", "Fish"]}]}})");
    const auto& characters = hints.UnlimitedUnlockableHintSettings();
    // Both characters give Wood, so the authored order decides.
    EXPECT_EQ(characters.FindEventCharacterHint(ResourceType::Wood, "")->CharacterId(), "a");
    // The first entry also gives Wood but belongs to winter, so it is skipped.
    EXPECT_EQ(characters.FindEventCharacterHint(ResourceType::Wood, "summer")->CharacterId(), "b");
    EXPECT_EQ(characters.FindEventCharacterHint(ResourceType::Fish, "")->CharacterId(), "b");
    // Neither entry meets both conditions: "a" is of winter but gives no Fish, and "b" gives Fish
    // but is of summer.
    EXPECT_EQ(characters.FindEventCharacterHint(ResourceType::Fish, "winter"), nullptr);
}

class ResourceSellersHintTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

TEST_F(ResourceSellersHintTest, ASellerHintHasTheResourceItsSellerNeeds) {
    // Authoring works before any game settings exist, because the hints hold seller ids that are
    // resolved only when asked. The first id has no seller in the settings registered below.
    const Hints hints = AuthoredHints(R"({"_resourceSellersHintSettings": {"_resourceSellers": [
        {"_sellerId": "unknown", "_hintTitleKey": "u"},
        {"_sellerId": "fisher", "_eventId": "summer", "_hintTitleKey": "f"},
        {"_sellerId": "lumberjack", "_hintTitleKey": "l"}]}})");
    const auto& sellers = hints.GetResourceSellersHintSettings();
    // Registers a loader under the asset name through which the game settings are found. It must
    // be in place before the first seller query.
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName, [] {
        auto settings = std::make_shared<GameSettings>();
        Runtime::PopulateFromJsonText(R"({"_resourceSellers": {"_sellers": [
            {"_id": "fisher", "_resourceNeeded": "Fish"}, {"_id": "lumberjack", "_resourceNeeded": "Wood"}]}})",
                                      settings->AsRecord());
        return settings;
    });
    // The search passes over the hint of the unknown seller and takes the fisher's, although no
    // event was given and that hint belongs to summer.
    EXPECT_EQ(sellers.GetValidSellerHint(ResourceType::Fish)->TitleKey(), "f");
    EXPECT_EQ(sellers.GetValidSellerHint(ResourceType::Wood)->Id(), "lumberjack");
    EXPECT_EQ(sellers.GetValidSellerHint(ResourceType::Stone), nullptr);
    EXPECT_FALSE(sellers.ResourceSellers()[0].HasResource(ResourceType::Money));
    EXPECT_TRUE(sellers.ResourceSellers()[1].IsValidEvent("summer"));
    EXPECT_FALSE(sellers.ResourceSellers()[1].IsValidEvent("winter"));
    // The lumberjack's hint names no event, so it is valid during any.
    EXPECT_TRUE(sellers.ResourceSellers()[2].IsValidEvent("winter"));

    Runtime::ResetProcessState();  // the next run, before its settings are registered
    // The hints themselves survive the reset, but resolving a seller now throws. Missing settings
    // are thus told apart from a missing seller, which just gives no match.
    EXPECT_THROW(sellers.GetValidSellerHint(ResourceType::Fish),
                 Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Game
