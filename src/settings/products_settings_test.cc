/*
 * Builds product settings from small JSON texts and checks what the lookups return: override or
 * page price, validated lists, index upkeep, endless and staged prices, blueprint prices. The
 * authored JSON fills a settings object first, then in-memory pages are attached by name, which
 * stands in for the loader. The index is built lazily, so a test that counts log entries starts
 * its console capture before the lookup that logs them.
 */
#include "settings/products_settings.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Matches one ResourceSet by type and count, so a price list can be checked element by element
// with ElementsAre, order included.
MATCHER_P2(IsSet, type, count, "") {
    return arg.Type() == type && arg.Count() == count;
}

// Makes a page in memory. `descriptors` is the text of a JSON array; it is wrapped in an object
// under `_priceDescriptors`, so the page is filled through the same field name as authored data.
std::shared_ptr<PriceDescriptorsPage> Page(const char* name, const char* descriptors) {
    auto page = Engine::ScriptableObject::CreateInstance<PriceDescriptorsPage>();
    page->SetName(name);
    Runtime::PopulateFromJsonText(std::string(R"({"_priceDescriptors": )") + descriptors + "}",
                                  *page);
    return page;
}

// Products authored from `json`, with pages named in it resolved from `pages`.
struct Products {
    explicit Products(const char* json,
                      std::vector<std::shared_ptr<PriceDescriptorsPage>> pages = {}) {
        Runtime::PopulateFromJsonText(json, settings);
        // The pages are appended in the order given, and the price index follows that order: with
        // an id on two pages, the page passed first wins.
        for (const auto& page : pages) {
            settings.EditProductPriceDescriptorsPages().emplace_back(page->Name());
            settings.EditProductPriceDescriptorsPages().back().Resolve(page);
        }
    }

    ProductsSettings settings;
};

// The same id has an override (Stone 3) and a page entry (Wood 8), so the flag alone decides which
// price comes back.
TEST(ProductsSettingsTest, OverridesComeBeforeThePages) {
    Products products(R"({"_priceDescriptorsOverrides": [
                             {"_id": "Bridge", "_price": [{"_type": "Stone", "_count": 3}]}]})",
                      {Page("Level", R"([{"_id": "Bridge", "_xp": 4, "_lockedProducts": ["Gate"],
                                          "_price": [{"_type": "Wood", "_count": 8}]}])")});
    const ProductsSettings& settings = products.settings;
    EXPECT_THAT(*settings.GetProductPrice("Bridge", true),
                ElementsAre(IsSet(ResourceType::Stone, 3)));
    EXPECT_THAT(*settings.GetProductPrice("Bridge", false),
                ElementsAre(IsSet(ResourceType::Wood, 8)));
    EXPECT_EQ(settings.GetProductPrice("Tower", true), nullptr);
    EXPECT_TRUE(settings.ContainsProductPriceDescriptor("Bridge", false));
    EXPECT_FALSE(settings.ContainsProductPriceDescriptor("Tower", true));
    EXPECT_TRUE(settings.GetLockedProducts("Bridge")->empty());  // the override's
    EXPECT_EQ(settings.GetParentProducts("Tower"), nullptr);
    // Reading through the page itself skips the overrides, so the page entry with its XP of 4 is
    // still visible.
    EXPECT_EQ(settings.GetPricePageById("Level")->GetPriceDescriptor("Bridge")->XP(), 4);
    EXPECT_EQ(settings.GetPricePageById("Shared"), nullptr);
    // The lookups above that went past the overrides have built the index, which sets the time
    // from its initial 0.
    EXPECT_GT(settings.ProductPriceDescriptorsIndexFingerprint(), 0);
}

