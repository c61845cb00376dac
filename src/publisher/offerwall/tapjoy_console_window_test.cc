/*
 * Runs the window against a real host, service module and scripted SDK, moving time forward frame
 * by frame. The fixture creates the window before any host exists; Start builds and runs the host,
 * and Open then opens the window and lets one frame pass. The tests cover the status texts, the
 * refresh and its end on closing, the development tools and the button layout. Handlers are called
 * directly after a control's value is set, so the checks don't depend on SetValue raising an
 * event.
 */
#include "publisher/offerwall/tapjoy_console_window.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "host/app_host/app_host.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/tapjoy_service.h"
#include "publisher/offerwall/tapjoy_service_module.h"

namespace Loomwork::Tapjoy {
namespace {

namespace Console = Halden::DevConsole;

class TapjoyConsoleWindowTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    ~TapjoyConsoleWindowTest() override {
        // Stops the routine and drops the services while the host is still held. _host is declared
        // after window, so it would otherwise be destroyed before the window could clean up.
        window.OnConsoleClosed();
        // The currency dispatcher's loop checks the global token before each operation, so
        // cancelling it keeps queued work from starting after the test.
        Halden::Threading::EngineCancellationTokenSource::CancelGlobal();
    }

    // Returns the service of a host that has finished starting. With withComponent false the scene
    // has no component to supply a key, which the first test uses to get "Not available".
    TapjoyService& Start(bool withComponent = true) {
        if (withComponent) {
            Engine::SceneObject::Create("TapjoyComponent")
                ->AddComponent<Sdk::TapjoyComponent>()
                ->GetSettings()
                .Android.SdkKey = std::string(60, 'k');
        }
        auto builder = Halden::AppHost::CreateDefault();
        auto module = std::make_shared<TapjoyServiceModule>(std::nullopt, nullptr);
        builder->AddModule(module);
        _host = builder->Build();
        const Runtime::Task<> run = _host->RunAsync({});
        // The start must complete within these four frames, or the expectation below fails.
        StepFrames(4);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        return *module->Service();
    }

    void Open() {
        window.OnConsoleOpening();
        // Gives the status routine a frame to run in before the test looks at the labels.
        StepFrame();
    }

    // The row's button of that caption.
    static std::shared_ptr<Console::ConsoleButton>
    Button(const Console::IConsoleContainerWidget& row, const std::string& text) {
        // Looks at the row's direct children only and returns the first match, or null when there
        // is none.
        for (const auto& widget : row.Widgets()) {
            if (auto button = std::dynamic_pointer_cast<Console::ConsoleButton>(widget);
                button && button->Text() == text) {
                return button;
            }
        }
        return nullptr;
    }

