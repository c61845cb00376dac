/*
 * Runs the island action queue and its single-list sibling frame by frame with fake actions that
 * write their names to a shared log, so the order of runs is compared as a list of strings. The
 * fixture authors the phase and priority of some action kinds and puts the queue on a canvas
 * object. The tests then add actions, set the level and game flags and step frames. An action made
 * to complete on demand holds the queue at a known point, since nothing follows it before it
 * reports completion.
 */
#include "game/play/game_session_action_scheduler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/play_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"

namespace Game {
namespace {

using Type = GameSessionActionType;
using Log = std::vector<std::string>;

// Writes its kind and a number when it runs; completes when told, or at once.
class RecordedAction final : public GameSessionAction {
public:
    // The log is held by reference, so an action may run only while the list it was given still
    // exists.
    RecordedAction(GameSessionActionType type, std::string name, Log& log, bool completesAtOnce)
        : GameSessionAction(type)
        , _name(std::move(name))
        , _log(log)
        , _completesAtOnce(completesAtOnce) {}

    // Lets this one kind stand in the queue more than once; a second action of the other kinds
    // counts as a duplicate.
    bool AllowMultipleAction() const override {
        return Type() == GameSessionActionType::ShowAnyScreenAction;
    }

    void Execute() override {
        // Logged before completion, so an action that never completes still shows that it was
        // started.
        _log.push_back(_name);
        if (_completesAtOnce) {
            SetCompleted();
        }
    }

private:
    std::string _name;
    Log& _log;
    bool _completesAtOnce;
};

class GameSessionActionSchedulerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameSessionActionSchedulerTest() {
        // ShowBundleOffer stands twice below, with 5 and then 99, and the first entry counts: with
        // 99 the bundle would run ahead of the free-paid offer in the first test.
        _settings.Install();
        // Offers first; the update screen before gameplay starts.
        Author(R"({"_gameSessionActionSettings": [
            {"_type": "ShowBundleOffer", "_priority": 5},
            {"_type": "ShowGameUpdateInfoScreen", "_priority": 1, "_beforeGameplayStarts": true},
            {"_type": "ShowBundleOffer", "_priority": 99},
            {"_type": "ShowFreePaidOffer", "_priority": 5}]})");
        _scheduler =
            Engine::SceneObject::Create("Canvas")->AddComponent<GameSessionActionScheduler>();
    }

    void Author(const std::string& section) {
        _settings.Author(R"({"_gameSessionSettings": )" + section + "}");
    }

    // Returned as a shared pointer, so a test can keep an action it has queued and complete it
    // later.
    std::shared_ptr<RecordedAction> Action(Type type, const std::string& name,
                                           bool completesAtOnce = true) {
        return std::make_shared<RecordedAction>(type, name, _log, completesAtOnce);
    }

    Testing::TestGameSettings _settings;
    Engine::Ref<GameSessionActionScheduler> _scheduler;
    Log _log;
};

TEST_F(GameSessionActionSchedulerTest, ActionsRunByPriorityAndArrivalInTheirPhases) {
    // Completes on demand, which leaves time to add more actions while it runs.
    const auto held = Action(Type::ShowFreePaidOffer, "free-paid", false);
    _scheduler->AddAction(Action(Type::ShowStoreTicketsScreen, "tickets"));        // priority 0
    _scheduler->AddAction(held);                                                   // 5
    _scheduler->AddAction(Action(Type::ShowBundleOffer, "bundle"));                // 5, later
    _scheduler->AddAction(Action(Type::ShowGameUpdateInfoScreen, "update info"));  // first phase
    _scheduler->AddAction(Action(Type::ShowBundleOffer, "second bundle"));         // dropped
    StepFrames(2);
    EXPECT_TRUE(_log.empty());  // nothing before the level has loaded
    EXPECT_TRUE(_scheduler->HasGameSessionActions());

    // Releases the first phase alone; the three actions of the second phase keep waiting for the
    // game.
    _scheduler->SetLevelLoaded();
    StepFrames(2);
    EXPECT_EQ(_log, Log{"update info"});
    _scheduler->SetGameStarted();
    StepFrames(2);
    EXPECT_EQ(_log, (Log{"update info", "free-paid"}));

    // A running action is not interrupted; a higher one added meanwhile goes next.
    _scheduler->AddAction(Action(Type::ShowFreePaidOffer, "second free-paid"));  // dropped
    // Equal to the tickets at priority 0 but added later, so both of this kind run after them, in
    // arrival order.
    _scheduler->AddAction(Action(Type::ShowAnyScreenAction, "any 1"));           // 0, kept
    _scheduler->AddAction(Action(Type::ShowAnyScreenAction, "any 2"));
    // The earlier update has completed, so this is no duplicate. Its priority of 1 puts it between
    // the bundle at 5 and the tickets at 0.
    _scheduler->AddAction(Action(Type::ShowGameUpdateInfoScreen, "late update"));  // second phase
    StepFrames(3);
    EXPECT_EQ(_log.size(), 2u);  // the offer still runs
    held->ForseSetCompleted();
    StepFrames(8);
    EXPECT_EQ(_log, (Log{"update info", "free-paid", "bundle", "late update", "tickets", "any 1",
                         "any 2"}));
    EXPECT_FALSE(_scheduler->HasGameSessionActions());
}

