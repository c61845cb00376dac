#include "ui/screens/loading_button_state.h"

#include <gtest/gtest.h>

#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

class LoadingButtonStateTest : public Testing::WidgetTest {
protected:
    Engine::Ref<LoomButton> _button = Add<LoomButton>("Button");
    Engine::Ref<Engine::SceneObject> _spinner = Element("Spinner");
    Engine::Ref<Engine::SceneObject> _label = Element("Label");
};

TEST_F(LoadingButtonStateTest, EnablingShowsTheLoadingStateAndDisablingTheNormalOne) {
    _button->SceneObject()->SetActive(false);
    auto state = _button->SceneObject()->AddComponent<LoadingButtonState>();
    state->SetEnabled(false);
    state->SetButton(_button);
    state->SetLoadingState({_spinner});
    state->SetNormalState({_label});
    _button->SceneObject()->SetActive(true);
    EXPECT_TRUE(_button->Interactable());

    state->SetEnabled(true);
    EXPECT_FALSE(_button->Interactable());
    EXPECT_TRUE(_spinner->ActiveSelf());
    EXPECT_FALSE(_label->ActiveSelf());

    state->SetEnabled(false);
    EXPECT_TRUE(_button->Interactable());
    EXPECT_FALSE(_spinner->ActiveSelf());
    EXPECT_TRUE(_label->ActiveSelf());
}

}  // namespace
}  // namespace Loomwork::UI
