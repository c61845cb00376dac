/*
 * Sells something for a currency: Init sets the price, a click compares it with the saved amount,
 * and one of two events reports the outcome.
 */
#include "ui/widgets/currency_button_module.h"

#include "host/framework/loom_game_save_data.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/saturating_math.h"
#include "ui/widgets/i_currency_definitions.h"

namespace Loomwork::UI {

void CurrencyButtonModule::Configure(Setup setup) {
    _isAutoCharge = setup.isAutoCharge;
    _isOneTimePurchase = setup.isOneTimePurchase;
    _icon = std::move(setup.icon);
    _costFormattedValue = std::move(setup.costFormattedValue);
    _costText = std::move(setup.costText);
    _placement = std::move(setup.placement);
}

// The cost is checked before anything is stored, so a failed call leaves the former price in
// force. An empty placement keeps the configured label.
void CurrencyButtonModule::Init(int currencyIdx, int cost, const std::string& placement) {
    if (cost < 0) {
        throw Runtime::ArgumentOutOfRangeException("cost", "A price cannot be negative.");
    }
    _cost = cost;
    _boundCurrency = currencyIdx;
    _bought = false;
    if (!placement.empty()) {
        _placement = placement;
    }
    if (_icon && !_icon->Sprite()) {
        if (const auto definitions = ICurrencyDefinitions::Current()) {
            if (const auto definition = definitions->GetCurrencyDefinition(currencyIdx)) {
                _icon->SetSprite(definition->Icon());
            }
        }
    }
    if (_costFormattedValue) {
        _costFormattedValue->SetValue(cost);
    } else if (_costText) {
        _costText->SetText(std::to_string(cost));
    }
}

void CurrencyButtonModule::OnEnable() {
    LoomButtonModule::OnEnable();
    if (Button()) {
        _click = Button()->OnClick.Subscribe(this, &CurrencyButtonModule::OnClick);
    }
}

// Dropping the subscription stops clicks from buying while disabled; enabling subscribes again.
void CurrencyButtonModule::OnDisable() {
    _click.Reset();
}

void CurrencyButtonModule::OnClick() {
    if (_isOneTimePurchase && _bought) {
        return;
    }
    const std::shared_ptr<LoomGameSaveData> save = LoomGameSaveData::Instance();
    const int amount = save ? save->GetCurrency(_boundCurrency) : 0;
    if (amount < _cost) {
        // With a cost of 50 and 30 saved, listeners receive 20.
        NotEnough.Raise(Runtime::SafeMinus(_cost, amount));
        return;
    }
    if (_isAutoCharge && save) {
        save->SetCurrency(_boundCurrency, amount - _cost, _placement);
    }
    // Set before the event is raised, so a listener that calls Init for the next purchase is not
    // overruled by a late true.
    _bought = true;
    SuccessPurchase.Raise();
}

}  // namespace Loomwork::UI
