/*
 * Tests single achievements first, then the manager with a real medal collection and save. The
 * first group builds achievements directly and records the rewards they raise. The fixture puts
 * both managers on one scene object and feeds them settings written as JSON, so a test can follow
 * an event through progress and reward to the owned medals. A captured console shows which
 * settings were refused.
 */
#include "social/achievement_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"
#include "settings/achievement_settings.h"
#include "settings/medals_settings.h"
#include "social/game_achievement.h"
#include "social/medal.h"
#include "social/medals_manager.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A level reward of medal `id` at `grade`.
std::string Level(int target, const std::string& id = "badge", int grade = 0) {
    // Yields one JSON object for a "_levels" list: Level(3, "badge", 1) has target 3 and rewards
    // grade 1 of "badge". Several are joined with commas by the caller.
    return R"({"_targetValue": )" + std::to_string(target)
           + R"(, "_rewardSettings": {"_rewardType": "Medal", "_id": ")" + id + R"(", "_level": )"
           + std::to_string(grade) + "}}";
}

// Both arguments are the inside of a JSON array, without its brackets. A text that does not parse
// fails the test here instead of showing up later as missing achievements.
std::unique_ptr<AchievementSettings> Settings(const std::string& descriptions,
                                              const std::string& levels) {
    auto settings = std::make_unique<AchievementSettings>();
    EXPECT_TRUE(Runtime::PopulateFromJsonText(R"({"_descriptions": [)" + descriptions
                                                  + R"(], "_levels": [)" + levels + "]}",
                                              Runtime::RecordRef(*settings)));
    return settings;
}

// Leaves the entity, statistic and resource keys at their defaults, which is enough for tests that
// call the achievement directly without the manager's matching.
AchievementDescription Description(const std::string& id, AchievementType type) {
    AchievementDescription description;
    description._id = id;
    description._achievementType = type;
    return description;
}

// Levels of these targets, each rewarding the medal "m" at the grade of its target.
std::vector<AchievementLevelDescription> Targets(const std::vector<int>& targets) {
    std::vector<AchievementLevelDescription> levels(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        levels[i]._targetValue = targets[i];
        // Using the target as the grade lets a recorded grade tell which level was rewarded: grade
        // 10 means the level with target 10.
        levels[i]._rewardSettings = RewardSettings(RewardType::Medal, "m", targets[i]);
    }
    return levels;
}

// The levels' rewards a run of `achievement` raised, as their medal grades.
class GradesRecorder {
public:
    // The handler captures this recorder's address, so the recorder has to stay where it was
    // built. Create it before the progress under test, as earlier rewards are not replayed.
    explicit GradesRecorder(GameAchievement& achievement)
        : _subscription(achievement.LevelCompleted.Subscribe(
            [this](const RewardSettings& reward) { grades.push_back(reward.Level()); })) {}

    std::vector<int> grades;

private:
    // Declared after the list so that it is destroyed first, and no reward can be appended to a
    // list that is already gone.
    Runtime::ScopedSubscription _subscription;
};

TEST(GameAchievementTest, LevelsCheckTheirTargetsByType) {
    struct Case {
        std::string type;
        std::vector<int> targets;
        bool built;
        std::string error;
    };

    // Statistic targets must rise, while the leaderboard's 100, 10, 3, 1 fall because a smaller
    // place is better. In 5, 0 the zero is reported as an invalid value, not as wrong order, so
    // the value is checked first. An empty list is refused without a message.
    const std::vector<Case> cases{
        {"Statistic", {5, 10, 20}, true, ""},
        {"Statistic",
         {10, 10},
         false,
         "Achievement a has invalid level target values at index 1. Values should be in "
         "ascending order."},
        {"Statistic", {5, 0}, false, "Achievement a has invalid level target value at index 1"},
        {"Mission",
         {1, 1},
         false,
         "Achievement a has invalid level target values at index 1. Values should be in "
         "ascending order."},
        {"Mission", {}, false, ""},
        {"Mission",
         {2},
         false,
         "Achievement a has invalid level target value at index 0. Only 1 is supported."},
        {"MultiStageBuilding", {1}, true, ""},
        {"LeaderboardPlace", {100, 10, 3, 1}, true, ""},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps one case's messages out of the next comparison.
        Runtime::ConsoleCapture console;
        const AchievementDescription description =
            Description("a", *Runtime::TryParseEnum<AchievementType>(c.type));
        EXPECT_EQ(CreateGameAchievement(description, Targets(c.targets)) != nullptr, c.built)
            << c.type;
        EXPECT_THAT(console.Messages(),
                    ElementsAreArray(c.error.empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.error}))
            << c.type;
    }
}

