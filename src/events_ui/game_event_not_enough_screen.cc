#include "events_ui/game_event_not_enough_screen.h"

#include <utility>

#include "buildings/popup_animation.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_hint_view.h"
#include "events_ui/game_event_screen_full.h"
#include "extensions/core/engine_classes_extensions.h"
#include "island_screens/base_exchange_resource_item.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_services.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void GameEventNotEnoughScreen::Awake() {
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { CloseScreen(); }));
    }
}

void GameEventNotEnoughScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _parameters = parameters;
    if (_parameters.OnScreenLoaded) {
        _parameters.OnScreenLoaded(_parameters.ToolType);
    }
    _trackingData.Claim(_parameters.Placement, ActionInitiator::Game);
    if (_toolIcon) {
        const SpriteReference* icon = GameSettings::Get().GetResourceIcon(_parameters.ToolType);
        _toolIcon->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                             : Engine::Ref<Engine::Sprite>());
    }
    SetExchangeOffers();
    HidePopup(_shade, _canvasGroup);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    AnimatePopup(_shade, _canvasGroup, this, kShadeAlpha, 1, kShowSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<GameEventNotEnoughScreen>::From(this),
                                        _canvasGroup, {}));
}

void GameEventNotEnoughScreen::SetExchangeOffers() {
    const BaseExchangeResourceItem* rowTemplate = _parameters.ExchangeViewTemplate
                                                      ? _parameters.ExchangeViewTemplate.Get()
                                                      : _defaultExchangeViewTemplate.Get();
    const auto controller = CurrentGameEventsController();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    const GameEventResourceSection* section =
        settings != nullptr ? settings->GetResourceHintSections(_parameters.ToolType) : nullptr;
    if (section != nullptr) {
        if (_header && !section->HintScreenTitleKey().empty()) {
            _header->SetKey(section->HintScreenTitleKey(), true);
        }
        if (_description && !section->HintScreenDescriptionKey().empty()) {
            _description->SetKey(section->HintScreenDescriptionKey(), true);
        }
        // The section's own rates decide whether a row shows; the opener passes that list.
        if (rowTemplate != nullptr && !section->ExhangeRates().empty()
            && !_parameters.ExchangeRates.empty()) {
            AddExchangeRow(*rowTemplate, _parameters.ExchangeRates.front());
        }
        if (!_resourceHintTemplate) {
            return;
        }
        for (const GameEventScreenSectionType target : section->TargetSections()) {
            Engine::Ref<GameEventHintView> view =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_resourceHintTemplate,
                    _exhcangeViewsParent ? &_exhcangeViewsParent->Transform() : nullptr);
            view->SceneObject()->SetActive(true);
            view->Initialize(_parameters.EventScreen, *controller, target,
                             [this] { CloseScreen(); });
            _hintViews.push_back(view);
        }
        return;
    }
    if (!_parameters.ExchangeRates.empty() && rowTemplate != nullptr) {
        for (const ResourceItemExchangeRate& rate : _parameters.ExchangeRates) {
            AddExchangeRow(*rowTemplate, rate);
        }
        return;
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_exhcangeViewsParent, false);
}

void GameEventNotEnoughScreen::AddExchangeRow(const BaseExchangeResourceItem& rowTemplate,
                                              const ResourceItemExchangeRate& rate) {
    Engine::Ref<BaseExchangeResourceItem> row = BaseExchangeResourceItem::Create(
        rowTemplate, _exhcangeViewsParent.Get(), _parameters.ToolType, rate,
        _parameters.RewardedVideoPlacement, _parameters.TicketPlacement, _parameters.Placement);
    _subscriptions.push_back(row->OnRewarded.Subscribe(
        [this](Engine::Vector3 position, const std::vector<ResourceSet>& granted,
               const std::string& placement) { CloseGranting(position, granted, placement); }));
    _exchangeRows.push_back(row);
}

void GameEventNotEnoughScreen::CloseGranting(Engine::Vector3 position,
                                             const std::vector<ResourceSet>& granted,
                                             const std::string& placement) {
    if (IsClosing()) {
        return;
    }
    _trackingData.Release();
    if (_parameters.OnClose) {
        _parameters.OnClose(position, granted, placement);
    }
    CloseScreen();
}

void GameEventNotEnoughScreen::CloseScreen() {
    if (!BeginClosing()) {
        return;
    }
    _trackingData.Release();
    ClosingStarted();
    Engine::Tweens::Kill(this);
    const auto self = Engine::Ref<GameEventNotEnoughScreen>::From(this);
    CloseInSteps(_shade, _canvasGroup, this, kHideSeconds, [self] {
        if (self) {
            self->Close({});
        }
    });
}

// At any time, the opening too.
void GameEventNotEnoughScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    (void)args;
    CloseScreen();
}

void GameEventNotEnoughScreen::OnDestroy() {
    _subscriptions.clear();
    _trackingData.Release();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventNotEnoughScreen)

}  // namespace Game
