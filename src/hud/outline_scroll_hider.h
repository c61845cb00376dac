#pragma once

// Fades a text's outline out near the edges of a scrolled area: full inside the vertical zone,
// falling linearly to none over the blend range beyond each end.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class OutlineScrollHider final : public Engine::Behaviour {
public:
    const Engine::Ref<Engine::UI::RectTransform>& Target() const { return _target; }

    void SetTarget(Engine::Ref<Engine::UI::RectTransform> target) { _target = std::move(target); }

    // x the upper and y the lower end of the fully shown zone, in UI units from the target.
    const Engine::Vector2& VerticalZone() const { return _verticalZone; }

    void SetVerticalZone(const Engine::Vector2& zone) { _verticalZone = zone; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::Outline> outline, Engine::Vector2 blendRange) {
        _outline = std::move(outline);
        _blendRange = blendRange;
    }

    // The outline's alpha at `offset` UI units above the target: 1 inside the zone, 0 past the
    // blend range, never outside 0..1 whatever the zone and range.
    [[nodiscard]] float AlphaAt(float offset) const;

    template <class Self = OutlineScrollHider>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_outline", &Self::_outline), Field("_target", &Self::_target),
                          Field("_verticalZone", &Self::_verticalZone),
                          Field("_blendRange", &Self::_blendRange)};
    }

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::UI::Outline> _outline;
    Engine::Ref<Engine::UI::RectTransform> _target;
    Engine::Vector2 _verticalZone;
    Engine::Vector2 _blendRange{10, 20};
};

RUNTIME_TYPE_NAME(OutlineScrollHider, "Game.OutlineScrollHider")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(OutlineScrollHider);
ENGINE_COMPONENT_TYPE_ELSEWHERE(OutlineScrollHider);

}  // namespace Game
