#pragma once

// The widget kit's sliders: a float and an integer slider, each the UI's slider control with the
// value's text at its right end (80 units wide unless set; hidden on request, and the control
// then takes the full width). Every position the control reports sets the value and raises
// ValueChanged once; a value set from code moves the control and the text and raises nothing.
// The value is kept exactly as set, also outside the range, while the control shows its own
// clamped position. The range is 0 to 1 until set; the integer slider moves in whole steps and
// cuts positions toward zero.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "devconsole/console_widget.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"

namespace Engine::UI {
class Slider;
class UIText;
}  // namespace Engine::UI

namespace Halden::DevConsole {

template <class TSelf, class TValue>
class SliderBase : public ConsoleWidget, public IConsoleInteractableWidget {
public:
    static constexpr float DefaultValueViewWidth = 80;

    const TValue& Value() const { return _value; }

    TSelf& SetValue(TValue value);

    TValue MinValue() const;
    TValue MaxValue() const;
    TSelf& SetMinValue(TValue value);
    TSelf& SetMaxValue(TValue value);

    bool ValueViewVisible() const { return _valueViewVisible; }

    TSelf& SetValueViewVisible(bool value);

    float ValueViewWidth() const { return _valueViewWidth; }

    TSelf& SetValueViewWidth(float value);

    Runtime::Event<TSelf&> ValueChanged;

    TSelf& AddValueChangedHandler(std::function<void(TSelf&)> handler) {
        ValueChanged.Add(std::move(handler));
        return static_cast<TSelf&>(*this);
    }

    bool Interactable() const override;
    void SetInteractable(bool value) override;

    const Engine::Ref<Engine::UI::Slider>& Slider() const { return _slider; }

    const std::string& ValueText() const;
    bool ValueTextShown() const;

protected:
    explicit SliderBase(const char* name);

    // Takes the control's position as the value; the concrete slider's constructor calls it.
    void ReadInitialValue();
    void SetIntegersOnly(bool value);

private:
    void SetValue(TValue value, bool raiseEvent);
    void UpdateValueView();

    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::UIText> _text;
    TValue _value{};
    bool _dismissSliderEvents = false;
    float _valueViewWidth = DefaultValueViewWidth;
    bool _valueViewVisible = true;
    Runtime::ScopedSubscription _moved;
};

class FloatSlider final : public SliderBase<FloatSlider, float> {
public:
    FloatSlider();

    static float ConvertFloatToValue(float f) { return f; }

    static float ConvertValueToFloat(float value) { return value; }

    static std::string ConvertValueToString(float value);
};

class IntSlider final : public SliderBase<IntSlider, std::int32_t> {
public:
    IntSlider();

    // Cut toward zero, held inside 32 bits.
    static std::int32_t ConvertFloatToValue(float f);

    static float ConvertValueToFloat(std::int32_t value) { return static_cast<float>(value); }

    static std::string ConvertValueToString(std::int32_t value) { return std::to_string(value); }
};

extern template class SliderBase<FloatSlider, float>;
extern template class SliderBase<IntSlider, std::int32_t>;

class FloatSliderExtensions {
public:
    FloatSliderExtensions() = delete;

    static std::shared_ptr<FloatSlider> AddFloatSlider(IConsoleContainerWidget& container);
    // A titled row holding the slider; the slider is handed back.
    static std::shared_ptr<FloatSlider> AddFloatSliderProperty(IConsoleContainerWidget& container,
                                                               std::string title);
};

class IntSliderExtensions {
public:
    IntSliderExtensions() = delete;

    static std::shared_ptr<IntSlider> AddIntSlider(IConsoleContainerWidget& container);
    static std::shared_ptr<IntSlider> AddIntSliderProperty(IConsoleContainerWidget& container,
                                                           std::string title);
};

}  // namespace Halden::DevConsole
