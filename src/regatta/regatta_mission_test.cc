/*
 * Checks how a race mission derives its state from stored times, owner, progress and a game clock
 * set to a fixed moment, and which events it raises as these change. The fixture installs a small
 * mission library, the clock and a local account, and builds missions from offsets to the present.
 * The tests then drive missions through boss kills on the event bus, resources added to or taken
 * from the save, and stepped frames for the countdown. Others read parameters, descriptions,
 * rewards and server quests without activating a mission.
 */
#include "regatta/regatta_mission.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "ai/character/combat_bus_events.h"
#include "backend/publisher/nakama_quests_extensions.h"
#include "extensions/core/global_event_manager.h"
#include "game/clock/time_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "regatta/regatta_context.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game::Regatta {
namespace {

using State = RegattaMission::State;
using Runtime::DateTime;

constexpr std::int32_t kNow = 1'767'225'600;  // 2026-01-01 00:00:00 UTC

// Makes "me" the local player, so that missions owned by "me" are the player's own and those of
// "mate" belong to a clanmate.
class Account final : public RegattaContext {
public:
    std::optional<std::string> AccountId() override { return "me"; }
};

class RegattaMissionTest : public Testing::MissionsTest {
protected:
    // The library entries differ on purpose: NoTool's parameter leaves it unavailable, Storage is
    // of a kind without logic, and Eggs has a description of its own while Bosses gets one only
    // through its type.
    RegattaMissionTest() {
        Engine::Tweens::Install();
        Testing::InstallSettings(R"({"_dailyMissionsLibrary": {"_missionGroups": [
            {"_group": "Misc", "_missions": [
                {"_id": "Bosses", "_type": "KillBosses"},
                {"_id": "NoTool", "_type": "UpgradeTool", "_parameter": "Nothing"},
                {"_id": "Storage", "_type": "UpgradeStorage"},
                {"_id": "Enemies", "_type": "KillEnemy"},
                {"_id": "Eggs", "_type": "ConsumeResources"}]}]},
            "_dailyMissionViewSettings": {
                "_missionDescriptions": [{"_descriptionKey": "eggs_key", "_missionIds": ["Eggs"]}],
                "_groupDescriptions": [{"_type": "KillBosses", "_descriptionKey": "bosses_key"}]}})");
        TimeManager::SetUnixTimestamp(kNow);
        TimeManager::LoadSavedTime();
        RegattaContext::SetCurrent(std::make_shared<Account>());
    }

    // The current context is static, so it is cleared here to keep this account out of later
    // tests.
    ~RegattaMissionTest() override { RegattaContext::SetCurrent(nullptr); }

    // Offsets are in seconds and may be negative: At(-10) is ten seconds ago, At(30) half a minute
    // ahead.
    static DateTime At(std::int64_t secondsFromNow) {
        return DateTime::UnixEpoch().AddSeconds(static_cast<double>(kNow + secondsFromNow));
    }

    // Progress is not a parameter; a test that needs a certain count writes it into the record or
    // drives the logic.
    static std::shared_ptr<RegattaMission> Mission(std::string name, std::string owner,
                                                   DateTime taken, DateTime start,
                                                   std::int32_t duration, int target = 10,
                                                   std::string parameter = "") {
        return std::make_shared<RegattaMission>("quest", std::move(name), std::move(owner), taken,
                                                start, duration, RegattaMissionReward(5),
                                                RegattaMissionTask{target, std::move(parameter)},
                                                std::nullopt);
    }
};

