/*
 * Turns lifecycle calls from the Java side into native states on the dispatcher, and starts the
 * Java host. Invoke looks the method name up in a table, asks that entry's guard about the
 * dispatcher's current state, and records the requested state if the guard agrees. The listener
 * and the engine message handler share the base host's dispatcher, so a change made through one
 * source decides what the guards accept from the other.
 */
#include "host/app_host/common_app_host_android.h"

namespace Halden::ApplicationHost {

namespace {

using State = AppLifecycleState;

struct ListenerMethod {
    const char* name;
    AppLifecycleState requested;
    bool (*accepts)(AppLifecycleState current);
};

constexpr ListenerMethod kListenerMethods[] = {
    {"onLaunch", State::Launch,
     [](State) {
         return true;
     }},
    {"onEnterForeground", State::EnterForeground,
     [](State s) {
         return s == State::None || s == State::Launch || s == State::EnterBackground;
     }},
    {"onBecomeActive", State::BecomeActive,
     [](State s) {
         return s == State::None || s == State::Launch || s == State::EnterForeground
                || s == State::ResignActive;
     }},
    {"onResignActive", State::ResignActive,
     [](State s) {
         // Relies on the order of the enumerators: None, Launch, EnterForeground and BecomeActive
         // pass, so a second onResignActive while in ResignActive is dropped.
         return s <= State::BecomeActive;
     }},
    {"onEnterBackground", State::EnterBackground,
     [](State s) {
         // EnterBackground itself passes too; Exit is the one state refused.
         return s <= State::EnterBackground;
     }},
    {"onExit", State::Exit,
     [](State) {
         return true;
     }},
};

}  // namespace

CommonAppHost_Android::AppLifecycleListener::AppLifecycleListener(
    std::shared_ptr<ApplicationHost::AppLifecycleDispatcher> dispatcher)
    : AndroidJavaProxy("io.halden.foundation.apphost.AppLifecycleListener")
    , _dispatcher(std::move(dispatcher)) {}

Engine::JavaValue
CommonAppHost_Android::AppLifecycleListener::Invoke(const std::string& methodName,
                                                    const std::vector<Engine::JavaValue>& args) {
    for (const ListenerMethod& method : kListenerMethods) {
        if (methodName == method.name) {
            if (method.accepts(_dispatcher->State())) {
                _dispatcher->SetNativeState(method.requested);
            }
            // Accepted and dropped calls both end here with an empty value; only names outside the
            // table reach the base proxy.
            return {};
        }
    }
    return AndroidJavaProxy::Invoke(methodName, args);
}

std::shared_ptr<CommonAppHost_Android> CommonAppHost_Android::Create(CommonAppHostParts parts) {
    return std::make_shared<CommonAppHost_Android>(std::move(parts));
}

// The parts are moved into the base first, so the members take the dispatcher from the base's
// accessor and not from the parts.
CommonAppHost_Android::CommonAppHost_Android(CommonAppHostParts parts)
    : CommonAppHost(std::move(parts))
    , _nativeHost(kNativeHostClass)
    , _appLifecycleListener(std::make_shared<AppLifecycleListener>(LifecycleDispatcher()))
    , _lifecycleEventsHandler(HostSceneObject(), LifecycleDispatcher()) {}

Runtime::Task<> CommonAppHost_Android::RunNativeAsync(Runtime::CancellationToken) {
    // An exception from either Java call leaves before InitState, so the handler does not start on
    // a host that failed.
    _nativeHost.CallStatic("run");
    _nativeHost.CallStatic("addAppLifecycleListener", {_appLifecycleListener, true, 2});
    _lifecycleEventsHandler.SetSuppressStateChangingException(true);
    _lifecycleEventsHandler.InitState();
    return Runtime::Task<>::CompletedTask();
}

}  // namespace Halden::ApplicationHost
