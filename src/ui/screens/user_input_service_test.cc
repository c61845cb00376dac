/*
 * Tests the service with simulated key and button presses, mostly through a real app host. The
 * fixture writes the asset files that define the back action, RunHost builds and runs a host with
 * the modules a test adds, and AddHandler puts a recording handler on the chain. Tests then press
 * controls and compare `log`, where each press that reached the handler left one entry. Some tests
 * build the service or a controller directly, without a host.
 */
#include "ui/screens/user_input_service.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "ui/screens/back_button_test_support.h"
#include "ui/screens/input_system_back_button_controller.h"
#include "ui/screens/legacy_back_button_controller.h"
#include "ui/screens/touches_controller.h"
#include "ui/screens/user_input_service_module.h"

namespace Loomwork {
namespace {

using Engine::Input::InputAction;
using Engine::Input::InputSystem;
using Testing::RecordingHandler;

// Has to match the gamepad binding in the Test.json that the fixture writes, or the presses would
// reach no action.
constexpr std::string_view kGamepadBack = "<Gamepad>/buttonEast";

class UserInputServiceTest : public ::testing::Test {
protected:
    // Runs before each test body, so the files exist when a default back-button controller is
    // constructed. Each ofstream is a temporary that closes at the end of its statement, so the
    // text is on disk by then.
    UserInputServiceTest() {
        std::filesystem::create_directories(_folders.Data() / "Resources/Input");
        // The asset name is a path below Resources without its extension, and the action is
        // "map/action": this points at the map UI and its action Back in Input/Test.json, written
        // next.
        std::ofstream(_folders.Data() / "Resources/LoomworkAssets.json")
            << R"({"_backButtonAction": {"asset": "Input/Test", "action": "UI/Back"}})";
        std::ofstream(_folders.Data() / "Resources/Input/Test.json")
            << R"({"maps": [{"name": "UI", "actions": [
                   {"name": "Back", "bindings": ["<Keyboard>/escape", "<Gamepad>/buttonEast"]}]}]})";
    }

    // The run is expected to finish before RunAsync returns, so the controllers are in place when
    // the service is handed out. The host is stored in the fixture to outlive this call.
    std::shared_ptr<IUserInputService>
    RunHost(const std::function<void(Halden::IAppHostBuilder&)>& addModules) {
        auto builder = Halden::AppHost::CreateDefault();
        addModules(*builder);
        _host = builder->Build();
        Runtime::Task<> run = _host->RunAsync({});
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        return Halden::Ioc::GetRequiredService<IUserInputService>(_host->ServiceContainer());
    }

    // A handler, kept by the test, on the service's chain: it suppresses every press and writes
    // "handler".
    std::shared_ptr<RecordingHandler> AddHandler(IUserInputService& service) {
        auto handler = std::make_shared<RecordingHandler>("handler", log);
        handler->result = BackButtonPressedEventResult::Suppress;
        _handlers.push_back(handler);
        UserInputServiceExtensions::AddBackButtonHandler(service, handler);
        return handler;
    }

    static void PressAndRelease(std::string_view control) {
        InputSystem::Press(control);
        InputSystem::Release(control);
    }

    static void StepFrame() { Engine::Testing::SceneTest::StepFrame(); }

    // Declared first and so destroyed last: the host and the scene go while the folders still
    // exist.
    Engine::ScopedTestFolders _folders;
    Engine::Testing::SceneTest _scene;
    std::shared_ptr<Halden::IAppHost> _host;
    std::vector<std::shared_ptr<RecordingHandler>> _handlers;
    std::vector<std::string> log;
};