TEST_F(RegattaMissionTest, TheStateFollowsTheClockTheOwnerTheProgressAndTheAvailability) {
    // A default DateTime marks a mission nobody has taken.
    const DateTime never;

    // Rows that meet two conditions fix which one wins. Taken at -100 with a duration of 10, a
    // mission passed its limit at -90, yet a start 30 seconds ahead still makes it Cooldown; with
    // the start behind it, the same limit makes even a clanmate's mission Expired. For the
    // player's own, 3 of 10 is in progress and 10 of 10 completed. The last two rows hold sums
    // that leave the usual range: kNow plus the largest duration is 3,914,709,247, beyond a signed
    // 32-bit integer, and nothing can be added to the greatest DateTime.
    const struct {
        const char* name;
        std::shared_ptr<RegattaMission> mission;
        int progress;
        State state;
    } cases[] = {
        {"no id", std::make_shared<RegattaMission>(), -1, State::Empty},
        {"never taken, no duration", Mission("Bosses", "", never, At(-10), 0), -1,
         State::Available},
        {"never taken, any duration", Mission("Bosses", "", never, At(-10), -5), -1,
         State::Available},
        {"not possible yet", Mission("NoTool", "", never, At(-10), 60), -1, State::Unavailable},
        {"cooling down", Mission("Bosses", "", never, At(30), 60), -1, State::Cooldown},
        {"cooling down past its limit", Mission("Bosses", "me", At(-100), At(30), 10), -1,
         State::Cooldown},
        {"a clanmate's past its limit", Mission("Bosses", "mate", At(-100), At(-200), 10), -1,
         State::Expired},
        {"a clanmate's", Mission("Bosses", "mate", At(-10), At(-200), 60), -1,
         State::TakenByClanmate},
        {"mine, counting", Mission("Bosses", "me", At(-10), At(-200), 60), 3,
         State::InProgressByMe},
        {"mine, done", Mission("Bosses", "me", At(-10), At(-200), 60), 10, State::Completed},
        {"hostile duration",
         Mission("Bosses", "me", At(-10), At(-200), std::numeric_limits<std::int32_t>::max()), 0,
         State::InProgressByMe},
        {"hostile taken time",
         Mission("Bosses", "me", DateTime::MaxValue(), At(-200),
                 std::numeric_limits<std::int32_t>::max()),
         0, State::InProgressByMe},
    };

    for (const auto& c : cases) {
        c.mission->Record()->Progress = c.progress;
        EXPECT_EQ(c.mission->GetMissionState(), c.state) << c.name;
    }
}

TEST_F(RegattaMissionTest, ForceExpireAndTakeChangeTheStoredTimesAndOwner) {
    const auto mission = Mission("Bosses", "", DateTime(), At(-10), 60);
    mission->Record()->SlotId = "slot";
    // Taking sets the owner and the taken time and clears the slot, which the next two checks rely
    // on.
    mission->Take("me", At(0));
    EXPECT_EQ(mission->GetMissionState(), State::InProgressByMe);
    EXPECT_FALSE(mission->Record()->SlotId);
    mission->ForceExpire();
    EXPECT_EQ(mission->GetMissionState(), State::Expired);
    // The taken time moves back by the duration and one second more: -61 plus 60 puts the limit at
    // -1, already past.
    EXPECT_EQ(mission->Record()->TakenTime, At(-61));

    // Here the duration plus one second is 2,147,483,648, one more than a signed 32-bit integer
    // can hold.
    const auto hostile =
        Mission("Bosses", "me", At(0), At(-10), std::numeric_limits<std::int32_t>::max());
    hostile->ForceExpire();
    EXPECT_EQ(hostile->GetMissionState(), State::Expired);
}

// A forced expiry raises nothing itself; the running countdown, whose limit has passed, ends at
// its next update and reports the expired state once.
TEST_F(RegattaMissionTest, ARunningMissionForcedToExpireReportsItAtTheCountdownsNextUpdate) {
    const auto mission = Mission("Bosses", "me", At(0), At(-10), 3600);
    mission->ActivateLogic();
    std::vector<State> states;
    // Added after ActivateLogic, so the in-progress state that activation reports is not in the
    // list.
    mission->StateChanged.Add([&](RegattaMission&, State state) { states.push_back(state); });
    StepFrame(0.1f);
    ASSERT_TRUE(states.empty());
    mission->ForceExpire();
    EXPECT_TRUE(states.empty());
    // Each frame lasts more than a second, to carry the countdown to an update; the frames after
    // the first would show a repeated report.
    for (int frame = 0; frame < 3; ++frame) {
        StepFrame(1.1f);
    }
    EXPECT_EQ(states, std::vector<State>{State::Expired});
}

// With a target of 2, activation reports InProgressByMe, the second kill crosses the target and
// reports Completed, and the third crosses nothing and changes only the progress.
TEST_F(RegattaMissionTest, CountedProgressAccumulatesAndRaisesStateEventsOnlyOnCrossings) {
    const auto bus = Engine::SceneObject::Create("Bus")->AddComponent<Tarn::GlobalEventManager>();
    const auto mission = Mission("Bosses", "me", At(0), At(-10), 600, 2);
    std::vector<int> progress;
    std::vector<State> states;
    mission->ProgressChanged.Add([&](int value) { progress.push_back(value); });
    mission->StateChanged.Add([&](RegattaMission&, State state) { states.push_back(state); });

    EXPECT_EQ(mission->ShownProgress(), 0);  // nothing counted before the logic starts
    mission->ActivateLogic();
    // A second subscription would count each kill twice and fail the progress check below.
    mission->ActivateLogic();  // already listening
    // Activation starts the count at zero without raising ProgressChanged, as the list below
    // begins with 1.
    EXPECT_EQ(mission->Record()->Progress, 0);
    for (int i = 0; i < 3; ++i) {
        bus->RaiseEvent(BossKilledEvent());
    }
    EXPECT_EQ(progress, (std::vector{1, 2, 3}));
    EXPECT_EQ(states, (std::vector{State::InProgressByMe, State::Completed}));
    // Reaching the target does not stop the logic; only DeactivateLogic does here, and the kill
    // after it leaves the count at 3.
    EXPECT_TRUE(mission->IsRunning());
    // The count goes on past the target; what the player sees stops at it.
    EXPECT_EQ(mission->ShownProgress(), 2);

    mission->DeactivateLogic();
    bus->RaiseEvent(BossKilledEvent());
    EXPECT_EQ(mission->Record()->Progress, 3);
}

