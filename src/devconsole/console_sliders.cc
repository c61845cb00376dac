/*
 * Implements the sliders as a template that lays out the control and its text, with the
 * conversions between value, position and text supplied as static functions of the concrete
 * slider. A move of the control arrives through the subscription made in the constructor, is
 * converted, and goes to the private SetValue with the event on; a value set from code goes to the
 * same function with the event off. That function writes back to the control, so
 * _dismissSliderEvents is up during the write to keep the control's answer from coming in as
 * another move.
 */
#include "devconsole/console_sliders.h"

#include <cmath>
#include <exception>
#include <limits>

#include "devconsole/console_layouts.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/format.h"

namespace Halden::DevConsole {

namespace {

// Makes a child that covers its parent: the anchors span both corners and the zero size delta adds
// nothing. Callers then move the edges they need.
Engine::Ref<Engine::UI::RectTransform> Part(const char* name, Engine::Transform& parent) {
    auto rect =
        Engine::SceneObject::Create(name, parent)->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

}  // namespace

// Subscribes last, because the handler ends in SetValue, which uses both _slider and _text.
template <class TSelf, class TValue>
SliderBase<TSelf, TValue>::SliderBase(const char* name) : ConsoleWidget(BareWidgetNode(name)) {
    SetPreferredHeight(ControlHeight);
    // The view: the control fills the row but for the value's text at the right.
    auto control = Part("Slider", RectTransform()->Transform());
    // Pulls the right edge in by 80, so a row 400 wide leaves 320 to the control.
    control->SetOffsetMax({-DefaultValueViewWidth, 0});
    _slider = control->SceneObject()->template AddComponent<Engine::UI::Slider>();
    auto label = Part("Text", RectTransform()->Transform());
    // With both anchors at x = 1 the label hangs on the row's right edge and the size delta
    // becomes its width. The pivot at x = 1 makes that width extend to the left, into the space
    // the control left free.
    label->SetAnchorMin({1, 0});
    label->SetPivot({1, 0.5f});
    label->SetSizeDelta({DefaultValueViewWidth, 0});
    _text = label->SceneObject()->template AddComponent<Engine::UI::UIText>();
    _moved = _slider->OnValueChanged.Subscribe([this](float position) {
        if (!_dismissSliderEvents) {
            SetValue(TSelf::ConvertFloatToValue(position), true);
        }
    });
}

template <class TSelf, class TValue>
void SliderBase<TSelf, TValue>::ReadInitialValue() {
    _value = TSelf::ConvertFloatToValue(_slider->Value());
}

template <class TSelf, class TValue>
void SliderBase<TSelf, TValue>::SetIntegersOnly(bool value) {
    _slider->SetWholeNumbers(value);
}

// Returns the concrete slider, so that calls can be chained.
template <class TSelf, class TValue>
TSelf& SliderBase<TSelf, TValue>::SetValue(TValue value) {
    SetValue(value, false);
    return static_cast<TSelf&>(*this);
}

// The range is kept only in the control, as floats. An integer limit beyond 16777216 can therefore
// come back rounded: 16777217 reads as 16777216.
template <class TSelf, class TValue>
TValue SliderBase<TSelf, TValue>::MinValue() const {
    return TSelf::ConvertFloatToValue(_slider->MinValue());
}

template <class TSelf, class TValue>
TValue SliderBase<TSelf, TValue>::MaxValue() const {
    return TSelf::ConvertFloatToValue(_slider->MaxValue());
}

// The guard is not raised here, so if the control reports a position because of the new range,
// that counts as a move: it replaces the value and raises the event.
template <class TSelf, class TValue>
TSelf& SliderBase<TSelf, TValue>::SetMinValue(TValue value) {
    _slider->SetMinValue(TSelf::ConvertValueToFloat(value));
    return static_cast<TSelf&>(*this);
}

template <class TSelf, class TValue>
TSelf& SliderBase<TSelf, TValue>::SetMaxValue(TValue value) {
    _slider->SetMaxValue(TSelf::ConvertValueToFloat(value));
    return static_cast<TSelf&>(*this);
}

// The width is kept while the text is hidden, so showing it again brings back the same layout.
template <class TSelf, class TValue>
TSelf& SliderBase<TSelf, TValue>::SetValueViewVisible(bool value) {
    _valueViewVisible = value;
    UpdateValueView();
    return static_cast<TSelf&>(*this);
}

template <class TSelf, class TValue>
TSelf& SliderBase<TSelf, TValue>::SetValueViewWidth(float value) {
    _valueViewWidth = value;
    UpdateValueView();
    return static_cast<TSelf&>(*this);
}

template <class TSelf, class TValue>
bool SliderBase<TSelf, TValue>::Interactable() const {
    return _slider->Interactable();
}

template <class TSelf, class TValue>
void SliderBase<TSelf, TValue>::SetInteractable(bool value) {
    _slider->SetInteractable(value);
}

template <class TSelf, class TValue>
const std::string& SliderBase<TSelf, TValue>::ValueText() const {
    return _text->Text();
}

template <class TSelf, class TValue>
bool SliderBase<TSelf, TValue>::ValueTextShown() const {
    return _text->SceneObject()->ActiveSelf();
}

// Stores the value as given and never reads it back from the control. With a maximum of 10,
// setting 25 leaves _value at 25 and the text at "25" while the control stands at 10.
template <class TSelf, class TValue>
void SliderBase<TSelf, TValue>::SetValue(TValue value, bool raiseEvent) {
    _value = value;
    // Without the guard the control's report of its clamped position would overwrite the value
    // just stored and raise the event for a set from code.
    _dismissSliderEvents = true;
    _slider->SetValue(TSelf::ConvertValueToFloat(value));
    _text->SetText(TSelf::ConvertValueToString(value));
    // Lowered before the handlers run, so a handler that moves the control is heard like any other
    // move.
    _dismissSliderEvents = false;
    if (!raiseEvent) {
        return;
    }
    // A handler's failure ends there: the control's input path goes on.
    try {
        ValueChanged.Raise(static_cast<TSelf&>(*this));
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

// The control's inset and the label's width are the same number, so the two always meet: at 120
// the control ends 120 before the right edge and the label fills the rest. Hidden, both are 0.
template <class TSelf, class TValue>
void SliderBase<TSelf, TValue>::UpdateValueView() {
    const float width = _valueViewVisible ? _valueViewWidth : 0;
    _slider->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SetOffsetMax({-width, 0});
    _text->SceneObject()->SetActive(_valueViewVisible);
    auto label = _text->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    label->SetAnchorMin({1, 0});
    label->SetAnchorMax({1, 1});
    label->SetPivot({1, 0.5f});
    label->SetSizeDelta({width, 0});
    label->SetAnchoredPosition({0, 0});
}

// The member bodies exist only in this file, and the header declares these two instances extern. A
// further slider type needs a line in both places, or its users will not link.
template class SliderBase<FloatSlider, float>;
template class SliderBase<IntSlider, std::int32_t>;

FloatSlider::FloatSlider() : SliderBase("FloatSlider") {
    ReadInitialValue();
}

std::string FloatSlider::ConvertValueToString(float value) {
    return Runtime::FormatValue(Runtime::CultureInfo::CurrentCulture()->NumberFormat(),
                                Runtime::FormatArg::From(value), "G7");
}

IntSlider::IntSlider() : SliderBase("IntSlider") {
    ReadInitialValue();
    // In whole steps the initial range of 0 to 1 leaves the control just two positions until a
    // range is set.
    SetIntegersOnly(true);
}

// Converting NaN or an out-of-range float to an integer is undefined in C++, so those cases are
// settled before the cast. Ordinary positions lose their fraction: -2.7 becomes -2.
std::int32_t IntSlider::ConvertFloatToValue(float f) {
    if (std::isnan(f)) {
        return 0;
    }
    const float cut = std::trunc(f);
    // The largest 32-bit integer, 2147483647, has no exact float; the nearest is 2147483648,
    // already one too many, hence >=. The lower limit is exact and valid, so the test below is a
    // strict <.
    if (cut >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (cut < -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(cut);
}

namespace {

// The container gets the titled row and the row gets the slider. The caller receives the slider,
// not the row.
template <class S>
std::shared_ptr<S> AddSliderProperty(IConsoleContainerWidget& container, std::string title) {
    auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
    return AddNewWidget<S>(*row);
}

}  // namespace

std::shared_ptr<FloatSlider>
FloatSliderExtensions::AddFloatSlider(IConsoleContainerWidget& container) {
    return AddNewWidget<FloatSlider>(container);
}

std::shared_ptr<FloatSlider>
FloatSliderExtensions::AddFloatSliderProperty(IConsoleContainerWidget& container,
                                              std::string title) {
    return AddSliderProperty<FloatSlider>(container, std::move(title));
}

std::shared_ptr<IntSlider> IntSliderExtensions::AddIntSlider(IConsoleContainerWidget& container) {
    return AddNewWidget<IntSlider>(container);
}

std::shared_ptr<IntSlider>
IntSliderExtensions::AddIntSliderProperty(IConsoleContainerWidget& container, std::string title) {
    return AddSliderProperty<IntSlider>(container, std::move(title));
}

}  // namespace Halden::DevConsole