TEST(GameAchievementTest, ProgressCompletesEveryReachedLevelAndIsSaved) {
    const std::shared_ptr<GameSaveData> save = Testing::NewSave();
    auto& area = AreaOf<LotteryAndMedalsArea>(*save);
    const AchievementDescription description = Description("fish", AchievementType::Statistic);
    const auto levels = Targets({5, 10, 20});
    auto achievement = CreateGameAchievement(description, levels);
    GradesRecorder recorder(*achievement);
    // One jump to 25 passes 5, 10 and 20, so all three levels are rewarded, lowest first, and the
    // saved level is 3.
    achievement->ProcessProgress(25, &area);
    EXPECT_THAT(recorder.grades, ElementsAre(5, 10, 20));
    EXPECT_EQ(area.GetAchievementSaveData("fish")->TotalProgress, 25);
    EXPECT_EQ(area.GetAchievementSaveData("fish")->Level, 3);
    // Completed: later values still count, saturating, and reward nothing.
    achievement->ProcessProgress(2147483647, &area);
    EXPECT_EQ(area.GetAchievementSaveData("fish")->TotalProgress, 2147483647);
    EXPECT_THAT(recorder.grades, ElementsAre(5, 10, 20));

    auto fresh = CreateGameAchievement(description, levels);
    GradesRecorder initial(*fresh);
    // The value 12 reaches 5 and 10 but not 20, giving level 2. Unlike ordinary progress, an
    // initial value raises its rewards from the highest level down.
    fresh->SetInitialValue(12, &area);
    EXPECT_THAT(initial.grades, ElementsAre(10, 5));
    EXPECT_EQ(fresh->CurrentLevel(), 2);

    auto leaderboard = CreateGameAchievement(
        Description("board", AchievementType::LeaderboardPlace), Targets({100, 10, 3, 1}));
    GradesRecorder placed(*leaderboard);
    // Place 200 is worse than the easiest target, 100, so nothing is rewarded.
    leaderboard->ProcessProgress(200, &area);
    EXPECT_THAT(placed.grades, IsEmpty());
    leaderboard->ProcessProgress(2, &area);
    leaderboard->ProcessProgress(1, &area);
    EXPECT_THAT(placed.grades, ElementsAre(3));
    EXPECT_EQ(leaderboard->CurrentLevel(), 3);
}

// Medal "badge" with grades 0 and 1, fed by the manager.
class AchievementManagerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The collection is initialised here and the achievements only in Start, because starting them
    // can already grant medals. "badge" gets two grade entries, so grades 0 and 1 are the valid
    // ones.
    AchievementManagerTest() {
        Testing::InstallSettings("{}");
        EXPECT_TRUE(Runtime::PopulateFromJsonText(
            R"({"_medalDescriptors": [{"_id": "badge", "_gradeDescriptors": [{}, {}]}],
                "_medalArtDescriptors": [{"Id": "badge", "MedalTemplates": [
                    {"Template": "B0", "Icon": "b0"}, {"Template": "B1", "Icon": "b1"}]}]})",
            Runtime::RecordRef(medalSettings)));
        auto object = Engine::SceneObject::Create("MedalsManager");
        medals = object->AddComponent<MedalsManager>();
        achievements = object->AddComponent<AchievementManager>();
        medals->Init(Area<LotteryAndMedalsArea>(), medalSettings);
    }

    template <class A>
    std::shared_ptr<A> Area() {
        // An aliasing pointer: it points at the area but shares ownership of the whole save, so
        // the save cannot be freed while a manager holds one of its areas.
        return std::shared_ptr<A>(save, &AreaOf<A>(*save));
    }

    // Can be called twice in a test to imitate a restart on the same save, since Init first drops
    // the previous run.
    void Start(const std::unique_ptr<AchievementSettings>& settings) {
        achievements->Init(Area<LotteryAndMedalsArea>(), Area<MissionsArea>(), *settings, medals);
    }

    // Writes each medal as id and grade, so "badge/1" is grade 1 of "badge".
    std::vector<std::string> Owned() const {
        std::vector<std::string> owned;
        for (const auto& medal : medals->PlayerMedals()) {
            owned.push_back(medal->Id() + "/" + std::to_string(medal->Level()));
        }
        return owned;
    }

    // Member initialisers run before the constructor body, which already needs the save for the
    // collection's Init.
    std::shared_ptr<GameSaveData> save = Testing::NewSave();
    MedalsSettings medalSettings;
    Engine::Ref<MedalsManager> medals;
    Engine::Ref<AchievementManager> achievements;
    Runtime::ConsoleCapture console;
};

