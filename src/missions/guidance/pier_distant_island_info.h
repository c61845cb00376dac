#pragma once

// The pier's pointer to the islands further away: once the island has no mission left to do, an
// arrow floats over the pier's ship and the camera shows it, half a second after the last
// mission's completion and once per pier.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class FocusCameraInfoAction;
class HintArrow;
class Mission;

class PierDistantIslandInfo final : public Engine::Behaviour {
public:
    struct Parts {
        Engine::Ref<FocusCameraInfoAction> focusCameraInfoAction;
        Engine::Ref<Engine::SceneObject> ship;
    };

    // The designer's fields, set from code.
    void SetParts(Parts parts);

    bool HintWasShown() const { return _hintWasShown; }

    template <class Self = PierDistantIslandInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_focusCameraInfoAction", &Self::_focusCameraInfoAction),
                          Field("_ship", &Self::_ship)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMissionCompleted(Mission& mission);
    void ShowHint();

    Engine::Ref<FocusCameraInfoAction> _focusCameraInfoAction;
    Engine::Ref<Engine::SceneObject> _ship;
    bool _hintWasShown = false;
    Engine::Ref<HintArrow> _hintArrow;
    Runtime::ScopedSubscription _missionCompleted;
};

RUNTIME_TYPE_NAME(PierDistantIslandInfo, "Game.PierDistantIslandInfo")

// The conversions of PierDistantIslandInfo's fields compile once, in pier_distant_island_info.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PierDistantIslandInfo);

}  // namespace Game
