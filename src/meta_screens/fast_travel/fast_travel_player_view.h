#pragma once

// The fast-travel map's marker of where the hero stands on the loaded island. The map parents it
// to the shown panel and places it on the teleport within reach, or where the bearings from the
// island's position trackers to the hero cross.

#include <span>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
}  // namespace Engine::UI

namespace Game {

// The bearing from a world tracker to the hero on a map drawn with the world's x to the right
// and its z upwards: the normalised direction's x and z, or zero when they nearly coincide.
[[nodiscard]] Engine::Vector3 MapBearing(const Engine::Vector3& tracker,
                                         const Engine::Vector3& hero);

// Where consecutive bearings cross, averaged: line i runs from `points[i]` along `bearings[i]`.
// Nearly parallel pairs and crossings at the map's origin give nothing; with nothing left the
// answer is the origin.
[[nodiscard]] Engine::Vector3 CrossBearings(std::span<const Engine::Vector3> points,
                                            std::span<const Engine::Vector3> bearings);

class FastTravelPlayerView final : public Engine::Behaviour {
public:
    // Grows the marker in from nothing.
    void Init();
    void AnimateIn();
    void Hide();

    [[nodiscard]] bool IsShown() const;

    template <class Self = FastTravelPlayerView>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_playerViewRoot", &Self::_playerViewRoot)};
    }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTweens();

    Engine::Ref<Engine::UI::CanvasGroup> _playerViewRoot;
};

RUNTIME_TYPE_NAME(FastTravelPlayerView, "Game.FastTravelPlayerView");
// The conversions of the view's fields compile once, in fast_travel_player_view.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FastTravelPlayerView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FastTravelPlayerView);

}  // namespace Game
