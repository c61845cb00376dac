#pragma once

// A dotted road drawn between islands on a chart: its points fade in one after the other in
// their order, and out from the last one back to the first. Only their opacity changes.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace Game {

class IslandMapRoadConstructor final : public Engine::Behaviour {
public:
    // Either stops a fade still running where it is; `force` sets every point at once.
    void Show(bool force);
    void Hide(bool force);

    int PointCount() const { return static_cast<int>(_roadPoints.size()); }

    float PointFadeDuration() const { return _pointFadeDuration; }

    const std::vector<Engine::Ref<Engine::UI::Image>>& RoadPoints() const { return _roadPoints; }

    template <class Self = IslandMapRoadConstructor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_roadPoints", &Self::_roadPoints),
                          Field("_pointFadeDuration", &Self::_pointFadeDuration)};
    }

protected:
    void OnDestroy() override;

private:
    void FadePoints(float alpha, bool force, bool lastFirst);

    std::vector<Engine::Ref<Engine::UI::Image>> _roadPoints;
    float _pointFadeDuration = 0.1f;
};

RUNTIME_TYPE_NAME(IslandMapRoadConstructor, "Game.IslandMapRoadConstructor");
// The conversions of the road's fields compile once, in island_map_road_constructor.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandMapRoadConstructor);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandMapRoadConstructor);

}  // namespace Game
