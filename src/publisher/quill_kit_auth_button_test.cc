/*
 * Runs the button against the scripted native SDK, with manual time and frames stepped by hand.
 * Each test builds the scene through Make, then changes the scripted state, pumps, and checks
 * which objects are active and which native methods were called.
 */
#include "publisher/quill_kit_auth_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"

namespace QuillKitInternal {
namespace {

class QuillKitAuthButtonTest : public ::testing::Test {
protected:
    QuillKitAuthButtonTest() {
        Runtime::Clock::UseManualTime();
        Engine::SceneLoop::Install();
    }

    // Puts the system clock back, so that manual time does not reach tests that run later in the
    // same process.
    ~QuillKitAuthButtonTest() override { Runtime::Clock::UseSystemTime(); }

    // The button with its two entries, started on the next frame.
    void Make() {
        _object = Engine::SceneObject::Create("QuillAuth");
        // The object stays inactive while it is built, so OnEnable first runs with both buttons
        // assigned and can subscribe to their clicks.
        _object->SetActive(false);
        _login = Engine::SceneObject::Create("Login")->AddComponent<Engine::UI::Button>();
        _profile = Engine::SceneObject::Create("Profile")->AddComponent<Engine::UI::Button>();
        _login->Transform().SetParent(&_object->Transform(), false);
        _profile->Transform().SetParent(&_object->Transform(), false);
        _object->AddComponent<QuillKitAuthButton>()->SetButtons(_login, _profile);
        _object->SetActive(true);
        Engine::FrameLoop::Step(0.02f);
    }

    static int Calls(const std::string& method) {
        const std::vector<std::string> methods = Testing::NativeMethods();
        return static_cast<int>(std::ranges::count(methods, method));
    }

    // Members are destroyed in reverse order, so the scene references go before the console
    // capture and the folders.
    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<Engine::UI::Button> _login;
    Engine::Ref<Engine::UI::Button> _profile;
};

// StartQuillKit is left out here, so the Refresh made by Start takes the uninitialised branch.
TEST_F(QuillKitAuthButtonTest, HiddenBeforeTheSdkIsInitialised) {
    Make();
    EXPECT_FALSE(_object->ActiveSelf());
    const std::vector<std::string> messages = _console.Messages();
    EXPECT_NE(std::ranges::find(messages, QuillKitAuthButton::kNotInitializedError),
              messages.end());
}

TEST_F(QuillKitAuthButtonTest, ShownOnlyWhenTheRemoteSwitchIsOneWithTheEntryOfTheSignInState) {
    // The value 2 shows that the switch is compared with 1, not merely tested for being non-zero.
    Sdk::QuillKitNative::Scripted().remoteConfig = R"({"runtime": {"quill_auth": 2}})";
    Testing::StartQuillKit();
    Make();
    EXPECT_FALSE(_object->ActiveSelf());

    // The object is inactive at this point, so its reappearance shows that the subscription made
    // in Start survives OnDisable.
    Testing::ReceiveRemoteConfig(R"({"runtime": {"quill_auth": 1}})");
    ASSERT_TRUE(_object->ActiveSelf());
    EXPECT_TRUE(_login->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_profile->SceneObject()->ActiveSelf());
    _login->OnClick.Raise();
    Testing::Pump();
    EXPECT_EQ(Calls("quillLogin"), 1);

    // Refresh ignores the event's argument and asks isUserLoggedIn, so the scripted state is set
    // before the callback is sent.
    Sdk::QuillKitNative::Scripted().loggedIn = true;
    Sdk::QuillKitNative::CallBack("onLogInStateChanged", {true});
    Testing::Pump(2);
    EXPECT_FALSE(_login->SceneObject()->ActiveSelf());
    EXPECT_TRUE(_profile->SceneObject()->ActiveSelf());
    _profile->OnClick.Raise();
    Testing::Pump();
    EXPECT_EQ(Calls("openQuillProfile"), 1);
}

}  // namespace
}  // namespace QuillKitInternal
