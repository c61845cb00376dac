#pragma once

// Spends a HUD currency of the framework save when its button is clicked.
//
// Init(currency, cost, placement) prices the button: the cost is shown (through the integer text
// value, else as plain digits in the text), the icon takes the HUD's icon of that currency when
// it has none, and a new purchase may happen. A click then: does nothing after a success while
// one-time purchase is on; raises NotEnough with the missing amount when the save holds less than
// the cost (0 without a save); otherwise takes the cost from the save with the placement label
// when auto-charge is on and a save exists, and raises SuccessPurchase. A cost of 0 is a free
// success; a negative cost, which would pay the player, fails Init.
// CurrencyLoomButtonModule is a module of the same family without behaviour of its own.

#include <string>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button_module.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Loomwork::UI {

class CurrencyButtonModule : public LoomButtonModule {
public:
    Runtime::Event<> SuccessPurchase;
    // The amount missing.
    Runtime::Event<int> NotEnough;

    CurrencyButtonModule() : LoomButtonModule(Runtime::TypeOf<CurrencyButtonModule>()) {}

    // ArgumentOutOfRangeException ("cost") for a negative cost.
    void Init(int currencyIdx, int cost, const std::string& placement = "");

    const std::string& Placement() const { return _placement; }

    void SetPlacement(std::string placement) { _placement = std::move(placement); }

    // Scene configuration.
    struct Setup {
        bool isAutoCharge = true;
        bool isOneTimePurchase = true;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<UIIntTextValue> costFormattedValue;
        Engine::Ref<Engine::UI::UIText> costText;
        std::string placement;
    };

    void Configure(Setup setup);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Runtime::ScopedSubscription _click;
    bool _isAutoCharge = true;
    bool _isOneTimePurchase = true;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<UIIntTextValue> _costFormattedValue;
    Engine::Ref<Engine::UI::UIText> _costText;
    std::string _placement;
    int _boundCurrency = 0;
    int _cost = 0;
    bool _bought = false;
};

RUNTIME_TYPE_NAME(CurrencyButtonModule, "Loomwork.UI.CurrencyButtonModule")

class CurrencyLoomButtonModule : public LoomButtonModule {
public:
    CurrencyLoomButtonModule() : LoomButtonModule(Runtime::TypeOf<CurrencyLoomButtonModule>()) {}
};

RUNTIME_TYPE_NAME(CurrencyLoomButtonModule, "Loomwork.UI.CurrencyLoomButtonModule")

}  // namespace Loomwork::UI