// This kind reports the amount in storage instead of adding to a count. Against a target of 6,
// storing 7 eggs completes the mission, and spending 2 leaves 5 and puts it back in progress.
TEST_F(RegattaMissionTest, ReportedValuesReplaceTheProgressAndFallingBelowTheTargetIsReported) {
    const auto mission = Mission("Eggs", "me", At(0), At(-10), 600, 6, "Egg");
    std::vector<int> progress;
    std::vector<State> states;
    mission->ProgressChanged.Add([&](int value) { progress.push_back(value); });
    mission->StateChanged.Add([&](RegattaMission&, State state) { states.push_back(state); });
    mission->ActivateLogic();
    AreaOf<ResourceStorageArea>(*save).AddResource("PlayerStorage", ResourceType::Egg, 7, "farm");
    AreaOf<ResourceStorageArea>(*save).RemoveResource("PlayerStorage", ResourceType::Egg, 2,
                                                      "build");
    EXPECT_EQ(progress, (std::vector{7, 5}));
    EXPECT_EQ(states,
              (std::vector{State::InProgressByMe, State::Completed, State::InProgressByMe}));

    // The hand-in takes its eggs without a fall back below the target.
    AreaOf<ResourceStorageArea>(*save).AddResource("PlayerStorage", ResourceType::Egg, 3, "farm");
    // Storage holds 5 + 3 = 8 eggs and the hand-in takes the target's 6, leaving 2. That drop must
    // not reach the progress, so 8 stays the last value reported and Completed the last state.
    mission->CompleteMission();
    EXPECT_EQ(AreaOf<ResourceStorageArea>(*save).GetResource("PlayerStorage", ResourceType::Egg),
              2);
    EXPECT_EQ(progress, (std::vector{7, 5, 8}));
    EXPECT_EQ(states.back(), State::Completed);
}

TEST_F(RegattaMissionTest, AKindWithoutLogicActivatesAndCompletesAtItsTarget) {
    const auto mission = Mission("Storage", "me", At(0), At(-10), 600, 4);
    std::vector<State> states;
    mission->StateChanged.Add([&](RegattaMission&, State state) { states.push_back(state); });
    mission->ActivateLogic();
    EXPECT_EQ(mission->Record()->Progress, 0);
    // Nothing listens for this kind, so the mission is active without running and its progress
    // moves only when set from outside.
    EXPECT_FALSE(mission->IsRunning());
    // Jumps from 0 to the target of 4 and reports Completed; the CompleteMission after it adds no
    // further state.
    mission->CompleteTarget();
    mission->CompleteMission();
    EXPECT_EQ(mission->Record()->Progress, 4);
    EXPECT_EQ(states, (std::vector{State::InProgressByMe, State::Completed}));
}

// A parameter may be one resource name or a JSON array of names. An empty one gives no resources
// but is not unknown. A target is unknown when the library lacks the mission's name, or when an
// enemy mission's parameter names no enemy.
TEST_F(RegattaMissionTest, ParametersGiveTargetResourcesOrAnUnknownTarget) {
    const struct {
        const char* name;
        const char* parameter;
        std::vector<ResourceType> resources;
        bool unknown;
    } cases[] = {
        {"Storage", "Wood", {ResourceType::Wood}, false},
        {"Storage", R"(["Wood","Stone"])", {ResourceType::Wood, ResourceType::Stone}, false},
        {"Storage", "", {}, false},
        {"Unknown_Template", "NotAResourceAtAll_1234", {}, true},
        {"Enemies", "NotAnEnemyAtAll_123456", {}, true},
    };

    // Must exist before the missions are built, since the counts below are taken from the messages
    // it captures.
    Runtime::ConsoleCapture console;
    for (const auto& c : cases) {
        const auto mission = Mission(c.name, "", DateTime(), At(-10), 60, 10, c.parameter);
        EXPECT_EQ(mission->Resources(), c.resources) << c.parameter;
        EXPECT_EQ(mission->HasUnknownTarget(), c.unknown) << c.parameter;
        // Asked a second time on purpose: the answer must hold, and the message counts below show
        // that asking again neither looks up nor reports again.
        EXPECT_EQ(mission->HasUnknownTarget(), c.unknown) << c.parameter;
    }
    int reports = 0;
    int lookups = 0;
    for (const auto& message : console.Messages()) {
        // The comparison yields 0 or 1, so each sum counts the messages that contain the text.
        reports +=
            message.find("Unknown_Template mission logic type not found") != std::string::npos;
        lookups += message.find("doesn't contain mission: Unknown_Template") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
    // The unknown kind is looked up once, not at every question.
    EXPECT_EQ(lookups, 1);
}

// Eggs is listed by its id, Bosses falls back to the entry for its KillBosses type, and Storage
// has neither and gets an empty key.
TEST_F(RegattaMissionTest, TheDescriptionIsTheMissionsOwnKeyElseItsGroupsElseNone) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {{"Eggs", "eggs_key"}, {"Bosses", "bosses_key"}, {"Storage", ""}};

    for (const auto& c : cases) {
        EXPECT_EQ(Mission(c.name, "", DateTime(), At(-10), 60)->DescriptionKey(), c.key) << c.name;
    }
}

