/*
 * Drives the scheduler by stepping frames of a test scene and looks at what has run so far.
 * NamedAction logs its start and is completed by hand, which isolates the ordering, while the
 * canvas and callback actions complete on game time, which tests the intervals. The fixture gives
 * each test a new scheduler that is not yet enabled.
 */
#include "game/play/elements_action_scheduler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"

namespace Game {
namespace {

using SharedLog = std::shared_ptr<std::vector<std::string>>;

// Writes its name when it runs; the test completes it.
class NamedAction final : public ElementActionBase {
public:
    NamedAction(SharedLog log, std::string name, int order)
        : ElementActionBase(order)
        , _log(std::move(log))
        , _name(std::move(name)) {}

    // Does not complete the action, so the queue stays on it until the test calls SetCompleted.
    void Execute() override { _log->push_back(_name); }

private:
    SharedLog _log;
    std::string _name;
};

class ElementsActionSchedulerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ElementsActionSchedulerTest() {
        Engine::Tweens::Install();
        _scheduler = Engine::SceneObject::Create("Hud")->AddComponent<ElementsActionScheduler>();
    }

    // Returns the action so that the test can complete it later; the queue holds its own share.
    std::shared_ptr<NamedAction> Add(const std::string& name, int order) {
        auto action = std::make_shared<NamedAction>(_log, name, order);
        _scheduler->AddAction(action);
        return action;
    }

    Engine::Ref<Engine::UI::CanvasGroup> Element(const std::string& name) {
        auto group = Engine::SceneObject::Create(name)->AddComponent<Engine::UI::CanvasGroup>();
        // Starts hidden, so an alpha of 1 later shows that an action ran.
        group->SetAlpha(0);
        return group;
    }

    SharedLog _log = std::make_shared<std::vector<std::string>>();
    Engine::Ref<ElementsActionScheduler> _scheduler;
};

TEST_F(ElementsActionSchedulerTest, ActionsRunByOrderOneAfterAnotherOnceEnabled) {
    // A braced list is evaluated left to right, so the arrival order is fixed: index 0 is "2
    // first", 1 is "1", 2 is "2 second" and 3 is "0".
    std::vector<std::shared_ptr<NamedAction>> actions = {Add("2 first", 2), Add("1", 1),
                                                         Add("2 second", 2), Add("0", 0)};
    StepFrames(3);
    EXPECT_TRUE(_log->empty());  // not enabled yet

    _scheduler->SetIsExecuteActionsEnabled();
    StepFrame();
    EXPECT_EQ(*_log, std::vector<std::string>{"0"});
    // Completes "0", "1" and "2 first" in turn. The frame after each lets the waiting routine see
    // the flag and start the next action, so "2 second" has started but not completed when the
    // loop ends.
    for (int i : {3, 1, 0}) {
        actions[i]->SetCompleted();
        StepFrame();
    }
    EXPECT_EQ(*_log, (std::vector<std::string>{"0", "1", "2 first", "2 second"}));
    actions[2]->SetCompleted();
    StepFrame();

    // The queue ran dry; a later action runs at once, without waiting again.
    Add("later", 5);
    // No frame is stepped in between: the new routine reaches Execute inside the AddAction call.
    EXPECT_EQ(_log->back(), "later");
}

TEST_F(ElementsActionSchedulerTest, AnElementIsQueuedOnceWhileItWaits) {
    auto button = Element("Button");
    _scheduler->AddAction(std::make_shared<CanvasElementShowingAction>(button, 1, 0.5f, 0.1f));
    // Differs from the first in order, yet is dropped, because Equals compares the element alone.
    _scheduler->AddAction(std::make_shared<CanvasElementShowingAction>(button, 2, 0.5f, 0.1f));
    _scheduler->SetIsExecuteActionsEnabled();
    StepFrames(5, 0.25f);  // one show of 0.6 s, and the frame that takes it off the queue
    EXPECT_EQ(button->Alpha(), 1);

    button->SetAlpha(0);
    // Were the first action still queued, this one would be dropped as its equal and the alpha
    // would stay 0.
    _scheduler->AddAction(std::make_shared<CanvasElementShowingAction>(button, 1, 0.5f, 0.1f));
    // Two frames make 0.5 s, enough for the 0.1 s delay and the 0.2 s fade.
    StepFrames(2, 0.25f);
    EXPECT_EQ(button->Alpha(), 1);  // queued anew once the first had completed
}

TEST_F(ElementsActionSchedulerTest, ElementsShowAtIntervalsOfDelayPlusDuration) {
    auto first = Element("First");
    auto second = Element("Second");
    _scheduler->SetIsExecuteActionsEnabled();
    _scheduler->AddAction(std::make_shared<CanvasElementShowingAction>(first, 0, 0.5f, 0.1f));
    _scheduler->AddAction(std::make_shared<CanvasElementShowingAction>(second, 1, 0.5f, 0.1f));
    // The first fade runs from 0.1 s to 0.3 s and is over by now, while its action holds the queue
    // until 0.6 s.
    StepFrames(4, 0.1f);  // 0.4 s
    EXPECT_EQ(first->Alpha(), 1);
    EXPECT_EQ(second->Alpha(), 0);
    StepFrames(6, 0.1f);  // 1.0 s: the second began at 0.6 s, shown from 0.7 s for 0.2 s
    EXPECT_EQ(second->Alpha(), 1);
}

TEST_F(ElementsActionSchedulerTest, TheOfferWallButtonShowsAtOnceAndHoldsTheQueueForItsDuration) {
    int shown = 0;
    _scheduler->SetIsExecuteActionsEnabled();
    auto button = std::make_shared<OfferWallsHUDButtonShowingAction>(
        9, [&shown] { ++shown; }, 0.15f);
    _scheduler->AddAction(button);
    Add("next", 10);
    // Checked before any frame: with the queue enabled, the callback runs during AddAction.
    EXPECT_EQ(shown, 1);
    // 0.1 s is short of the 0.15 s duration, so "next" still waits. The two further steps below go
    // past 0.15 s and leave the queue a frame in which to move on.
    StepFrames(1, 0.1f);
    EXPECT_FALSE(button->IsCompleted());
    EXPECT_TRUE(_log->empty());
    StepFrames(2, 0.1f);
    EXPECT_TRUE(button->IsCompleted());
    EXPECT_EQ(*_log, std::vector<std::string>{"next"});
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace Game
