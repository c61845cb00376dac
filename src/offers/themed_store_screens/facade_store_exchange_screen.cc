#include "offers/themed_store_screens/facade_store_exchange_screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "buildings/popup_animation.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/resource_button_module.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

using Engine::TimeMode;

// The integer nearest to `x`, halves to the even neighbour, saturated to the int range.
int NearestExchangeInt(float x) {
    if (std::isnan(x)) {
        return 0;
    }
    const float rounded = std::nearbyint(x);
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

std::string ExchangeResourceName(ResourceType type) {
    const std::string* key = GameSettings::Get().GetResourceNameKey(type);
    return key == nullptr
               ? std::string(Runtime::EnumName(type))
               : Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(*key);
}

// The description with {0} the paid resource's name and {1} the missing one's; a translation
// that is no such pattern shows as it is.
std::string FormatExchangeDescription(const std::string& key,
                                      const GameEventResourceExchangeSettings& rule) {
    const std::string pattern =
        Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
    try {
        return Runtime::Format(pattern, ExchangeResourceName(rule._from),
                               ExchangeResourceName(rule._to));
    } catch (const Runtime::FormatException&) {
        Runtime::Console::LogWarning("The exchange text of '" + key
                                     + "' is not a pattern of two resources: " + pattern);
        return pattern;
    }
}

}  // namespace

Runtime::Event<const FacadeStoreExchangeView&>& FacadeStoreExchangesShown() {
    static Runtime::Event<const FacadeStoreExchangeView&> event;
    return event;
}

int FacadeStoreExchangeScreen::GetPossibleExchangeValue(
    const GameEventResourceExchangeSettings& rule, int owned, int minValue, int maxValue) {
    return std::clamp(NearestExchangeInt(rule._rate * static_cast<float>(owned)), minValue,
                      std::max(minValue, maxValue));
}

int FacadeStoreExchangeScreen::GetExchangedValue(int value, float exchangeRate) {
    return std::max(NearestExchangeInt(static_cast<float>(value) / exchangeRate), 1);
}

void FacadeStoreExchangeScreen::Awake() {
    const auto bind = [this](const Engine::Ref<Engine::UI::Button>& button, auto action) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe(action));
        }
    };
    bind(_closeButton, [this] { InternalClose(); });
    bind(_touchBlocker, [this] { InternalClose(); });
    for (const auto& [button, direction] :
         {std::pair{_increaseExchangeValue, 1}, std::pair{_descreaseExchangeValue, -1}}) {
        if (!button) {
            continue;
        }
        _subscriptions.push_back(button->PressedDown.Subscribe(
            [this, d = direction](const Engine::UI::PointerEventData&) { StartHold(d); }));
        _subscriptions.push_back(
            button->GoesUp.Subscribe([this](const Engine::UI::PointerEventData&) { StopHold(); }));
        _subscriptions.push_back(button->OnClick.Subscribe([this, d = direction] {
            if (d > 0) {
                IncreaseValue();
            } else {
                DecreaseValue();
            }
        }));
    }
    if (_exchangeValueSlider) {
        _subscriptions.push_back(
            _exchangeValueSlider->OnValueChanged.Subscribe([this](float p) { ValueChanged(p); }));
    }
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
    Prepare();
    UIScreen::OnLoaded(parameters);
    Present();
}

void FacadeStoreExchangeScreen::InitializeElements() {
    const GameEventResourceExchangeSettings& rule = _parameters.ExchangeSettings;
    if (_parameters.ExchangeDecor && _backTransform) {
        static_cast<void>(Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_parameters.ExchangeDecor, &_backTransform->Transform()));
    }
    if (_parameters.ShouldDisableExchangeScreenHeader && _header) {
        _header->SetActive(false);
    }
    if (_title) {
        _title->SetText(ExchangeResourceName(rule._to));
    }
    if (_description) {
        _description->SetText(FormatExchangeDescription(_descriptionKey, rule));
    }
    if (_toIcon) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(rule._to);
        _toIcon->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                           : Engine::Ref<Engine::Sprite>{});
        _toIcon->SetPreserveAspect(true);
    }
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    const int owned =
        storage ? storage->GetResource(std::string(PlayerStorage::kPlayerStorageId), rule._from)
                : 0;
    _currentExchangeValue =
        GetPossibleExchangeValue(rule, owned, MinExchangeValue, _parameters.ExchangeValue);
    if (_exchangeButton) {
        _exchangeButton->Initialize(
            rule._from, GetExchangedValue(_currentExchangeValue, rule._rate), RewardPlacement);
    }
    UpdateExchangeValues();
}

void FacadeStoreExchangeScreen::Prepare() {
    if (_canvasGroup) {
        _canvasGroup->Transform().SetLocalScale({0, 0, 0});
        _canvasGroup->SetInteractable(false);
    }
    if (_shade) {
        _shade->SetColor(_shade->Color().WithAlpha(0));
    }
}

void FacadeStoreExchangeScreen::Present() {
    const auto self = Engine::Ref<FacadeStoreExchangeScreen>::From(this);
    // The shade to 0.8, the content in with out-back over 0.2 s.
    AnimatePopup(_shade, _canvasGroup, this, 0.8f, 1, 0.2f, Engine::Ease::Unset,
                 Engine::Ease::OutBack, [self] {
                     if (self && !self->_closing) {
                         self->_contentInteractable = true;
                         if (self->_canvasGroup) {
                             self->_canvasGroup->SetInteractable(true);
                         }
                     }
                 });
}

