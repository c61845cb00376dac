#pragma once

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// Hears the engine's application messages after every other component: a pause is announced
// from here once the game has handled it.
class AppLifecyclePostEventsHandler final : public Engine::Behaviour {
public:
    static constexpr int kExecutionOrder = 10000;

    Runtime::Event<bool> AppPause;
    Runtime::Event<bool> AppFocus;
    // Raised when the application quits and when the component is destroyed.
    Runtime::Event<> AppExit;

protected:
    void OnApplicationPause(bool paused) override { AppPause.Raise(paused); }

    void OnApplicationFocus(bool focused) override { AppFocus.Raise(focused); }

    void OnApplicationQuit() override { AppExit.Raise(); }

    void OnDestroy() override { AppExit.Raise(); }
};

RUNTIME_TYPE_NAME(AppLifecyclePostEventsHandler,
                  "Halden.ApplicationHost.AppLifecyclePostEventsHandler")

}  // namespace Halden::ApplicationHost