TEST_F(UserInputServiceTest, TheFallbackAloneGivesTheDefaultControllersFedByTheBackAction) {
    auto service = RunHost([](auto& builder) {
        UserInputServiceModuleExtensions::AddUserInputServiceFallback(builder);
    });
    ASSERT_NE(std::dynamic_pointer_cast<CommonUserInputService>(service), nullptr);
    // The static accessor must give the very object that the container resolves.
    EXPECT_EQ(UserInputService::Instance(), service);
    EXPECT_NE(std::dynamic_pointer_cast<InputSystemTouchesController>(service->TouchesController()),
              nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<InputSystemBackButtonController>(service->BackButtonController()),
        nullptr);

    auto handler = AddHandler(*service);
    // Both controls are bindings of the one back action, so the two presses give two entries.
    PressAndRelease(Engine::Input::Keyboard::kEscape);
    PressAndRelease(kGamepadBack);
    EXPECT_EQ(log, (std::vector<std::string>{"handler", "handler"}));

    log.clear();
    // Proves that the entries came through the chain: the same press leaves none once the handler
    // is removed.
    UserInputServiceExtensions::RemoveBackButtonHandler(*service, handler);
    PressAndRelease(kGamepadBack);
    EXPECT_TRUE(log.empty());
}

TEST_F(UserInputServiceTest, TheGamesModuleIsConfiguredByItsCallbackAndTheFallbackStepsAside) {
    auto backButton = std::make_shared<BackButtonController>();
    int configured = 0;
    auto service = RunHost([&](auto& builder) {
        // The fallback is added first on purpose: it must step aside even so. Had it registered
        // too, the service could hold a default chain instead of `backButton`.
        UserInputServiceModuleExtensions::AddUserInputServiceFallback(builder);
        UserInputServiceModuleExtensions::AddUserInputService(
            builder, [&](UserInputServiceConfig& config) {
                ++configured;
                config.SetBackButtonController(backButton);
            });
    });
    EXPECT_EQ(configured, 1);
    EXPECT_EQ(service->BackButtonController(), backButton);
    // The callback set just the back-button controller, so the touches controller is still the
    // default one.
    EXPECT_NE(std::dynamic_pointer_cast<InputSystemTouchesController>(service->TouchesController()),
              nullptr);

    AddHandler(*service);
    PressAndRelease(kGamepadBack);  // the back action feeds only the default chain
    EXPECT_TRUE(log.empty());
    // The chain itself works; it only has to be fed by hand.
    backButton->PropagateBackButtonPressed();
    EXPECT_EQ(log, std::vector<std::string>{"handler"});
}

TEST_F(UserInputServiceTest, SwitchingInputOffDisablesTheEnabledActionsAndOnRestoresExactlyThose) {
    auto service = RunHost(
        [](auto& builder) { UserInputServiceModuleExtensions::AddUserInputService(builder); });
    auto tap = std::make_shared<InputAction>(
        "Tap", std::vector<std::string>{"<Touchscreen>/primaryTouch/tap"});
    // Idle is never enabled here, so it shows that switching on does not simply enable everything.
    auto idle = std::make_shared<InputAction>("Idle", std::vector<std::string>{});
    auto late = std::make_shared<InputAction>("Late", std::vector<std::string>{});
    tap->Enable();
    AddHandler(*service);

    service->SetIsEnabled(false);
    // The second call finds no action enabled. It must not replace what the first one remembered,
    // or Tap would stay off below.
    service->SetIsEnabled(false);
    EXPECT_FALSE(service->IsEnabled());
    EXPECT_TRUE(InputSystem::ListEnabledActions().empty());
    EXPECT_FALSE(service->BackButtonController()->IsEnabled());
    late->Enable();  // enabled by other code while input is off
    PressAndRelease(kGamepadBack);
    EXPECT_TRUE(log.empty());

    service->SetIsEnabled(true);
    EXPECT_TRUE(service->IsEnabled());
    EXPECT_TRUE(tap->Enabled());
    EXPECT_TRUE(late->Enabled());
    EXPECT_FALSE(idle->Enabled());
    EXPECT_EQ(InputSystem::ListEnabledActions().size(), 3u);  // the back action, Late, Tap
    PressAndRelease(kGamepadBack);
    EXPECT_EQ(log, std::vector<std::string>{"handler"});

    // Late is off when input goes off, so it is not among the remembered actions; it is enabled in
    // between and must stay enabled when input returns.
    late->Disable();
    service->SetIsEnabled(false);
    late->Enable();
    service->SetIsEnabled(true);
    EXPECT_TRUE(late->Enabled());  // remembered neither time, left alone
}

