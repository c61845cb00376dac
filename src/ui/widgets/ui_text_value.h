#pragma once

// A UI text that shows one typed value between a fixed prefix and postfix:
// text = prefix + FormatValue(value) + postfix, redrawn when the value is set or on UpdateView.
// The prefix and postfix are stored only; they show at the next redraw. FormatValue gives the
// value's own text (numbers in the current culture's general form) unless a derived value says
// otherwise. The label is the engine's plain text unless `Label` names another kind with the same
// SetText (the rich-text values use the rich-text label).

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/format.h"

namespace Loomwork::UI {

template <class T, class Label = Engine::UI::UIText>
class UITextValue : public Engine::Behaviour {
public:
    const Engine::Ref<Label>& Text() const { return _text; }

    const T& Value() const { return _value; }

    void SetValue(T value) {
        _value = std::move(value);
        UpdateView();
    }

    void UpdateView() { _text->SetText(_prefix + FormatValue(_value) + _postfix); }

    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }

    void SetPostfix(std::string postfix) { _postfix = std::move(postfix); }

    // Scene configuration: where the value is shown (required).
    void SetText(Engine::Ref<Label> text) { _text = std::move(text); }

    template <class Self = UITextValue>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_prefix", &Self::_prefix),
                          Field("_postfix", &Self::_postfix)};
    }

protected:
    virtual std::string FormatValue(const T& value) const {
        return Runtime::FormatValue(Runtime::CultureInfo::CurrentCulture()->NumberFormat(),
                                    Runtime::FormatArg::From(value), "");
    }

private:
    Engine::Ref<Label> _text;
    std::string _prefix;
    std::string _postfix;
    T _value{};
};

template <class T>
class UiTextValue : public UITextValue<T> {};

}  // namespace Loomwork::UI
