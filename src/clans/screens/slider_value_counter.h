#pragma once

// A slider's "value / maximum" label that sits on the slider's track between two flexible
// spacers and moves out of the handle's way: centred while the handle is near either end,
// pushed towards the far side, up to `_maxFlexibility` times the near spacer, while the handle
// is between. A track too narrow to measure (no width) keeps the label centred.

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class LayoutElement;
class RectTransform;
class Slider;
class UIText;
}  // namespace Engine::UI

namespace Game::Clans {

class SliderValueCounter final : public Engine::Behaviour {
public:
    static constexpr float kDefaultSpace = 20;
    static constexpr float kDefaultMaxFlexibility = 3;

    struct Parts {
        Engine::Ref<Engine::UI::Slider> slider{};
        Engine::Ref<Engine::UI::UIText> counter{};
        Engine::Ref<Engine::UI::RectTransform> sliderTransform{};
        Engine::Ref<Engine::UI::RectTransform> counterTransform{};
        Engine::Ref<Engine::UI::RectTransform> handleTransform{};
        Engine::Ref<Engine::UI::LayoutElement> leftOffset{};
        Engine::Ref<Engine::UI::LayoutElement> rightOffset{};
    };

    void SetParts(Parts parts);

    // What the label reads, and the spacers' flexible widths, left then right.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] std::pair<float, float> ShownOffsets() const;

    // The spacers' flexible widths, left then right, for value `value` of `max` on a track of
    // `sliderWidth` with a handle and a label of those widths.
    [[nodiscard]] static std::pair<float, float> Offsets(float value, float max, float sliderWidth,
                                                         float handleWidth, float labelWidth,
                                                         float space, float maxFlexibility);

    template <class Self = SliderValueCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_slider", &Self::_slider),
                          Field("_counter", &Self::_counter),
                          Field("_sliderTransform", &Self::_sliderTransform),
                          Field("_counterTransform", &Self::_counterTransform),
                          Field("_handleTransform", &Self::_handleTransform),
                          Field("_leftOffset", &Self::_leftOffset),
                          Field("_rightOffset", &Self::_rightOffset),
                          Field("_space", &Self::_space),
                          Field("_maxFlexibility", &Self::_maxFlexibility)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(float value);

    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Ref<Engine::UI::RectTransform> _sliderTransform;
    Engine::Ref<Engine::UI::RectTransform> _counterTransform;
    Engine::Ref<Engine::UI::RectTransform> _handleTransform;
    Engine::Ref<Engine::UI::LayoutElement> _leftOffset;
    Engine::Ref<Engine::UI::LayoutElement> _rightOffset;
    float _space = kDefaultSpace;
    float _maxFlexibility = kDefaultMaxFlexibility;
    Runtime::ScopedSubscription _valueChanged;
};

RUNTIME_TYPE_NAME(SliderValueCounter, "Game.Clans.SliderValueCounter");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SliderValueCounter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SliderValueCounter);

}  // namespace Game::Clans
