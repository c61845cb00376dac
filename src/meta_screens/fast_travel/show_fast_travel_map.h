#pragma once

// The HUD's fast-travel button: it opens the fast-travel map and carries out the map's result.
// A trip counts as a fast-travel use of the target island and advances the first-use tutorial;
// a target on another island reloads into it through the teleport manager, one on this island
// moves the hero at once. Once a ship voyage has begun the button takes no taps until the HUD is
// built again.

#include <optional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
}  // namespace Engine::UI

namespace Game {

struct FastTravelMapOutput;
class ShipTravelStartedEvent;

class ShowFastTravelMap final : public Engine::Behaviour {
public:
    void ShowMap(bool isFirstRun);

    // What the map's close hands over: nothing when the player left without travelling.
    static void OnClose(const std::optional<FastTravelMapOutput>& output);

    template <class Self = ShowFastTravelMap>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_btnShow", &Self::_btnShow)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShipTravelStarted(const ShipTravelStartedEvent& event);

    Engine::Ref<Engine::UI::Button> _btnShow;
    Runtime::ScopedSubscription _clicked;
};

RUNTIME_TYPE_NAME(ShowFastTravelMap, "Game.ShowFastTravelMap");
// The conversions of the button's fields compile once, in show_fast_travel_map.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShowFastTravelMap);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ShowFastTravelMap);

}  // namespace Game
