#include "missions/story/mission.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/runtime/console.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A card view that hears only the record's state changes, while it lives.
struct StateListener final : TaskCardListener {
    StateListener(std::shared_ptr<TaskCardData> record, std::function<void(float)> changed)
        : record(std::move(record))
        , changed(std::move(changed)) {
        // Here `this->record` is the member; the bare name would be the constructor's parameter,
        // which has already been moved from and is empty.
        this->record->AddTaskCard(*this);
    }

    // The record is given a reference to this very object. A copy would never have been added, yet
    // its destructor would still try to remove itself.
    StateListener(const StateListener&) = delete;
    StateListener& operator=(const StateListener&) = delete;

    // The body runs before the members are destroyed, so the record is still held and the callback
    // is still there while the view is taken off the list.
    ~StateListener() { record->RemoveTaskCard(*this); }

    void UpdateValue(int) override {}

    void SetTimeContainer(const std::shared_ptr<const Loomwork::Timer::ITimeContainer>&) override {}

    void UpdateState(float delay, TaskCardData&) override { changed(delay); }

    std::shared_ptr<TaskCardData> record;
    std::function<void(float)> changed;
};

class MissionTest : public MissionsTest {
protected:
    // Runs before each test body, so a test that needs other settings or another template installs
    // them afterwards. The 3 is the target value that the raises below are measured against.
    MissionTest() {
        InstallMissionSettings(R"("_missions": [{"_levelName": "Level", "_missions": ["Live"]}])");
        RegisterTemplate("Level", "Live", 3);
    }

    // A mission of the home list at `levelNumber`, started with camera focus.
    Engine::Ref<Mission> StartLive(int levelNumber = 1) {
        Engine::Ref<Mission> mission = Mission::Create("Level", "Live", nullptr);
        // Initialize takes a zero-based index while the tests speak of level numbers: level 3 is
        // index 2, and level 0 becomes -1, a mission outside the list. It has to come before
        // StartMission, whose reports use the number.
        mission->Initialize(levelNumber - 1, "Level");
        mission->StartMission(true, true);
        return mission;
    }

    static TestMissionCondition& ConditionOf(Mission& mission) {
        // The cast to a reference throws std::bad_cast when the template made another kind of
        // condition, so a wrong setup fails here and not in a later check.
        return dynamic_cast<TestMissionCondition&>(*mission.Condition());
    }
};

TEST_F(MissionTest, TrackingIdPadsTheLevelNumberToThreeDigits) {
    struct Case {
        int levelNumber;
        const char* expected;
    };

    // Three digits are a minimum width: 7 is padded to 007, while 1234 keeps all four digits.
    // Number 0 goes in as index -1, still gets an id, but does not count as main progression.
    for (const Case& c :
         {Case{7, "Level_007_Cave"}, Case{1234, "Level_1234_Cave"}, Case{0, "Level_000_Cave"}}) {
        RegisterTemplate("Level", "Cave");
        Engine::Ref<Mission> mission = Mission::Create("Level", "Cave", nullptr);
        mission->Initialize(c.levelNumber - 1, "Level");
        EXPECT_EQ(mission->TrackingId(), c.expected);
        EXPECT_EQ(mission->FromMainProgression(), c.levelNumber > 0);
    }
}

