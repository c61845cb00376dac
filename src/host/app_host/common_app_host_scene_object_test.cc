/*
 * Checks the host's two root objects in a simulated scene: that they outlive a scene load, that
 * children land under the right one, and that routines started through the interface run and stop.
 */
#include "host/app_host/common_app_host_scene_object.h"

#include <gtest/gtest.h>

#include "host/app_host/app_host_scene_object_extensions.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"

namespace Halden::ApplicationHost {
namespace {

class Probe : public Engine::Behaviour {};
// A child created without a name is expected to be called "Probe", the last part of this type
// name.
RUNTIME_TYPE_NAME(Probe, "Halden.ApplicationHost.Tests.Probe")

class CommonAppHostSceneObjectTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    Engine::Ref<CommonAppHostSceneObject> _host = CommonAppHostSceneObject::Create();
};

TEST_F(CommonAppHostSceneObjectTest, BothRootsAreKeptAcrossSceneLoads) {
    auto hostObject = _host->SceneObject();
    const auto& alwaysAlive = _host->AlwaysAliveRootObject();
    EXPECT_EQ(hostObject->Name(), "Halden.AppHost");
    EXPECT_EQ(alwaysAlive->Name(), "Halden.AppHost.AlwaysAlive");
    // 52 is the combined value of the three hide flags that Create sets on this root; the host
    // object itself has none.
    EXPECT_EQ(static_cast<int>(alwaysAlive->HideFlags()), 52);
    EXPECT_EQ(hostObject->HideFlags(), Engine::HideFlags::None);

    Engine::SceneManager::AddSceneToApplication("Next");
    Engine::SceneManager::LoadSceneAsync("Next");
    // The load is asynchronous, and this one frame lets it finish before the active scene is
    // checked.
    StepFrame();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Next");
    EXPECT_TRUE(hostObject);
    EXPECT_TRUE(alwaysAlive);
    EXPECT_EQ(hostObject->Scene().Name(), "DontDestroyOnLoad");
}

TEST_F(CommonAppHostSceneObjectTest, ChildrenGoUnderTheRootTheOptionsName) {
    auto plain = AppHostSceneObjectExtensions::CreateChild<Probe>(*_host);
    auto kept = AppHostSceneObjectExtensions::CreateChild<Probe>(*_host, "Kept",
                                                                 SceneObjectOptions::AlwaysAlive);
    EXPECT_EQ(plain->SceneObject()->Name(), "Probe");
    EXPECT_EQ(plain->Transform().Parent(), &_host->Transform());
    EXPECT_EQ(kept->SceneObject()->Name(), "Kept");
    EXPECT_EQ(kept->Transform().Parent(), &_host->AlwaysAliveRootObject()->Transform());

    auto moved = Engine::SceneObject::Create("Moved");
    moved->Transform().SetLocalPosition({4, 5, 6});
    _host->AddChild(moved, SceneObjectOptions::None);
    EXPECT_EQ(moved->Transform().Parent(), &_host->Transform());
    EXPECT_EQ(moved->Transform().LocalPosition(), (Engine::Vector3{4, 5, 6}));

    // An empty reference is ignored, so the count stays at 2: the plain child and the moved one.
    // The kept child is under the other root and does not count here.
    _host->AddChild({}, SceneObjectOptions::None);
    EXPECT_EQ(_host->Transform().ChildCount(), 2);
}

// Never ends by itself and counts through a reference, so the counter must live until the routine
// is stopped.
Engine::Routine CountFrames(int& frames) {
    while (true) {
        ++frames;
        co_yield nullptr;
    }
}

TEST_F(CommonAppHostSceneObjectTest, RoutinesRunOnTheHostObject) {
    int frames = 0;
    IAppHostSceneObject& host = *_host;
    auto routine = host.StartRoutine(CountFrames(frames));
    StepFrames(2);
    host.StopRoutine(routine);
    StepFrames(2);
    // One count comes from the start, up to the first yield, and one from each of the two frames
    // before the stop. The two frames after it add nothing.
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace Halden::ApplicationHost
