/*
 * Writes a slider's value and maximum into a label and keeps the label clear of the handle by
 * changing the flexible widths of the spacers on either side. Enabling subscribes to the slider
 * and runs the change handler once. Each change then rewrites the text, measures the parts and
 * passes the numbers to Offsets, which depends on its arguments alone.
 */
#include "clans/screens/slider_value_counter.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "extensions/core/numeric_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"

namespace Game::Clans {

namespace {

// A missing part counts as 0 wide. For the track this centres the label; for the handle or label
// it just leaves more room.
float WidthOfSliderPart(const Engine::Ref<Engine::UI::RectTransform>& part) {
    return part ? part->Rect().width : 0.0f;
}

}  // namespace

// Only stores the parts. They have to be set before the component is enabled, because OnEnable
// subscribes to the slider it finds then.
void SliderValueCounter::SetParts(Parts parts) {
    _slider = std::move(parts.slider);
    _counter = std::move(parts.counter);
    _sliderTransform = std::move(parts.sliderTransform);
    _counterTransform = std::move(parts.counterTransform);
    _handleTransform = std::move(parts.handleTransform);
    _leftOffset = std::move(parts.leftOffset);
    _rightOffset = std::move(parts.rightOffset);
}

// For a track of 600, handle 60, label 200, space 20 and max 10, the edge is 10 * (300 / 600) *
// 0.5 = 2.5 and the half is 5. Value 4 lies 0.6 of the way from edge to half, so with a
// flexibility of 3 the left spacer gets 1 + 0.6 * 2 = 2.2. Value 6 mirrors this on the right.
std::pair<float, float> SliderValueCounter::Offsets(float value, float max, float sliderWidth,
                                                    float handleWidth, float labelWidth,
                                                    float space, float maxFlexibility) {
    constexpr std::pair<float, float> centred{1.0f, 1.0f};
    // The negated comparison also catches NaN, and the check guards the division below.
    if (!(sliderWidth > 0) || !std::isfinite(sliderWidth)) {
        return centred;
    }
    const float edge =
        max * ((sliderWidth - handleWidth - labelWidth - 2 * space) / sliderWidth) * 0.5f;
    const float half = max / 2;
    if (!std::isfinite(edge) || value < edge || value > max - edge) {
        return centred;
    }
    // Between the ends the map's two source points differ unless the handle sits at the middle
    // of a track with no room, where the label stays centred too.
    const float push =
        value < half
            ? Tarn::Extensions::NumericExtensions::Map(value, edge, half, 1, maxFlexibility)
            : Tarn::Extensions::NumericExtensions::Map(value, max - edge, half, 1, maxFlexibility);
    if (!std::isfinite(push)) {
        return centred;
    }
    // Exactly half takes the second branch: value 5 of 10 gives the right spacer the full
    // flexibility, so the label switches sides there.
    return value < half ? std::pair{push, 1.0f} : std::pair{1.0f, push};
}

std::string SliderValueCounter::Text() const {
    return _counter ? _counter->Text() : std::string();
}

std::pair<float, float> SliderValueCounter::ShownOffsets() const {
    return {_leftOffset ? _leftOffset->FlexibleWidth() : 0.0f,
            _rightOffset ? _rightOffset->FlexibleWidth() : 0.0f};
}

void SliderValueCounter::OnEnable() {
    if (_slider) {
        _valueChanged =
            _slider->OnValueChanged.Subscribe(this, &SliderValueCounter::OnValueChanged);
        // The label reads the value it opens on too, not only the changes after.
        OnValueChanged(_slider->Value());
    }
}

// Replacing the subscription ends it; the label and spacers keep what they last showed.
void SliderValueCounter::OnDisable() {
    _valueChanged = {};
}

// The maximum and the widths are read afresh on each call, so a resized track counts from the next
// change on.
void SliderValueCounter::OnValueChanged(float value) {
    const float max = _slider ? _slider->MaxValue() : 0.0f;
    if (_counter) {
        _counter->SetText(fmt::format("{} / {}", value, max));
    }
    const auto [left, right] = Offsets(
        value, max, WidthOfSliderPart(_sliderTransform), WidthOfSliderPart(_handleTransform),
        WidthOfSliderPart(_counterTransform), _space, _maxFlexibility);
    if (_leftOffset) {
        _leftOffset->SetFlexibleWidth(left);
    }
    if (_rightOffset) {
        _rightOffset->SetFlexibleWidth(right);
    }
}

RUNTIME_RECORD_CONVERSIONS(SliderValueCounter)
ENGINE_COMPONENT_TYPE(SliderValueCounter)

}  // namespace Game::Clans
