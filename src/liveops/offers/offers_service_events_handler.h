#pragma once

// The scene component under the host's object that tells the offers service about the
// application's pauses: only changes are raised, and a handler destroyed while not paused
// reports one pause.

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Offers {

class OffersServiceEventsHandler final : public Engine::Behaviour {
public:
    Runtime::Event<bool>& ApplicationPause() { return _applicationPause; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    bool _paused = false;
    Runtime::Event<bool> _applicationPause;
};

RUNTIME_TYPE_NAME(OffersServiceEventsHandler, "Loomwork.Offers.OffersServiceEventsHandler")

}  // namespace Loomwork::Offers