TEST_F(AchievementManagerTest, EventsReachTheirAchievementsAndGrantTheirMedals) {
    Start(Settings(
        R"({"_id": "store", "_achievementType": "Mission", "_entityId": "Build"},
           {"_id": "fish", "_achievementType": "Statistic", "_statisticId": "FishCaught"},
           {"_id": "dig", "_achievementType": "Statistic", "_statisticId": "TreasureDug"},
           {"_id": "ore", "_achievementType": "ResourceExhausted", "_resourceType": "Stone"},
           {"_id": "tower", "_achievementType": "MultiStageBuilding", "_entityId": "Tower"},
           {"_id": "ships", "_achievementType": "Statistic", "_statisticId": "ShipSent"},
           {"_id": "store", "_achievementType": "Statistic"},
           {"_id": "lost", "_achievementType": "Statistic"})",
        R"({"_id": "store", "_levels": [)" + Level(1) + R"(]},
           {"_id": "fish", "_levels": [)"
            + Level(2) + "," + Level(3, "badge", 1) + R"(]},
           {"_id": "dig", "_levels": [)"
            + Level(1, "gem") + R"(]},
           {"_id": "ore", "_levels": [)"
            + Level(1, "none", 0) + R"(]},
           {"_id": "tower", "_levels": [)"
            + Level(1, "none", 0) + R"(]},
           {"_id": "ships", "_levels": [{"_targetValue": 1, "_rewardSettings": {"_rewardType": "Resource"}}]})"));
    // Messages follow the order of the descriptions. The second "store" is skipped before its
    // levels are looked up, so it logs one line; "lost" logs two, one from the lookup and one from
    // the manager. That leaves six of the eight descriptions.
    EXPECT_THAT(console.Messages(), ElementsAre("Achievement store is duplicated.",
                                                "Achievement levels for id lost not found.",
                                                "Achievement lost is not created."));
    EXPECT_EQ(achievements->Achievements().size(), 6u);
    console.Clear();
    // The missions area raises the event itself, so this covers the subscription made in Init.
    // "Other" matches no achievement; "Build" completes "store" and grants grade 0.
    AreaOf<MissionsArea>(*save).SetMissionCompleted("Other");
    AreaOf<MissionsArea>(*save).SetMissionCompleted("Build");
    EXPECT_THAT(Owned(), ElementsAre("badge/0"));
    // The targets are 2 and 3, so the first call completes nothing, the second completes the grade
    // 0 level and the third the grade 1 level. The owned list then shows the higher grade only.
    achievements->OnStatisticUpdated(StatisticId::FishCaught, 1);
    achievements->OnStatisticUpdated(StatisticId::FishCaught, 1);
    achievements->OnStatisticUpdated(StatisticId::FishCaught, 1);
    EXPECT_THAT(Owned(), ElementsAre("badge/1"));
    achievements->OnStatisticUpdated(StatisticId::TreasureDug, 1);
    // No achievement follows Wood, so it is the Stone call that completes "ore".
    achievements->OnResourceExhausted(ResourceType::Wood);
    achievements->OnResourceExhausted(ResourceType::Stone);
    achievements->OnMultiStageBuildingCompleted("Tower");
    achievements->OnStatisticUpdated(StatisticId::ShipSent, 1);
    const auto& saved = AreaOf<LotteryAndMedalsArea>(*save);
    // The level is saved even where the reward brings no medal: progress does not depend on what
    // the collection accepts.
    for (const char* id : {"store", "dig", "ore", "tower", "ships"}) {
        EXPECT_EQ(saved.GetAchievementSaveData(id)->Level, 1) << id;
    }
    EXPECT_EQ(saved.GetAchievementSaveData("fish")->TotalProgress, 3);
    // The unknown medals of "dig", "ore" and "tower" are refused by the collection; the
    // resource reward of "ships" does nothing.
    EXPECT_THAT(Owned(), ElementsAre("badge/1"));
    // The place is checked before the board's name, so the error is logged although no leaderboard
    // achievement exists here.
    achievements->OnLeaderBoardCompleted("any", 0);
    EXPECT_EQ(console.Messages().back(), "Place should be greater than 0.");
}

TEST_F(AchievementManagerTest, AnOlderSavesCompletedMissionIsRewardedOnceAtStart) {
    // Completed before the manager listens, so no event reaches it; only the first value derived
    // in Init can reward this mission.
    AreaOf<MissionsArea>(*save).SetMissionCompleted("Build");
    const auto settings =
        Settings(R"({"_id": "store", "_achievementType": "Mission", "_entityId": "Build"},
                    {"_id": "any", "_achievementType": "Mission"})",
                 R"({"_id": "store", "_levels": [)" + Level(1) + R"(]},
                    {"_id": "any", "_levels": [)"
                     + Level(1, "badge", 1) + "]}");
    Start(settings);
    // "store" finds its mission completed and "any" has no mission to wait for, so both complete
    // during the start. They grant grades 0 and 1, of which the higher is shown as owned.
    EXPECT_THAT(Owned(), ElementsAre("badge/1"));
    EXPECT_EQ(AreaOf<LotteryAndMedalsArea>(*save).GetAchievementSaveData("store")->Level, 1);
    ASSERT_EQ(AreaOf<LotteryAndMedalsArea>(*save).LowerGradeMedals().size(), 1u)
        << "the lower grade arrived after the higher one";
    // The second start finds the records saved by the first and loads them instead of deriving a
    // value, so nothing is granted again and the count stays at 1.
    Start(settings);
    EXPECT_EQ(AreaOf<LotteryAndMedalsArea>(*save).LowerGradeMedals().size(), 1u);
}

}  // namespace
}  // namespace Game
