#pragma once

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// Hears the engine's application messages before every other component: a resume is announced
// from here before the game sees it.
class AppLifecyclePreEventsHandler final : public Engine::Behaviour {
public:
    static constexpr int kExecutionOrder = -10000;

    Runtime::Event<bool> AppPause;
    Runtime::Event<bool> AppFocus;
    // Raised when the component is destroyed.
    Runtime::Event<> AppExit;

protected:
    void OnApplicationPause(bool paused) override { AppPause.Raise(paused); }

    void OnApplicationFocus(bool focused) override { AppFocus.Raise(focused); }

    void OnDestroy() override { AppExit.Raise(); }
};

RUNTIME_TYPE_NAME(AppLifecyclePreEventsHandler,
                  "Halden.ApplicationHost.AppLifecyclePreEventsHandler")

}  // namespace Halden::ApplicationHost
