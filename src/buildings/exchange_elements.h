#pragma once

// Small pay-with-a-resource widgets of other areas' screens:
// - ExchangeElement: a row of the gem exchange that buys one unit of a resource (rubies) for a
//   price in another (crystals); ExchangeShellElement: the same for shells into gold. The priced
//   button takes the price; the row then adds the unit, or alerts when the player is short.
// - CurrencyButtonView: the colours of a button priced in a framework currency, active while the
//   player can afford it.

#include <string>
#include <tuple>

#include "hud/resource_button_module.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "settings/shop_settings.h"

namespace Game {

class PricedExchangeElement : public Engine::Behaviour {
public:
    static constexpr const char* NotEnoughAlertKey = "not_enough_resources_key";

    ResourceType TypeFrom() const { return _resourceTypeFrom; }

    ResourceType TypeTo() const { return _resourceTypeTo; }

    int Price() const { return _price; }

    void SetParts(Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> resourceButton) {
        _icon = std::move(icon);
        _resourceButton = std::move(resourceButton);
    }

    template <class Self = PricedExchangeElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_icon", &Self::_icon), Field("_resourceButton", &Self::_resourceButton),
            Field("_resourceTypeFrom", &Self::_resourceTypeFrom),
            Field("_resourceTypeTo", &Self::_resourceTypeTo), Field("_price", &Self::_price)};
    }

protected:
    PricedExchangeElement(ResourceType from, ResourceType to, const char* placement)
        : _resourceTypeFrom(from)
        , _resourceTypeTo(to)
        , _placement(placement) {}

    void InitializeRate(const ResourceKindExchangeRate& rate);

private:
    void OnPaid();
    void OnNotEnough();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _resourceButton;
    ResourceType _resourceTypeFrom;
    ResourceType _resourceTypeTo;
    int _price = 0;
    const char* _placement;
    Runtime::ScopedSubscription _paid;
    Runtime::ScopedSubscription _notEnough;
};

class ExchangeElement final : public PricedExchangeElement {
public:
    static constexpr const char* Placement = "gems_exchange_screen";

    ExchangeElement()
        : PricedExchangeElement(ResourceType::Crystal, ResourceType::Ruby, Placement) {}

    void Initialize(const GemsExchangeRate& rate) { InitializeRate(rate); }
};

class ExchangeShellElement final : public PricedExchangeElement {
public:
    static constexpr const char* Placement = "gems_exchange_shell_screen";

    ExchangeShellElement()
        : PricedExchangeElement(ResourceType::Shell, ResourceType::Gold, Placement) {}

    void Initialize(const ShellsExchangeRate& rate) { InitializeRate(rate); }
};

class CurrencyButtonView final : public Engine::Behaviour {
public:
    // Keeps the currency (an index of the framework's currency list) and the cost; active while
    // the player holds at least the cost.
    void Init(int currencyType, int cost);

    bool IsActive() const { return _isActive; }

    // A different value re-colours.
    void SetIsActive(bool value);

    struct Look {
        Engine::Ref<Engine::UI::Graphic> view;
        Engine::Ref<Engine::UI::Graphic> back;
        Engine::Ref<Engine::UI::Graphic> back2;
        Engine::Color activeFrontColor = Engine::Color::White();
        Engine::Color activeBackColor = Engine::Color::White();
        Engine::Color activeBack2Color = Engine::Color::White();
        Engine::Color inactiveFrontColor = Engine::Color::White();
        Engine::Color inactiveBackColor = Engine::Color::White();
        Engine::Color inactiveBack2Color = Engine::Color::White();
    };

    void SetLook(Look look) { _look = std::move(look); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrencyChanged(int type, int total, int difference, const std::string& placement);
    void Recolour();

    Look _look;
    int _currencyType = 0;
    int _cost = 0;
    bool _isActive = true;
    Runtime::ScopedSubscription _currencyChanged;
};

RUNTIME_TYPE_NAME(ExchangeElement, "Game.ExchangeElement");
RUNTIME_TYPE_NAME(ExchangeShellElement, "Game.ExchangeShellElement");
RUNTIME_TYPE_NAME(CurrencyButtonView, "Game.CurrencyButtonView");

// The conversions of these components' fields compile once, in exchange_elements.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ExchangeElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ExchangeShellElement);

}  // namespace Game