float FacadeStoreExchangeScreen::PositionOf(int value) const {
    // A screen that offers exactly one stands at the end.
    if (_parameters.ExchangeValue <= MinExchangeValue) {
        return 1;
    }
    return static_cast<float>(value - MinExchangeValue)
           / static_cast<float>(_parameters.ExchangeValue - MinExchangeValue);
}

void FacadeStoreExchangeScreen::ValueChanged(float position) {
    position = std::isfinite(position) ? std::clamp(position, 0.0f, 1.0f) : 0.0f;
    if (_exchangeValueFill) {
        _exchangeValueFill->SetFillAmount(position);
    }
    const int span = std::max(_parameters.ExchangeValue - MinExchangeValue, 0);
    _currentExchangeValue =
        NearestExchangeInt(static_cast<float>(span) * position) + MinExchangeValue;
    ShowValue();
}

void FacadeStoreExchangeScreen::IncreaseValue() {
    _currentExchangeValue = std::clamp(_currentExchangeValue + 1, MinExchangeValue,
                                       std::max(_parameters.ExchangeValue, MinExchangeValue));
    UpdateExchangeValues();
}

void FacadeStoreExchangeScreen::DecreaseValue() {
    _currentExchangeValue = std::clamp(_currentExchangeValue - 1, MinExchangeValue,
                                       std::max(_parameters.ExchangeValue, MinExchangeValue));
    UpdateExchangeValues();
}

void FacadeStoreExchangeScreen::UpdateExchangeValues() {
    // The slider keeps its position within its range: a value beyond a bound ends on it.
    _currentExchangeValue = std::clamp(_currentExchangeValue, MinExchangeValue,
                                       std::max(_parameters.ExchangeValue, MinExchangeValue));
    const float position = PositionOf(_currentExchangeValue);
    if (_exchangeValueSlider) {
        _exchangeValueSlider->SetValueWithoutNotify(position);
    }
    if (_exchangeValueFill) {
        _exchangeValueFill->SetFillAmount(position);
    }
    ShowValue();
}

void FacadeStoreExchangeScreen::ShowValue(bool exchanged) {
    const GameEventResourceExchangeSettings& rule = _parameters.ExchangeSettings;
    const int cost = GetExchangedValue(_currentExchangeValue, rule._rate);
    if (_toValue) {
        _toValue->SetText(std::to_string(_currentExchangeValue));
    }
    if (_exchangeButton && !exchanged) {
        _exchangeButton->UpdateAmount(cost);
    }
    FacadeStoreExchangesShown().Raise(
        {rule._to, rule._from, _currentExchangeValue, cost, _parameters.ExchangeValue, exchanged});
}

void FacadeStoreExchangeScreen::StartHold(int direction) {
    StopHold();
    _holdDirection = direction;
    _holdStep = direction;
    _holdOffset = 0;
    if (!HoldGoesOn()) {
        StopHold();
    }
}

void FacadeStoreExchangeScreen::StopHold() {
    _holdDirection = 0;
}

bool FacadeStoreExchangeScreen::HoldGoesOn() const {
    return _holdStep >= 1 ? _currentExchangeValue < _parameters.ExchangeValue
                          : _currentExchangeValue > MinExchangeValue;
}

void FacadeStoreExchangeScreen::Update() {
    if (_holdDirection == 0) {
        return;
    }
    const int d = _holdDirection;
    if (std::abs(_holdStep) <= 10) {
        _holdOffset += static_cast<float>(d) * 0.2f;
        if (std::abs(_holdOffset) > 1) {
            _holdOffset -= static_cast<float>(d);
            _holdStep += d;
        }
    }
    _currentExchangeValue = Runtime::SafePlus(_currentExchangeValue, _holdStep);
    UpdateExchangeValues();
    if (!HoldGoesOn()) {
        StopHold();
    }
}

void FacadeStoreExchangeScreen::OnExchanged() {
    const GameEventResourceExchangeSettings& rule = _parameters.ExchangeSettings;
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        // Forced: the cost is paid in full, so a full storage still receives all of it.
        static_cast<void>(storage->AddResource(std::string(PlayerStorage::kPlayerStorageId),
                                               rule._to, _currentExchangeValue, RewardPlacement,
                                               true));
    }
    ShowValue(true);
    Close();
}

void FacadeStoreExchangeScreen::InternalClose() {
    Close();
}

void FacadeStoreExchangeScreen::Close() {
    if (_closing) {
        return;
    }
    _closing = true;
    StopHold();
    _contentInteractable = false;
    Engine::Tweens::Kill(this);
    const auto self = Engine::Ref<FacadeStoreExchangeScreen>::From(this);
    auto closed = [self] {
        if (self) {
            self->UIScreen::Close(Loomwork::UI::UntypedScreenValue{});
        }
    };
    if (!_canvasGroup) {
        closed();
        return;
    }
    _canvasGroup->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, kShowSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_shade) {
        sequence.Append(Engine::UI::UiTweens::Fade(*_shade, 0, kShowSeconds));
    }
    sequence.Append(Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0, kShowSeconds))
        .AppendCallback(closed)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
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
