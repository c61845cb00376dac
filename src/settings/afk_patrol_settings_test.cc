/*
 * Checks how patrol settings loaded from JSON text behave: which resource rewards are offered, and
 * how a rare reward is drawn from a group. The first test fakes the set of known resources and
 * reads the list with the flag off, then on. The second replaces the global random generator with
 * a fixed script of draws, so each roll has one expected result, and counts console messages for a
 * group that cannot be rolled.
 */
#include "settings/afk_patrol_settings.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings_fwd.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using Patrol = SettingsRecords::AfkPatrolSettings;

// gtest builds a new fixture for each test, so the inherited reset brackets every test and
// process-wide state does not carry over.
class AfkPatrolSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

TEST_F(AfkPatrolSettingsTest, UnknownResourcesAreLeftOutUnlessAllowed) {
    Patrol patrol;
    Runtime::PopulateFromJsonText(R"({"_allowUnkownResources": false,
        "_patrolResourceRewardDescriptors": [
            {"_resourceType": "Wood", "_progression": {"_patrolRate": 1.5}},
            {"_resourceType": "Diamond", "_progression": {"_patrolRate": 0.2}},
            {"_resourceType": "Stone", "_progression": {"_patrolRate": 2}}]})",
                                  patrol);
    // Diamond is missing from the fake set, so it is the one entry dropped; the other two keep
    // their order.
    Testing::FakeKnownResources known;
    known.known = {ResourceType::Wood, ResourceType::Stone};
    const auto types =
        [](const std::vector<SettingsRecords::AfkPatrolResourceRewardDescriptor>& list) {
            std::vector<ResourceType> result;
            for (const auto& descriptor : list) {
                result.push_back(descriptor.ResourceType());
            }
            return result;
        };
    EXPECT_THAT(types(patrol.PatrolResourceRewardDescriptors()),
                ::testing::ElementsAre(ResourceType::Wood, ResourceType::Stone));
    // Only the flag is in this text. All three descriptors come back without being loaded again,
    // so filtering must not discard the loaded entries.
    Runtime::PopulateFromJsonText(R"({"_allowUnkownResources": true})", patrol);
    EXPECT_EQ(patrol.PatrolResourceRewardDescriptors().size(), 3u);
    EXPECT_EQ(patrol.PatrolResourceRewardDescriptors()[0].Progression().PatrolRate(), 1.5f);
    // Neither time is in the JSON, so these two lines pin the defaults.
    EXPECT_EQ(patrol.PatrolMinTime(), 10);
    EXPECT_EQ(patrol.PatrolInstantRewardTime(), 30);
}

TEST_F(AfkPatrolSettingsTest, RareGroupsRollByWeight) {
    SettingsRecords::AfkPatrolRareRewardGroupDescriptor group;
    Runtime::PopulateFromJsonText(R"({"_groupId": "rare",
        "_resourceRewards": [{"_resourceType": "Gold", "_count": 2, "_weight": 1}],
        "_itemRewards": [{"_equipmentItem": {"_id": "steel_sword_new"}, "_weight": 3}]})",
                                  group);
    auto random = Engine::Testing::ScriptedRandom::Install();
    // The weights add up to 4: Gold owns the draws below 1, the sword those from there up to 4.
    // The draw of exactly 1.0 pins the edge to the sword.
    random->Floats({0.99f, 1.0f, 3.99f});
    const auto first = Patrol::GetRandomReward(group);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->resource, ResourceType::Gold);
    EXPECT_EQ(first->count, 2);
    EXPECT_FALSE(first->item.has_value());
    for (int i = 0; i < 2; ++i) {
        const auto item = Patrol::GetRandomReward(group);
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->resource, ResourceType::None);
        EXPECT_EQ(item->item->Id(), "steel_sword_new");
        // The JSON gives the item no count; an item reward counts as one.
        EXPECT_EQ(item->count, 1);
    }
    EXPECT_EQ(Patrol::GetRandomReward(SettingsRecords::AfkPatrolRareRewardGroupDescriptor()),
              std::nullopt);

    Runtime::PopulateFromJsonText(R"({"_resourceRewards": [{"_resourceType": "Gold", "_weight": 0}],
                                      "_itemRewards": []})",
                                  group);
    // Created after the roll on the empty group, so the single expected entry belongs to the
    // zero-weight roll alone.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(Patrol::GetRandomReward(group), std::nullopt);  // nothing to draw from
    EXPECT_EQ(console.Entries().size(), 1u);
    // Takes the script out of the global generator, so later draws do not come from it.
    Engine::Random::SetGenerator(nullptr);
}

}  // namespace
}  // namespace Game
