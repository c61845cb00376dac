/*
 * Checks how material lists are merged and ordered, and how the backpack's filter bar turns button
 * presses into tier events. The list tests run on a small settings text whose prices repeat types
 * across lists, so that removing repeats and ordering both show in the result. The filter tests
 * build a bar through NewFinder, raise the buttons' events directly and compare the tiers recorded
 * in `raised` with the buttons' pressed states.
 */
#include "hero_screens/material_lists.h"

#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/backpack_resource_finder.h"
#include "platform/engine/scene_object.h"
#include "settings/resource_extensions.h"

namespace Game {
namespace {

using enum ResourceType;

// Ascension: Gold, the orb shards and two orbs (Gold again); level-ups: Money, Gold and the
// blue crab, whose rank equals the shards'.
const char* const kMaterialSettings = R"({"_inventorySettings": {
    "_weaponAscensionPrices": [{"_damageType": "Default", "_prices": [
        {"_rarity": "Rare", "_prices": [{"_type": "OrbRare", "_amount": 1}, {"_type": "Gold", "_amount": 1}]}]}],
    "_equipmentAscensionPrices": [{"_equipmentType": "Helmet", "_prices": [
        {"_rarity": "Uncommon", "_prices": [{"_type": "OrbsShards", "_amount": 3}, {"_type": "OrbUncommon", "_amount": 1},
                                            {"_type": "Gold", "_amount": 2}]}]}],
    "_weaponLevelUpPrices": [{"_maxLevel": 100, "_runes": 0,
        "_prices": [{"_type": "Money", "_amount": 10}, {"_type": "BlueCrab", "_amount": 1}]}],
    "_equipmentLevelUpPrices": [{"_maxLevel": 100, "_runes": 0, "_prices": [{"_type": "Gold", "_amount": 10}]}]}})";

class MaterialListsTest : public Testing::BuildingsTest {
protected:
    MaterialListsTest() { Start(kMaterialSettings); }
};

TEST_F(MaterialListsTest, ClearAndSortKeepsFirstOccurrencesWithTheShardsBeforeTheOrbs) {
    // Gold and OrbsShards come twice and stay once. OrbsShards and BlueCrab share a rank, and the
    // shards come first here because they do so in the input.
    EXPECT_EQ(InventoryMaterialsList::ClearAndSort(
                  {OrbRare, OrbsShards, Gold, OrbUncommon, BlueCrab, Gold, OrbsShards, Money}),
              (std::vector{Money, Gold, OrbsShards, BlueCrab, OrbUncommon, OrbRare}));
    // The same tie the other way round: BlueCrab is first in the input and stays first, which a
    // sort that isn't stable would not guarantee.
    EXPECT_EQ(InventoryMaterialsList::ClearAndSort({BlueCrab, OrbsShards}),
              (std::vector{BlueCrab, OrbsShards}));
    EXPECT_TRUE(InventoryMaterialsList::ClearAndSort({}).empty());
}

TEST_F(MaterialListsTest, APageJoinsItsListsEachTypeOnce) {
    const std::vector<ResourceType> runes(ResourceExtensions::RunesList.begin(),
                                          ResourceExtensions::RunesList.end());
    for (const bool hideCoins : {false, true}) {
        SCOPED_TRACE(hideCoins);
        auto page = Engine::SceneObject::Create("MaterialsPage");
        page->AddComponent<AscensionMaterialsList>();
        page->AddComponent<LevelUpMaterialsList>()->SetHideCoins(hideCoins);

        // GetMaterials does not sort: the weapon prices give Money and BlueCrab, then the
        // equipment prices give Gold. Money is therefore the first element, the one erased below
        // when coins are hidden.
        std::vector<ResourceType> levelUp = {Money, BlueCrab, Gold};
        if (hideCoins) {
            levelUp.erase(levelUp.begin());
        }
        levelUp.insert(levelUp.end(), runes.begin(), runes.end());
        EXPECT_EQ(page->GetComponent<LevelUpMaterialsList>()->GetMaterials(), levelUp);

        // Gold comes from both components but is shown once. The shards precede BlueCrab because
        // the ascension list was added to the page first.
        std::vector<ResourceType> shown = {Gold, OrbsShards, BlueCrab, OrbUncommon, OrbRare};
        if (!hideCoins) {
            shown.insert(shown.begin(), Money);
        }
        // The runes are expected last and in RunesList order, so this comparison also needs that
        // list to be in rank order, above the orbs and without repeats.
        shown.insert(shown.end(), runes.begin(), runes.end());
        EXPECT_EQ(CollectMaterials(*page), shown);
    }
}

