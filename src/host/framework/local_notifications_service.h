#pragma once

// The process-wide local-notifications service. The game hands it the notifications to show
// while it is away; the platform module schedules them. Until a run has succeeded every add and
// remove is ignored; a failed run is logged and leaves the service so for the rest of the
// process.

#include <cstdint>
#include <functional>
#include <memory>

#include "host/app_host/i_app_host.h"
#include "host/framework/i_local_notifications_service_module.h"
#include "platform/engine/behaviour.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::LocalNotifications {

class LocalNotificationsService {
public:
    // Created on first use and kept for the run.
    static LocalNotificationsService& Instance();

    bool IsReady() const { return _isReady; }

    // Starts the Android module, hangs the pause listener under the host's scene object, plays
    // the return to the foreground and, when configured, cancels every earlier notification.
    Runtime::Task<> RunAsync(Halden::IAppHost& appHost, LocalNotificationsServiceConfig config,
                             Runtime::CancellationToken cancellation);

    void AddNotification(LocalNotification& notification);
    void RemoveNotification(std::int32_t id);

    void OnBackground();
    void OnForeground();

private:
    std::unique_ptr<ILocalNotificationsServiceModule> _module;
    std::function<void()> _enterForegroud;
    std::function<void()> _enterBackground;
    bool _isReady = false;
};

// Tells the service when the application is paused and resumed.
class LocalNotificationsEventsHandler final : public Engine::Behaviour {
protected:
    void OnApplicationPause(bool paused) override;
};

RUNTIME_TYPE_NAME(LocalNotificationsEventsHandler,
                  "Loomwork.LocalNotifications.LocalNotificationsEventsHandler")

}  // namespace Loomwork::LocalNotifications
