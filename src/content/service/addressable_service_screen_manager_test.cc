/*
 * Drives the screen manager against a started host and steps frames by hand, following a screen
 * from opening to closing on both routes, built-in and downloaded, and through a failed load. The
 * live operation count at the end shows whether content handles were released.
 */
#include "content/service/addressable_service_screen_manager.h"

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"

namespace Loomwork::Addressable {
namespace {

class AddressableServiceScreenManagerTest : public ::testing::Test,
                                            protected Testing::ContentHostTest {
protected:
    struct Opened {
        std::shared_ptr<UI::IUIScreenHandle> handle;
        // Stays in place while the failure callback has not run, which keeps "no failure" apart
        // from a failure with an empty message.
        std::string error = "(none)";
    };

    Opened Open(const std::string& name) {
        Opened opened;
        // Both lambdas write to the local result by reference, so the load has to settle within
        // the eight frames stepped below.
        _manager.Load(
            name,
            [&opened](std::shared_ptr<UI::IUIScreenHandle> handle) { opened.handle = handle; },
            [&opened](std::exception_ptr error) { opened.error = Testing::Message(error); });
        StepFrames(8);
        return opened;
    }

    // True only if the callback ran within three frames.
    bool Close(std::shared_ptr<UI::IUIScreenHandle> handle) {
        bool closed = false;
        _manager.Unload(std::move(handle), [&closed] { closed = true; });
        StepFrames(3);
        return closed;
    }

    AddressableServiceScreenManager _manager;
};

TEST_F(AddressableServiceScreenManagerTest, BuiltInScreensComeFromTheApplicationsScenes) {
    // Listing the name is what selects the built-in route; the next test opens the same name
    // unlisted.
    WriteBuiltInScenes(R"(["Level2"])");
    Engine::SceneManager::AddSceneToApplication(
        "Level2", [](Engine::Scene scene) { Engine::SceneObject::Create("BuiltIn", scene); });
    StartHost();
    Opened opened = Open("Level2");
    ASSERT_NE(
        std::dynamic_pointer_cast<AddressableServiceScreenManager::BuiltInHandle>(opened.handle),
        nullptr);
    const Engine::Scene scene = opened.handle->Scene();
    EXPECT_EQ(scene.GetRootSceneObjects().front()->Name(), "BuiltIn");
    EXPECT_TRUE(Close(opened.handle));
    EXPECT_FALSE(scene.IsLoaded());
    // Zero shows that the content system holds nothing for a built-in screen.
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);
}

TEST_F(AddressableServiceScreenManagerTest, OtherScreensDownloadLoadAndUnloadThroughTheService) {
    StartHost();
    Opened opened = Open("Level2");
    auto content = std::dynamic_pointer_cast<AddressableServiceScreenManager::AddressableHandle>(
        opened.handle);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(opened.handle->Scene().GetRootSceneObjects().front()->Name(), "Island");
    // Close works on its own copy of the pointer, so the test can look at the handle afterwards
    // and close it again.
    EXPECT_TRUE(Close(opened.handle));
    EXPECT_FALSE(content->SceneHandle().IsValid());  // released by the unload
    EXPECT_TRUE(Close(opened.handle));               // nothing left to unload
    EXPECT_TRUE(Close(nullptr));

    // A scene that does not load: its handle is released, the failure reported, no callback.
    Opened broken = Open("Broken");
    EXPECT_EQ(broken.handle, nullptr);
    EXPECT_EQ(broken.error, "props.bundle: no content for 'Broken'.");
    EXPECT_EQ(Content::Addressables::LiveOperationCount(), 0);
}

}  // namespace
}  // namespace Loomwork::Addressable
