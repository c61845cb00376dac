#pragma once

// Switches another component off and on again a number of frames later, once per creation:
// off `deactivateInterval` frames after its creation (at once below 1), on again
// `deactivateInterval + reactivateInterval` frames after its start.

#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Tarn {

class ComponentReactivator final : public Engine::Behaviour {
public:
    // The unit the editor shows beside both intervals.
    static constexpr std::string_view Postfix = "frames";

    explicit ComponentReactivator(Engine::Ref<Engine::Behaviour> component,
                                  int deactivateInterval = 0, int reactivateInterval = 1)
        : _component(std::move(component))
        , _deactivateInterval(deactivateInterval)
        , _reactivateInterval(reactivateInterval) {}

    void Activate() { _component->SetEnabled(true); }

    void Deactivate() { _component->SetEnabled(false); }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::Behaviour> _component;
    int _deactivateInterval;
    int _reactivateInterval;
};

RUNTIME_TYPE_NAME(ComponentReactivator, "Tarn.ComponentReactivator")

}  // namespace Tarn
