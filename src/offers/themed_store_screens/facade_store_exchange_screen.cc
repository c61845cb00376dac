#include "offers/themed_store_screens/facade_store_exchange_screen.h"

#include <utility>

#include "hud/resource_button_module.h"
#include "missions/guidance/not_enough.h"
#include "offers/themed_store_screens/store_info_popup_parts.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"

namespace Game {

Runtime::Event<const FacadeStoreExchangeView&>& FacadeStoreExchangesShown() {
    static Runtime::Event<const FacadeStoreExchangeView&> event;
    return event;
}

void FacadeStoreExchangeScreen::Awake() {
    const auto bind = [this](const Engine::Ref<Engine::UI::Button>& button, auto action) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe(action));
        }
    };
    bind(_closeButton, [this] { InternalClose(); });
    bind(_touchBlocker, [this] { InternalClose(); });
    _picker.Bind({.value = _toValue,
                  .price = _exchangeButton,
                  .increase = _increaseExchangeValue,
                  .decrease = _descreaseExchangeValue,
                  .fill = _exchangeValueFill,
                  .slider = _exchangeValueSlider},
                 [this] { Shown(); });
    if (_exchangeButton) {
        _subscriptions.push_back(
            _exchangeButton->SuccessPurchase.Subscribe([this] { OnExchanged(); }));
        _subscriptions.push_back(_exchangeButton->NotEnough.Subscribe([](ResourceType type, int) {
            NotEnough::DisplayShopOnValidSection(type, "exchange_screen");
        }));
    }
}

void FacadeStoreExchangeScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    InitializeElements();
    UIScreen::OnLoaded(parameters);
    PopExchangePopup(_shade, _canvasGroup, this,
                     [self = Engine::Ref<FacadeStoreExchangeScreen>::From(this)] {
                         if (self) {
                             self->_contentInteractable = true;
                         }
                     });
}

void FacadeStoreExchangeScreen::InitializeElements() {
    const GameEventResourceExchangeSettings& rule = _parameters.ExchangeSettings;
    _openingDecor =
        StoreScreenDecorName(CopyStoreScreenDecor(_parameters.ExchangeDecor, _backTransform));
    if (_parameters.ShouldDisableExchangeScreenHeader && _header) {
        _header->SetActive(false);
    }
    ShowExchangeRule(rule, _title, _description, _descriptionKey, _toIcon);
    // Coloured before the picker starts, so that its first view reports the colours.
    ApplyStoreScreenColors(*SceneObject(), _parameters.ExchangeColorScheme);
    if (_parameters.ExchangeColorScheme) {
        _openingColors = StoreScreenElementColors(*SceneObject());
    }
    _picker.Start(rule, _parameters.ExchangeValue, RewardPlacement);
}

void FacadeStoreExchangeScreen::Shown(bool exchanged) {
    const GameEventResourceExchangeSettings& rule = _picker.Rule();
    FacadeStoreExchangesShown().Raise(
        {rule._to, rule._from, _picker.Value(), _picker.Cost(), _picker.ExchangeValue(), exchanged,
         _header && !_header->ActiveSelf(), std::exchange(_openingColors, {}),
         std::exchange(_openingDecor, {})});
}

void FacadeStoreExchangeScreen::Update() {
    _picker.Tick();
}

void FacadeStoreExchangeScreen::OnExchanged() {
    const GameEventResourceExchangeSettings& rule = _picker.Rule();
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        // Forced: the cost is paid in full, so a full storage still receives all of it.
        static_cast<void>(storage->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                               rule._to, _picker.Value(), RewardPlacement, true));
    }
    _picker.Freeze();
    Shown(true);
    Close();
}

void FacadeStoreExchangeScreen::InternalClose() {
    Close();
}

void FacadeStoreExchangeScreen::Close() {
    if (!BeginClosing()) {
        return;
    }
    _picker.StopHold();
    _contentInteractable = false;
    Engine::Tweens::Kill(this);
    CloseExchangePopup(_shade, _canvasGroup, this,
                       [self = Engine::Ref<FacadeStoreExchangeScreen>::From(this)] {
                           if (self) {
                               self->UIScreen::Close(Loomwork::UI::UntypedScreenValue{});
                           }
                       });
}

void FacadeStoreExchangeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    if (_contentInteractable) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void FacadeStoreExchangeScreen::OnDestroy() {
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(FacadeStoreExchangeScreen)

}  // namespace Game
