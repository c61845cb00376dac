/*
 * Checks the two stalls both as plain setups and as shipped scenes driven through their buttons.
 * The fixture starts the screens with a few prices of its own, registers the component types and
 * limits the backpack; each scene test then puts wood in the bag, opens a stall, presses a pack
 * and reads the outcome back from the save and the controls.
 */
#include "hero_screens/raid_hub/raid_shop_screens.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/buy_something_control.h"
#include "hud/hud_widget_component_types.h"
#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "save/arena_hub_area.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Must name the same storage as PlayerStorage::kPlayerStorageId, into which GiveRaidShopGoods puts
// the goods; otherwise the tests would read a different bag.
constexpr const char* kRaidShopBag = "PlayerStorage";

// The orb-shard packs priced in wood; the heal shop's small pack has no price.
constexpr const char* kShopSettings = R"({"_arenaSettings": {
    "_orbsShardsSmallPackPrice": {"_type": "Wood", "_amount": 40},
    "_orbsShardsBigPackPrice": {"_type": "Wood", "_amount": 150},
    "_potionsBigPackPrice": {"_type": "Wood", "_amount": 20}}})";

// Gives each test a fresh start with both stalls' scenes ready to open by type.
class RaidShopScreensTest : public Testing::BuildingScreensTest {
protected:
    RaidShopScreensTest() {
        StartScreens(kShopSettings);
        Testing::StartShippedScreens();
        // The component types are registered before the scenes are added, because scene files
        // refer to them by name.
        RegisterHudWidgetComponentTypes();
        RegisterRaidHubScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Testing::AddShippedScreenScene<RaidHealShopScreen>("RaidHealShopScreen");
        Testing::AddShippedScreenScene<RaidOrbsShardsShopScreen>("RaidOrbsShardsShopScreen");
        // The limit lies below the small shard pack's 125 on purpose, so that a purchase can show
        // the overfill.
        Bag().SetResourcesLimit(kRaidShopBag, 100);
    }

    static ResourceStorageArea& Bag() { return *CurrentSaveArea<ResourceStorageArea>(); }

    template <class TScreen>
    Engine::Ref<TScreen> Open() {
        // Four frames of 0.1 s make 0.4 s, more than the 0.3 s of OpenSeconds. The reference is
        // empty if the screen is not found, which is why the tests assert it first.
        TScreen::Show();
        StepFrames(4, 0.1f);
        return UIScreenLayout::FindScreen<TScreen>();
    }

    static void Press(const std::string& name) {
        Testing::ClickShownButton(name);
        StepFrames(1, 0.1f);
    }

    // A tile without a canvas group counts as available, since InitRaidShopPack blocks a pack
    // through that group.
    static bool Available(const Engine::Ref<BuySomethingControl>& tile) {
        const auto group = tile->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
        return !group || group->Interactable();
    }
};

TEST_F(RaidShopScreensTest, TheStallsDifferInTheirGoodsPlacementsAndPackCooldowns) {
    const RaidShopSetup heal = HealShopSetup();
    const RaidShopSetup shards = OrbsShardsShopSetup();

    struct Case {
        // Held by reference, so both setups must outlive the loop, as the two locals above do.
        const RaidShopSetup& setup;
        ResourceType sold;
        int reward, small, big, smallSlot, bigSlot;
        const char* ad;
        const char* source;
    };

    for (const Case& c : {Case{heal, ResourceType::HealthPotion, 1, 1, 3, -1, -1,
                               "ad_rewarded_health_potion_shop", "health_potion_shop"},
                          Case{shards, ResourceType::OrbsShards, 25, 125, 600, 1, 2,
                               "ad_rewarded_orbs_shards_shop", "orbs_shards_shop"}}) {
        SCOPED_TRACE(c.ad);
        EXPECT_EQ(c.setup.sold, c.sold);
        EXPECT_EQ(c.setup.rewardQuantity, c.reward);
        // The same for both stalls, so it is not a column of the table.
        EXPECT_EQ(c.setup.cooldown, 360);
        EXPECT_EQ(c.setup.small.quantity, c.small);
        EXPECT_EQ(c.setup.big.quantity, c.big);
        EXPECT_EQ(c.setup.small.cooldownSlot, c.smallSlot);
        EXPECT_EQ(c.setup.big.cooldownSlot, c.bigSlot);
        EXPECT_EQ(c.setup.adPlacement, c.ad);
        EXPECT_EQ(c.setup.shortageSource, c.source);
    }
    EXPECT_FALSE(heal.bought);  // the heal shop reports nothing
}

TEST_F(RaidShopScreensTest, APaidShardPackIsGivenWholeAndCoolsDownAlone) {
    // 60 wood pays for the small pack at 40 and leaves 20, too little for the big one at 150.
    Bag().SetResourceAmount(kRaidShopBag, ResourceType::Wood, 60, "test");
    const auto screen = Open<RaidOrbsShardsShopScreen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->Rewarded()->IsCountingDown());  // never taken: available at once
    Press("SmallPack");
    // 125 shards into a backpack of 100 places: the price is paid, so all of them.
    EXPECT_EQ(Bag().GetResource(kRaidShopBag, ResourceType::OrbsShards), 125);
    EXPECT_EQ(Bag().GetResource(kRaidShopBag, ResourceType::Wood), 20);
    EXPECT_TRUE(screen->SmallPack()->IsCountingDown());
    EXPECT_FALSE(screen->BigPack()->IsCountingDown());
    // Slot 1 is the small pack's; a time after the epoch shows that the purchase was written
    // through the setup's writeTime.
    EXPECT_GT(CurrentSaveArea<ArenaHubArea>()->GetLastOrbsShardsRewardedTime(1),
              Runtime::DateTime::UnixEpoch());

    Press("BigPack");  // 150 wood wanted, 20 held: nothing is bought
    EXPECT_EQ(Bag().GetResource(kRaidShopBag, ResourceType::OrbsShards), 125);
    EXPECT_EQ(Bag().GetResource(kRaidShopBag, ResourceType::Wood), 20);
    EXPECT_FALSE(screen->BigPack()->IsCountingDown());
}

// The settings above price the big potion pack at 20 wood and leave the small one out, so one
// screen shows both outcomes.
TEST_F(RaidShopScreensTest, AnUnpricedPackIsUnavailableAndHealPacksNeverCoolDown) {
    Bag().SetResourceAmount(kRaidShopBag, ResourceType::Wood, 60, "test");
    const auto screen = Open<RaidHealShopScreen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Available(screen->SmallPack()));
    EXPECT_TRUE(Available(screen->BigPack()));
    Press("BigPack");
    // The 60 wood covers the price of 20, and the big pack holds 3 potions.
    EXPECT_EQ(Bag().GetResource(kRaidShopBag, ResourceType::HealthPotion), 3);
    // Both heal packs have slot -1, so a purchase starts no cooldown.
    EXPECT_FALSE(screen->BigPack()->IsCountingDown());
}

}  // namespace
}  // namespace Game