// Dynamic ids come from data: only well-formed ones with a real resource and a target of at
// least 1 (or a priced product) make a mission.
TEST_F(MissionTest, DynamicIdsMakeTheirMissionOrAreRefused) {
    InstallSettings(R"({"_missionSettings": {"_resourceMissionKeys": [
        {"_resourceType": "Wood", "_nameKey": "wood_task_key"}]}})");
    // The template names neither a resource nor a target, so the Wood and 25 checked below can
    // come only from the id.
    RegisterTemplateText("Dynamic", "CollectResource", R"({"objects": [{"id": 1, "components": [
        {"id": 2, "type": "Game.Mission"},
        {"id": 3, "type": "Game.CollectResourceMissionCondition"}]}]})");

    struct Case {
        const char* id;
        bool created;
        bool logged;
    };

    // Refused ids cover a target of zero, below zero, not a number or left out, and a resource
    // that is unknown, given as a number, or None. A bare "Dynamic" is the only one refused
    // without a message; ExistsForMission also turns it down, for want of a dash.
    const Case cases[] = {
        {"Dynamic-CollectResource-Wood-25", true, false},
        {"Dynamic-CollectResource-Wood-0", false, true},
        {"Dynamic-CollectResource-Wood--3", false, true},
        {"Dynamic-CollectResource-Wood-x", false, true},
        {"Dynamic-CollectResource-Lumber-5", false, true},
        {"Dynamic-CollectResource-1-5", false, true},
        {"Dynamic-CollectResource-None-5", false, true},
        {"Dynamic-CollectResource-Wood", false, true},
        {"Dynamic-PurchaseCell-NoSuchProduct", false, true},
        {"Dynamic-Unknown-Wood-5", false, true},
        {"Dynamic", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new capture for each id keeps the messages of earlier ids out of the count, and it
        // must exist before Create runs.
        Runtime::ConsoleCapture console;
        Engine::Ref<Mission> mission = Mission::Create("Level", c.id, nullptr);
        EXPECT_EQ(static_cast<bool>(mission), c.created);
        const std::vector<std::string> messages = console.Messages();
        // The whole message has to match and appear exactly once, so a refusal logged twice fails
        // as well.
        EXPECT_EQ(std::ranges::count(messages, std::string("Wrong mission ") + c.id),
                  c.logged ? 1 : 0);
        if (mission) {
            EXPECT_EQ(mission->Id(), c.id);
            auto& condition = dynamic_cast<CollectResourceMissionCondition&>(*mission->Condition());
            EXPECT_EQ(condition.ResourceType(), ResourceType::Wood);
            EXPECT_EQ(condition.TargetValue(), 25);
            EXPECT_EQ(mission->DescriptionKey(), "wood_task_key");
        }
    }
}

TEST_F(MissionTest, MissingTemplateMakesNoMission) {
    EXPECT_FALSE(Mission::Create("Level", "Nothing", nullptr));
}

TEST_F(MissionTest, StartReportsOncePerSave) {
    // Unlink comes before the list is checked, and ElementsAre allows no extra entries, so
    // unlinking must not add a call of its own. Level number 3 is saved as index 2.
    StartLive(3)->Unlink();
    EXPECT_THAT(services->calls,
                ElementsAre("InitializeLevelTracking 3", "TrackLevelStart Level_003_Live",
                            "TrackMissionStartState 3 Level_003_Live",
                            "AddTaskCardData Live started"));
    EXPECT_TRUE(AreaOf<MissionsArea>(*save).IsMissionTracked("Live"));
    EXPECT_EQ(AreaOf<CoreSaveArea>(*save).LevelIndex(), 2);

    // The save now holds the tracked mark, so the second start leaves out both start reports.
    // Level tracking is still initialized and the card still added, as these belong to every start
    // in the list.
    services->calls.clear();
    StartLive(3);
    EXPECT_THAT(services->calls,
                ElementsAre("InitializeLevelTracking 3", "AddTaskCardData Live started"));
}

TEST_F(MissionTest, MissionOutsideItsListReportsNothing) {
    // A level index of 4 is put in first to show that a start with index -1 leaves it alone; with
    // the default value an unwanted write could go unseen. The mission still becomes the current
    // one.
    AreaOf<CoreSaveArea>(*save).SetLevelIndex(4);
    StartLive(0);
    EXPECT_THAT(services->calls, ElementsAre("AddTaskCardData Live started"));
    EXPECT_EQ(AreaOf<CoreSaveArea>(*save).LevelIndex(), 4);
    EXPECT_FALSE(AreaOf<MissionsArea>(*save).IsMissionTracked("Live"));
    EXPECT_EQ(AreaOf<MissionsArea>(*save).CurrentMission(), "Live");
}

TEST_F(MissionTest, TargetOverrideReplacesTheTemplatesTarget) {
    InstallMissionSettings(R"("_missionTargetOverrides": [{"_missionKey": "Live", "_target": 7}])");
    Engine::Ref<Mission> mission = StartLive();
    EXPECT_EQ(mission->Condition()->TargetValue(), 7);
    // The card has to carry the overridden target too, or it would show 3 while the condition
    // waits for 7.
    EXPECT_EQ(services->cards.back()->TargetValue, 7);
}