TEST(ProductsSettingsTest, PriceListsAreValidatedOnce) {
    // The expected list shows the validation: Fish2, Fish and Fish3 count as one kind, reported as
    // Fish, and the first entry of a kind wins. Fish2 5 becomes Fish 5, Fish 3 and Fish3 9 are
    // dropped, and Wood 2 beats the later Wood 7.
    Products products("{}", {Page("Level", R"([{"_id": "Hut", "_price": [
        {"_type": "Fish2", "_count": 5}, {"_type": "Fish", "_count": 3},
        {"_type": "Wood", "_count": 2}, {"_type": "Fish3", "_count": 9},
        {"_type": "Wood", "_count": 7}]}])")});
    const std::vector<ResourceSet>* price = products.settings.GetProductPrice("Hut", false);
    EXPECT_THAT(*price, ElementsAre(IsSet(ResourceType::Fish, 5), IsSet(ResourceType::Wood, 2)));
    // The same address on the second call shows that the validated list is kept and not built
    // again.
    EXPECT_EQ(products.settings.GetProductPrice("Hut", false), price);
}

TEST(ProductsSettingsTest, DuplicateAndEmptyIdsAreSkippedAndLoggedOnce) {
    Runtime::ConsoleCapture console;
    // Two entries are skipped: the empty id on Shared and the second Hut, on Level. Hence the "2
    // errors" in the message expected below.
    Products products("{}", {Page("Shared", R"([{"_id": "Hut", "_xp": 1}, {"_id": ""}])"),
                             Page("Level", R"([{"_id": "Hut", "_xp": 2, "_blueprintRequired": true},
                                               {"_id": "Mill", "_blueprintRequired": true}])")});
    const ProductsSettings& settings = products.settings;
    EXPECT_EQ(settings.GetProductPriceDescriptor("Hut", true)->XP(), 1);
    // Hut needs a blueprint only in the skipped Level entry. The indexed one, from Shared, does
    // not, so Mill is the only id here.
    EXPECT_THAT(settings.BlueprintIds(), UnorderedElementsAre("Mill"));
    EXPECT_TRUE(settings.IsBlueprintRequiredForProduct("Mill"));
    EXPECT_THAT(console.Messages(),
                ElementsAre("Failed to create ProductEconomyDescriptor index due to 2 errors. "
                            "Select menu 'Tools/Remove Empty Prices And Duplicates' to fix it."));

    // A second, mutable reference to the same object; the changes made through it are visible
    // through `settings`.
    ProductsSettings& editable = products.settings;
    auto extra = SettingsRecords::ProductEconomyDescriptor::Create("Mill");
    EXPECT_THROW(editable.AddPriceDescriptorToIndex(extra, nullptr), Runtime::ArgumentException);
    auto tower = SettingsRecords::ProductEconomyDescriptor::Create("Tower");
    editable.AddPriceDescriptorToIndex(tower, nullptr);
    // The index holds the address of the caller's descriptor, not a copy, so the descriptor has to
    // outlive its entry.
    EXPECT_EQ(settings.GetProductPriceDescriptor("Tower", false), &tower);
    editable.RemovePriceDescriptorFromIndex(tower);
    EXPECT_EQ(settings.GetProductPriceDescriptor("Tower", false), nullptr);
    editable.ClearPriceDescriptorsIndex();
    // Clearing drops the index, not the pages, so this lookup builds it again and finds Mill.
    EXPECT_NE(settings.GetProductPriceDescriptor("Mill", false), nullptr);
}

TEST(ProductsSettingsTest, EndlessPricesFollowTheirRows) {
    constexpr const char* kEndless = R"({"_endlessPriceDescriptors": [{
        "_id": "Farm", "_price": [{"_type": "Wood", "_count": 10}, {"_type": "Stone", "_count": 1}],
        "_priceProgress": [{"_progress": [{"_type": "Wood", "_count": 2}]},
                           {"_progress": [{"_type": "Wood", "_count": 4},
                                          {"_type": "Gold", "_count": 4}]}],
        "_endlessAdditionalProgress": {"_progress": [{"_type": "Wood", "_count": 6}]},
        "_endlessMultiplierProgress": {"_progress": [{"_type": "Wood", "_count": 3}]},
        "_endlessProgress": %s}]})";
    // Gives two settings that differ only in `_endlessProgress`, by replacing the two characters
    // of the placeholder before parsing.
    auto authored = [&](bool endless) {
        std::string json = kEndless;
        json.replace(json.find("%s"), 2, endless ? "true" : "false");
        return std::make_unique<Products>(json.c_str());
    };
    auto on = authored(true);
    auto off = authored(false);

    struct Case {
        int level;
        int endlessOn;
        int endlessOff;
    };

    // Rows are added to the base of 10, not to each other: level 0 gives 10 + 2, level 1 gives 10
    // + 4. Past the two rows the endless price is 10 + 6 + 3 * (level - 2), so level 5 gives 25;
    // with endless progress off the last row's 14 stays. Level -1 is the bare base. The Gold of
    // the second row never shows, as the base price has no Gold.
    const Case cases[] = {{-1, 10, 10}, {0, 12, 12}, {1, 14, 14},
                          {2, 16, 14},  {3, 19, 14}, {5, 25, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_THAT(
            *on->settings.GetEndlessProductPrice("Farm", c.level),
            ElementsAre(IsSet(ResourceType::Wood, c.endlessOn), IsSet(ResourceType::Stone, 1)));
        EXPECT_THAT(
            *off->settings.GetEndlessProductPrice("Farm", c.level),
            ElementsAre(IsSet(ResourceType::Wood, c.endlessOff), IsSet(ResourceType::Stone, 1)));
    }
    EXPECT_FALSE(on->settings.GetEndlessProductPrice("Mill", 0));

    // Without any progress data the base price is returned unchanged, and the lookup logs one
    // entry.
    Products bare(R"({"_endlessPriceDescriptors": [{"_id": "Farm",
                      "_price": [{"_type": "Wood", "_count": 10}]}]})");
    Runtime::ConsoleCapture console;
    EXPECT_THAT(*bare.settings.GetEndlessProductPrice("Farm", 3),
                ElementsAre(IsSet(ResourceType::Wood, 10)));
    EXPECT_EQ(console.Entries().size(), 1u);
}

