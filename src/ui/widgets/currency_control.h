#pragma once

// The HUD counter of one currency: its icon, its amount (an integer text value that can count)
// and a child canvas that can lift the counter above the screens.

#include <utility>

#include "host/framework/currency_definition.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Loomwork::UI {

class CurrencyControl : public Engine::Behaviour {
public:
    // The icon becomes the currency's and the value shows at once.
    void Init(const ICurrency& currency, int value);

    // Counts to `value` over `duration` seconds (at once for 0 or less).
    void SetValueTo(int value, float duration) { _value->SetValue(value, duration); }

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

}  // namespace Loomwork::UI
