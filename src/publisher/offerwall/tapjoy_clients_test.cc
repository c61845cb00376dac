/*
 * Drives the clients, the development window and the connection frame by frame against a scripted
 * SDK. Await steps frames until a task ends; a show that needs a button press is started first,
 * then answered through Press, and awaited last. The fixture begins with no window template, so
 * tests that show the window call UseShippedWindow beforehand.
 */
#include "publisher/offerwall/tapjoy_clients.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/logger_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/offerwall_dev_window.h"
#include "publisher/offerwall/tapjoy_connection.h"
#include "testing/source_tree.h"

namespace Loomwork::Tapjoy {
namespace {

// An empty data folder, set before the scene layer: no window template until a test asks for
// the shipped one.
struct EmptyDataFolder {
    Engine::ScopedTestFolders folders;
};

// Bases are built in the order listed, so EmptyDataFolder has to stay ahead of SceneTest for the
// folder to be in place when the scene layer starts.
class TapjoyClientsTest : public ::testing::Test,
                          private EmptyDataFolder,
                          protected Engine::Testing::SceneTest {
protected:
    // The frame limit makes a task that never ends fail the test instead of hanging it.
    // ASSERT_TRUE compiles only in a function returning void, so Await, which returns a value,
    // leaves the wait to this one.
    static void StepUntil(const std::function<bool()>& done, int frames = 400) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            StepFrame();
        }
        ASSERT_TRUE(done());
    }

    template <class T>
    static T Await(const Runtime::Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    // The shipped window template, as the game finds it.
    static void UseShippedWindow() {
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::UI::RegisterComponentTypes();
        OfferwallDevWindow::RegisterComponentTypes();
    }

    // Raises OnClick on the first button of that name. The window adds its handlers in Start, so a
    // frame has to pass between its creation and the press.
    static void Press(const std::string& name) {
        for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == name) {
                button->OnClick.Raise();
                return;
            }
        }
        FAIL() << "no button " << name;
    }

    static const Runtime::CancellationToken kNone;
};

const Runtime::CancellationToken TapjoyClientsTest::kNone{};

TEST_F(TapjoyClientsTest, TheStubAnswersItsSameTwoFailuresAtOnce) {
    TapjoyClient_Stub stub;
    const auto placement = Sdk::TJPlacement::CreatePlacement("Offerwall_MainMenuButton");
    const TapjoyResultPtr request = Await(stub.RequestContentAsync(placement, kNone));
    // Compares the pointers, so an equal but newly made result would fail.
    EXPECT_EQ(request, Await(stub.ShowContentAsync(placement, kNone)));
    EXPECT_EQ(request->Message(), "Service unavailable.");
    const TapjoyCurrencyResultPtr read = Await(stub.GetManagedCurrencyBalanceAsync(kNone));
    EXPECT_EQ(read, Await(stub.SpendManagedCurrencyAsync(3, kNone)));
    EXPECT_EQ(read->ErrorCode(), TapjoyErrorCode::ServiceUnavailable);
    EXPECT_TRUE(stub.IsReady());
}

TEST_F(TapjoyClientsTest, TheEditorClientKeepsItsOwnBalance) {
    TapjoyClient_Editor editor;
    editor.SetSimulatedBalance(10);
    // One above the balance; the read below still gives 10, so a refused spend takes nothing.
    const TapjoyCurrencyResultPtr refused = Await(editor.SpendManagedCurrencyAsync(11, kNone));
    EXPECT_EQ(refused->ErrorCode(), TapjoyErrorCode::RequestFailed);
    EXPECT_EQ(refused->Message(), "Balance too low");
    const TapjoyCurrencyResultPtr read = Await(editor.GetManagedCurrencyBalanceAsync(kNone));
    EXPECT_EQ(read->CurrencyName(), "[TapjoyManagedCurrency]");
    EXPECT_EQ(read->Balance(), 10);
    editor.SetEnabled(true);
    editor.SetManagedCurrencyBalance(-4);
    // The editor client counts a negative delta as 0, so this is 10 + 0 and not 6.
    EXPECT_EQ(Await(editor.GetManagedCurrencyBalanceAsync(kNone))->Balance(), 10);
    // With the tools on and the simulation off, the show answers NoContent before a window is
    // made.
    editor.SetUseOfferwallSimulation(false);
    const TapjoyResultPtr shown = Await(editor.ShowContentAsync(
        Sdk::TJPlacement::CreatePlacement("Offerwall_MainMenuButton"), kNone));
    EXPECT_EQ(shown->ErrorCode(), TapjoyErrorCode::NoContent);
    EXPECT_FALSE(Engine::FindAnyObjectByType<OfferwallDevWindow>());
}