// The late update does not overtake the bundle. It stays in the first list until another addition
// sets the queue going again, and is first in that new run.
TEST_F(GameSessionActionSchedulerTest,
       AFirstPhaseActionAddedWhileTheQueueWaitsForTheGameRunsFirst) {
    _scheduler->SetLevelLoaded();
    _scheduler->AddAction(Action(Type::ShowBundleOffer, "bundle"));
    StepFrames(2);  // the first phase ran empty; the routine waits for the game
    _scheduler->AddAction(Action(Type::ShowGameUpdateInfoScreen, "update info"));
    _scheduler->SetGameStarted();
    StepFrames(4);
    EXPECT_EQ(_log, Log{"bundle"});  // the first-phase list is not looked at again
    // This addition starts the phases over, which is why the update left behind runs before the
    // tickets.
    _scheduler->AddAction(Action(Type::ShowStoreTicketsScreen, "tickets"));
    StepFrames(6);
    EXPECT_EQ(_log, (Log{"bundle", "update info", "tickets"}));
}

TEST_F(GameSessionActionSchedulerTest, ANeverCompletingActionBlocksTheIsland) {
    _scheduler->SetLevelLoaded();
    _scheduler->SetGameStarted();
    // Never told to complete, so the tickets behind it stay queued however many frames pass.
    _scheduler->AddAction(Action(Type::ShowBundleOffer, "stuck", false));
    _scheduler->AddAction(Action(Type::ShowStoreTicketsScreen, "tickets"));
    StepFrames(10);
    EXPECT_EQ(_log, Log{"stuck"});
    EXPECT_TRUE(_scheduler->HasGameSessionActions());
}

// No frame is stepped and neither flag is set, so the log can be filled only from within
// AddAction.
TEST_F(GameSessionActionSchedulerTest, WithTheSwitchOffActionsRunAsTheyAreAdded) {
    Author(R"({"_gameSessionSheluderEnabled": false})");
    _scheduler->AddAction(Action(Type::ShowBundleOffer, "bundle"));
    _scheduler->AddAction(Action(Type::ShowBundleOffer, "again"));  // no duplicate check
    EXPECT_EQ(_log, (Log{"bundle", "again"}));
    EXPECT_FALSE(_scheduler->HasGameSessionActions());
}

TEST_F(GameSessionActionSchedulerTest, TheQueueIsWrittenToTheLog) {
    Runtime::ConsoleCapture console;
    _scheduler->AddAction(Action(Type::ShowGameUpdateInfoScreen, "update info"));
    _scheduler->AddAction(Action(Type::ShowBundleOffer, "bundle"));
    // One entry per addition; the second one lists both phases as they stand after it.
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[1].message,
              "<color=yellow>Action</color>: ShowBundleOffer\n"
              "Before Gameplay Starts Actions:\n - ShowGameUpdateInfoScreen\n"
              "After Gameplay Starts Actions:\n - ShowBundleOffer");
    // Asked for directly, the listing numbers the actions from 0 in each phase and adds the
    // running one, which is empty because the level has not loaded.
    _scheduler->LogActions();
    EXPECT_EQ(console.Entries()[2].message,
              "Before Gameplay Starts Actions\n0: ShowGameUpdateInfoScreen\n"
              "After Gameplay Starts Actions\n0: ShowBundleOffer\nCurrent: Empty");
}

TEST_F(GameSessionActionSchedulerTest, TheLocalQueueStopsAndStartsWithoutRunningAnActionTwice) {
    auto local = _scheduler->SceneObject()->AddComponent<LocalGameSessionActionScheduler>();
    const auto chest = Action(Type::ChestLootScreenAction, "chest", false);
    local->AddAction(chest);
    local->AddAction(Action(Type::ChestLootScreenAction, "dropped"));
    local->AddAction(Action(Type::ShowBundleOffer, "bundle"));
    // One frame is enough: the local queue waits for neither the level nor the game.
    StepFrame();
    EXPECT_EQ(_log, Log{"chest"});
    // Disabling stops the routine but keeps the chest as the running action, so enabling resumes
    // the wait for it instead of executing it again.
    local->SetEnabled(false);
    local->SetEnabled(true);
    StepFrames(2);
    EXPECT_EQ(_log, Log{"chest"});  // not started again
    chest->ForseSetCompleted();
    StepFrames(3);
    EXPECT_EQ(_log, (Log{"chest", "bundle"}));
}

}  // namespace
}  // namespace Game
