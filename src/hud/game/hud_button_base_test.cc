/*
 * Drives `HudButtonBase::QueueShow` through a minimal button whose permission can be switched,
 * checking each refusal first and then the accepted show up to the group's final alpha.
 */
#include "hud/game/hud_button_base.h"

#include <gtest/gtest.h>

#include "game/play/elements_action_scheduler.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace {

// A button whose show is the base's queueing, which it may refuse.
class QueuedButton final : public HudButtonBase {
public:
    void SubscribeEvents() override {}

    void UnsubscribeEvents() override {}

    void Hide(bool /*immediate*/) override { CanvasGroup()->SetAlpha(0); }

    bool CanBeShown() const override { return _allowed; }

    void Show(float delay) override { _queued = QueueShow(delay); }

    void SetGroup(Engine::Ref<Engine::UI::CanvasGroup> group) {
        SetCanvasGroup(std::move(group), 1);
    }

    bool _allowed = true;
    bool _queued = false;
};

class HudButtonBaseTest : public Loomwork::UI::Testing::WidgetTest {};

TEST_F(HudButtonBaseTest, AButtonShowsThroughTheHudsSchedulerWhenItMay) {
    auto scheduler = Engine::SceneObject::Create("Hud")->AddComponent<ElementsActionScheduler>();
    auto button = Add<QueuedButton>("RegattaButton");
    auto group = button->SceneObject()->AddComponent<Engine::UI::CanvasGroup>();
    button->SetGroup(group);
    // Starts from alpha 0, so that the later checks can tell a group still waiting from one that
    // has been shown.
    button->Hide(true);
    // Refused although `_allowed` is true, because no scheduler has been given yet.
    button->Show(0);
    EXPECT_FALSE(button->_queued);
    button->Initialize(scheduler);
    // With the scheduler now in place, `CanBeShown` is the one remaining reason to refuse.
    button->_allowed = false;
    button->Show(0);
    EXPECT_FALSE(button->_queued);
    button->_allowed = true;
    button->Show(0);
    EXPECT_TRUE(button->_queued);
    StepFrames(4);
    EXPECT_EQ(group->Alpha(), 0) << "the scheduler runs nothing until enabled";
    scheduler->SetIsExecuteActionsEnabled();
    // The show was queued with no delay, so these frames have to cover the default duration of
    // 0.15.
    StepFrames(8);
    EXPECT_EQ(group->Alpha(), 1);
}

}  // namespace
}  // namespace Game