    TapjoyConsoleWindow window;

private:
    std::shared_ptr<Halden::IAppHost> _host;
};

// Walks through three states in turn: freshly built, opened with no service to find, and opened
// with a service that isn't available.
TEST_F(TapjoyConsoleWindowTest, TheWindowShowsWhatItHasNoneOf) {
    EXPECT_EQ(window.Caption(), "Tapjoy Service");
    EXPECT_EQ(window.Status()->Text(), "N/A");
    EXPECT_EQ(window.ManagedCurrency()->Text(), "N/A");
    EXPECT_FALSE(window.DevToolsToggle()->Interactable());
    EXPECT_FALSE(window.DevToolsRoot()->Visible());
    window.OnConsoleOpening();
    EXPECT_EQ(window.Status()->Text(), "Not exists.");
    EXPECT_FALSE(window.Interactable());

    Start(false);
    Open();
    EXPECT_EQ(window.Status()->Text(), "Not available");
    EXPECT_FALSE(window.Interactable());
}

TEST_F(TapjoyConsoleWindowTest, AReleaseBuildShowsTheStatusAndBalanceWithoutDevOptions) {
    // Set before the start, so it is in place when the service first asks for the balance.
    Sdk::Tapjoy::Scripted().balance = 25;
    TapjoyService& service = Start();
    Open();
    EXPECT_FALSE(window.DevToolsRow()->Visible());
    // The currency arrives some frames after the start. The limit of 20 turns one that never comes
    // into a failed expectation instead of an endless loop.
    for (int frame = 0; frame < 20 && !service.ManagedCurrency(); ++frame) {
        StepFrame();
    }
    EXPECT_EQ(window.Status()->Text(), "Ready");
    EXPECT_EQ(window.ManagedCurrency()->Text(), "25 Coins");
    EXPECT_TRUE(window.EnabledToggle()->Value());

    service.SetEnabled(false);
    // The service was disabled behind the window's back, so the text can change only when the
    // routine runs.
    StepFrame();
    EXPECT_EQ(window.Status()->Text(), "Disabled");
    window.OnConsoleClosed();
    // The service and the label now disagree, so an unchanged label shows that the routine has
    // stopped.
    service.SetEnabled(true);
    StepFrame();
    EXPECT_EQ(window.Status()->Text(), "Disabled") << "no refresh while the console is closed";
}

TEST_F(TapjoyConsoleWindowTest, TheDevOptionsMoveTheDeltaByTheStep) {
    // Has to come before Start so that the host is built under this configuration; the previous
    // test, without it, expects the row to be hidden.
    LoomGameSettings<>::GetInstance(true)->SetBuildConfiguration(BuildConfiguration::Development);
    TapjoyService& service = Start();
    Open();
    ASSERT_TRUE(window.DevToolsRow()->Visible());
    EXPECT_TRUE(window.DevToolsToggle()->Interactable());
    EXPECT_EQ(window.Step()->Value(), 10);
    window.DevToolsToggle()->SetValue(true);
    window.OnDevToolsToggle(*window.DevToolsToggle());
    EXPECT_TRUE(window.DevToolsRoot()->Visible());
    EXPECT_TRUE(service.DevTools()->Enabled());

    // Earning 5 from 0 gives 5. Spending 10 from that is expected to end at 0 and not at -5.
    window.Step()->SetValue(5);
    window.OnEarnClicked();
    EXPECT_EQ(window.Delta()->Text(), "Delta = 5");
    window.Step()->SetValue(10);
    window.OnSpendClicked();
    EXPECT_EQ(window.Delta()->Text(), "Delta = 0");
    // The step is still 10, so this leaves a delta for the reset to clear.
    window.OnEarnClicked();
    window.OnResetClicked();
    EXPECT_EQ(service.DevTools()->ManagedCurrencyBalance(), 0);

    window.EnabledToggle()->SetValue(false);
    window.OnEnableClicked(*window.EnabledToggle());
    StepFrame();
    EXPECT_EQ(window.Status()->Text(), "Disabled");
    EXPECT_FALSE(window.DevToolsToggle()->Interactable());
    EXPECT_FALSE(service.Enabled());
}

// Needs no host, since the constructor alone builds the layout.
TEST_F(TapjoyConsoleWindowTest, TheDeltasButtonsHaveTheirFixedWidth) {
    const auto& rows = window.DevToolsRoot()->Widgets();
    ASSERT_EQ(rows.size(), 3u);
    // Index 0 is the simulation toggle, 1 the row with the delta and Reset, and 2 the row with the
    // step, Spend and Earn.
    const auto delta = std::dynamic_pointer_cast<Console::ConsolePropertyLayout>(rows[1]);
    const auto step = std::dynamic_pointer_cast<Console::ConsolePropertyLayout>(rows[2]);
    ASSERT_TRUE(delta && step);
    EXPECT_EQ(window.Delta()->FlexibleWidth(), 1);
    for (const auto& button :
         {Button(*delta, "Reset"), Button(*step, "Spend"), Button(*step, "Earn")}) {
        // A missing or renamed caption makes Button return null, which must stop the test before
        // the pointer is used.
        ASSERT_TRUE(button);
        EXPECT_EQ(button->MinWidth(), 150);
        EXPECT_EQ(button->PreferredWidth(), 150);
    }
}

}  // namespace
}  // namespace Loomwork::Tapjoy
