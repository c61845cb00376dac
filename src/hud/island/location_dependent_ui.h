#pragma once

// A HUD element that shows, hides or moves with the loaded island level: the first state naming
// the level applies, else the first state with an empty location, else the element stays as it
// is. Checked when the element wakes and after every level load of the game manager (only when
// a game manager exists then).

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LocationDependentUI final : public Engine::Behaviour {
public:
    struct StateData {
        // The level's name; empty stands for every level that no state names.
        std::string Location;
        bool CustomPosition = false;
        // The anchored position used when CustomPosition is set.
        Engine::Vector2 Position;
        bool IsActive = true;

        template <class Self = StateData>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{
                Field("Location", &Self::Location), Field("CustomPosition", &Self::CustomPosition),
                Field("Position", &Self::Position), Field("IsActive", &Self::IsActive)};
        }
    };

    // The state for `levelName`, or none.
    [[nodiscard]] static const StateData* ChooseState(const std::vector<StateData>& states,
                                                      const std::string& levelName);

    void SetStates(std::vector<StateData> states) { _states = std::move(states); }

    template <class Self = LocationDependentUI>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("states", &Self::_states)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CheckCurrentState();

    std::vector<StateData> _states;
    Runtime::ScopedSubscription _levelLoaded;
};

RUNTIME_TYPE_NAME(LocationDependentUI, "Game.LocationDependentUI")
RUNTIME_TYPE_NAME(LocationDependentUI::StateData, "Game.LocationDependentUI.StateData")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LocationDependentUI);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LocationDependentUI);

}  // namespace Game
