#pragma once

// Keeps an element's scale tied to the banner-aware area around it: it follows the area's scale
// (a part that shrinks with the popup) or undoes it (`_shouldInvert`: a part that keeps its size
// while the popup shrinks), from the element's own scale when the area first changed. It looks
// from the frame after its first, when the area has laid the popup out, and at every late frame.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BannerScalableArea;

class BannerRelativeScale final : public Engine::Behaviour {
public:
    void SetBannerArea(Engine::Ref<BannerScalableArea> area) { _bannerArea = std::move(area); }

    void SetShouldInvert(bool value) { _shouldInvert = value; }

    template <class Self = BannerRelativeScale>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_bannerArea", &Self::_bannerArea),
                          Field("_shouldInvert", &Self::_shouldInvert)};
    }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void TryScale();

    Engine::Ref<BannerScalableArea> _bannerArea;
    bool _shouldInvert = false;
    float _originalScale = -1;
    float _currentRelativeScale = -1;
    bool _ready = false;
};

RUNTIME_TYPE_NAME(BannerRelativeScale, "Game.BannerRelativeScale")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BannerRelativeScale);

}  // namespace Game
