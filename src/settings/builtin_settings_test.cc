// The built-in settings of the first island: they load whole and without warnings, and every id
// one part of them names exists where it is looked up.

#include <filesystem>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_sections.h"

namespace Game {
namespace {

class BuiltInSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::ConsoleCapture console;
        settings = GameSettingsLoader::Load(std::filesystem::path(GAME_SOURCE_ASSETS) / "settings");
        ASSERT_NE(settings, nullptr);
        EXPECT_THAT(console.Messages(), ::testing::IsEmpty());
    }

    std::shared_ptr<GameSettings> settings;
};

TEST_F(BuiltInSettingsTest, LoadWithoutDataProblems) {
    EXPECT_THAT(settings->CollectDataProblems(), ::testing::IsEmpty());
}

TEST_F(BuiltInSettingsTest, TheFirstIslandPlaysOnItsOwnData) {
    const GameSettings::MissionsList* level = settings->GetMissionsListFor("Level");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->Missions());
    EXPECT_FALSE(level->Missions()->empty());

    // Every product of every page has a price that the player can pay with resources of play.
    const ProductsSettings& products = settings->ProductsSettings();
    ASSERT_FALSE(products.ProductPriceDescriptorsPages().empty());
    for (const auto& page : products.ProductPriceDescriptorsPages()) {
        for (const auto& descriptor : page.Asset()->PriceDescriptors()) {
            SCOPED_TRACE(page.Name() + "/" + descriptor.Id());
            EXPECT_EQ(products.GetProductPriceDescriptor(descriptor.Id(), true), &descriptor);
            EXPECT_FALSE(descriptor.Price().empty());
            for (const ResourceSet& price : descriptor.Price()) {
                EXPECT_TRUE(price.IsValid());
            }
        }
    }
    EXPECT_GT(settings->GetXPForProduct("Level_Bridge_1"), 0);
}

TEST_F(BuiltInSettingsTest, UpgradesNameOnlyDescribedTypes) {
    const UpgradeSettings& upgrades = settings->GetUpgradeSettings();
    std::set<UpgradeType> named(upgrades.UpgradeScreenTypes().begin(),
                                upgrades.UpgradeScreenTypes().end());
    named.insert(upgrades.UpgradeFactoryTypes().begin(), upgrades.UpgradeFactoryTypes().end());
    named.insert(upgrades._islandDefaultUpgradeTypes.begin(),
                 upgrades._islandDefaultUpgradeTypes.end());
    for (const auto& group : upgrades.IslandUpgradeTypes()) {
        named.insert(group.Types().begin(), group.Types().end());
    }
    for (const auto& lock : upgrades._lockedUpgrades) {
        named.insert(lock.UpgradeType());
        named.insert(lock.LockedUpgradeType().upgradeType);
    }
    for (UpgradeType type : named) {
        SCOPED_TRACE(Runtime::EnumName(type));
        EXPECT_NE(upgrades.GetUpgradeContentDescriptor(type, ""), nullptr);
        const UpgradeEconomyDescriptor* economy =
            upgrades.GetUpgradeEconomyDescriptor(type, "", true);
        ASSERT_NE(economy, nullptr);
        EXPECT_GT(economy->GetValue(1), 0);
    }
    EXPECT_FALSE(upgrades.GetUpgradeTypes("Level").empty());
}

TEST_F(BuiltInSettingsTest, TheHeroHasItsWeaponsAndLevels) {
    const PlayerCharacterSettings& hero = settings->GetPlayerCharacterSettings();
    for (const char* weapon : {"wooden_sword_new", "steel_sword_new"}) {
        EXPECT_NE(hero.GetWeaponDescriptor(weapon), nullptr) << weapon;
    }
    EXPECT_EQ(settings->GetPlayerLevelForXP(0), 1);
    EXPECT_EQ(settings->GetPlayerLevelForXP(settings->GetXPForPlayerLevel(12)), 12);
    EXPECT_EQ(settings->GetIslandLevelForXP(settings->GetXPForIslandLevel(3)), 4);
}

}  // namespace
}  // namespace Game
