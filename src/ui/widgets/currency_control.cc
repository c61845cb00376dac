/*
 * Wires up a currency counter and fills it with its first icon and amount.
 */
#include "ui/widgets/currency_control.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"

namespace Loomwork::UI {

void CurrencyControl::Configure(Setup setup) {
    _icon = std::move(setup.icon);
    _value = std::move(setup.value);
    _root = std::move(setup.root);
    _childCanvas = std::move(setup.childCanvas);
    _defaultSorting = setup.defaultSorting;
    _onTopSorting = setup.onTopSorting;
}

// The control's own transform is looked up here, so RectTransform() is empty until then; Root() is
// configured separately.
void CurrencyControl::Awake() {
    _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

void CurrencyControl::Init(const ICurrency& currency, int value) {
    if (_icon) {
        _icon->SetSprite(currency.Icon());
    }
    // A duration of 0 skips the counting.
    SetValueTo(value, 0);
}

RUNTIME_RECORD_CONVERSIONS(CurrencyControl)
ENGINE_COMPONENT_TYPE(CurrencyControl)

}  // namespace Loomwork::UI
