/*
 * Adapts plain functions to the lifecycle handler interface: each override passes its stored
 * callback to one shared helper, which runs it at once on the caller's stack if it is set.
 */
#pragma once

#include <functional>

#include "host/app_host/i_app_lifecycle_handler.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// A lifecycle handler made of optional callbacks; a missing callback ignores its transition.
class AppLifecycleHandler final : public IAppLifecycleHandler {
public:
    using Callback = std::function<void()>;

    // Callbacks are matched by position, so pass {} for those to skip: AppLifecycleHandler({}, {},
    // f) reacts to becoming active only.
    explicit AppLifecycleHandler(Callback launch = {}, Callback enterForeground = {},
                                 Callback becomeActive = {}, Callback resignActive = {},
                                 Callback enterBackground = {}, Callback exit = {})
        : _launch(std::move(launch))
        , _enterForeground(std::move(enterForeground))
        , _becomeActive(std::move(becomeActive))
        , _resignActive(std::move(resignActive))
        , _enterBackground(std::move(enterBackground))
        , _exit(std::move(exit)) {}

    void OnAppLaunch() override { Call(_launch); }

    void OnAppEnterForeground() override { Call(_enterForeground); }

    void OnAppBecomeActive() override { Call(_becomeActive); }

    void OnAppResignActive() override { Call(_resignActive); }

    void OnAppEnterBackground() override { Call(_enterBackground); }

    void OnAppExit() override { Call(_exit); }

private:
    // Calling an empty std::function throws std::bad_function_call, so this test is what makes a
    // callback optional. An exception from the callback itself passes through to the caller.
    static void Call(const Callback& callback) {
        if (callback) {
            callback();
        }
    }

    // Anything a callback captures by reference must outlive this handler.
    Callback _launch;
    Callback _enterForeground;
    Callback _becomeActive;
    Callback _resignActive;
    Callback _enterBackground;
    Callback _exit;
};

RUNTIME_TYPE_NAME(AppLifecycleHandler, "Halden.ApplicationHost.AppLifecycleHandler")

}  // namespace Halden::ApplicationHost
