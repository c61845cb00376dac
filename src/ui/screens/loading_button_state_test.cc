/*
 * Checks the loading look twice, once set up by calls and once read from scene data. Both tests
 * start with the component disabled, then enable it and look at the button's interactable flag and
 * the active flags of the objects.
 */
#include "ui/screens/loading_button_state.h"

#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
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
    // While the object is inactive, adding the component does not run OnEnable, so the button and
    // the lists can be set first.
    _button->SceneObject()->SetActive(false);
    auto state = _button->SceneObject()->AddComponent<LoadingButtonState>();
    state->SetEnabled(false);
    state->SetButton(_button);
    state->SetLoadingState({_spinner});
    state->SetNormalState({_label});
    _button->SceneObject()->SetActive(true);
    // Activating the object leaves the look off, because the component itself is disabled.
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

TEST_F(LoadingButtonStateTest, ASceneAuthorsTheLookOffWithItsButtonAndStates) {
    // Both types are registered before the scene text that names them is read.
    Engine::ComponentTypes::Register<LoomButton>();
    Engine::ComponentTypes::Register<LoadingButtonState>();
    // "_button" holds a component id, 2, while the lists hold object ids: 4 is Dots, which starts
    // inactive, and 6 is Text. Save is the one object without a parent, hence roots[0].
    const auto roots = Engine::SceneFile::Parse("Look.json", R"({"objects": [
        {"id": 1, "name": "Save", "components": [{"id": 2, "type": "Loomwork.UI.LoomButton"},
         {"id": 3, "type": "Loomwork.UI.LoadingButtonState", "fields": {"enabled": false,
          "_button": 2, "_loadingState": [4], "_normalState": [6]}}]},
        {"id": 4, "name": "Dots", "parent": 1, "active": false},
        {"id": 6, "name": "Text", "parent": 1}]})")
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    const auto state = roots[0]->GetComponent<LoadingButtonState>();
    const auto button = roots[0]->GetComponent<LoomButton>();
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->Enabled());
    EXPECT_TRUE(button->Interactable());
    state->SetEnabled(true);
    EXPECT_FALSE(button->Interactable());
    const auto& parts = roots[0]->Transform();
    // Children follow their order in the scene text: Dots at 0, Text at 1.
    EXPECT_TRUE(parts.GetChild(0).SceneObject()->ActiveSelf()) << "the dots show";
    EXPECT_FALSE(parts.GetChild(1).SceneObject()->ActiveSelf()) << "the text hides";
}

}  // namespace
}  // namespace Loomwork::UI
