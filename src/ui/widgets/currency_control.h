#pragma once

// The HUD counter of one currency: its icon, its amount (an integer text value that can count)
// and a child canvas that can lift the counter above the screens. A control without a value of
// its own leaves the number to the widget that already writes it (the game's header counters):
// it then only gives the flying currency its target, its bounce and its canvas.

#include <tuple>
#include <utility>

#include "host/framework/currency_definition.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Loomwork::UI {

class CurrencyControl : public Engine::Behaviour {
public:
    // The icon becomes the currency's and the value shows at once.
    void Init(const ICurrency& currency, int value);

    // Counts to `value` over `duration` seconds (at once for 0 or less); nothing without a value.
    void SetValueTo(int value, float duration) {
        if (_value) {
            _value->SetValue(value, duration);
        }
    }

    // Whether this control writes its currency's number.
    [[nodiscard]] bool ShowsValue() const { return static_cast<bool>(_value); }

    // The child canvas sorts on top (100 by default) or at its usual place (50); nothing
    // without one.
    void SetOnTop(bool onTop) {
        if (_childCanvas) {
            _childCanvas->SetSortingOrder(onTop ? _onTopSorting : _defaultSorting);
        }
    }

    const Engine::Ref<Engine::UI::Image>& Image() const { return _icon; }

    const Engine::Ref<Engine::UI::RectTransform>& RectTransform() const { return _rectTransform; }

    const Engine::Ref<Engine::UI::RectTransform>& Root() const { return _root; }

    // Scene configuration.
    struct Setup {
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<UIIntTextValue> value;
        Engine::Ref<Engine::UI::RectTransform> root;
        Engine::Ref<Engine::UI::Canvas> childCanvas;
        int defaultSorting = 50;
        int onTopSorting = 100;
    };

    void Configure(Setup setup);

    template <class Self = CurrencyControl>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon),
                          Field("_value", &Self::_value),
                          Field("_root", &Self::_root),
                          Field("_childCanvas", &Self::_childCanvas),
                          Field("_defaultSorting", &Self::_defaultSorting),
                          Field("_onTopSorting", &Self::_onTopSorting)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<UIIntTextValue> _value;
    Engine::Ref<Engine::UI::RectTransform> _root;
    Engine::Ref<Engine::UI::Canvas> _childCanvas;
    int _defaultSorting = 50;
    int _onTopSorting = 100;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
};

RUNTIME_TYPE_NAME(CurrencyControl, "Loomwork.UI.CurrencyControl")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CurrencyControl);
ENGINE_COMPONENT_TYPE_ELSEWHERE(CurrencyControl);

}  // namespace Loomwork::UI
