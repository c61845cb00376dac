#pragma once

// The event screens' tests: the alerts a screen shows, recorded in place of the alerts service.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/runtime/format.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/alerts_service.h"

namespace Game::Testing {

// The alerts shown, by their text (by their key when they have no text).
class RecordedAlerts final : public Loomwork::IAlertsService {
public:
    std::shared_ptr<Loomwork::IAlert> ShowAlert(Loomwork::AlertOptions options) override {
        shown.push_back((options.message.empty() ? options.localizationKey : options.message)
                        + " for " + Runtime::Format("{0}", options.duration) + " s"
                        + (options.showShade ? " over a shade" : ""));
        return nullptr;
    }

    void CloseAlert(const std::shared_ptr<Loomwork::IAlert>&) override {}

    void CloseAlert(const std::optional<std::string>&) override {}

    std::vector<std::string> shown;
};

// `recorded` bound as the host's alerts service.
inline void AddRecordedAlerts(Halden::IAppHostBuilder& builder,
                              std::shared_ptr<RecordedAlerts> recorded) {
    Halden::AppHostActionExtensions::AddConfigureAction(
        builder, Halden::AppHostLayer::CommonServiceModules,
        Halden::AppHostAction::Callback(
            "Tests.Alerts", [recorded = std::move(recorded)](Halden::IAppHost& host) {
                Halden::Ioc::CreateService(host.ServiceContainer(), recorded)
                    .ExclusivelyBindTo<Loomwork::IAlertsService>()
                    .AsSingleton();
            }));
}

RUNTIME_TYPE_NAME(RecordedAlerts, "Game.Testing.RecordedAlerts")

}  // namespace Game::Testing
