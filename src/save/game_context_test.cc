/*
 * Checks the analytics context built from a save with few settings: which keys it holds and in
 * what order, how levels and upgrade totals are worked out, and what stands in for missing values.
 * The fixture installs the settings and a scripted services object; the tests then set levels,
 * resources, power values or a clan, and read the context back. The last test calls the worker
 * level maps directly, without the context around them.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The clans manager's answer, scripted.
class ClanServices : public Testing::RecordingServices {
public:
    std::optional<std::optional<std::string>> CurrentClanName() const override { return clan; }

    // Empty by default, so tests that leave it alone expect no "clan_name" key.
    std::optional<std::optional<std::string>> clan;
};

// Axe (a skill, starting at level 1) and Sickle (a skill, starting at level 2) and the water
// well (a construction, starting at level 2) have descriptors; so do the honey factory's capacity
// and the crystal mines, which the context leaves out. Ruby is listed twice among the gem mines.
class GameContextTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The members, the save among them, are built before this body runs. Settings and services are
    // therefore in place for the tests' calls, but not while the save is constructed.
    GameContextTest() {
        Testing::InstallSettings(R"({
            "_upgradeSettings": {"_upgradeEconomyDescriptors": [
                {"_upgradeType": "Axe", "_initialLevel": 1},
                {"_upgradeType": "Sickle", "_initialLevel": 2},
                {"_upgradeType": "WaterWellCapacity", "_initialLevel": 2},
                {"_upgradeType": "HoneyFactoryCapacity", "_initialLevel": 1},
                {"_upgradeType": "CrystalMines", "_initialLevel": 1}]},
            "_resourceFactoryAndMineSettings": {
                "_dedicatedFactories": [{"_productId": "honey_p", "_recieverId": "honey_r",
                                         "_upgradeType": "HoneyFactoryCapacity"}],
                "_specialMineFactories": [{"_resourceType": "Ruby"}, {"_resourceType": "Ruby"}]}
        })");
        GameSaveServices::SetCurrent(_services);
    }

    // Clears the process-wide services so that the next test does not see this one's.
    ~GameContextTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Kept as the derived type so that a test can script the clan as well as the recorded values.
    std::shared_ptr<ClanServices> _services = std::make_shared<ClanServices>();
    GameSaveData _save;
};

// Returns the keys in the object's own order, which lets ElementsAre check the order along with
// the names.
std::vector<std::string> Keys(const nlohmann::ordered_json& context) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : context.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST_F(GameContextTest, KeysComeInTheirOrderWithoutTheExcludedUpgrades) {
    _save.AddResource("PlayerStorage", ResourceType::Wood, 5, "test");
    // Index -1 stands for an upgrade not yet obtained: "ul_Sickle" must be missing, but the skill
    // total still takes -1 - 2 + 1 = -2 from it.
    _save.GetUpgradeLevelContainer("", UpgradeType::Sickle).SetLevelIndex(-1);
    // Index 3 is level 4, and with a start at 2 it adds 3 - 2 + 1 = 2 to the constructions.
    _save.GetUpgradeLevelContainer("", UpgradeType::WaterWellCapacity).SetLevelIndex(3);
    // Without this purchase the factory's capacity key would be left out, whatever its level.
    _save.PurchaseProduct("honey_r", false);
    _save.GetUpgradeLevelContainer("honey_r", UpgradeType::HoneyFactoryCapacity).SetLevelIndex(2);

    const nlohmann::ordered_json context = _save.GetGameContextData();
    EXPECT_THAT(Keys(context),
                ElementsAre("level", "island_level", "player_level", "home_level", "soft_currency",
                            "hard_currency", "backpack_size", "health", "attack",
                            "equipment_levels", "main_medal", "equipped_medals", "equipment_type",
                            "worker_power", "worker_bag_capacity", "ra_Wood", "ul_Axe",
                            "ul_WaterWellCapacity", "skill_upgrades_count",
                            "construction_upgrades_count", "ul_honey_p_capacity",
                            "ul_trade_port_production", "gem_mine_Ruby_Production",
                            "gem_mine_Ruby_Speed", "gem_mine_Ruby_Capacity"));
    // Axe was never set, so this relies on a new record starting at index 0, which is level 1 and
    // adds 0 - 1 + 1 = 0 to the skills.
    EXPECT_EQ(context["ul_Axe"], 1);
    EXPECT_EQ(context["ul_WaterWellCapacity"], 4);
    EXPECT_EQ(context["skill_upgrades_count"], 0 + -2);    // Axe at its start, Sickle never
    EXPECT_EQ(context["construction_upgrades_count"], 2);  // two levels above its start
    EXPECT_EQ(context["ul_honey_p_capacity"], 3);
    EXPECT_EQ(context["main_medal"], nullptr);
    EXPECT_EQ(context["equipped_medals"], nullptr);
    // Builds the context a second time, so it also shows that records created by the first lookups
    // do not change the result.
    EXPECT_EQ(_save.GetGameContext(), context.dump());
}

TEST_F(GameContextTest, GameplayValuesCountZeroWithoutTheirSource) {
    const nlohmann::ordered_json context = _save.GetGameContextData();
    for (const char* key : {"backpack_size", "health", "attack"}) {
        // The context is const, and reading a missing key of a const JSON object is undefined, so
        // the test has to stop here if the key is absent.
        ASSERT_TRUE(context.contains(key)) << key;
        EXPECT_EQ(context[key], 0.0) << key;
    }
}

TEST_F(GameContextTest, GameplayValuesAndTheClanComeFromTheirSources) {
    _services->gameplayPower = GameplayPowerValues{120, 15, 0, 0, 20};
    // Sets the outer optional and leaves the inner one empty, meaning a known answer without a
    // name. Assigning std::nullopt would empty the outer one and drop the key.
    _services->clan = std::optional<std::string>();
    nlohmann::ordered_json context = _save.GetGameContextData();
    EXPECT_EQ(context["backpack_size"], 20.0);
    EXPECT_EQ(context["health"], 120.0);
    EXPECT_EQ(context["attack"], 15.0);
    // Indexing a non-const JSON object creates a missing key as null, so without this check the
    // comparison below would pass even with no "clan_name" written.
    ASSERT_TRUE(context.contains("clan_name"));
    EXPECT_EQ(context["clan_name"], nullptr);
    _services->clan = "Pirates";
    EXPECT_EQ(_save.GetGameContextData()["clan_name"], "Pirates");
}

TEST_F(GameContextTest, WorkerLevelsAreNamedAfterTheirWorkers) {
    _save.GetUpgradeLevelContainer("", UpgradeType::WorkerPower).SetLevelIndex(1);
    _save.GetUpgradeLevelContainer("", UpgradeType::StoneWorkerBagCapacity).SetLevelIndex(0);
    _save.GetUpgradeLevelContainer("House_1", UpgradeType::DedicatedWorkerPower).SetLevelIndex(2);
    // Not one of the reported worker upgrades, so "House_1" must not appear in the capacity map
    // despite its level.
    _save.GetUpgradeLevelContainer("House_1", UpgradeType::LavaCollectorBagCapacity)
        .SetLevelIndex(4);
    Runtime::OrderedMap<std::string, int> power;
    Runtime::OrderedMap<std::string, int> bag;
    _save.GetWorkerUpgradeLevelMaps(power, bag);
    using Levels = std::vector<std::pair<std::string, int>>;
    // Compared as vectors of pairs, so the order of the workers counts as well as their levels.
    EXPECT_EQ(Levels(power.begin(), power.end()), (Levels{{"sawmill", 2}, {"House_1", 3}}));
    EXPECT_EQ(Levels(bag.begin(), bag.end()), (Levels{{"stonemine", 1}}));
}

}  // namespace
}  // namespace Game
