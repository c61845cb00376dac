#pragma once

// Scales an object (the mine's 3D field) by the screen's size against a reference resolution, on
// its first frame: by the smaller of the two axes' ratios, or, under a canvas scaler, by the
// inverse of the scaler's own scale, times the layout's scale factor (the mine's layout sets it;
// 1 without one).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ProportionalScaling final : public Engine::Behaviour {
public:
    [[nodiscard]] Engine::Vector3 GetProportionalScaleFactor(Engine::Vector2 referenceResolution,
                                                             Engine::Vector2 screen) const;

    void SetLayoutScaleFactor(float factor) { _layoutScaleFactor = factor; }

    template <class Self = ProportionalScaling>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("referenceResolution", &Self::_referenceResolution)};
    }

protected:
    void Start() override;

private:
    Engine::Vector2 _referenceResolution{1080, 1920};
    float _layoutScaleFactor = 1;
};

RUNTIME_TYPE_NAME(ProportionalScaling, "Game.ProportionalScaling")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ProportionalScaling);

}  // namespace Game
