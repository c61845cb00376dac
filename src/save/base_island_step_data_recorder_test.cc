/*
 * Puts recorders on a scene object, raises game events and checks the island step records they
 * fill. Two recorders of one class share a record, so events count twice there while the run
 * counts once. Destroying the object must end the counting.
 */
#include "save/base_island_step_data_recorder.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Naming itself as Recorder gives the class its own new-session flag, as the base template holds
// one per instantiation.
class StepRecorder final : public BaseIslandStepDataRecorder<StepRecorder, IslandStepData> {
protected:
    IslandStepData& GetIslandStepData() override {
        return GameSaveData::Instance()->GetIslandStepData();
    }
};

class QuestStepRecorder final
    : public BaseIslandStepDataRecorder<QuestStepRecorder, IslandQuestStepData> {
protected:
    IslandQuestStepData& GetIslandStepData() override {
        return GameSaveData::Instance()->GetIslandQuestStepData();
    }
};

// Another recorder of the same record type, filling another record.
class InfoRecorder final : public BaseIslandStepDataRecorder<InfoRecorder, IslandQuestStepData> {
protected:
    // Shares its record type with QuestStepRecorder but is a different Recorder, so each of the
    // two counts its own run.
    IslandQuestStepData& GetIslandStepData() override {
        return GameSaveData::Instance()->GetIslandInfoData();
    }
};

class BaseIslandStepDataRecorderTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    BaseIslandStepDataRecorderTest() {
        // The provider has to be set before its data is used, so that the recorders and the test
        // work on the same save.
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(_provider);
        _save = _provider->Data();
    }

    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<GameSaveData> _save;
};

TEST_F(BaseIslandStepDataRecorderTest, CountsWhatHappensOnTheIslandWhileItLives) {
    Engine::Ref<Engine::SceneObject> island = Engine::SceneObject::Create("Island");
    island->AddComponent<StepRecorder>();
    island->AddComponent<StepRecorder>();  // one run counted per recorder class
    island->AddComponent<QuestStepRecorder>();
    island->AddComponent<InfoRecorder>();  // the quest step's record type, its own run
    // Lets the recorders start and subscribe; events raised earlier would be missed.
    StepFrame();

    _save->ChangeMoney(-5, "p");
    // A change of 0 must not add to either currency map.
    _save->ChangeMoney(0, "p");
    _save->AddResourceForPlayer(ResourceType::Gold, 3, "p");
    _save->IncrementCompletedCaveCount();
    IslandStepNotifications::PurchaseCompleted().Raise("gems_1", true);
    IslandStepNotifications::PurchaseCompleted().Raise("free_gift", false);
    IslandStepNotifications::RewardedVideoFinished().Raise(true);
    IslandStepNotifications::InterstitialFinished().Raise(false);

    const IslandStepData& steps = _save->GetIslandStepData();
    // Both StepRecorders add each event to the same record: 5 Money lost gives 10, and 3 Gold
    // gained gives 6.
    EXPECT_THAT(steps.outcommingCurrency, ElementsAre(Pair(ResourceType::Money, 10)));
    EXPECT_THAT(steps.incommingCurrency, ElementsAre(Pair(ResourceType::Gold, 6)));
    EXPECT_EQ(steps.completedCaveCount, 2);
    EXPECT_THAT(steps.iapProductIds, ElementsAre("gems_1", "gems_1"));
    EXPECT_EQ(steps.rewardedVideoCount, 2);
    EXPECT_EQ(steps.interstitialCount, 0);
    // The first StepRecorder to start clears the flag, so the second adds no run.
    EXPECT_EQ(steps.sessionCount, 1);
    EXPECT_EQ(_save->GetIslandQuestStepData().sessionCount, 1);
    EXPECT_EQ(_save->GetIslandInfoData().sessionCount, 1);
    // Only one recorder fills this record, so the one cave counts once.
    EXPECT_EQ(_save->GetIslandQuestStepData().completedCaveCount, 1);

    Engine::Object::Destroy(island.Get());
    // The destroyed recorders drop their subscriptions, so the kill raised next reaches none of
    // them.
    StepFrame();
    _save->AddEnemyKilled(AIEnemyType::Orc, AIEnemyClass::Soldier);
    EXPECT_EQ(_save->GetIslandStepData().enemyKillCountCount, 0);
}

}  // namespace
}  // namespace Game
