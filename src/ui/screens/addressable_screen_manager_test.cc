/*
 * Steps the scene test support's frames by hand to check when the manager's callbacks arrive, for
 * a scene the application knows and for one it does not.
 */
#include "ui/screens/addressable_screen_manager.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "ui/screens/ui_screen_layout.h"

namespace Loomwork::UI {
namespace {

// An empty type: only its name matters, which GetSceneName is expected to turn into the scene name
// without the "Game.UI" prefix.
class ShopScreen {};
RUNTIME_TYPE_NAME(ShopScreen, "Game.UI.ShopScreen")

class AddressableScreenManagerTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    AddressableScreenManagerTest() {
        // The scene is built with a single object, hence the root count of 1 checked below.
        Engine::SceneManager::AddSceneToApplication(
            "ShopScreen", [](Engine::Scene scene) { Engine::SceneObject::Create("Shop", scene); });
    }
};

TEST_F(AddressableScreenManagerTest, AScreenSceneLoadsAdditivelyAndUnloads) {
    EXPECT_EQ(UIScreenLayout::GetSceneName<ShopScreen>(), "ShopScreen");
    AddressableScreenManager manager;
    std::shared_ptr<IUIScreenHandle> loaded;
    int calls = 0;
    manager.Load(UIScreenLayout::GetSceneName<ShopScreen>(),
                 [&](std::shared_ptr<IUIScreenHandle> handle) {
                     loaded = std::move(handle);
                     ++calls;
                 });
    // Load never calls back from inside the call; the result comes while later frames are stepped.
    EXPECT_EQ(calls, 0);
    StepFrames(3);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(loaded->Scene().Name(), "ShopScreen");
    EXPECT_EQ(loaded->Scene().RootCount(), 1);

    bool unloaded = false;
    manager.Unload(loaded, [&] { unloaded = true; });
    // The scene counts as unloaded at once, but the callback waits for the next frame.
    EXPECT_FALSE(loaded->Scene().IsLoaded());
    EXPECT_FALSE(unloaded);
    StepFrame();
    EXPECT_TRUE(unloaded);
}

TEST_F(AddressableScreenManagerTest, AnUnknownScreenIsLoggedAndNeverCalledBack) {
    Runtime::ConsoleCapture console;
    AddressableScreenManager manager;
    bool called = false;
    // No failure callback is given here, so the exception ends up in the console.
    manager.Load("Missing", [&](std::shared_ptr<IUIScreenHandle>) { called = true; });
    StepFrames(2);
    EXPECT_FALSE(called);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
}

}  // namespace
}  // namespace Loomwork::UI
