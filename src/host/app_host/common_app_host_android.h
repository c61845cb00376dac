#pragma once

// The host on Android. Its platform step starts the host class on the platform's Java side and
// connects the two lifecycle sources: a listener registered with the Java side, and the engine's
// pause and quit messages (AppLifecycleEventsHandler).
//
// The listener's calls are guarded by the dispatcher's current state; a call whose guard fails
// is dropped (the native state stays as it was):
//   onLaunch           always
//   onEnterForeground  in None, Launch or EnterBackground
//   onBecomeActive     in None, Launch, EnterForeground or ResignActive
//   onResignActive     in None to BecomeActive
//   onEnterBackground  in None to EnterBackground
//   onExit             always

#include <memory>
#include <string>
#include <vector>

#include "host/app_host/app_lifecycle_dispatcher.h"
#include "host/app_host/app_lifecycle_events_handler.h"
#include "host/app_host/common_app_host.h"
#include "platform/engine/android_java.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

class CommonAppHost_Android final : public CommonAppHost {
public:
    static constexpr const char* kNativeHostClass = "io.halden.foundation.apphost.AppHost";

    // The proxy the Java side sees as "io.halden.foundation.apphost.AppLifecycleListener".
    class AppLifecycleListener final : public Engine::AndroidJavaProxy {
    public:
        explicit AppLifecycleListener(
            std::shared_ptr<ApplicationHost::AppLifecycleDispatcher> dispatcher);

        Engine::JavaValue Invoke(const std::string& methodName,
                                 const std::vector<Engine::JavaValue>& args) override;

    private:
        std::shared_ptr<ApplicationHost::AppLifecycleDispatcher> _dispatcher;
    };

    static std::shared_ptr<CommonAppHost_Android> Create(CommonAppHostParts parts);

    explicit CommonAppHost_Android(CommonAppHostParts parts);

    const Engine::AndroidJavaClass& NativeHost() const { return _nativeHost; }

protected:
    // Calls "run" and then "addAppLifecycleListener"(listener, true, 2) on the Java host class,
    // then starts following the engine's messages from the state the application is in now.
    // Completes at once; fails when the Java class or its methods are missing.
    Runtime::Task<> RunNativeAsync(Runtime::CancellationToken cancellationToken) override;

private:
    Engine::AndroidJavaClass _nativeHost;
    std::shared_ptr<AppLifecycleListener> _appLifecycleListener;
    AppLifecycleEventsHandler _lifecycleEventsHandler;
};

RUNTIME_TYPE_NAME(CommonAppHost_Android, "Halden.ApplicationHost.CommonAppHost_Android")

}  // namespace Halden::ApplicationHost
