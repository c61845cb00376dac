/*
 * Offers the player a water worker for a limited time, paid for with a resource or a watched
 * video. A player who walks into the trigger of an idle worker gets the offer screen, or a world
 * button that opens it when the screen may not pop up by itself. The screen closes with the
 * minutes gained, and the trigger's callback adds them to the save under the id of the worker's
 * storage. The same saved time, read back, tells the trigger whether the worker is idle.
 */
#include "level/workers/water_worker.h"

#include "buildings/buildings_services.h"
#include "level/workers/ai_resource_collector.h"
#include "level/workers/workers_component_types.h"
#include "level/zones/water_zones.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"
#include "settings/resource_collector_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/helpers.h"

namespace Game {

namespace {

using Loomwork::Localization::LocalizedTextModule;
using Loomwork::Localization::MakeTextFormatter;

constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.2f;

const GameSettings::ResourceCollectorSettings& Settings() {
    return GameSettings::Get().GetResourceCollectorSettingsSection();
}

// The island's water worker timers and popup cooldown; none on an island without them.
Engine::Ref<WaterWorkerTimerController> TimerController() {
    // Searches anew on each call and keeps nothing, so callers must handle an empty result.
    return Engine::FindAnyObjectByType<WaterWorkerTimerController>();
}

void ShowMinutes(const Engine::Ref<LocalizedTextModule>& text, float minutes) {
    if (!text) {
        return;
    }
    text->SetFormatter(
        MakeTextFormatter([minutes](const Runtime::CulturePtr&, const std::string& format) {
            return Runtime::Format(format, minutes);
        }));
    text->UpdateView(true);
}

template <class T>
void SetShown(const Engine::Ref<T>& component, bool shown) {
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

}  // namespace

void UnlockableWaterWorker::OnEnable() {
    // With the feature switched off, the object turns itself off again whenever something
    // activates it.
    SceneObject()->SetActive(Settings().WaterWorkerEnabled());
}

void WaterWorkerScreen::Awake() {
    UIScreen::Awake();
    if (_views.videoButton) {
        _views.videoButton->Initialize(AdPlacement, Placement);
        _adUse = _views.videoButton->TicketAdUseCompleted.Subscribe(
            this, &WaterWorkerScreen::OnTicketAdUseCompleted);
    }
    if (_views.priceButton) {
        // A successful purchase grants the time set for the resource, while the video has a time
        // of its own.
        _purchased = _views.priceButton->SuccessPurchase.Subscribe(
            [this] { GetWorker(Settings().WaterWorkerActivityTimeInMinutesForResource(), false); });
        // A failed purchase leaves this screen open and only passes on the missing type and count.
        _notEnough = _views.priceButton->NotEnough.Subscribe([](ResourceType type, int count) {
            BuildingsServices::Current().NotEnoughSomething(type, count, NotEnoughPlacement, {},
                                                            {});
        });
    }
    if (_views.closeButton) {
        _clicks.push_back(_views.closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_views.touchBlocker) {
        _clicks.push_back(_views.touchBlocker->OnClick.Subscribe([this] {
            _views.touchBlocker->SetInteractable(false);
            Close();
        }));
    }
}

void WaterWorkerScreen::OnDestroy() {
    _adUse.Reset();
    _purchased.Reset();
    _notEnough.Reset();
    UIScreen::OnDestroy();
}

void WaterWorkerScreen::OnLoaded(const WaterWorkerScreenParameters& parameters) {
    UIScreen::OnLoaded(parameters);
    if (_views.model) {
        Helpers::RemoveRendererStrokesBelow(*_views.model);
    }
    const GameSettings::ResourceCollectorSettings& settings = Settings();
    SetShown(_views.priceButton, settings.WaterWorkerPriceActive());
    if (_views.priceButton) {
        _views.priceButton->Initialize(settings.WaterWorkerPrice().Type(),
                                       settings.WaterWorkerPrice().Count(), Placement);
    }
    SetShown(_views.videoButton, settings.WaterWorkerRewardedVideoActive());
    if (_views.videoButton) {
        _views.videoButton->Initialize("", "");
    }
    ShowMinutes(_views.rewardedTimeText, settings.WaterWorkerActivityTimeInMinutesForVideo());
    ShowMinutes(_views.priceTimeText, settings.WaterWorkerActivityTimeInMinutesForResource());
    // Input stays off until the opening animation ends, so that a tap cannot buy anything on a
    // panel still growing.
    SetInteractable(false);
    if (_views.canvasGroup) {
        Engine::UI::CanvasGroup& panel = *_views.canvasGroup;
        panel.Transform().SetLocalScale({0, 0, 0});
        Engine::Tweens::Sequence()
            .Append(Engine::TransformTweens::Scale(panel.Transform(), 1.0f, kOpenTime)
                        .SetEase(Engine::Ease::OutBack))
            .Join(Engine::UI::UiTweens::Fade(panel, 1, kOpenTime))
            .AppendCallback([self = Engine::Ref<WaterWorkerScreen>::From(this)] {
                // The screen may be gone or already closing when the animation ends, and a closing
                // screen must not take input again.
                if (self && !self->IsClosing()) {
                    self->SetInteractable(true);
                }
            })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    } else {
        // Without a panel there is no animation whose end could switch input on.
        SetInteractable(true);
    }
    BuildingsServices::Current().TrackWaterWorkerScreenOpened();
}

void WaterWorkerScreen::OnTicketAdUseCompleted(bool /*usedTicket*/, bool watched) {
    // A video that was not watched to the end grants nothing, and the screen stays as it is.
    if (watched) {
        GetWorker(Settings().WaterWorkerActivityTimeInMinutesForVideo(), true);
    }
}

void WaterWorkerScreen::GetWorker(float minutes, bool video) {
    // A second success that arrives during the closing animation is dropped, so one showing counts
    // one use and grants one time.
    if (IsClosing()) {
        return;
    }
    BuildingsServices& services = BuildingsServices::Current();
    services.UseWaterWorker(video);
    services.PlayResourceSpendFeedback(ResourceType::Money);
    Close(WaterWorkerScreenResult{minutes});
}

void WaterWorkerScreen::Close(const WaterWorkerScreenResult& result) {
    // BeginClosing is reached only in the active state, and once closing has begun further calls
    // return here. A later close without a result therefore cannot replace the one already on its
    // way.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    _adUse.Reset();
    // Stops the opening animation, which would otherwise work against the closing one on the same
    // scale and fade. It must come before the new sequence, which carries the same id.
    Engine::Tweens::Kill(this);
    ClosingStarted();
    auto closed = [self = Engine::Ref<WaterWorkerScreen>::From(this), result] {
        if (self) {
            // The qualified call goes straight to the base class; this class's own Close would
            // return at its guard because closing has already begun. The result reaches the
            // trigger only now, after the animation.
            self->UIScreen::Close(result);
        }
    };
    if (!_views.canvasGroup) {
        closed();
        return;
    }
    Engine::UI::CanvasGroup& panel = *_views.canvasGroup;
    Engine::Tweens::Sequence()
        .Append(Engine::UI::UiTweens::Fade(panel, 0, kCloseTime).SetEase(Engine::Ease::OutExpo))
        .Join(Engine::TransformTweens::Scale(panel.Transform(), 0.0f, kCloseTime)
                  .SetEase(Engine::Ease::OutExpo))
        .AppendCallback(std::move(closed))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void WaterWorkerScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (Interactable()) {
        Close();
    } else {
        // While the screen opens or closes, the press is swallowed so that it does not act on
        // something else.
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

Engine::Ref<WaterWorkerButton> WaterWorkerButton::Create(WaterWorkerScreenTrigger& trigger) {
    const Engine::Ref<WaterWorkerButtonFactory>& factory = WaterWorkerButtonFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<WaterWorkerButton> button = factory->Create();
    // The trigger is set before Show because the button takes its anchor position from it.
    button->_trigger = Engine::Ref<WaterWorkerScreenTrigger>::From(&trigger);
    button->Show();
    return button;
}

bool WaterWorkerButton::TryGetAnchorPosition(Engine::Vector3& position) const {
    if (!_trigger) {
        // Without a trigger `position` is left untouched, so callers must check the return value.
        return false;
    }
    position = _trigger->Anchor().Position();
    return true;
}

void WaterWorkerButton::OnDisable() {
    // A disabled button lets go of its trigger, after which it has no anchor and a click does
    // nothing.
    _trigger = {};
    WorldControlButton::OnDisable();
}

void WaterWorkerButton::OnClicked() {
    if (_trigger) {
        _trigger->ShowScreen();
    }
}

void WaterWorkerScreenTrigger::SetParts(Engine::Ref<Engine::SceneObject> anchor,
                                        Engine::Ref<AIResourceCollector> worker) {
    _anchor = std::move(anchor);
    _collector = std::move(worker);
}

// The key for the worker's saved activity time. Idle reads and OnScreenClosed writes under it, so
// both have to use the same id.
std::string WaterWorkerScreenTrigger::Id() const {
    const ResourceStorage* storage = _collector ? _collector->CollectorResourceStorage() : nullptr;
    return storage != nullptr ? storage->Id() : std::string();
}

bool WaterWorkerScreenTrigger::Idle() const {
    const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
    const double left = save ? save->GetWorkerActivityTime(Id()) : 0;
    // Saved time at 0 is not enough: a worker still finishing its job counts as busy, and no new
    // offer appears until it stops.
    return left <= 0 && !(_collector && _collector->IsWorking());
}

bool WaterWorkerScreenTrigger::CanShowScreen() const {
    if (_screenLocked) {
        return false;
    }
    const Engine::Ref<WaterWorkerTimerController> timers = TimerController();
    // Where there is no timer controller there is no cooldown either, and the screen may pop up on
    // each visit.
    return !timers || !timers->HasPopupCooldown();
}

void WaterWorkerScreenTrigger::OnEnable() {
    PlayerTrigger::OnEnable();
    StartRoutine(UnlockScreen());
}

// Holds the lock through a fixed update and one more yield after enabling. A player already
// standing in the zone is noticed during that time and gets the button instead of a sudden screen.
Engine::Routine WaterWorkerScreenTrigger::UnlockScreen() {
    co_yield Engine::WaitForFixedUpdate{};
    co_yield nullptr;
    _screenLocked = false;
}

void WaterWorkerScreenTrigger::OnDisable() {
    // Locks again for the next activation, since UnlockScreen runs anew on each enable.
    _screenLocked = true;
    Engine::Tweens::Kill(this);
    HideButton();
    PlayerTrigger::OnDisable();
}

void WaterWorkerScreenTrigger::OnBeginInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnBeginInteraction(player);
    // Set before the idle check, so that it is right for a busy worker too.
    _hasPlayer = true;
    if (!Idle()) {
        return;
    }
    if (CanShowScreen()) {
        ShowScreen();
        if (const Engine::Ref<WaterWorkerTimerController> timers = TimerController()) {
            // Only the automatic popup starts the cooldown. A click on the button goes straight to
            // ShowScreen, which neither checks the cooldown nor adds to it.
            timers->AddPopupCooldown();
        }
    } else {
        ShowButton();
    }
}

void WaterWorkerScreenTrigger::OnEndInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnEndInteraction(player);
    // Must be cleared before HideScreen: closing the screen ends in OnScreenClosed, which would
    // bring the button back for a player who has left.
    _hasPlayer = false;
    HideButton();
    HideScreen();
}

void WaterWorkerScreenTrigger::ShowButton() {
    if (!_button) {
        _button = WaterWorkerButton::Create(*this);
    }
}

void WaterWorkerScreenTrigger::HideButton() {
    if (!_button) {
        return;
    }
    Engine::Tweens::Kill(_button.Get());
    _button->HideAndDestroy();
    // Clearing the reference at once lets ShowButton make a new button even while the old one is
    // still hiding.
    _button = {};
}

void WaterWorkerScreenTrigger::ShowScreen() {
    HideButton();
    // One offer screen at a time, whichever trigger opened it.
    if (Loomwork::UI::UIScreenLayout::FindScreen<WaterWorkerScreen>()) {
        return;
    }
    WaterWorkerScreen::Show(WaterWorkerScreenParameters{},
                            [self = Engine::Ref<WaterWorkerScreenTrigger>::From(this)](
                                const WaterWorkerScreenResult& result) {
                                // The trigger may be destroyed while the screen is open, so the
                                // callback holds a reference it can test and not a bare `this`.
                                if (self) {
                                    self->OnScreenClosed(result);
                                }
                            });
}

void WaterWorkerScreenTrigger::HideScreen() {
    if (const Engine::Ref<WaterWorkerScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<WaterWorkerScreen>()) {
        // Has no effect on a screen that is already closing, so a player who buys and walks off
        // still gets the time.
        screen->Close();
    }
}

void WaterWorkerScreenTrigger::OnScreenClosed(const WaterWorkerScreenResult& result) {
    // A positive time means the offer was taken. It comes in minutes and is saved in seconds: 10
    // minutes add 600. Otherwise the offer was dismissed, and a player still in the zone gets the
    // button to open it again.
    if (result.Time > 0) {
        if (const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>()) {
            save->AddWaterWorkerActivityTime(Id(), result.Time * 60);
        }
    } else if (_hasPlayer) {
        ShowButton();
    }
}

RUNTIME_RECORD_CONVERSIONS(WaterWorkerScreenTrigger)
RUNTIME_RECORD_CONVERSIONS(WaterWorkerButton)

void RegisterWaterWorkerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<UnlockableWaterWorker>();
    ComponentTypes::Register<WaterWorkerScreenTrigger>();
    ComponentTypes::Register<WaterWorkerButton>();
    ComponentTypes::Register<WaterWorkerButtonFactory>();
}

}  // namespace Game
