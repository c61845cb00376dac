#pragma once

// A counter that pulses while the player's resources change: the first change scales it to 1.3
// over 0.3 s (OutQuint); it stays enlarged while changes keep coming, each holding it 0.25 s of
// real time longer, then scales back to 1 over 0.3 s (InQuint), both on game time. A burst of
// changes makes one pulse; the excluded types make none. Disabled mid-pulse it is back at 1.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class UIResourceUpdateBounce final : public Engine::Behaviour {
public:
    void SetExcludeTypes(std::vector<ResourceType> types) { _excludeTypes = std::move(types); }

    // Starts a pulse, or holds the running one.
    void Bounce();

    bool IsBouncing() const { return _bounceRoutine.IsRunning(); }

    template <class Self = UIResourceUpdateBounce>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_excludeTypes", &Self::_excludeTypes)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourceUpdated(ResourceType type, int amount, int previous,
                           const std::string& placement);
    Engine::Routine BounceRoutine();

    std::vector<ResourceType> _excludeTypes;
    float _bounceRoutineTimer = 0;
    Engine::RoutineHandle _bounceRoutine;
    std::vector<Runtime::ScopedSubscription> _updates;
};

RUNTIME_TYPE_NAME(UIResourceUpdateBounce, "Game.UIResourceUpdateBounce");

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIResourceUpdateBounce);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIResourceUpdateBounce);

}  // namespace Game