TEST_F(MissionTest, AutomaticClaimFollowsTheSwitchThenTheOverrideThenTheTemplate) {
    struct Case {
        const char* settings;
        const char* templateFields;
        bool expected;
    };

    // The first two cases have no override, so the template decides. The next two set the override
    // against the template in both directions, and the override wins. In the last one both say
    // false and the global switch alone makes it true.
    const Case cases[] = {
        {"", R"({"_isAutoGetReward": false})", false},
        {"", R"({"_isAutoGetReward": true})", true},
        {R"("_missionPropertyOverrides": [{"_missionKey": "Live", "_autoCompleteEnable": true}])",
         R"({"_isAutoGetReward": false})", true},
        {R"("_missionPropertyOverrides": [{"_missionKey": "Live", "_autoCompleteEnable": false}])",
         R"({"_isAutoGetReward": true})", false},
        {R"("_isAllMissionsAutoCompliteEnabled": true,
            "_missionPropertyOverrides": [{"_missionKey": "Live", "_autoCompleteEnable": false}])",
         R"({"_isAutoGetReward": false})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        InstallMissionSettings(c.settings);
        RegisterTemplate("Level", "Live", 3, c.templateFields);
        Engine::Ref<Mission> mission = Mission::Create("Level", "Live", nullptr);
        EXPECT_EQ(mission->IsAutoGetReward(), c.expected);
        EXPECT_EQ(mission->TaskCardData()->IsAutoGetReward, c.expected);
        Restart();
    }
}

// A condition that its cached value performs at its start tells the mission once; the card is
// still added, but the link is not shown and the show is not finished.
TEST_F(MissionTest, CachedProgressThatReachesTheTargetPerformsOnceAtTheStart) {
    AreaOf<MissionsArea>(*save).SetMissionStateValue("Live", 3);
    AddIsland("Level", {"Live"})->GetLink("Live")->SetUp(false);
    Engine::Ref<Mission> mission = Mission::Create("Level", "Live", nullptr);
    mission->Initialize(0, "Level");
    mission->UpdateLink();
    int performed = 0;
    // The view must be attached before StartMission, because the cached 3 already meets the target
    // and the change is told during that call. Adding the comparison counts 1 for a Performed
    // state and 0 for any other.
    const StateListener view(mission->TaskCardData(), [&](float) {
        performed += mission->TaskCardData()->TaskCardState == TaskCardStateType::Performed;
    });
    mission->StartMission(true, true);
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(ConditionOf(*mission).CurrentValue(), 3);
    EXPECT_TRUE(ConditionOf(*mission).WasPerformed());
    EXPECT_FALSE(IsShown("Live.mission"));
    EXPECT_FALSE(IsShown("Live.preview"));  // hidden once performed
    ASSERT_EQ(services->cards.size(), 1u);
}

TEST_F(MissionTest, ConditionPerformedBeforeAnEarlierShowIsToldOnceMore) {
    Engine::Ref<Mission> mission = StartLive();
    ConditionOf(*mission).Raise(5);
    ConditionOf(*mission).Raise(6);  // a second value above the target tells nobody
    int states = 0;
    // Attached only after both raises, so what they told is not counted. Of the updates during
    // Unlink and the second start, only those with a positive delay count, and there must be
    // exactly one.
    const StateListener view(mission->TaskCardData(), [&](float delay) { states += delay > 0; });
    mission->Unlink();
    mission->StartMission(true, true);  // relinked on another level
    EXPECT_EQ(states, 1);
}

