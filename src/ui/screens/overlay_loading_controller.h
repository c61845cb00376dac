#pragma once

// An overlay that stays up for a minimum time: Activate shows it and notes the real time;
// Deactivate hides it once MinimumTime milliseconds of real time have passed since then (at once
// when they have) and then calls the callback. Callers let Deactivate's task run unawaited.

#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

class OverlayLoadingController final : public Engine::Behaviour {
public:
    void SetMinimumTime(int milliseconds) { _minimumTime = milliseconds; }

    void Activate();

    // The overlay is hidden only while the component lives; the callback (may be empty) runs
    // in any case.
    Runtime::Task<> Deactivate(std::function<void()> callback);

private:
    int _minimumTime = 2000;
    float _startedIn = 0;
};

RUNTIME_TYPE_NAME(OverlayLoadingController, "Loomwork.UI.OverlayLoadingController")

}  // namespace Loomwork::UI
