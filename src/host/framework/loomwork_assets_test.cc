/*
 * Checks the singleton against the real built-in asset and then with that asset out of reach. The
 * first case follows the back action from the getter to its bindings and to the action map entry.
 */
#include "host/framework/loomwork_assets.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/input/input_action.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

TEST(LoomworkAssetsTest, TheShippedAssetsBindTheBackActionToEscapeAndTheGamepadsBackButton) {
    Runtime::ScopedProcessReset reset;
    Runtime::ConsoleCapture console;
    const auto& assets = LoomworkAssets::Instance();
    // Asserted rather than expected, because the lines below dereference the handle.
    ASSERT_TRUE(assets);
    const auto back = assets->BackButtonAction();
    ASSERT_NE(back, nullptr);
    std::vector<std::string> paths;
    for (const auto& binding : back->Bindings()) {
        paths.push_back(binding.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"<Keyboard>/escape", "<Gamepad>/buttonEast"}));
    ASSERT_TRUE(assets->InputActionsAsset());
    // Compares pointers, so both routes must reach the same action object.
    EXPECT_EQ(assets->InputActionsAsset()->FindAction("UI/Back"), back);
    EXPECT_TRUE(console.Entries().empty());
}

TEST(LoomworkAssetsTest, WithoutTheResourceThereIsNothing) {
    Engine::ScopedTestFolders folders;
    EXPECT_FALSE(LoomworkAssets::Instance());
}

}  // namespace
}  // namespace Loomwork