TEST_F(RegattaMissionTest, TheRewardShownIsTheRacePointsWhereverTheyStand) {
    const auto mission = Mission("Bosses", "", DateTime(), At(-10), 60);
    // With no resources in the reward, the pair shown is a default one.
    EXPECT_EQ(mission->GetRewardToShow(), ResourceIntPair());
    // Points are found behind other resources, and an entry of zero points is passed over for the
    // later one of 40. Without points, the wood is shown.
    mission->Record()->Reward->Resources = {
        {ResourceType::Wood, 3}, {ResourceType::RegattaPoint, 0}, {ResourceType::RegattaPoint, 40}};
    EXPECT_EQ(mission->GetRewardToShow(), ResourceIntPair(ResourceType::RegattaPoint, 40));
    mission->Record()->Reward->Resources = {{ResourceType::Wood, 3}};
    EXPECT_EQ(mission->GetRewardToShow(), ResourceIntPair(ResourceType::Wood, 3));

    // Resources of the wrong JSON type, a number or a string in place of a list, are read as none
    // and do not spoil the scores beside them; missing scores read as 0.
    EXPECT_EQ(ReadMissionReward(R"({"scores": 30, "resources": 5})").Scores, 30);
    EXPECT_EQ(ReadMissionReward(R"({"scores": 30, "resources": 5})").Resources.size(), 0u);
    EXPECT_EQ(ReadMissionReward(R"({"resources": "odd"})").Scores, 0);
}

TEST_F(RegattaMissionTest, AServerQuestKeepsNoAllZeroSlotAndItsCountdownRunsOnTheGameClock) {
    Quillbay::Services::Quests::QuestModel quest;
    quest.Id = "q1";
    quest.Name = "Bosses";
    quest.SlotId = RegattaMissionRecord::kEmptyGuid;
    quest.OwnerId = RegattaMissionRecord::kEmptyGuid;
    // The start lies 90 seconds ahead, so the mission is cooling down and its time left counts to
    // the start, not to the limit.
    quest.StartTime = At(90);
    quest.Duration = 600;
    // The task carries a field the reader does not know, and the target must still be read.
    quest.Task = R"({"target": 10, "parameter": "", "extra": 1})";
    quest.Reward = R"({"scores": 20, "resources": [{"Type": "RegattaPoint", "Value": 20}]})";
    const RegattaMission mission(quest);
    EXPECT_FALSE(mission.Record()->SlotId);
    EXPECT_EQ(mission.Record()->Task->Target, 10);
    EXPECT_EQ(mission.Record()->Reward->Scores, 20);
    EXPECT_FALSE(mission.Record()->CustomData);
    EXPECT_EQ(mission.GetMissionState(), State::Cooldown);
    // A frame has to pass before the time left is read, here and for the mission read back below.
    StepFrame(0.1f);
    EXPECT_EQ(mission.TimeLeft(), 90);

    // A held mission read back from the save counts down to its limit, its logic not active.
    auto record = std::make_shared<RegattaMissionRecord>(*mission.Record());
    record->UserId = "me";
    record->StartTime = At(-10);
    record->TakenTime = At(-100);
    record->Progress = 7;
    const RegattaMission readBack(record);
    StepFrame(0.1f);
    // Taken 100 seconds ago with a duration of 600, the mission has 500 seconds left. The
    // countdown works though ActivateLogic was never called, which is why IsRunning is false.
    EXPECT_EQ(readBack.TimeLeft(), 500);
    EXPECT_FALSE(readBack.IsRunning());
    EXPECT_EQ(readBack.GetMissionState(), State::InProgressByMe);
}

}  // namespace
}  // namespace Game::Regatta