class BackPackResorceFinderTest : public Testing::BuildingsTest {
protected:
    // A bar of `buttons` filter buttons (inactive where `inactive`) and one entry per tier.
    Engine::Ref<BackPackResorceFinder> NewFinder(int buttons, const std::vector<int>& tiers,
                                                 int inactive = -1) {
        auto bar = Engine::SceneObject::Create("Finder");
        reset = Element("Reset", bar->Transform())->AddComponent<Engine::UI::Button>();
        filters.clear();
        for (int i = 0; i < buttons; ++i) {
            auto button = Element("Filter", bar->Transform());
            // The default of -1 matches no index, which leaves every button active. An inactive
            // button is still stored in `filters`, so the indexes there match the order of
            // creation.
            button->SetActive(i != inactive);
            filters.push_back(button->AddComponent<ResourceExchangerFilterButton>());
        }
        std::vector<BackPackResorceFinder::ResourceTierViewData> data;
        for (const int tier : tiers) {
            data.push_back({.Tier = tier, .BackgroundColor = Engine::Color{0.1f * tier, 0, 0, 1}});
        }
        auto finder = bar->AddComponent<BackPackResorceFinder>();
        finder->SetParts(reset, std::move(data));
        finder->Initialize();
        // Recording starts from an empty list after Initialize, so only events raised by the
        // test's own presses are compared.
        raised.clear();
        changes =
            finder->OnRarityFilterChange.Subscribe([this](int tier) { raised.push_back(tier); });
        return finder;
    }

    std::vector<bool> Pressed() const {
        std::vector<bool> pressed;
        for (const auto& filter : filters) {
            pressed.push_back(filter->IsPressed());
        }
        return pressed;
    }

    Engine::Ref<Engine::UI::Button> reset;
    std::vector<Engine::Ref<ResourceExchangerFilterButton>> filters;
    std::vector<int> raised;
    // Declared last and so destroyed first: the subscription ends while `raised`, which its
    // handler writes to, still exists.
    Runtime::ScopedSubscription changes;
};

TEST_F(BackPackResorceFinderTest, APressRaisesItsTierAndResetRaisesAll) {
    auto finder = NewFinder(3, {1, 2, 3});
    filters[1]->OnPressed.Raise(*filters[1]);
    // Pressing the selected button again raises tier 2 a second time and leaves it pressed; it
    // does not toggle the filter off.
    filters[1]->OnPressed.Raise(*filters[1]);
    EXPECT_EQ(Pressed(), (std::vector{false, true, false}));
    filters[2]->OnPressed.Raise(*filters[2]);
    EXPECT_EQ(Pressed(), (std::vector{false, false, true}));
    reset->OnClick.Raise();
    EXPECT_EQ(Pressed(), (std::vector{false, false, false}));
    EXPECT_EQ(raised, (std::vector{2, 2, 3, BackPackResorceFinder::All}));

    // A second initialisation routes each press once.
    finder->Initialize();
    // Had the second Initialize added handlers beside the old ones, this press would record 1
    // twice; the expected tail is a single 1 and then a single -1, the value of All.
    filters[0]->OnPressed.Raise(*filters[0]);
    reset->OnClick.Raise();
    EXPECT_EQ(raised, (std::vector{2, 2, 3, -1, 1, -1}));
}

// An inactive button, and more entries than buttons: the tiers stay known, nothing filters by
// them, and the other buttons keep working.
TEST_F(BackPackResorceFinderTest, EntriesWithoutAnActiveButtonKeepTheirTierOnly) {
    // Two buttons, the second inactive, for four tiers: only tier 1 gets a working button, while
    // all four entries stay in the view data.
    auto finder = NewFinder(2, {1, 2, 3, 4}, 1);
    EXPECT_EQ(finder->TierViewsData().size(), 4u);
    ASSERT_EQ(finder->FilterButtons().size(), 1u);
    EXPECT_EQ(finder->FilterButtons()[0], filters[0]);
    // The event is raised on the inactive button itself, which shows that the finder does not
    // listen to it: no tier is recorded and it does not become pressed.
    filters[1]->OnPressed.Raise(*filters[1]);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(filters[1]->IsPressed());
    filters[0]->OnPressed.Raise(*filters[0]);
    EXPECT_EQ(raised, std::vector{1});
}

}  // namespace
}  // namespace Game
