/*
 * Sells one unit of a resource per payment and keeps a currency button's colours in step with the
 * player's balance. InitializeRate copies a rate into the row and listens to the priced button,
 * whose two outcome events lead to OnPaid or OnNotEnough. The button deals with the price, so the
 * row only has to add what was bought. The currency button compares balance and cost once in Init,
 * then follows CurrencyChanged while it is enabled, and both paths go through SetIsActive.
 */
#include "buildings/exchange_elements.h"

#include <memory>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

void PricedExchangeElement::InitializeRate(const ResourceKindExchangeRate& rate) {
    _resourceTypeFrom = rate.TypeFrom();
    _resourceTypeTo = rate.TypeTo();
    _price = rate.Price();
    if (_icon) {
        SetResourceIcon(*_icon, _resourceTypeTo);
    }
    if (!_resourceButton) {
        return;
    }
    // Dropping the old subscriptions first lets a row be initialized again: one payment still runs
    // OnPaid once and adds one unit, not two.
    _paid.Reset();
    _notEnough.Reset();
    _paid = _resourceButton->SuccessPurchase.Subscribe([this] { OnPaid(); });
    _notEnough = _resourceButton->NotEnough.Subscribe([this](ResourceType, int) { OnNotEnough(); });
    _resourceButton->Initialize(_resourceTypeFrom, _price, _placement);
}

void PricedExchangeElement::OnPaid() {
    // The feedback is for the resource spent and plays even when there is no save to add the
    // bought unit to.
    BuildingsServices::Current().PlayResourceSpendFeedback(_resourceTypeFrom);
    if (const auto save = CurrentSaveArea<ResourceStorageArea>()) {
        (void)save->AddResource(std::string(PlayerStorage::kPlayerStorageId), _resourceTypeTo, 1,
                                _placement, true);
    }
}

void PricedExchangeElement::OnNotEnough() {
    GameSaveServices::Current().ShowAlert(NotEnoughAlertKey, 0.8f);
    BuildingsServices::Current().PlayButtonClickFeedback();
}

void CurrencyButtonView::Init(int currencyType, int cost) {
    _currencyType = currencyType;
    _cost = cost;
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // Holding exactly the cost counts as enough, and having no save counts as not enough.
    SetIsActive(save
                && SaveArea<Loomwork::LoomGameSaveData>(save)->GetCurrency(currencyType) >= cost);
    // The price text may have changed its width: lay the button out now, not next frame.
    if (const Engine::Ref<Engine::UI::RectTransform> rect =
            SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void CurrencyButtonView::SetIsActive(bool value) {
    if (value == _isActive) {
        return;
    }
    _isActive = value;
    Recolour();
}

void CurrencyButtonView::OnEnable() {
    // Without a save there is nothing to listen to, and the state stays as Init or SetIsActive
    // left it.
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        _currencyChanged = SaveArea<Loomwork::LoomGameSaveData>(save)->CurrencyChanged.Subscribe(
            this, &CurrencyButtonView::OnCurrencyChanged);
    }
}

void CurrencyButtonView::OnDisable() {
    _currencyChanged.Reset();
}

void CurrencyButtonView::OnCurrencyChanged(int type, int total, int, const std::string&) {
    // Changes of other currencies are ignored. The new total is compared, not the difference, so a
    // missed change cannot add up to a wrong state.
    if (type == _currencyType) {
        SetIsActive(total >= _cost);
    }
}

void CurrencyButtonView::Recolour() {
    const auto paint = [](const Engine::Ref<Engine::UI::Graphic>& layer,
                          const Engine::Color& color) {
        // A layer that is not set is skipped, so a button may use fewer than three.
        if (layer) {
            layer->SetColor(color);
        }
    };
    paint(_look.view, _isActive ? _look.activeFrontColor : _look.inactiveFrontColor);
    paint(_look.back, _isActive ? _look.activeBackColor : _look.inactiveBackColor);
    paint(_look.back2, _isActive ? _look.activeBack2Color : _look.inactiveBack2Color);
}

RUNTIME_RECORD_CONVERSIONS(ExchangeElement)
RUNTIME_RECORD_CONVERSIONS(ExchangeShellElement)

void RegisterExchangeElementsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ExchangeElement>();
    ComponentTypes::Register<ExchangeShellElement>();
    ComponentTypes::Register<CurrencyButtonView>();
}

}  // namespace Game
