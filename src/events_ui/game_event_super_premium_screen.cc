/*
 * Opens one premium popup over a dimming shade and ties the two together. Loading picks a
 * template, instantiates it, subscribes to its events and only then shows it; input stays off
 * until the popup reports that it is shown. A close usually starts in the popup, whose first event
 * fades the shade and whose second closes the screen, while the touch blocker and a missing
 * template go straight to the screen's own close. These paths meet in one method that a flag lets
 * through once. The popup base adds another trigger, the completion of an event.
 */
#include "events_ui/game_event_super_premium_screen.h"

#include <utility>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "settings/game_event_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void GameEventSuperPremiumPopupBase::Awake() {
    _gameEventsController = GameEventsController::Current();
}

void GameEventSuperPremiumPopupBase::OnEnable() {
    // Without a live controller the popup still works and merely does not follow the event. The
    // handler ignores the event's id, so any completion closes the popup.
    if (const auto controller = _gameEventsController.lock()) {
        _eventCompleted = controller->EventCompleted.Subscribe(
            [this](IGameEventsController&, const std::string&) { Close(); });
    }
}

void GameEventSuperPremiumPopupBase::OnDisable() {
    // Pairs with OnEnable: a disabled popup no longer reacts to a completed event, and enabling it
    // again subscribes afresh.
    _eventCompleted.Reset();
}

// Defined here and not in the header, where AIPPremiumPopupsSettings is only declared: the vector
// member needs the complete type to be destroyed.
GameEventSuperPremiumScreen::GameEventSuperPremiumScreen() = default;

GameEventSuperPremiumScreen::~GameEventSuperPremiumScreen() = default;

// One pass suffices: a match by name returns at once, while the tier's first entry is remembered
// as the fallback. The result points into `popups`, so it is valid only while that vector lives
// unchanged. The fallback may be an entry without a template object, which is why OnLoaded tests
// for that too.
const AIPPremiumPopupsSettings* GameEventSuperPremiumScreen::ChoosePopupTemplate(
    const std::vector<AIPPremiumPopupsSettings>& popups, IAPPremiumPassType type,
    std::string_view variantName) {
    const AIPPremiumPopupsSettings* first = nullptr;
    for (const AIPPremiumPopupsSettings& popup : popups) {
        if (popup.PremiumType != type) {
            continue;
        }
        if (popup.PopupInstance && popup.PopupInstance->Name() == variantName) {
            return &popup;
        }
        if (first == nullptr) {
            first = &popup;
        }
    }
    return first;
}

void GameEventSuperPremiumScreen::Awake() {
    if (_touchBlocker) {
        // Closes the screen directly, without the popup's closing animation and without waiting
        // for its show to end.
        _touchBlockerTap = _touchBlocker->OnClick.Subscribe([this] { InternalClose(); });
    }
}

void GameEventSuperPremiumScreen::OnLoaded(const Parameters& parameters) {
    _parameters = parameters;
    const auto controller = GameEventsController::Current();
    const GameEventPremiumSettings* premium =
        controller ? controller->GetActiveEventPremiumSettings() : nullptr;
    const std::string variant = premium ? premium->PreviewTemplateName() : std::string();
    const std::vector<AIPPremiumPopupsSettings>& popups =
        parameters.ViewContent ? parameters.ViewContent->SuperPremiumPopupSettings()
                               : _builtInPopups;
    const AIPPremiumPopupsSettings* chosen =
        ChoosePopupTemplate(popups, parameters.PremiumType, variant);
    if (chosen != nullptr && chosen->PopupInstance) {
        const Engine::Ref<Engine::SceneObject> made =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *chosen->PopupInstance, _popupRoot ? &_popupRoot->Transform() : nullptr);
        made->SetActive(true);
        _popup = made->GetComponent<GameEventSuperPremiumPopupBase>();
        _popupTemplateName = chosen->PopupInstance->Name();
    }
    // Covers three cases: no entry for the tier, an entry without a template, and a template whose
    // copy lacks the popup component. The base class's loading still runs before the close.
    if (!_popup) {
        // Nothing to offer: the opener hears of a closed screen at once.
        Runtime::Console::LogError("GameEventSuperPremiumScreen: no popup template for the tier "
                                   + std::string(Runtime::EnumName(parameters.PremiumType)));
        UIScreen::OnLoaded(parameters);
        InternalClose();
        return;
    }
    _popup->Initialize(parameters);
    // Both subscriptions are made before Show, because a popup may close itself during its show
    // and the screen must hear of it.
    _popupEvents.push_back(_popup->ClosingStarted.Subscribe([this] {
        const Engine::TweenId id(this);
        // The fade-in carries the same id, so killing it first keeps two tweens from pulling the
        // shade's alpha in opposite directions when the popup closes early.
        Engine::Tweens::Kill(id);
        if (_shade) {
            Engine::UI::UiTweens::Fade(*_shade, 0, kShadeSeconds)
                .SetId(id)
                .SetTimeMode(Engine::TimeMode::Unscaled);
        }
    }));
    _popupEvents.push_back(_popup->Closed.Subscribe([this] { InternalClose(); }));
    UIScreen::OnLoaded(parameters);
    // Must come before Show: a popup may report itself shown at once, and switching input off
    // afterwards would leave the screen blocked.
    SetInteractable(false);
    if (_shade) {
        Engine::Color color = _shade->Color();
        // Only the alpha is reset, so the shade keeps its tint while it fades from clear to 0.88.
        color.a = 0;
        _shade->SetColor(color);
        Engine::UI::UiTweens::Fade(*_shade, kShadeAlpha, kShadeSeconds)
            .SetId(Engine::TweenId(this))
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
    _popup->Show([this] { SetInteractable(true); });
}

Engine::Tween GameEventSuperPremiumScreen::DoFade(float target, float duration,
                                                  std::function<void()> callback) {
    const Engine::Ref<Engine::UI::CanvasGroup> group =
        SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    // The screen's object must carry a CanvasGroup. Input returns before the callback runs, so a
    // callback that wants it off again has the last word.
    group->SetInteractable(false);
    return Engine::UI::UiTweens::Fade(*group, target, duration)
        .SetId(Engine::TweenId(this))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .OnComplete([group, callback = std::move(callback)] {
            group->SetInteractable(true);
            if (callback) {
                callback();
            }
        });
}

void GameEventSuperPremiumScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Closing goes through the popup, so its animation plays and its Closed event then closes the
    // screen. Until the show has ended, the press is suppressed instead.
    if (Interactable() && _popup) {
        _popup->Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void GameEventSuperPremiumScreen::InternalClose() {
    if (!_isClosed) {
        Close({});
    }
}

// Once per opening, whatever asks for it.
void GameEventSuperPremiumScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (_isClosed) {
        return;
    }
    // The flag is set before the base class is called, so a nested request to close returns at
    // once. Dropping the popup's subscriptions here keeps its later events from reaching a closed
    // screen.
    _isClosed = true;
    _popupEvents.clear();
    UIScreen::Close(result);
}

void GameEventSuperPremiumScreen::OnDestroy() {
    // Repeats the clean-up of Close, since the screen can be destroyed without being closed. The
    // tweens go too, as they act on parts of this screen.
    _popupEvents.clear();
    _touchBlockerTap.Reset();
    Engine::Tweens::Kill(Engine::TweenId(this));
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventSuperPremiumScreen)
ENGINE_COMPONENT_TYPE(GameEventSuperPremiumScreen)

}  // namespace Game
