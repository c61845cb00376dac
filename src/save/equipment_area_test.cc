/*
 * Exercises the equipment part of the save through a whole GameSaveData, so that collecting,
 * equipping and removing items are checked together with what depends on them: boosts, the
 * weapon's ability, tutorial steps and analytics calls. The settings come from one JSON text with
 * small numbers that make the expected sums easy to follow. Events are gathered as strings in the
 * order they arrive, which pins the sequence as well as the content. Fossil recycling, ability
 * charge and the stored form of the save are covered too.
 */
#include "save/equipment_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/monument_settings.h"
#include "settings/offer_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ItemPtr = EquipmentArea::ItemPtr;

// Items of kind, rarity and boosts; at rarity multiplier 1 an item adds its authored values.
constexpr const char* kEquipmentSettings = R"({
    "_inventorySettings": {
        "_itemsRarityMultipliers": [1, 1, 1], "_itemsRarityLevelMultipliers": [0, 0, 0],
        "_inventoryItemEconomyDescriptors": [
            {"_id": "helmet_1", "_type": "Helmet", "_rarityBoosts": [
                {"_rarity": "Common", "_boost": {"_boostType": "HealthBonus", "_valueToAdd": 5}}]},
            {"_id": "helmet_2", "_type": "Helmet", "_rarityBoosts": [
                {"_rarity": "Common", "_boost": {"_boostType": "HealthBonus", "_valueToAdd": 2}},
                {"_rarity": "Rare", "_boost": {"_boostType": "ToolBonus", "_valueToAdd": 1}}]},
            {"_id": "armor_1", "_type": "Armor", "_rarityBoosts": [
                {"_rarity": "Common", "_boost": {"_boostType": "HealthBonus", "_valueToAdd": 5}},
                {"_rarity": "Common", "_boost": {"_boostType": "HealthBonus", "_valueToMul": 1.2}}]},
            {"_id": "sword_1", "_type": "Weapon", "_rarityBoosts": []},
            {"_id": "sword_2", "_type": "Weapon", "_rarityBoosts": []}
        ]
    },
    "_monumentSettings": {
        "_monumentDescriptors": [{"_id": "Monument_1", "_boosts": [
            {"_boostType": "HealthBonus", "_valueToMul": 1.2},
            {"_boostType": "ToolBonus", "_valueToAdd": 3}]}],
        "_fossilRecycleRewards": [{"_count": 10}, {"_count": 10}, {"_count": 10}],
        "_fossilRecycleRewardsLoop": 1
    },
    "_arenaSettings": {"_defaultWeapon": "sword_2"},
    "_offerSettings": {"_chestResourceSets": [
        {"_step": 0, "_set": {"_type": "Stone", "_count": 1}},
        {"_step": 5, "_set": {"_type": "Wood", "_count": 2}},
        {"_step": 10, "_set": {"_type": "Diamond", "_count": 3}}]},
    "_playerCharacterSettings": {"_weaponDescriptors": [
        {"_id": "sword_1", "_abilityAttackType": "AcidRain"},
        {"_id": "sword_2", "_abilityAttackType": "AcidRain"}]}
})";

