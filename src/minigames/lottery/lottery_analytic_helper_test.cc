/*
 * Runs the helper against a real save area and a started analytics kit, then compares the counters
 * in the save and the JSON sent with each event. The fixture prepares settings, save provider and
 * helper in that order; the tests call the helper as the lottery page would and parse the first
 * extra of the tracked events.
 */
#include "minigames/lottery/lottery_analytic_helper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit_test_support.h"
#include "resources/reward_settings.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "save/save_test_support.h"

namespace Game::Lottery {
namespace {

using QuillKitInternal::Testing::TrackedEvents;

class LotteryAnalyticHelperTest : public ::testing::Test {
protected:
    LotteryAnalyticHelperTest() {
        QuillKitInternal::Testing::StartQuillKit();
        Game::Testing::InstallSettings("{}");
        Game::Testing::InstallSaveProvider(_provider);
        // Taken after the provider is installed, so that the tests read the same save the helper
        // writes to.
        _save = CurrentSave();
        _helper.Init("spring");
    }

    // The extras of each event of that name.
    static std::vector<nlohmann::ordered_json> Extras(const std::string& name) {
        std::vector<nlohmann::ordered_json> extras;
        for (const auto& event : TrackedEvents(name)) {
            // Parsed as ordered JSON, so the comparisons also fix the order of the keys in the
            // event, not just their values.
            extras.push_back(nlohmann::ordered_json::parse(event.extra1));
        }
        return extras;
    }

    // Fills the settings object from its serialized field names, which spares the test any
    // setters.
    static RewardSettings Reward(const char* json) {
        RewardSettings reward;
        Runtime::PopulateFromJsonText(json, Runtime::RecordRef(reward));
        return reward;
    }

    // Declared first, so the folders exist before the other members are built and go away after
    // them.
    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
    std::shared_ptr<Game::Testing::RecordingProvider> _provider =
        std::make_shared<Game::Testing::RecordingProvider>();
    std::shared_ptr<GameSaveData> _save;
    LotteryAnalyticHelper _helper;
};

// Three steps, a chest, one more step, then a refresh. The chest reports 3 and restarts only its
// own counter, so the refresh reports 3 + 1 = 4.
TEST_F(LotteryAnalyticHelperTest, StepsCountUntilTheChestAndTheNewRound) {
    for (int step = 0; step < 3; ++step) {
        _helper.OnKeyUsed();
    }
    EXPECT_EQ(AreaOf<LotteryAndMedalsArea>(*_save).UsedKeyUntilChestOpen(), 3);
    EXPECT_EQ(AreaOf<LotteryAndMedalsArea>(*_save).UsedKeyUntilFieldRefresh(), 3);

    _helper.OnChestReceived();
    EXPECT_EQ(Extras("event_lottery_chest"),
              (std::vector{nlohmann::ordered_json::parse(
                  R"({"key_num": "3", "launch": "spring", "board_num": "0"})")}));
    EXPECT_EQ(AreaOf<LotteryAndMedalsArea>(*_save).UsedKeyUntilChestOpen(), 0);
    _helper.OnKeyUsed();

    _helper.OnLotteryRefreshed();
    EXPECT_EQ(Extras("event_lottery_refresh"),
              (std::vector{nlohmann::ordered_json::parse(
                  R"({"key_num": "4", "launch": "spring", "board_num": "1"})")}));
    // The board number has moved from 0 to 1, and the event above already carried the new value.
    // The chest counter keeps the one step made since the chest.
    EXPECT_EQ(AreaOf<LotteryAndMedalsArea>(*_save).BoardNum(), 1);
    EXPECT_EQ(AreaOf<LotteryAndMedalsArea>(*_save).UsedKeyUntilFieldRefresh(), 0);
    EXPECT_EQ(AreaOf<LotteryAndMedalsArea>(*_save).UsedKeyUntilChestOpen(), 1);
}

// The resource goes out with its amount, "Gold:25", and the item with 1 although its amount is 3.
// The "skip" value is the reverse of the animation flag: "0" with animation on, "1" with it off.
TEST_F(LotteryAnalyticHelperTest, APlayReportsTheOpenedReward) {
    _helper.OnPlayClicked(
        Reward(R"({"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 25})"), true);
    _helper.OnPlayClicked(Reward(R"({"_rewardType": "Item", "_id": "sword", "_amount": 3})"),
                          false);
    EXPECT_EQ(Extras("event_lottery_play"),
              (std::vector{nlohmann::ordered_json::parse(
                               R"({"reward": "Gold:25", "launch": "spring", "board_num": "0",
                                   "skip": "0"})"),
                           nlohmann::ordered_json::parse(
                               R"({"reward": "sword:1", "launch": "spring", "board_num": "0",
                                   "skip": "1"})")}));
}

}  // namespace
}  // namespace Game::Lottery
