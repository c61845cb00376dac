/*
 * Checks the window's sync messages and its behaviour with a service that is not ready. The
 * message test needs no window, as the function is static. The other test uses a fixture that owns
 * a real service and counts requests to close the console.
 */
#include "bootstrap/cloud_saves_console_window.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/cloudsave/cloud_save_service.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_toggle.h"
#include "missions/story/missions_test_support.h"
#include "platform/runtime/console.h"

namespace Game::Testing {
namespace {

namespace Console = Halden::DevConsole;
using Console::Testing::Button;
using Console::Testing::Control;
using Loomwork::Nakama::CloudSave::CloudSaveService;
using Loomwork::Nakama::CloudSave::SyncGameSaveResult;

TEST(CloudSavesConsoleWindowTest, EachSyncResultHasItsMessage) {
    // The last row casts a number without a named result, to reach the fallback text.
    const struct {
        SyncGameSaveResult result;
        const char* message;
    } cases[] = {{SyncGameSaveResult::Failed, "Failed."},
                 {SyncGameSaveResult::NoData, "No cloud saves."},
                 {SyncGameSaveResult::InvalidData, "Cloud save doesn't fit to the game."},
                 {SyncGameSaveResult::KeepLocalSave, "Local save is newer."},
                 {SyncGameSaveResult::ApplyLocalSave, "Kept local save."},
                 {SyncGameSaveResult::ApplyCloudSave, "Applied cloud save."},
                 {static_cast<SyncGameSaveResult>(9), "Sync result = '9'"}};

    for (const auto& each : cases) {
        EXPECT_EQ(CloudSavesConsoleWindow::SyncResultMessage(each.result), each.message);
    }
}

class CloudSavesConsoleWindowServiceTest : public MissionsTest {
protected:
    std::shared_ptr<CloudSaveService> service = std::make_shared<CloudSaveService>();
    int closes = 0;
    // Declared after the service and the counter because its callbacks read both through the
    // fixture: members are destroyed in reverse order, so the window goes first.
    CloudSavesConsoleWindow window{[this] { ++closes; },
                                   [this] {
                                       return service;
                                   }};
};

// A service that is not ready refuses a switch: it is logged and the switch shows the service's
// value again. Not connected, the three buttons are off; two openings leave one subscription.
TEST_F(CloudSavesConsoleWindowServiceTest, ARefusedSwitchFlipsBackAndTheButtonsNeedAConnection) {
    window.OnConsoleOpening();
    window.OnConsoleClosed();
    window.OnConsoleOpening();
    EXPECT_EQ(service->ConnectionStatusChanged().Count(), 1u);
    for (const char* text : {"Sync", "Upload", "Delete"}) {
        EXPECT_FALSE(Button(window, text).Interactable()) << text;
    }
    // Toggles are counted from zero in the order the constructor adds them: 0 is Service, 1 is
    // Autosync.
    auto& autosync = Control<Console::ConsoleToggle>(window, 1);
    const bool before = autosync.Value();
    // Capturing starts just before the click, so the single expected entry can only come from the
    // refused switch.
    Runtime::ConsoleCapture capture;
    autosync.OnPointerClick();
    EXPECT_EQ(autosync.Value(), before);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(capture.Entries()[0].message, "[Dev Console]: Cloud Save: Service is not ready.");
    window.OnConsoleClosed();
    // Closing must release the subscription, not merely stop the refresh.
    EXPECT_EQ(service->ConnectionStatusChanged().Count(), 0u);
    // Only the Sync button asks for the console to be closed, and it was not clicked here.
    EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace Game::Testing
