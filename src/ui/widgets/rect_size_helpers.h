#pragma once

// Small rect components of the screens' templates:
// - UIScaleFitter scales its rect uniformly so that its width matches a target area's (its
//   parent's when none is set): scale = target width / own width, 1 for a width of 0 or less. It
//   fits again when its rect's dimensions change and in every frame in which either width
//   differs from the last fit; without a target area it does nothing.
// - SizeChanger switches its rect between a small and a big size.
// - RotationAnchor keeps a rect upright whatever its parents do: its world rotation is reset
//   when the anchor is enabled and in every frame in which the rect reports a change.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIScaleFitter final : public Engine::Behaviour,
                            public Engine::UI::RectTransformDimensionsListener {
public:
    void SetTargetArea(Engine::Ref<Engine::UI::RectTransform> area) {
        _targetArea = std::move(area);
    }

    void OnRectTransformDimensionsChange() override;

    template <class Self = UIScaleFitter>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_targetArea", &Self::_targetArea)};
    }

protected:
    void Awake() override;
    void Update() override;

private:
    const Engine::Ref<Engine::UI::RectTransform>& OwnRect();
    void Fit();

    Engine::Ref<Engine::UI::RectTransform> _targetArea;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    float _lastSelfWidth = 0;
    float _lastTargetWidth = 0;
};

RUNTIME_TYPE_NAME(UIScaleFitter, "Game.UIScaleFitter")

class SizeChanger final : public Engine::Behaviour {
public:
    void SetSmall() { Resize(_smallSize); }

    void SetBig() { Resize(_bigSize); }

    void SetSizes(const Engine::Vector2& small, const Engine::Vector2& big) {
        _smallSize = small;
        _bigSize = big;
    }

    template <class Self = SizeChanger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_smallSize", &Self::_smallSize),
                          Field("_bigSize", &Self::_bigSize)};
    }

protected:
    void Awake() override;

private:
    void Resize(const Engine::Vector2& size);

    Engine::Vector2 _smallSize;
    Engine::Vector2 _bigSize;
    Engine::Ref<Engine::UI::RectTransform> _rect;
};

RUNTIME_TYPE_NAME(SizeChanger, "Game.SizeChanger")

class RotationAnchor final : public Engine::Behaviour {
public:
    void SetAnchored(Engine::Ref<Engine::UI::RectTransform> rect) { _transform = std::move(rect); }

    template <class Self = RotationAnchor>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_transform", &Self::_transform)};
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void KeepUpright();

    Engine::Ref<Engine::UI::RectTransform> _transform;
};

RUNTIME_TYPE_NAME(RotationAnchor, "Game.RotationAnchor")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIScaleFitter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SizeChanger);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RotationAnchor);

}  // namespace Game