// Settings and services are shared by the whole process, so the reset is a base class: it is built
// before the members and destroyed after them, and so spans the save's whole life.
class EquipmentAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    EquipmentAreaTest() {
        Testing::InstallSettings(kEquipmentSettings);
        GameSaveServices::SetCurrent(_services);
        // Gives the tracked calls their last word, "Level". The calls recorded up to here are then
        // dropped, so each test sees its own alone.
        _save.SetCurrentLocation("Level", TravelType::ForceTravel);
        _services->calls.clear();
    }

    // Runs before the members are destroyed, so the recording services are no longer current when
    // the save goes away.
    ~EquipmentAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    static ItemPtr Item(const std::string& id, ItemRarity rarity = ItemRarity::Common) {
        return std::make_shared<EquipmentItem>(id, rarity, 1);
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(EquipmentAreaTest, CollectingValidatesMarksCountsAndMovesTheTutorials) {
    // Read from JSON to get what Item() cannot give: level 0 and no key in the text. Collecting
    // has to raise the level to 1 and leave the item with a key.
    auto blank = std::make_shared<EquipmentItem>();
    ASSERT_TRUE(Runtime::PopulateFromJsonText(R"({"_id": "sword_1", "_level": 0})", *blank));
    std::vector<int> newCounts;
    _save.NewInventoryItemsCountChanged.Add([&](int count) { newCounts.push_back(count); });

    _save.CollectItem(blank, "chest", false);
    EXPECT_EQ(blank->StoredLevel(), 1);
    EXPECT_NE(blank->Key(), Runtime::Guid::Empty());
    EXPECT_TRUE(blank->IsNew());
    EXPECT_TRUE(_save.IsFirstEquippedItemWasCollected());
    EXPECT_EQ(_save.FirstEquippedItemTutorialStep(), 0);  // a first weapon moves both
    EXPECT_EQ(_save.FirstSwordTutorialStep(), 10);

    // The second sword is Rare and the first Common, so its copy count is still 0. The third is
    // Common and counts only the first, which gives 1, though three swords are owned in the end.
    _save.CollectItem(Item("sword_1", ItemRarity::Rare), "iap_pack", false);
    _save.CollectItem(Item("sword_1"), "IAP_offer", true);
    EXPECT_THAT(newCounts, ElementsAre(1, 2, 3));
    // Each entry reads: item id, copies owned before, source, placement, location. Source 5 is
    // given for both spellings of "iap", 1 for the chest.
    EXPECT_THAT(_services->calls, ElementsAre("TrackEquipmentItem sword_1 0 1 chest Level",
                                              "TrackEquipmentItem sword_1 0 5 iap_pack Level",
                                              "TrackEquipmentItem sword_1 1 5 IAP_offer Level"));
    EXPECT_EQ(_save.GetItemsCount("sword_1"), 3);
    EXPECT_EQ(_save.GetItemFromInventory("sword_1", ItemRarity::Rare), _save.GetInventory()[1]);
    _save.ClearNewCollectedItems();
    EXPECT_EQ(_save.NewCollectedItemsCount(), 0);
}

TEST_F(EquipmentAreaTest, AFirstWeaponAfterAnotherFirstItemStartsTheSwordTutorialAlone) {
    // With tutorials ignored the first-item step stays at -1, so the next helmet still counts as
    // the first item.
    _save.CollectItem(Item("helmet_1"), "chest", true);
    EXPECT_EQ(_save.FirstEquippedItemTutorialStep(), -1);  // tutorials ignored
    _save.CollectItem(Item("helmet_1"), "chest", false);
    EXPECT_EQ(_save.FirstSwordTutorialStep(), -1);
    // The first-item step is already 0, so the sword gets its own step 0 and not the 10 of a
    // weapon that came first.
    _save.CollectItem(Item("sword_1"), "chest", false);
    EXPECT_EQ(_save.FirstEquippedItemTutorialStep(), 0);
    EXPECT_EQ(_save.FirstSwordTutorialStep(), 0);
}

TEST_F(EquipmentAreaTest, EquippingRebuildsTheBonusBeforeItsListenersAndRaisesEachStatOnce) {
    std::vector<std::string> events;
    _save.InventoryItemEquipped.Add([&](EquipmentItemType kind, const ItemPtr& item) {
        // Reading the boosted health inside the listener shows whether the bonus was rebuilt
        // before the event: a late rebuild would record the old item's value.
        events.push_back(Runtime::EnumName(kind) + " " + (item ? item->Id() : "none") + " "
                         + std::to_string(_save.ApplyBoostStats(StatType::HealthBonus, 100, 0)));
    });
    std::vector<Runtime::ScopedSubscription> subscriptions;
    for (StatType stat : {StatType::HealthBonus, StatType::ToolBonus}) {
        subscriptions.push_back(_save.SubscribeBoostRecalculationEvent(
            stat, [&events, stat] { events.push_back("recalculate " + Runtime::EnumName(stat)); }));
    }
    // StatType::None cannot be subscribed to; the subscription comes back invalid.
    EXPECT_FALSE(_save.SubscribeBoostRecalculationEvent(StatType::None, [] {}).IsValid());

    ItemPtr helmet = Item("helmet_1");
    ItemPtr rareHelmet = Item("helmet_2", ItemRarity::Rare);
    _save.CollectItem(helmet, "chest", false);
    _save.CollectItem(rareHelmet, "chest", false);
    _save.EquipItem(helmet);
    _save.EquipItem(rareHelmet);
    _save.UnEquipItem(EquipmentItemType::Helmet);
    _save.UnEquipItem(EquipmentItemType::Helmet);  // empty: nothing
    // helmet_1 adds 5 to 100. The Rare helmet_2 replaces it and also has its Common boost, giving
    // 102. HealthBonus is boosted by both helmets yet is announced once in that swap, followed by
    // ToolBonus. Emptying the slot returns to 100 and announces both stats of the removed helmet;
    // the second call adds no entry.
    EXPECT_THAT(events, ElementsAre("Helmet helmet_1 105.000000", "recalculate HealthBonus",
                                    "Helmet helmet_2 102.000000", "recalculate HealthBonus",
                                    "recalculate ToolBonus", "Helmet none 100.000000",
                                    "recalculate HealthBonus", "recalculate ToolBonus"));
}

TEST_F(EquipmentAreaTest, EquipmentAndProductBoostsAddUpAndMultiplyTheBaseValue) {
    // No boosts yet, so only the last argument counts: 10 - 2 = 8.
    EXPECT_FLOAT_EQ(_save.ApplyBoostStats(StatType::HealthBonus, 10, 2), 8);
    // No helmet_1 is owned at any rarity, so the Epic request is met with a new Common one, as
    // checked below.
    _save.EnsureItemEquipped("helmet_1", ItemRarity::Epic);  // made Common, level 1
    _save.EnsureItemEquipped("armor_1", ItemRarity::Common);
    EXPECT_EQ(_save.GetEquippedItem(EquipmentItemType::Helmet)->Rarity(), ItemRarity::Common);
    EXPECT_THAT(_services->calls, IsEmpty());  // no collect steps
    // 100 + 5 + 5, and the armor's multiplier boost x 1.2.
    EXPECT_FLOAT_EQ(_save.ApplyBoostStats(StatType::HealthBonus, 100, 0), 132);
    EXPECT_EQ(_save.GetInventoryMaxUpgradeLevel(), 1);

    std::vector<std::string> stats;
    std::vector<Runtime::ScopedSubscription> subscriptions;
    // Subscribed after the items are equipped, so the list holds only what the product boosts
    // raise.
    for (StatType stat : {StatType::HealthBonus, StatType::ToolBonus}) {
        subscriptions.push_back(_save.SubscribeBoostRecalculationEvent(
            stat, [&stats, stat] { stats.push_back(Runtime::EnumName(stat)); }));
    }
    _save.AddProductBoost("Unknown");
    _save.AddProductBoost("Monument_1");
    _save.AddProductBoost("Monument_1");  // bought already: nothing
    // The bonus parts of the multipliers are added, not multiplied together: 1 + 0.2 from the
    // armor + 0.2 from the monument = 1.4, where 1.2 x 1.2 would give 1.44. The second purchase
    // changes nothing.
    EXPECT_FLOAT_EQ(_save.ApplyBoostStats(StatType::HealthBonus, 100, 0), 154);  // 110 x 1.4
    // The next level replaces the boost of the one before: health falls back to 110 x 1.2 = 132,
    // and the tool value becomes 1 + 3 = 4.
    _save.IncrementProductBoost("Monument_1");  // level 1: the tool boost
    EXPECT_FLOAT_EQ(_save.ApplyBoostStats(StatType::HealthBonus, 100, 0), 132);
    EXPECT_FLOAT_EQ(_save.ApplyBoostStats(StatType::ToolBonus, 1, 0), 4);
    EXPECT_THAT(stats, ElementsAre("HealthBonus", "ToolBonus"));
}

TEST_F(EquipmentAreaTest, RecyclingFossilsReachesEveryRewardItPaysFor) {
    FossilUtilizationData& recycler = _save.GetFossilUtilizationData();
    const FossilRecycleReward* reward = nullptr;
    Runtime::ConsoleCapture console;
    // Before anything is recycled there is no reward to hand out; the call returns false and logs
    // the reason. After Utilize the same call succeeds.
    EXPECT_FALSE(recycler.TryGetCurrentReward(reward));
    EXPECT_EQ(console.Entries().back().message, "Has no reward in fossil utilization.");
    std::vector<std::string> events;
    recycler.RewardAchieved.Add([&](int distance, int target, int total) {
        events.push_back(std::to_string(distance) + " " + std::to_string(target) + " "
                         + std::to_string(total));
    });
    recycler.Utilize(25);
    // Each reward costs 10. The first leaves 25 - 10 = 15 and the second 5, which is too little
    // for a third. An event carries the distance left after paying, the price and the total
    // recycled, which is 25 in both.
    EXPECT_THAT(events, ElementsAre("15 10 25", "5 10 25"));
    EXPECT_EQ(recycler.RewardDistance(), 5);
    // Two rewards were paid, so index 2 is next. It also costs 10, and with 5 in hand 5 more are
    // needed.
    EXPECT_EQ(recycler.NextRewardIndex(), 2);
    EXPECT_EQ(recycler.RewardDistanceDelta(), 5);
    EXPECT_TRUE(recycler.TryGetCurrentReward(reward));
    EXPECT_EQ(recycler.GetRewardTimeOut().TotalSeconds(), 0);
}

// Ladder entries that cost nothing are passed over; a ladder of only such entries pays nothing.
TEST(FossilRecyclerTest, SkipsLadderEntriesThatCostNothing) {
    // The ladder is the JSON array of rewards and loop the setting stored beside it; reached is
    // the expected number of RewardAchieved events, and nextIndex the position expected after
    // recycling 25.
    struct Case {
        const char* ladder;
        int loop;
        int reached;
        int nextIndex;
    };

    // In the first ladder entry 0 takes 10, entry 1 costs 0 and is passed over, and entry 2 takes
    // 10, leaving 5: two rewards and next index 3. The second has no entry above 0, so Utilize
    // must still come to an end, with no reward and the index at 0.
    for (const Case& c : {Case{"[{\"_count\": 10}, {\"_count\": 0}, {\"_count\": 10}]", 1, 2, 3},
                          Case{"[{\"_count\": -3}, {\"_count\": 0}]", 2, 0, 0}}) {
        // Each case installs its own settings, so the process state is reset on each pass and not
        // once for the test.
        Runtime::ScopedProcessReset reset;
        Testing::InstallSettings(std::string(R"({"_monumentSettings": {"_fossilRecycleRewards": )")
                                 + c.ladder + R"(, "_fossilRecycleRewardsLoop": )"
                                 + std::to_string(c.loop) + "}}");
        GameSaveServices::SetCurrent(std::make_shared<Testing::RecordingServices>());
        FossilUtilizationData recycler;
        int reached = 0;
        recycler.RewardAchieved.Add([&](int, int, int) { ++reached; });
        recycler.Utilize(25);
        EXPECT_EQ(reached, c.reached) << c.ladder;
        EXPECT_EQ(recycler.NextRewardIndex(), c.nextIndex) << c.ladder;
        // There is no fixture here to clear the services, so the loop does it before the pass
        // ends.
        GameSaveServices::SetCurrent(nullptr);
    }
}

TEST_F(EquipmentAreaTest, TheWeaponSetsTheAbilityAndTheActionCount) {
    std::vector<AbilityAttackType> abilities;
    _save.CurrentAbilityAttackTypeChanged.Add(
        [&](AbilityAttackType type) { abilities.push_back(type); });
    _save.EnsureItemEquipped("sword_1", ItemRarity::Common);
    ItemPtr rare = Item("sword_2", ItemRarity::Rare);
    _save.CollectItem(rare, "chest", true);
    _save.EquipItem(rare);
    EXPECT_EQ(_save.CurrentWeaponItemRarityActionCount(), 4);
    _save.UnEquipItem(EquipmentItemType::Weapon);
    // Both swords have AcidRain, so changing from one to the other raises nothing. The two entries
    // come from the first sword and from emptying the slot.
    EXPECT_THAT(abilities, ElementsAre(AbilityAttackType::AcidRain, AbilityAttackType::None));
    EXPECT_EQ(_save.CurrentWeaponItemRarityActionCount(), 4);  // kept without a weapon
}

TEST_F(EquipmentAreaTest, RemovingTheEquippedItemEmptiesItsSlot) {
    ItemPtr helmet = Item("helmet_1");
    _save.CollectItem(helmet, "chest", true);
    _save.CollectItem(Item("helmet_2"), "chest", true);
    _save.EquipItem(helmet);
    std::vector<std::string> equipped;
    _save.InventoryItemEquipped.Add([&](EquipmentItemType kind, const ItemPtr& item) {
        equipped.push_back(Runtime::EnumName(kind) + " " + (item ? item->Id() : "none"));
    });
    _services->calls.clear();
    // The argument refers to the very element that gets erased. RemoveItem takes the pointer by
    // value, so its copy keeps the helmet alive for the loss report that follows the erase.
    _save.RemoveItem(_save.GetInventory()[0], "sold");  // the inventory's own element
    EXPECT_EQ(_save.GetInventory()[0]->Id(), "helmet_2");
    // The 0 is the number of helmet_1 copies left after the removal, and 1 is the source, as
    // "sold" does not contain "iap".
    EXPECT_THAT(_services->calls, ElementsAre("TrackEquipmentItemLoss helmet_1 0 1 sold Level"));
    EXPECT_THAT(equipped, ElementsAre("Helmet none"));
    EXPECT_FALSE(_save.IsItemTypeEquipped(EquipmentItemType::Helmet));
    EXPECT_EQ(_save.GetEquippedItem(EquipmentItemType::Helmet), nullptr);
    // The helmet's 5 points are gone, so the bonus was rebuilt as part of the removal.
    EXPECT_FLOAT_EQ(_save.ApplyBoostStats(StatType::HealthBonus, 100, 0), 100);

    _save.EquipItem(_save.GetInventory()[0]);  // removing an item that is not equipped
    // This helmet_1 is a fresh object that was never collected. It has the same kind as the worn
    // helmet_2 but not its key, so the slot must stay filled.
    _save.RemoveItem(Item("helmet_1"), "sold");
    EXPECT_TRUE(_save.IsItemTypeEquipped(EquipmentItemType::Helmet));
}

TEST_F(EquipmentAreaTest, EnsuringAnItemTakesAnOwnedCopyOfAnyRarityBeforeMakingOne) {
    ItemPtr rare = Item("helmet_2", ItemRarity::Rare);
    _save.CollectItem(rare, "chest", true);
    // The owned Rare copy is equipped although Common was asked for, so the count of helmet_2
    // stays 1.
    _save.EnsureItemEquipped("helmet_2", ItemRarity::Common);
    _save.EnsureItemEquipped("helmet_1", ItemRarity::Epic);
    // The first call made a Common helmet_1. This one finds no Epic copy either, falls back to the
    // id alone and reuses the one just made.
    _save.EnsureItemEquipped("helmet_1", ItemRarity::Epic);
    EXPECT_EQ(_save.GetItemsCount("helmet_2"), 1);
    EXPECT_EQ(_save.GetItemsCount("helmet_1"), 1);
    EXPECT_EQ(_save.GetEquippedItem(EquipmentItemType::Helmet)->Id(), "helmet_1");
    _save.EnsureItemEquipped("helmet_2", ItemRarity::Epic);
    // Compares pointers: the collected object itself is back in the slot, not a new item with
    // equal values.
    EXPECT_EQ(_save.GetEquippedItem(EquipmentItemType::Helmet), rare);
}

TEST_F(EquipmentAreaTest, TheDefaultWeaponAndTheChestSetComeFromTheirSections) {
    _save.EquipDefaultWeapon();
    // The first call adds sword_2, as none is owned; the second finds it, which keeps the count at
    // 1.
    _save.EquipDefaultWeapon();
    EXPECT_EQ(_save.GetEquippedItem(EquipmentItemType::Weapon)->Id(), "sword_2");
    EXPECT_EQ(_save.GetItemsCount("sword_2"), 1);

    // The sets start at steps 0, 5 and 10, so step 7 takes the one from 5 (Wood) and step 4 the
    // one from 0 (Stone).
    _save.SetChestCollectStep(7);  // the last entry at or below the step
    EXPECT_EQ(_save.GetChestResourceSet().Type(), ResourceType::Wood);
    _save.SetChestCollectStep(4);
    EXPECT_EQ(_save.GetChestResourceSet().Type(), ResourceType::Stone);
}

TEST_F(EquipmentAreaTest, TheAbilityChargeChangeIsScaledByTheChargeBonus) {
    std::vector<float> charges;
    _save.AbilityChargeChanged.Add([&](float charge) { charges.push_back(charge); });
    // A bonus of 0.5 scales each change by 1.5. Setting 10 from 0 therefore gives 15, setting 15
    // is then no change and raises nothing, and the drop to 2 stops at 0.
    _services->abilityChargeBonus = 0.5f;
    _save.SetAbilityCharge(10);
    _save.SetAbilityCharge(15);
    _save.SetAbilityCharge(2);  // 15 + 1.5 x (2 - 15) would be -4.5
    EXPECT_THAT(charges, ElementsAre(15, 0));
}

TEST_F(EquipmentAreaTest, EquipmentAndBoostKeysReadBackEqual) {
    // The equipment values here differ from the defaults of their members, so one that is lost in
    // reading or writing does not come back by chance. The Helmet slot uses the same key as the
    // inventory item, as in a save where that item is worn. The last keys belong to the boosts,
    // the ability charge and the fossil recycler, stored in the same record.
    Testing::ExpectRoundTrip(R"({
        "_inventory": [{"_id": "helmet_1", "_rarity": 2, "_level": 3, "_isNew": true,
                        "_key": {"$binary": {"base64": "AAECAwQFBgcICQoLDA0ODw==",
                                             "subType": "04"}}}],
        "_equipment": {"Helmet": {"$binary": {"base64": "AAECAwQFBgcICQoLDA0ODw==",
                                              "subType": "04"}}},
        "_isFirstEquippedItemWasCollected": true, "_isFirstEquippedItemWasSpawned": true,
        "_firstEquippedItemTutorialStep": 2, "_firstSwordTutorialStep": 10,
        "_isAscensionTutorialPrepared": true, "_isFirstAscensionTutorial": false,
        "_chestCollectStep": 4, "_forcedChestMoneyXFactor": true,
        "_selectedInventorySorter": 2, "_inventorySortedDescending": false,
        "_boostProductLevelContainers": {"Monument_1": {"_levelIndex": 2}},
        "_purchasedBoostProducts": ["Monument_1"], "_abilityCharge": 0.5,
        "_fossilUtilizationData": {"_distance": 25, "_nextRewardIndex": 2, "_rewardDistance": 5,
                                   "_targetRewardDistance": 10, "_lastRewardTime": 1767225600}
    })");
}

}  // namespace
}  // namespace Game
