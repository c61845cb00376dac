#include "bootstrap/user_tier_console_windows.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_toggle.h"
#include "liveops/predictions/payer_prediction_service.h"
#include "missions/story/missions_test_support.h"
#include "platform/runtime/console.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/payer_prediction_data.h"

namespace Game::Testing {
namespace {

namespace Console = Halden::DevConsole;
using Console::Testing::Button;
using Console::Testing::Control;
using Console::Testing::TypeOver;
using ::testing::ElementsAre;

// A service of the test's own: its tier, its override and what it was asked.
struct FakeTierService {
    bool enabled = true;
    int tier = 0;
    std::optional<int> override;
    std::optional<int> stored = 4;
    std::vector<std::string> calls;

    UserTierConsoleWindow::Service Access() {
        return {.isEnabled = [this] { return enabled; },
                .userTier = [this] { return override.value_or(tier); },
                .setUserTierOverride =
                    [this](std::optional<int> value) {
                        override = value;
                        calls.push_back(value ? "override " + std::to_string(*value)
                                              : "override none");
                    },
                .switchedOffOverride = [this] { return stored; },
                .sync = [] { return Runtime::Task<>::CompletedTask(); },
                .reset =
                    [this] {
                        calls.push_back("reset");
                    }};
    }
};

class UserTierConsoleWindowTest : public MissionsTest {
protected:
    FakeTierService service;
    UserTierConsoleWindow window{"Tiers", service.Access()};

    Console::IntInputField& Field() { return Control<Console::IntInputField>(window); }

    Console::ConsoleToggle& Switch() { return Control<Console::ConsoleToggle>(window); }
};

// With the switch off "+", "-" and the field change nothing; on, "-" stops at 0 and "+" has no
// bound; off again, the override the service gets back is its switched-off one (the save's, for
// the user segregation) and the field shows the tier that gives.
TEST_F(UserTierConsoleWindowTest, TheOverrideActsOnlyWhileItsSwitchIsOn) {
    window.OnConsoleOpening();
    Button(window, "+").Press();
    Button(window, "-").Press();
    TypeOver(Field(), "3");
    EXPECT_TRUE(service.calls.empty());

    Switch().OnPointerClick();
    TypeOver(Field(), "0");
    Button(window, "-").Press();
    EXPECT_EQ(Field().Value(), 0);
    TypeOver(Field(), "5");
    Button(window, "+").Press();
    EXPECT_EQ(Field().Value(), 6);
    EXPECT_EQ(service.override, 6);
    Switch().OnPointerClick();
    EXPECT_EQ(service.override, 4);
    EXPECT_EQ(Field().Value(), 4);
    EXPECT_FALSE(Button(window, "+").Interactable());
}

// A disabled service: the window takes no input and reads "Disabled"; the reset shows the tier
// and puts the switch off without its event.
TEST_F(UserTierConsoleWindowTest, ADisabledServiceReadsDisabledAndAResetPutsTheSwitchOff) {
    service.enabled = false;
    window.OnConsoleOpening();
    EXPECT_FALSE(window.Interactable());
    EXPECT_EQ(Control<Console::ConsoleText>(window).Text(), "Disabled");

    service.enabled = true;
    window.OnConsoleOpening();
    Switch().OnPointerClick();
    service.calls.clear();
    Button(window, "Reset").Press();
    EXPECT_THAT(service.calls, ElementsAre("reset"));
    EXPECT_FALSE(Switch().Value());
    EXPECT_TRUE(Button(window, "+").Interactable());
}

// A payer prediction service that is on but has not run refuses the reset: the save keeps its
// prediction record, and the refusal is logged.
TEST_F(UserTierConsoleWindowTest, ARefusedPayerResetKeepsTheSavesRecord) {
    Loomwork::PayerPrediction::PayerPredictionServiceConfig config;
    config.Predictor = std::make_shared<Loomwork::PayerPrediction::TestPayerPredictor>();
    config.Resolver = [](const Loomwork::PayerPrediction::IPayerPredictionData&) {
        return std::optional<int>(1);
    };
    Loomwork::PayerPrediction::PayerPredictionService::Instance().Configure(config);
    CurrentSaveArea<CoreSaveArea>()->PayerPrediction().SetUserTier(3);
    PayerPredictionConsoleWindow payer;
    Runtime::ConsoleCapture capture;
    Button(payer, "Reset").Press();
    EXPECT_EQ(CurrentSaveArea<CoreSaveArea>()->PayerPrediction().UserTier(), 3);
    ASSERT_FALSE(capture.Entries().empty());
    EXPECT_THAT(capture.Entries().back().message, ::testing::HasSubstr("Service not ready."));
}

}  // namespace
}  // namespace Game::Testing