TEST(ProductsSettingsTest, StagesAndBlueprints) {
    Products products(R"({
        "_multyStagePriceDescriptors": [{"_id": "Tower", "_prices": [
            {"_price": [{"_type": "Wood", "_count": 1}]},
            {"_price": [{"_type": "Wood", "_count": 2}]}]}],
        "_blueprintPrices": [{"_type": "Gold", "_count": 5}, {"_type": "Gold", "_count": 9}],
        "_blueprintCraftPrices": [{"_id": "Mill", "_price": {"_type": "Ruby", "_count": 2}},
                                  {"_id": "Kiln"}]})");
    const ProductsSettings& settings = products.settings;
    // A level below zero gives the first stage. A level past the last one gives null, unlike the
    // blueprint prices below, which repeat their last entry.
    EXPECT_THAT(*settings.GetMultyStageProductPrice("Tower", -1),
                ElementsAre(IsSet(ResourceType::Wood, 1)));
    EXPECT_THAT(*settings.GetMultyStageProductPrice("Tower", 1),
                ElementsAre(IsSet(ResourceType::Wood, 2)));
    EXPECT_EQ(settings.GetMultyStageProductPrice("Tower", 2), nullptr);
    EXPECT_EQ(settings.GetMultyStageProductPriceDescriptor("Tower")->StageCount(), 2);

    // An index below zero takes the first price, and 7 is past the two entries, so it takes the
    // last.
    EXPECT_THAT(settings.GetBlueprintPrice(-1), IsSet(ResourceType::Gold, 5));
    EXPECT_THAT(settings.GetBlueprintPrice(7), IsSet(ResourceType::Gold, 9));

    EXPECT_THAT(settings.GetBlueprintCraftPrice("Mill"), IsSet(ResourceType::Ruby, 2));
    // Kiln has an entry but no price, and Other has no entry. Both get the default, and the equal
    // addresses show that it is one shared object.
    const ResourceSet& fallback = settings.GetBlueprintCraftPrice("Kiln");
    EXPECT_THAT(fallback, IsSet(ResourceType::Gold, 10));
    EXPECT_EQ(&settings.GetBlueprintCraftPrice("Other"), &fallback);

    Runtime::ConsoleCapture console;
    // The settings object is a temporary; that works because the price is returned by value.
    EXPECT_THAT(ProductsSettings().GetBlueprintPrice(0), IsSet(ResourceType::Money, 0));
    EXPECT_EQ(console.Entries().size(), 1u);
}

}  // namespace
}  // namespace Game
