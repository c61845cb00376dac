/*
 * Starts a test host with a user-input service built around a back-button chain. The chain exists
 * before RunHost, whose configure action puts it into the service's config, runs the service and
 * registers it; the test and the config then share one chain.
 */
#include "ui/screens/screens_test_support.h"

#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_container.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "ui/screens/back_button_controller.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork::UI::Testing {

ScreensTest::ScreensTest() : _chain(std::make_shared<BackButtonController>()) {
    RunHost([this](Halden::IAppHostBuilder& builder) {
        Halden::AppHostActionExtensions::AddConfigureAction(
            builder, Halden::AppHostLayer::CommonServiceModules,
            Halden::AppHostAction::Callback("Tests.Input", [this](Halden::IAppHost& host) {
                auto input = std::make_shared<CommonUserInputService>();
                UserInputServiceConfig config;
                config.SetBackButtonController(_chain);
                input->Run(config);
                // Bound to the interface, under which code asks the container for it.
                Halden::Ioc::CreateService(host.ServiceContainer(), input)
                    .ExclusivelyBindTo<IUserInputService>()
                    .AsSingleton();
            }));
    });
}

ScreensTest::~ScreensTest() = default;

}  // namespace Loomwork::UI::Testing
