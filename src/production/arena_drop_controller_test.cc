/*
 * Checks the loot of arena chests and of a boss by scripting the random draws and reading back the
 * recorded pickups, the reported totals and the save. The fixture installs fixed settings, creates
 * the controller and gathers its reports in chests; each test then loads glyphs and draws,
 * triggers a drop and steps frames by hand, because contents are laid out over time. The script
 * must match the order in which the code draws, so a changed draw order shows up as wrong drops or
 * as draws left over.
 */
#include "production/arena_drop_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "production/emitters_test_support.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// The save storage that AddGlyphs fills and that the tests expect to be empty of glyphs once a
// chest has paid for them.
constexpr const char* kArenaStorage = "ArenaStorage";

class ArenaDropTest : public Testing::EmitterTest {
protected:
    // Each reward's ranges are single values, so the scripted draws are those values: the default
    // reward two spheres and three runes, each common glyph 7 shards, each special glyph 2 runes.
    // The arena weapon is a helmet, whose ascension to Uncommon costs 4 helmet runes.
    ArenaDropTest() {
        Testing::InstallSettings(R"({"_arenaSettings": {
            "_defaultArenaReward": {"_sphereCount": {"Min": 2, "Max": 2},
                "_runeCount": {"Min": 3, "Max": 3}},
            "_baseGlyphArenaReward": {"_dustCount": {"Min": 7, "Max": 7}},
            "_specialGlyphArenaReward": {"_runeCount": {"Min": 2, "Max": 2}},
            "_sphereDropData": [{"resourceType": "OrbRare", "weight": 1}],
            "_defaultWeapon": "leaf_cap"},
          "_inventorySettings": {
            "_inventoryItemEconomyDescriptors": [{"_id": "leaf_cap", "_type": "Helmet"}],
            "_equipmentAscensionPrices": [{"_equipmentType": "Helmet", "_prices": [
                {"_rarity": "Uncommon", "_prices": [{"_type": "RuneHelmet", "_amount": 4}]}]}]}})");
        // Created after the settings above, and after the scripted random as well, since member
        // initialisers run before the constructor's body.
        arena = Engine::SceneObject::Create("Arena")->AddComponent<ArenaDropController>();
        arena->OnChestContentDropped.Add(
            [this](const std::vector<std::string>& equipment, const DroppedResources& resources) {
                // The arguments are references, so the report is copied here; its index in chests
                // is the order in which chests finished.
                chests.push_back({equipment, resources});
            });
    }

    // Writes straight to the save, so the moment of the call decides which chest pays for the
    // glyphs.
    void AddGlyphs(int common, int special) {
        SaveArea<ResourceStorageArea>(save)->AddResource(kArenaStorage, ResourceType::GlyphCommon,
                                                         common, "test", true);
        SaveArea<ResourceStorageArea>(save)->AddResource(kArenaStorage, ResourceType::GlyphSpecial,
                                                         special, "test", true);
    }

    // "<type> <amount> <placement>" per drop, in order.
    std::vector<std::string> Drops() const {
        std::vector<std::string> drops;
        for (const auto& drop : pickups->drops) {
            drops.push_back(Runtime::EnumName(drop.type) + " " + std::to_string(drop.amount) + " "
                            + drop.placement);
        }
        return drops;
    }

    // What one OnChestContentDropped event carried: the equipment ids, and the resources summed by
    // type.
    struct Chest {
        std::vector<std::string> equipment;
        DroppedResources resources;
    };

    // Installed as a member initialiser and held for the whole test, so the draws are scripted
    // before any test body runs.
    std::shared_ptr<Engine::Testing::ScriptedRandom> random =
        Engine::Testing::ScriptedRandom::Install();
    Testing::FakeSphereDraws sphereDraws;
    Engine::Ref<ArenaDropController> arena;
    std::vector<Chest> chests;
};

