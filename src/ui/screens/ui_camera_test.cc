/*
 * Checks that Reset fills the camera from the component's own object, and that UICamera's
 * singleton lookup returns a component added under either name.
 */
#include "ui/screens/ui_camera.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Loomwork {
namespace {

class UICameraTest : public Engine::Testing::SceneTest, public ::testing::Test {};

TEST_F(UICameraTest, FindsTheCameraOnItsObjectWhenReset) {
    auto object = Engine::SceneObject::Create("UI Camera");
    auto uiCamera = object->AddComponent<UICamera>();
    // Adding the component leaves the camera unset here; Reset is what looks it up.
    EXPECT_FALSE(uiCamera->Camera().IsSet());
    uiCamera->Reset();
    EXPECT_EQ(uiCamera->Camera(), object->GetComponent<Engine::Camera>());
    EXPECT_EQ(UICamera::Instance(), uiCamera);
}

TEST_F(UICameraTest, TheSecondNameIsFoundAsTheUiCamera) {
    auto uiCamera = Engine::SceneObject::Create("UI Camera")->AddComponent<UiCamera>();
    EXPECT_EQ(UICamera::Instance(), uiCamera);
}

}  // namespace
}  // namespace Loomwork
