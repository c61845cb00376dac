// The pass rewards given through the store's reward giving, and its failures reported to the
// publisher's analytics.

#include "bootstrap/island_pass_screen_services.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootstrap/island_reward_services.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"
#include "resources/reward_settings.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// The process reset is a base class rather than a member, so it is built before the fixture's
// services and provider and goes only after they are destroyed.
class IslandPassScreenServicesTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    IslandPassScreenServicesTest() {
        // The only chest has one slot with one element, and its Min and Max are both 4, so every
        // roll gives exactly 4 Wood and the totals can be checked exactly.
        Testing::InstallSettings(R"({"_rewardChestsSettings": {"_chests": [{"_id": "pass_chest",
            "_slots": [{"_elements": [{"_resource": "Wood", "_amount": {"Min": 4, "Max": 4},
                                       "_round": 0}]}]}]}})");
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        RewardServices::SetCurrent(std::make_shared<IslandRewardServices>());
    }

    // Both service holders are process-wide, so they are emptied here to keep this fixture's
    // objects from reaching the next test.
    ~IslandPassScreenServicesTest() override {
        RewardServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    // Builds the settings from JSON as the game's data would, so each test names just the fields
    // its reward needs.
    static RewardSettings Reward(const std::string& json) {
        RewardSettings reward;
        Runtime::PopulateFromJsonText(json, reward);
        return reward;
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    // Kept by the fixture as well as installed, so that a test can read the save data the rewards
    // were written to.
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    IslandPassScreenServices _passes;
};

// Wood comes from two paths into one total: 4 from the chest's roll and 6 from the resource reward
// make 10. The missing chest adds nothing, and the Gold reward brings 3 without naming a resource
// type.
TEST_F(IslandPassScreenServicesTest, PassRewardsAndChestsReachTheSaveAndUnknownChestsNothing) {
    _passes.GiveRewardChest("pass_chest", "pass_reward");
    _passes.GiveRewardChest("missing_chest", "pass_reward");
    _passes.GiveReward(Reward(R"({"_rewardType": "Gold", "_amount": 3})"), "pass_reward");
    _passes.GiveReward(Reward(R"({"_rewardType": "Resource", "_resourceType": "Wood",
                                  "_amount": 6})"),
                       "pass_reward");
    GameSaveData& save = *_provider->Data();
    EXPECT_EQ(AreaOf<ResourceStorageArea>(save).GetResourceForPlayer(ResourceType::Wood), 10);
    EXPECT_EQ(AreaOf<ResourceStorageArea>(save).GetResourceForPlayer(ResourceType::Gold), 3);
}

TEST_F(IslandPassScreenServicesTest, AProductThatCannotBeGivenIsReportedAsARewardsError) {
    // The tracking has to be installed before the reward is given, or there would be no event to
    // read back.
    Sdk::QuillKitNative::Install();
    // No save to give to.
    Testing::InstallSaveProvider(nullptr);
    _passes.GiveReward(Reward(R"({"_rewardType": "Gold", "_amount": 3})"), "pass_reward");
    // One failed product has to give one event. The first extra names the product's class, which
    // shows that a Gold reward is made as a ResourceProduct; the second is matched by substring,
    // so other text may surround the reason.
    const auto events = QuillKitInternal::Testing::TrackedEvents("rewards_error");
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events.back().extra1, "Failed to give product of type ResourceProduct.");
    EXPECT_THAT(events.back().extra2,
                ::testing::HasSubstr("There is no save to give the product to."));
}

}  // namespace
}  // namespace Game
