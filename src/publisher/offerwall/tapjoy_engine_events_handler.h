#pragma once

// The offer-wall service's ear for the application's pause and resume: a component under the
// host's scene object that raises AppPause and AppResume as the engine reports them.

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Tapjoy {

class TapjoyEngineEventsHandler final : public Engine::Behaviour {
public:
    Runtime::Event<> AppPause;
    Runtime::Event<> AppResume;

protected:
    void OnApplicationPause(bool paused) override {
        if (paused) {
            AppPause.Raise();
        } else {
            AppResume.Raise();
        }
    }
};

RUNTIME_TYPE_NAME(TapjoyEngineEventsHandler, "Loomwork.Tapjoy.TapjoyEngineEventsHandler")

}  // namespace Loomwork::Tapjoy