TEST_F(TapjoyClientsTest, TheDevelopmentClientAddsItsDeltaAndItsWindowsAmount) {
    UseShippedWindow();
    TapjoyClient_RuntimeDev client;
    const auto placement = Sdk::TJPlacement::CreatePlacement("Offerwall_MainMenuButton");
    const TapjoyCurrencyResultPtr real = Await(client.GetManagedCurrencyBalanceAsync(kNone));
    client.SetManagedCurrencyBalance(50);
    EXPECT_EQ(Await(client.GetManagedCurrencyBalanceAsync(kNone))->Balance(), 0)
        << "the delta counts only while the tools are on";
    client.SetEnabled(true);
    EXPECT_EQ(Await(client.GetManagedCurrencyBalanceAsync(kNone))->Balance(), 50);
    client.SetManagedCurrencyBalance(0);
    EXPECT_EQ(Await(client.GetManagedCurrencyBalanceAsync(kNone))->Balance(), real->Balance());

    client.SetUseOfferwallSimulation(true);
    EXPECT_TRUE(Await(client.RequestContentAsync(placement, kNone))->IsSucceeded());
    // Held, not awaited: it can end only after the press below, so Await here would use up its
    // frames.
    const Runtime::Task<TapjoyResultPtr> show = client.ShowContentAsync(placement, kNone);
    StepUntil([] { return static_cast<bool>(Engine::FindAnyObjectByType<OfferwallDevWindow>()); });
    // Gives the window's Start its frame, without which the press would reach no handler.
    StepFrame();
    Press("Give100");
    EXPECT_TRUE(Await(show)->IsSucceeded());
    EXPECT_EQ(client.ManagedCurrencyBalance(), 100);
    EXPECT_EQ(Await(client.GetManagedCurrencyBalanceAsync(kNone))->Balance(), 100);
    // The simulation never reached the SDK.
    EXPECT_EQ(std::ranges::count(Sdk::Tapjoy::Calls(),
                                 std::string("ShowContent Offerwall_MainMenuButton")),
              0);
}

TEST_F(TapjoyClientsTest, TheDevelopmentWindowGoesWhenItsWaitIsCancelledOrIsMissing) {
    // No template in the test's data folder.
    const auto [missing, amount] = Await(TapjoyDevUtils::ShowDevOfferwallAsync(kNone));
    // The window's negative code is handed on as the amount, next to the failed result.
    EXPECT_EQ(amount, OfferwallDevWindow::E_ResourceNotFound);
    EXPECT_EQ(missing->Message(), "Failed to show OfferwallDevWindow.");

    // Comes after the missing-template case, which needs the empty data folder.
    UseShippedWindow();
    Runtime::CancellationTokenSource cancellation;
    const Runtime::Task<int> shown = OfferwallDevWindow::ShowModalAsync(cancellation.Token());
    // The call itself runs as far as its first yield, so the window is there before a frame is
    // stepped.
    EXPECT_TRUE(Engine::FindAnyObjectByType<OfferwallDevWindow>());
    cancellation.Cancel();
    EXPECT_EQ(Await(shown), OfferwallDevWindow::E_Canceled);
    // The cancelled wait only asks for the destruction; this frame lets it take effect before the
    // search.
    StepFrame();
    EXPECT_FALSE(Engine::FindAnyObjectByType<OfferwallDevWindow>());

    const Runtime::Task<int> closed = OfferwallDevWindow::ShowModalAsync(kNone);
    StepFrame();
    Press("Close");
    // Closing gives 0, a valid amount, which sets it apart from the -1 of a cancelled wait.
    EXPECT_EQ(Await(closed), 0);
}

// Connect gets the same argument both times. The first attempt has no TapjoyComponent to turn to
// and fails; the second finds one in the scene and connects with its key.
TEST_F(TapjoyClientsTest, AnEmptyKeyConnectsWithTheComponentsKey) {
    const auto logger = std::make_shared<Loggers::Testing::RecordingLogger>();
    TapjoyConnection withoutComponent(logger);
    withoutComponent.Connect("");
    StepFrame();
    EXPECT_FALSE(TapjoyConnection::IsConnected());
    EXPECT_EQ(logger->lines.back(),
              "Error: Failed to connect (Code = 1, Message = 'Invalid SDK key.').");

    Restart();
    const std::string key(60, 'k');
    Engine::SceneObject::Create("TapjoyComponent")
        ->AddComponent<Sdk::TapjoyComponent>()
        ->GetSettings()
        .Android.SdkKey = key;
    TapjoyConnection connection(logger);
    connection.Connect("");
    StepFrame();
    EXPECT_EQ(Sdk::Tapjoy::ConnectedKey(), key);
    EXPECT_TRUE(TapjoyConnection::IsConnected());
    EXPECT_EQ(logger->lines.back(), "Information: Successfully connected.");
}

TEST_F(TapjoyClientsTest, AConnectionTheVendorNeverAnswersStaysOff) {
    const auto logger = std::make_shared<Loggers::Testing::RecordingLogger>();
    Sdk::Tapjoy::Scripted().connectAnswered = false;
    TapjoyConnection connection(logger);
    connection.Connect(std::string(60, 'k'));
    // Four frames without an answer bring neither a success nor a failure line, so the attempt
    // itself is still the last thing logged.
    StepFrames(4);
    EXPECT_FALSE(TapjoyConnection::IsConnected());
    EXPECT_EQ(logger->lines.back(), "Information: Try connect.");
}

}  // namespace
}  // namespace Loomwork::Tapjoy
