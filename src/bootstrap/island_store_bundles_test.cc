// The island's answers from the shipped store catalogue's bundles.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "bootstrap/island_analytics_services.h"
#include "bootstrap/island_mission_services.h"
#include "bootstrap/island_save_services.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scoped_test_folders.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/iap_store_settings.h"
#include "testing/source_tree.h"

namespace Game {
namespace IslandStoreBundlesTests {

TEST(IslandStoreBundlesTest, TheShippedCatalogueAnswersTheTradersTheSessionAndTheCollection) {
    Engine::ScopedTestFolders folders;
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    GameSettingsLoader::RegisterBuiltInAsset();

    // The timed offer's bundle, by its offer id and by its kind.
    const IslandSessionOfferServices session;
    EXPECT_EQ(session.FindBundleProductId(std::string("island_timed_bundle")),
              "island_timed_bundle");
    EXPECT_EQ(session.FindBundleProductId(IAPStoreBundleType::PunkOutfitPack),
              "island_timed_bundle");
    EXPECT_EQ(session.FindBundleProductId(std::string("noads")), std::nullopt);
    // The gems trader's kind is not in the catalogue: the trader stays without an offer.
    IslandOfferTraderServices traders;
    EXPECT_EQ(traders.GetBundleSettings(IAPStoreBundleType::GemsPack), std::nullopt);
    const std::optional<IAPStoreBundleSettings> explorer =
        traders.GetBundleSettings(IAPStoreBundleType::PunkOutfitPack);
    ASSERT_TRUE(explorer);
    EXPECT_EQ(explorer->rewards.size(), 3u);

    // Only the explorer's pack is sold in a bundle.
    IslandEquipmentServices equipment;
    EXPECT_EQ(equipment.FindBundleContainingBackpack("explorer_pack"),
              IAPStoreBundleType::PunkOutfitPack);
    EXPECT_EQ(equipment.FindBundleContainingBackpack("satchel"), std::nullopt);

    // The starter pack sells the traveller's pack after the first mission.
    const IAPStarterPackSettings& starter = GameSettings::Get().StarterPackSettings();
    EXPECT_TRUE(starter.IsEnabled());
    EXPECT_EQ(starter.ActivationMission(), "Level_Harvest_Wood");
    EXPECT_EQ(starter.Bundle().productId, "starterpack");
    ASSERT_EQ(starter.Bundle().rewards.size(), 4u);
    EXPECT_EQ(starter.Bundle().rewards[0].Id, "bag_travel_starter_pack");
    Engine::ApplicationPaths::Reset();
}

TEST(IslandStoreBundlesTest, TheShippedCatalogueAnswersTheResourceOffersForTradersSessionAndSave) {
    Engine::ScopedTestFolders folders;
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    GameSettingsLoader::RegisterBuiltInAsset();

    // The woodcutter's offer of the trader south-east of the spawn point; nothing for other ids.
    IslandOfferTraderServices traders;
    EXPECT_TRUE(traders.PurchasesEnabled());
    // The missions' not-enough flows read the same switch.
    EXPECT_TRUE(IslandMissionServices().PurchasesEnabled());
    const std::optional<IAPResourceOfferSettings> wood =
        traders.GetOfferResourcesSettings("offer1");
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->offerId, "offer1");
    ASSERT_EQ(wood->rewards.size(), 3u);
    EXPECT_EQ(wood->rewards[0].ResourceType, ResourceType::Wood);
    EXPECT_EQ(wood->cooldownSec, 1800);
    EXPECT_EQ(traders.GetOfferResourcesSettings("offer2"), std::nullopt);
    EXPECT_EQ(traders.GetOfferResourcesSettings(""), std::nullopt);

    const IslandSessionOfferServices session;
    EXPECT_TRUE(session.HasOfferResourcesSettings("offer1"));
    EXPECT_FALSE(session.HasOfferResourcesSettings("island_timed_bundle"));

    // The cooldown a purchase stamps in the save.
    const IslandSaveServices save;
    EXPECT_EQ(save.OfferResourcesCooldownSec("offer1"), 1800);
    EXPECT_EQ(save.OfferResourcesCooldownSec("offer2"), std::nullopt);
    Engine::ApplicationPaths::Reset();
}

}  // namespace IslandStoreBundlesTests
}  // namespace Game