TEST_F(UserInputServiceTest, BeforeTheRunStepOnlyTheFlagChanges) {
    CommonUserInputService service;
    service.SetIsEnabled(false);
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_EQ(service.TouchesController(), nullptr);
    AddHandler(service);  // no chain yet: nothing
    service.Run(UserInputServiceConfig{});
    EXPECT_TRUE(service.TouchesController()->IsEnabled());  // the flag is not handed over
    EXPECT_TRUE(service.BackButtonController()->IsEnabled());
    // The default chain is fed by the back action now, but the handler offered before Run was not
    // kept, so the press reaches nobody.
    PressAndRelease(kGamepadBack);
    EXPECT_TRUE(log.empty());
}

TEST_F(UserInputServiceTest, TheEventSystemControllerSwitchesTheEventSystemWhileItExists) {
    auto eventSystem =
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    auto touches = std::make_shared<EventSystemTouchesController>(eventSystem);
    UserInputServiceConfig config;
    // Just the touches controller is set; Run fills in the default back-button one.
    config.SetTouchesController(touches);
    CommonUserInputService service;
    service.Run(config);

    service.SetIsEnabled(false);
    EXPECT_FALSE(eventSystem->Enabled());
    EXPECT_FALSE(touches->IsEnabled());
    service.SetIsEnabled(true);
    EXPECT_TRUE(eventSystem->Enabled());

    // The event system is destroyed while switched off. Switching on afterwards must leave it as
    // it was, disabled.
    service.SetIsEnabled(false);
    Engine::Object::Destroy(eventSystem->SceneObject().Get());
    StepFrame();
    touches->SetIsEnabled(true);
    EXPECT_FALSE(eventSystem->Enabled());
}

TEST_F(UserInputServiceTest, WithoutTheBackActionTheDefaultChainIsFedByNothing) {
    // Removed before the controller is constructed, and the console captured before that too,
    // since the message is expected from the constructor.
    std::filesystem::remove(_folders.Data() / "Resources/LoomworkAssets.json");
    Runtime::ConsoleCapture console;
    InputSystemBackButtonController controller;
    EXPECT_EQ(console.Messages(),
              std::vector<std::string>{"The framework's assets \"LoomworkAssets\" have no "
                                       "back-button action: the back input does nothing."});
}

TEST_F(UserInputServiceTest, TheKeyboardControllerRunsAPressInTheFrameEscapeWentDown) {
    auto controller =
        Engine::SceneObject::Create("Back")->AddComponent<LegacyBackButtonController>();
    auto handler = std::make_shared<RecordingHandler>("handler", log);
    handler->result = BackButtonPressedEventResult::Suppress;
    controller->Add(handler);
    EXPECT_EQ(controller->Count(), 1);

    InputSystem::Press(Engine::Input::Keyboard::kEscape);
    // The press alone runs nothing: this controller looks at the key when a frame is stepped.
    EXPECT_TRUE(log.empty());
    StepFrame();
    EXPECT_EQ(log, std::vector<std::string>{"handler"});
    StepFrame();  // held down: no second press
    EXPECT_EQ(log.size(), 1u);

    // Released first, so that the next press is a new one; otherwise the missing second entry
    // would prove nothing about the disabled controller.
    InputSystem::Release(Engine::Input::Keyboard::kEscape);
    controller->SetIsEnabled(false);
    InputSystem::Press(Engine::Input::Keyboard::kEscape);
    StepFrame();
    EXPECT_EQ(log.size(), 1u);
    controller->Remove(handler);
    EXPECT_EQ(controller->Count(), 0);
}

}  // namespace
}  // namespace Loomwork