TEST_F(ArenaDropTest, TheFirstChestLaysOutItsRewardAndTheTutorialWeaponWithItsPrice) {
    // One common glyph adds a second reward of 7 shards to the default one.
    AddGlyphs(1, 0);
    // A non-ascension kind drops as OrbUncommon; the second sphere comes from the drop table.
    sphereDraws.drops = {ResourceType::Money};
    // Default reward: dust, runes, spheres; the common glyph's; then the three runes' kinds.
    random->Ints({0, 3, 2, 7, 0, 0, 0, 1, 0});
    // Nine draws: 0 dust, 3 runes and 2 spheres, then 7, 0 and 0 for the glyph, then kinds 0, 1
    // and 0, which give helmet, armor, helmet.
    arena->DropChestContents({});
    StepFrame(0.05f);
    EXPECT_THAT(Drops(), ElementsAre("OrbUncommon 1 arena"));  // the next one 0.1 s later
    // One second of frames, longer than the five remaining drops need at 0.1 s each.
    StepFrames(20, 0.05f);

    // Spheres come one by one and runes are merged by kind, while the weapon's price of 4 helmet
    // runes stays a drop of its own after the rewards.
    EXPECT_THAT(Drops(),
                ElementsAre("OrbUncommon 1 arena", "OrbRare 1 arena", "RuneHelmet 2 arena",
                            "RuneArmor 1 arena", "OrbsShards 7 arena", "RuneHelmet 4 arena"));
    EXPECT_THAT(pickups->others, ElementsAre("equipment leaf_cap arena"));
    // Stops the test here when no report came, as the next lines index into chests.
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_THAT(chests[0].equipment, ElementsAre("leaf_cap"));
    // The report sums by type where the drops do not: 2 rolled helmet runes and the 4 of the price
    // make 6.
    EXPECT_THAT(chests[0].resources, UnorderedElementsAre(Pair(ResourceType::OrbUncommon, 1),
                                                          Pair(ResourceType::OrbRare, 1),
                                                          Pair(ResourceType::RuneHelmet, 6),
                                                          Pair(ResourceType::RuneArmor, 1),
                                                          Pair(ResourceType::OrbsShards, 7)));
    // The flag is saved with the first chest, which is why the later one below brings no weapon.
    EXPECT_TRUE(SaveArea<EquipmentArea>(save)->IsAscensionTutorialPrepared());
    EXPECT_EQ(
        SaveArea<ResourceStorageArea>(save)->GetResource(kArenaStorage, ResourceType::GlyphCommon),
        0);
    EXPECT_EQ(random->Remaining(), 0u);

    // A later chest of one special glyph: no weapon, no price; the runes of both rewards.
    pickups->drops.clear();
    AddGlyphs(0, 1);
    // Again 0, 3 and 2, then 0, 2 and 0 for the special glyph; 3 + 2 runes need five kind draws,
    // and each 9 picks the arrow rune.
    random->Ints({0, 3, 2, 0, 2, 0, 9, 9, 9, 9, 9});
    arena->DropChestContents({});
    StepFrames(20, 0.05f);
    EXPECT_THAT(Drops(),
                ElementsAre("OrbRare 1 arena", "OrbRare 1 arena", "RuneWeaponArrow 5 arena"));
    // The list of others was not cleared, so a size of 1 means that only the first chest's weapon
    // is in it.
    EXPECT_EQ(pickups->others.size(), 1u);
    EXPECT_THAT(chests[1].equipment, IsEmpty());
    EXPECT_EQ(
        SaveArea<ResourceStorageArea>(save)->GetResource(kArenaStorage, ResourceType::GlyphSpecial),
        0);
}

TEST_F(ArenaDropTest, ChestsOpenedTogetherEachPayForTheirOwnGlyphs) {
    // Set beforehand so that the chests here hold rewards only, without the tutorial weapon and
    // its price.
    SaveArea<EquipmentArea>(save)->SetIsAscensionTutorialPrepared(true);
    AddGlyphs(2, 0);
    // Each chest: its reward's draws, then its three runes' kinds.
    random->Ints({0, 3, 2, 7, 0, 0, 7, 0, 0, 0, 0, 0});
    arena->DropChestContents({});
    // Asked for before any frame has passed, so this chest has to wait for the first one to pay
    // out.
    arena->DropChestContents({});
    StepFrame(0.05f);
    AddGlyphs(1, 0);  // gathered while the first chest pays out: the second one's
    // Nine draws for the second chest: three for the default reward, three for its single glyph
    // and three rune kinds.
    random->Ints({0, 3, 2, 7, 0, 0, 0, 0, 0});
    StepFrames(20, 0.05f);

    ASSERT_EQ(chests.size(), 2u);
    // Two glyphs at 7 shards make 14 for the first chest; the one added later makes 7 for the
    // second, so no glyph is paid twice.
    EXPECT_EQ(chests[0].resources.at(ResourceType::OrbsShards), 14);
    EXPECT_EQ(chests[1].resources.at(ResourceType::OrbsShards), 7);
    EXPECT_EQ(
        SaveArea<ResourceStorageArea>(save)->GetResource(kArenaStorage, ResourceType::GlyphCommon),
        0);
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(ArenaDropTest, ABossDropsItsSetsOneAfterAnotherAndReportsTheSum) {
    auto boss = Engine::SceneObject::Create("Boss")->AddComponent<BossEnemyDropController>();
    std::vector<DroppedResources> reports;
    boss->OnResourcesDropped.Add(
        [&](const DroppedResources& resources) { reports.push_back(resources); });
    random->Floats({0, 0, 0, 0});  // the two offsets inside the unit circle
    boss->DropContents(
        {},
        {ResourceSet::Create(ResourceType::Money, 10), ResourceSet::Create(ResourceType::Money, 5)},
        "boss_kill");
    // One short frame lets out the first set only; the report must still be missing, since it
    // comes after the last set.
    StepFrame(0.05f);
    EXPECT_THAT(Drops(), ElementsAre("Money 10 boss_kill"));
    EXPECT_THAT(reports, IsEmpty());
    StepFrames(5, 0.05f);
    EXPECT_THAT(Drops(), ElementsAre("Money 10 boss_kill", "Money 5 boss_kill"));
    ASSERT_EQ(reports.size(), 1u);
    // Both sets are Money, so the single report merges 10 and 5 into one entry of 15.
    EXPECT_THAT(reports[0], ElementsAre(Pair(ResourceType::Money, 15)));
}

}  // namespace
}  // namespace Game
