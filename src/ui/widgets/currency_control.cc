#include "ui/widgets/currency_control.h"

#include "platform/engine/scene_object.h"

namespace Loomwork::UI {

void CurrencyControl::Configure(Setup setup) {
    _icon = std::move(setup.icon);
    _value = std::move(setup.value);
    _root = std::move(setup.root);
    _childCanvas = std::move(setup.childCanvas);
    _defaultSorting = setup.defaultSorting;
    _onTopSorting = setup.onTopSorting;
}

void CurrencyControl::Awake() {
    _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

void CurrencyControl::Init(const ICurrency& currency, int value) {
    _icon->SetSprite(currency.Icon());
    _value->SetValue(value, 0);
}

}  // namespace Loomwork::UI