TEST_F(MissionTest, RewardIsClaimedOnce) {
    Engine::Ref<Mission> mission = StartLive();
    ConditionOf(*mission).Raise(3);
    int completed = 0;
    mission->Completed.Add([&](BaseMission&) { ++completed; });
    services->deferInterstitials = true;
    int callbacks = 0;
    mission->OnGetRewardAction([&] { ++callbacks; });
    mission->OnGetRewardAction([&] { ++callbacks; });  // a press on top of the automatic claim
    // With the ad pending, only one of the two presses has been answered, and nothing is completed
    // or saved yet. Once the ad reports, the other is answered, and the press after the claim gets
    // its own answer, which makes 3.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(AreaOf<MissionsArea>(*save).IsMissionCompleted("Live"));

    services->pendingInterstitial();
    mission->OnGetRewardAction([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(completed, 1);
    // The three presses together grant one reward of 25, show one interstitial, send one
    // completion report and deinitialize the condition once.
    EXPECT_EQ(AreaOf<ExperienceArea>(*save).XP(), 25);
    EXPECT_THAT(services->CallsStartingWith("ShowInterstitial"),
                ElementsAre("ShowInterstitial ad_interstitial_tutorial_get_reward"));
    EXPECT_THAT(services->CallsStartingWith("TrackLevelComplete"),
                ElementsAre("TrackLevelComplete 1 Level_001_Live"));
    EXPECT_THAT(services->cards, IsEmpty());
    EXPECT_EQ(ConditionOf(*mission).deinitializes, 1);
}

TEST_F(MissionTest, ClaimGoesOnAtOnceWithoutAnAdsService) {
    // With nothing registered, Current returns the base answers, whose ShowInterstitial calls
    // `done` before it returns. That is why the claim can be checked right after the call, made
    // here through the card's own action.
    MissionServices::SetCurrent(nullptr);
    Engine::Ref<Mission> mission = StartLive();
    ConditionOf(*mission).Raise(3);
    bool done = false;
    mission->TaskCardData()->GetRewardAction([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(AreaOf<MissionsArea>(*save).IsMissionCompleted("Live"));
}

TEST_F(MissionTest, AllowedReviewReplacesTheInterstitial) {
    services->reviewAllowed = true;
    // Deferring stays on as a trap: if the claim still waited for an interstitial, the mission
    // would not be completed when the next check runs.
    services->deferInterstitials = true;
    Engine::Ref<Mission> mission = StartLive();
    ConditionOf(*mission).Raise(3);
    // A claim without a callback is allowed, so the claim has to test for an empty function before
    // calling it.
    mission->OnGetRewardAction(nullptr);
    EXPECT_TRUE(AreaOf<MissionsArea>(*save).IsMissionCompleted("Live"));
    EXPECT_THAT(services->CallsStartingWith("TryRequestReview"), ElementsAre("TryRequestReview"));
    EXPECT_THAT(services->CallsStartingWith("ShowInterstitial"), IsEmpty());
}

TEST_F(MissionTest, ExperienceSaturates) {
    // The start value is 2147483642, so the reward of 25 would pass the 32-bit limit by 20. The
    // sum has to stop at 2147483647 and not wrap to a negative number.
    AreaOf<ExperienceArea>(*save).SetXP(std::numeric_limits<std::int32_t>::max() - 5);
    Engine::Ref<Mission> mission = StartLive();
    ConditionOf(*mission).Raise(3);
    mission->OnGetRewardAction(nullptr);
    EXPECT_EQ(AreaOf<ExperienceArea>(*save).XP(), std::numeric_limits<std::int32_t>::max());
}

// The mission's record and the current mission go into the save document under their short
// keys, and a restarted game takes the cached progress back.
TEST_F(MissionTest, ProgressSurvivesARestartThroughTheSaveDocument) {
    // The temporary reference keeps the mission alive until the end of this statement. Progress 2
    // stays below the target of 3, so the record is saved as tracked but not completed.
    ConditionOf(*StartLive(2)).Raise(2);
    AreaOf<MissionsArea>(*save).SetMissionAdditionalStateValue("Live", 9);
    nlohmann::ordered_json json = DocumentOf(*save);
    // An ordered_json compares its members in sequence, so the order of the keys is checked along
    // with their values. The cached progress is under "s1" and the additional value under "s2".
    EXPECT_EQ(json["_missions"]["Live"], nlohmann::ordered_json::parse(R"({"c": false, "tr": true,
                  "s1": {"$numberInt": "2"}, "s2": {"$numberInt": "9"}})"));
    EXPECT_EQ(json["_currentTutorial"], "Live");
    EXPECT_EQ(json["_currentTutorialTrackId"], "Level_002_Live");

    // The reread save goes to the provider before Restart, so that the new run begins from it.
    // Settings, template and island are then set up again before the manager loads the level.
    provider->SetData(Reread(*save));
    Restart();
    InstallMissionSettings(R"("_missions": [{"_levelName": "Level", "_missions": ["Live"]}])");
    RegisterTemplate("Level", "Live", 3);
    AddIsland("Level", {});
    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);
    EXPECT_EQ(LiveCondition(*manager).CurrentValue(), 2);
    // The restored 2 is raised to 3, which reaches the target and makes the reward claimable; the
    // claim then turns "c" from false to true.
    LiveCondition(*manager).Raise(3);
    ClaimReward();
    EXPECT_TRUE(DocumentOf(*save)["_missions"]["Live"]["c"]);
}

}  // namespace
}  // namespace Game::Testing
