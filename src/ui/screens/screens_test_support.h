#pragma once

// For the screen and alert tests: the widget tests' host and scene, with a user-input service
// whose back-button chain the test holds.

#include <memory>

#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_container.h"
#include "ui/screens/back_button_controller.h"
#include "ui/screens/user_input_service.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI::Testing {

class ScreensTest : public WidgetTest {
protected:
    ScreensTest() {
        RunHost([this](Halden::IAppHostBuilder& builder) {
            Halden::AppHostActionExtensions::AddConfigureAction(
                builder, Halden::AppHostLayer::CommonServiceModules,
                Halden::AppHostAction::Callback("Tests.Input", [this](Halden::IAppHost& host) {
                    auto input = std::make_shared<CommonUserInputService>();
                    UserInputServiceConfig config;
                    config.SetBackButtonController(_chain);
                    input->Run(config);
                    Halden::Ioc::CreateService(host.ServiceContainer(), input)
                        .ExclusivelyBindTo<IUserInputService>()
                        .AsSingleton();
                }));
        });
    }

    std::shared_ptr<BackButtonController> _chain = std::make_shared<BackButtonController>();
};

}  // namespace Loomwork::UI::Testing
