/*
 * Checks that the query interfaces read and change the same save that the provider holds. The one
 * test registers the queries first, sees a read fail without a save, then installs a provider and
 * works in both directions: it changes the save directly and reads through the interfaces, and
 * changes it through the interfaces and reads it directly. Later steps build on earlier ones, such
 * as the wood put in the sawmill, so their order matters.
 */
#include "save/current_save_queries.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "resources/resource_amount_provider.h"
#include "save/game_save_data.h"
#include "save/player_storage.h"
#include "save/save_test_support.h"
#include "settings/save_queries.h"

namespace Game {
namespace {

// The reset is a base and not a local, so it is in place before the test body starts and lasts
// until after it ends. The first expectation depends on no save being left over from another test.
class CurrentSaveQueriesTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

TEST_F(CurrentSaveQueriesTest, TheSettingsReadTheCurrentSave) {
    // Registered before a save exists, which must work: only reading fails until the provider is
    // installed, and no second registration follows.
    RegisterCurrentSaveQueries();
    EXPECT_THROW(IMissionProgressQuery::Current().IsMissionCompleted("m"),
                 Runtime::InvalidOperationException);

    // The single entry of 100 XP sets the step between hero levels that the XP check below relies
    // on.
    Testing::InstallSettings(
        R"({"_playerCharacterSettings": {"_levelBoostSet": {"_levelSequence": [{"_xp": 100}]}}})");
    auto provider = std::make_shared<Testing::RecordingProvider>();
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
    GameSaveData& save = *provider->Data();
    save.SetMissionCompleted("m");
    save.TrackSuccessfulIAP("gems_1");
    save.SetIsHoldingAnimal(true);
    save.AddResource("Sawmill_1", ResourceType::Wood, 3, "p");
    save.IslandWasCompleted("DistantIsland_1");
    save.PurchaseBlueprintProduct("Monument_1");

    EXPECT_TRUE(IMissionProgressQuery::Current().IsMissionCompleted("m"));
    // A mission that was never completed, so that an answer of true for everything would not pass.
    EXPECT_FALSE(IMissionProgressQuery::Current().IsMissionCompleted("n"));
    EXPECT_TRUE(IPurchaseHistoryQuery::Current().HasSuccessfulIAP("gems_1"));
    EXPECT_TRUE(IHeroStateQuery::Current().IsHoldingAnimal());
    EXPECT_EQ(IResourceAmountProvider::Current().GetResource("Sawmill_1", ResourceType::Wood), 3);
    EXPECT_TRUE(IIslandProgressQuery::Current().WasIslandCompleted("DistantIsland_1"));
    EXPECT_FALSE(IIslandProgressQuery::Current().RedPortalStoneWasFound());
    save.SetConditionalEmblemUnlocked(HavenloftEmblemType::Xmas_24,
                                      HavenloftSettingsDataType::Island);
    EXPECT_TRUE(IIslandProgressQuery::Current().IsConditionalEmblemUnlocked(
        HavenloftEmblemType::Xmas_24, HavenloftSettingsDataType::Island));

    // Known resources, the enemies' level and production progress.
    save.AddResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Stone, 1, "p");
    EXPECT_TRUE(IKnownResourcesQuery::Current().IsResourceKnown(ResourceType::Stone));
    EXPECT_TRUE(IKnownResourcesQuery::Current().IsResourceKnown(ResourceType::Money));
    // Known means more than present somewhere in the save: the 3 wood lie only in Sawmill_1 and do
    // not count, the stone in the player's storage does, and money counts although none was added.
    EXPECT_FALSE(IKnownResourcesQuery::Current().IsResourceKnown(ResourceType::Wood));
    EXPECT_EQ(IEnemyLevelQuery::Current().EnemyLevelIndex(), 0);
    save.SetPlayerXP(250);  // hero level 3
    // At 100 XP a level, 250 XP cover two steps with 50 left over, so the hero goes from level 1
    // to 3. The enemies' index counts from 0 and is therefore 2.
    EXPECT_EQ(IEnemyLevelQuery::Current().EnemyLevelIndex(), 2);
    const IProductionProgressQuery& production = IProductionProgressQuery::Current();
    EXPECT_FALSE(production.IsUpgradeUnlocked(UpgradeType::RubyMines));
    // Index 0 is already an unlocked upgrade; before this the upgrade has no level at all, which
    // is why the check above is false.
    save.GetUpgradeLevelContainer("", UpgradeType::RubyMines).SetLevelIndex(0);
    EXPECT_TRUE(production.IsUpgradeUnlocked(UpgradeType::RubyMines));
    EXPECT_EQ(production.SpecialMineDataVersion(), CoreSaveArea::StructureVersion);

    // The monuments' access changes the current save.
    IMonumentSaveAccess& monuments = IMonumentSaveAccess::Current();
    EXPECT_EQ(monuments.GetUpgradeLevel("Monument_1"), 1);  // its blueprint was bought
    monuments.Upgrade("Monument_1");
    monuments.TrackMonumentsUpgradeTime("Monument_1");
    monuments.AddUsedFossil(ResourceType::FossliEgg2);
    monuments.RemoveResource("Sawmill_1", ResourceType::Wood, 2, "craft");
    // Level 1 from the blueprint plus the one upgrade.
    EXPECT_EQ(save.Monuments().GetUpgradeLevel("Monument_1"), 2);
    EXPECT_EQ(monuments.MonumentLastUpgradeTimes().size(), 1u);
    EXPECT_EQ(save.UsedFossils().size(), 1u);
    // 3 wood were added at the start and 2 removed through the interface.
    EXPECT_EQ(save.GetResource("Sawmill_1", ResourceType::Wood), 1);

    // The arena's bonus loot and the equipment shop's offers change the current save.
    IBonusLootState::Current().SetIsBonusLootCollected(true);
    EXPECT_TRUE(save.IsBonusLootCollected());
    IEquipmentShopOfferState& shop = IEquipmentShopOfferState::Current();
    // A kind with no offer yet reads as nullopt through the interface, where the save itself
    // returns a null pointer.
    EXPECT_EQ(shop.GetLastOfferedShopItem(EquipmentItemType::Helmet), std::nullopt);
    shop.SetLastOfferedShopItem(EquipmentItemType::Helmet, "helmet_1");
    EXPECT_EQ(*save.GetLastOfferedShopItem(EquipmentItemType::Helmet), "helmet_1");
    EXPECT_FALSE(shop.IsRandomOfferedShopItem(EquipmentItemType::Helmet));
    shop.SetRandomOfferedShopItem(EquipmentItemType::Helmet, true);
    EXPECT_TRUE(save.IsRandomOfferedShopItem(EquipmentItemType::Helmet));
}

}  // namespace
}  // namespace Game
