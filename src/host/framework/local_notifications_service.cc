/*
 * Holds the one service object and carries its calls to the platform module. RunAsync must succeed
 * before notifications are passed on; it also creates the scene object's child that turns pause
 * messages into OnBackground and OnForeground.
 */
#include "host/framework/local_notifications_service.h"

#include <exception>
#include <optional>

#include "host/app_host/app_host_scene_object_extensions.h"
#include "host/framework/local_notifications_service_module_android.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::LocalNotifications {

namespace {

// An optional rather than a plain static, so that the process reset can destroy the service and
// the next Instance() builds a fresh one that is not ready.
std::optional<LocalNotificationsService>& HeldService() {
    static std::optional<LocalNotificationsService> service;
    return service;
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] { HeldService().reset(); });

LocalNotificationsService& LocalNotificationsService::Instance() {
    std::optional<LocalNotificationsService>& service = HeldService();
    if (!service) {
        service.emplace();
    }
    return *service;
}

Runtime::Task<> LocalNotificationsService::RunAsync(Halden::IAppHost& appHost,
                                                    LocalNotificationsServiceConfig config,
                                                    Runtime::CancellationToken cancellation) {
    _module = std::make_unique<LocalNotificationsServiceModule_Android>();
    std::exception_ptr failure;
    try {
        co_await _module->RunAsync(config, cancellation);
    } catch (...) {
        // The error goes no further than the log: the task still completes normally, so the host's
        // run is not failed by it.
        failure = std::current_exception();
    }
    if (failure) {
        Runtime::Console::LogError("Failed to run LocalNotificationsService.\n"
                                   + Runtime::ExceptionText(failure));
        co_return;
    }
    // Taken over only after the module has started, so the callbacks of a failed run are not
    // called.
    _enterForegroud = std::move(config.EnterForegroud);
    _enterBackground = std::move(config.EnterBackground);
    _isReady = true;
    Halden::AppHostSceneObjectExtensions::CreateChild<LocalNotificationsEventsHandler>(
        appHost.SceneObject());
    // Comes after the callbacks are stored, so EnterForegroud is called at the start too. The
    // removal below follows it and therefore also cancels anything that callback has added.
    OnForeground();
    if (config.RemoveAllNotificationsOnStart) {
        _module->RemoveAllNotifications();
    }
}

void LocalNotificationsService::AddNotification(LocalNotification& notification) {
    // The flag is set only once _module exists, so it guards the pointer as well.
    if (_isReady) {
        _module->AddNotification(notification);
    }
}

void LocalNotificationsService::RemoveNotification(std::int32_t id) {
    if (_isReady) {
        _module->RemoveNotification(id);
    }
}

void LocalNotificationsService::OnBackground() {
    // Tests the pointer, not _isReady. The module hears of the change before the game's callback
    // does.
    if (_module) {
        _module->OnBackground();
    }
    if (_enterBackground) {
        _enterBackground();
    }
}

void LocalNotificationsService::OnForeground() {
    if (_module) {
        _module->OnForeground();
    }
    if (_enterForegroud) {
        _enterForegroud();
    }
}

void LocalNotificationsEventsHandler::OnApplicationPause(bool paused) {
    if (paused) {
        LocalNotificationsService::Instance().OnBackground();
    } else {
        LocalNotificationsService::Instance().OnForeground();
    }
}

}  // namespace Loomwork::LocalNotifications
