/*
 * An interface through which launch, foreground, activity and exit changes reach a service; a
 * concrete handler must implement all six calls, even those it ignores, since none has a default
 * body.
 */
#pragma once

#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// Hears the application's lifecycle transitions from the dispatcher.
class IAppLifecycleHandler {
public:
    virtual ~IAppLifecycleHandler() = default;

    virtual void OnAppLaunch() = 0;
    virtual void OnAppEnterForeground() = 0;
    virtual void OnAppBecomeActive() = 0;
    virtual void OnAppResignActive() = 0;
    virtual void OnAppEnterBackground() = 0;
    virtual void OnAppExit() = 0;
};

RUNTIME_TYPE_NAME(IAppLifecycleHandler, "Halden.ApplicationHost.IAppLifecycleHandler")

}  // namespace Halden::ApplicationHost
