#include "events_ui/game_event_chest_info_screen.h"

#include <algorithm>
#include <utility>

#include "buildings/popup_animation.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_resource_counters.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "settings/game_event_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

using Engine::TimeMode;

int GameEventChestInfoScreen::RemainingCount() const {
    if (_screenParameters.Product == nullptr) {
        return 0;
    }
    return std::max(0, Runtime::SafeMinus(_screenParameters.Product->Count(),
                                          std::max(0, _screenParameters.PurchasesCount)));
}

bool GameEventChestInfoScreen::IsPanelInteractable() const {
    return !IsClosing() && _canvasGroup && _canvasGroup->Interactable();
}

void GameEventChestInfoScreen::OnLoaded(const Parameters& parameters) {
    _screenParameters = parameters;
    _taps.clear();
    if (_closeButton) {
        _taps.push_back(_closeButton->OnClick.Subscribe([this] { CloseWithoutPurchase(); }));
    }
    if (_touchBlocker) {
        _taps.push_back(_touchBlocker->OnClick.Subscribe([this] { CloseWithoutPurchase(); }));
    }
    if (_purchaseButton) {
        _taps.push_back(_purchaseButton->OnClick.Subscribe([this] { Purchase(); }));
    }
    SetUpElements();
    if (_canvasGroup) {
        _canvasGroup->Transform().SetLocalScale({0, 0, 1});
        _canvasGroup->SetInteractable(false);
    }
    if (_shade) {
        Engine::Color color = _shade->Color();
        color.a = 0;
        _shade->SetColor(color);
    }
    UIScreen::OnLoaded(parameters);
    Present();
}

void GameEventChestInfoScreen::SetUpElements() {
    const GameEventProduct* product = _screenParameters.Product.get();
    if (product == nullptr) {
        return;
    }
    const auto& strings = Loomwork::Localization::LocalizationService::Instance();
    if (_chestName) {
        _chestName->SetText(strings.GetLocalizedString(product->NameKey()));
    }
    if (_counter && !_counterKey.empty()) {
        _counter->SetText(
            strings.GetLocalizedString(_counterKey, Runtime::FormatArg::From(RemainingCount())));
    }
    if (!_priceItemTemplate) {
        return;
    }
    for (const ResourcePrice& price : product->Prices()) {
        Engine::Ref<GameEventResourceCounter> label =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_priceItemTemplate, _priceItemsRoot ? &_priceItemsRoot->Transform() : nullptr);
        label->SceneObject()->SetActive(true);
        label->Configure(price.Type(), price.Amount(), false, {});
        _prices.push_back(label);
    }
}

void GameEventChestInfoScreen::Present() {
    if (_shade) {
        Engine::UI::UiTweens::Fade(*_shade, kShadeAlpha, kShowSeconds)
            .SetTimeMode(TimeMode::Unscaled)
            .SetId(this);
    }
    if (!_canvasGroup) {
        return;
    }
    _canvasGroup->SetAlpha(0);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 1, kShowSeconds)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(_canvasGroup->Transform(), {1, 1, 1}, kShowSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<GameEventChestInfoScreen>::From(this)] {
            if (self && !self->IsClosing()) {
                self->_canvasGroup->SetInteractable(true);
            }
        });
}

void GameEventChestInfoScreen::CloseWithoutPurchase() {
    CloseAfter(kCloseDelaySeconds, false);
}

void GameEventChestInfoScreen::Purchase() {
    const auto controller = CurrentGameEventsController();
    const bool covered =
        controller != nullptr && _screenParameters.Product != nullptr
        && controller->IsEnoughResourcesForPurchaseProduct(*_screenParameters.Product);
    CloseAfter(covered ? kGoAheadDelaySeconds : kCloseDelaySeconds, true);
}

void GameEventChestInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (IsPanelInteractable()) {
        CloseWithoutPurchase();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Once per opening: the panel shrinks away, the purchase callback runs after `delay`, then the
// shade fades and the screen closes.
void GameEventChestInfoScreen::CloseAfter(float delay, bool purchase) {
    if (!BeginClosing()) {
        return;
    }
    ClosingStarted();
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    const auto self = Engine::Ref<GameEventChestInfoScreen>::From(this);
    CloseHandingOver(
        _shade, _canvasGroup, this, kShowSeconds, delay,
        [self, purchase] {
            if (self && purchase && self->_screenParameters.PurchaseCallback) {
                // The callback may open the next screen: it runs from a copy.
                const auto callback = self->_screenParameters.PurchaseCallback;
                callback();
            }
        },
        [self] {
            if (self) {
                self->Close({});
            }
        });
}

void GameEventChestInfoScreen::OnDestroy() {
    _taps.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventChestInfoScreen)
ENGINE_COMPONENT_TYPE(GameEventChestInfoScreen)

}  // namespace Game
