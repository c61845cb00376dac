/*
 * Runs the upgrade indicator in a small test scene against a save held in memory, and checks both
 * when its mark shows and how many changes it raises. The tests own a helmet, set the coins, and
 * then move game time on by stepping frames. Settings and save must be installed before the item,
 * the coins or the component exist, because the helpers write straight into the current save's
 * areas. A change made while the component runs is expected on the mark only after enough stepped
 * time.
 */
#include "hud/island/inventory_upgrade_indicator.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/equipment_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace InventoryUpgradeIndicatorTests {

// A helmet whose Common levels stop at 3; each level costs 100 coins.
constexpr const char* kSettings = R"({
  "_inventorySettings": {
    "_inventoryItemEconomyDescriptors": [{"_id": "leaf_cap", "_type": "Helmet", "_minRarity": "Common"}],
    "_rarityLevelCaps": [{"_type": "Common", "_value": 3}],
    "_equipmentLevelUpPrices": [{"_maxLevel": 100, "_runes": 0,
                                 "_prices": [{"_type": "Money", "_amount": 100}]}]}
})";

class InventoryUpgradeIndicatorTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    InventoryUpgradeIndicatorTest() { Install(); }

    // The settings and a new save in memory.
    void Install() {
        Testing::InstallSettings(kSettings);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        RegisterCurrentSaveQueries();
        // The handler counts into a member, so the subscription is held by the fixture too and
        // ends with it. Installing again replaces the subscription but does not set the count back
        // to 0.
        _changed = InventoryUpgradeIndicator::MarkChanged().Subscribe(
            [this](const InventoryUpgradeIndicator&) { ++_changes; });
    }

    static EquipmentArea& Equipment() { return *CurrentSaveArea<EquipmentArea>(); }

    // Sets the amount outright instead of adding to it: Hold(40) and then Hold(100) leaves 100
    // coins.
    static void Hold(int money) {
        CurrentSaveArea<ResourceStorageArea>()->SetResourceAmountForPlayer(ResourceType::Money,
                                                                           money, "test");
    }

    // Returns the last entry of the inventory, not the object made here, so a test equips what the
    // area itself holds.
    static std::shared_ptr<EquipmentItem> Own(int level) {
        auto item = std::make_shared<EquipmentItem>("leaf_cap", ItemRarity::Common, level);
        Equipment().CollectItem(item, "test", true);
        return Equipment().GetInventory().back();
    }

    // The object stays inactive until the mark has been handed over, so the component is first
    // enabled with its mark in place.
    void Make() {
        const auto object = Engine::SceneObject::Create("UpgradeIndicator");
        object->SetActive(false);
        _mark = Engine::SceneObject::Create("UpgradeMark", object->Transform());
        _indicator = object->AddComponent<InventoryUpgradeIndicator>();
        _indicator->SetUpgradeIndicator(_mark);
        object->SetActive(true);
    }

    Engine::Ref<Engine::SceneObject> _mark;
    Engine::Ref<InventoryUpgradeIndicator> _indicator;
    Runtime::ScopedSubscription _changed;
    int _changes = 0;
};

TEST_F(InventoryUpgradeIndicatorTest, TheMarkShowsWhileAWornItemsNextLevelIsCovered) {
    struct Case {
        const char* name;
        bool worn;
        int level;
        int money;
        bool shown;
    };

    // The first case meets every condition and each other case breaks one: 99 coins against a
    // price of 100, an item left in the inventory, and level 3, which is the Common cap, so that
    // even 1000 coins do not help.
    const Case cases[] = {{"worn and paid", true, 1, 100, true},
                          {"one coin short", true, 1, 99, false},
                          {"owned, not worn", false, 1, 100, false},
                          {"at the cap", true, 3, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a save without the item and coins of the case before it.
        Restart();
        Install();
        const auto item = Own(c.level);
        if (c.worn) {
            Equipment().EquipItem(item);
        }
        Hold(c.money);
        Make();
        StepFrame();
        EXPECT_EQ(_indicator->IsMarkShown(), c.shown);
        EXPECT_EQ(_mark->ActiveSelf(), c.shown);
    }
}

TEST_F(InventoryUpgradeIndicatorTest, ChangesAreCheckedAtMostOnceASecond) {
    const auto item = Own(1);
    Make();
    EXPECT_FALSE(_indicator->IsMarkShown());  // nothing worn yet

    // The equip and the coins come within the same second: one check, one change, a second on.
    StepFrame(0.25f);
    Equipment().EquipItem(item);
    Hold(40);
    Hold(100);
    // Only 0.25 + 0.5 = 0.75 seconds have passed by now, less than the pause between checks; the
    // next step brings 1.25.
    StepFrame(0.5f);
    EXPECT_FALSE(_indicator->IsMarkShown());
    StepFrame(0.5f);
    EXPECT_TRUE(_indicator->IsMarkShown());
    EXPECT_EQ(_changes, 1);

    // Spending the coins hides it at the next check.
    Hold(0);
    // Five frames of 0.25 make 1.25 seconds, longer than the pause, so a check falls within them.
    StepFrames(5, 0.25f);
    EXPECT_FALSE(_indicator->IsMarkShown());
    EXPECT_EQ(_changes, 2);

    // Taking the item off while the coins are back leaves nothing to level up.
    Hold(100);
    Equipment().UnEquipItem(EquipmentItemType::Helmet);
    // The mark was already hidden, so the checks in these two seconds find nothing to change and
    // the count stays at 2.
    StepFrames(8, 0.25f);
    EXPECT_FALSE(_indicator->IsMarkShown());
    EXPECT_EQ(_changes, 2);
}

TEST_F(InventoryUpgradeIndicatorTest, ChangesWhileDisabledAreSeenOnTheNextEnable) {
    const auto item = Own(1);
    Equipment().EquipItem(item);
    Make();
    StepFrame();
    EXPECT_FALSE(_indicator->IsMarkShown());

    // The coins arrive while the object is off, and two seconds pass without it. One frame after
    // it is enabled must be enough to show the mark, with no further change to the save.
    _indicator->SceneObject()->SetActive(false);
    Hold(100);
    StepFrames(8, 0.25f);
    _indicator->SceneObject()->SetActive(true);
    StepFrame();
    EXPECT_TRUE(_indicator->IsMarkShown());
}

}  // namespace InventoryUpgradeIndicatorTests
}  // namespace Game
