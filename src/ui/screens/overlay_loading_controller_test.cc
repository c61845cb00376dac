/*
 * Runs Deactivate against the default minimum of 2000 ms and counts its callbacks, with stepped
 * frames as the clock. The tests differ in how the wait goes: time left, time already up, or the
 * object destroyed meanwhile.
 */
#include "ui/screens/overlay_loading_controller.h"

#include <gtest/gtest.h>

#include "host/app_host/task_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/clock.h"

namespace Loomwork::UI {
namespace {

class OverlayLoadingControllerTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    bool Shown() const { return _object->ActiveSelf(); }

    Engine::Ref<Engine::SceneObject> _object = Engine::SceneObject::Create("Overlay");
    Engine::Ref<OverlayLoadingController> _overlay =
        _object->AddComponent<OverlayLoadingController>();
    int _calls = 0;
};

TEST_F(OverlayLoadingControllerTest, StaysUpForTheMinimumTimeAfterActivating) {
    _object->SetActive(false);
    _overlay->Activate();
    EXPECT_TRUE(Shown());
    StepFrame(0.5f);
    // 500 ms have gone, so Deactivate waits another 1500; the five frames below cover 1250 of them
    // and the next two run past the end.
    Halden::Threading::TaskExtensions::Forget(_overlay->Deactivate([this] { ++_calls; }));
    StepFrames(5, 0.25f);  // 1.75 s since it was activated
    EXPECT_TRUE(Shown());
    EXPECT_EQ(_calls, 0);
    StepFrames(2, 0.25f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(_calls, 1);
}

TEST_F(OverlayLoadingControllerTest, GoesAtOnceWhenTheMinimumTimeHasPassed) {
    _overlay->Activate();
    StepFrame(3);
    // 3000 ms exceed the minimum, so no wait is reached, and hiding and callback are done before
    // Forget returns.
    Halden::Threading::TaskExtensions::Forget(_overlay->Deactivate([this] { ++_calls; }));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(_calls, 1);
}

TEST_F(OverlayLoadingControllerTest, AnOverlayDestroyedWhileWaitingStillCallsBack) {
    _overlay->Activate();
    Halden::Threading::TaskExtensions::Forget(_overlay->Deactivate([this] { ++_calls; }));
    // The 2 s wait is still pending here; when it ends, the dead handle skips the hiding but not
    // the callback.
    Engine::Object::Destroy(_object.Get());
    StepFrames(10, 0.25f);
    EXPECT_EQ(_calls, 1);
}

}  // namespace
}  // namespace Loomwork::UI
