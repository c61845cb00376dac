/*
 * Runs the two screens a berth opens over its ship: the countdown of a voyage with its skip, and
 * the list of the returning ship's reward. Both load their content first, fade in with input off,
 * and let input through once the fade time is over. Closing goes the same way in both: a guard
 * admits one close, subscriptions and running tweens are dropped, and a delayed callback hands the
 * result to the base screen after the fade. Their tweens carry the screen as id, which is how
 * Close finds and stops them.
 */
#include "island_screens/ship_screens.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen_opening.h"
#include "extensions/core/engine_classes_extensions.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "hud/ui_animation_extensions.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "platform/runtime/time_span.h"
#include "production/resource_icons.h"
#include "save/trade_port_ship_container.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/timer_format.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

namespace {

constexpr float kShipShowSeconds = 0.2f;
constexpr float kHideSeconds = 0.2f;
// Counted from the start of the close, so the screen ends 0.1 s after its 0.2 s fade is done.
constexpr float kShipCloseSeconds = 0.3f;
constexpr float kSkipRunSeconds = 1.0f;
// The skip button's pop: up to 1.1, down to 0.85 and back to 1 in 0.6 s.
constexpr float kPopMax = 1.1f;
constexpr float kPopMin = 0.85f;
constexpr float kPopStepSeconds = 0.24f;

// A button missing from the layout is skipped. The subscription lives as long as its entry in
// `into`, so clearing that vector detaches the handlers, which capture a raw `this`.
void SubscribeClick(const Engine::Ref<Engine::UI::Button>& button,
                    std::vector<Runtime::ScopedSubscription>& into, std::function<void()> then) {
    if (button) {
        into.push_back(button->OnClick.Subscribe(std::move(then)));
    }
}

}  // namespace

// Not capped: 30 s of a 120 s voyage gives 0.25, and 150 s gives 1.25, so callers limit it before
// filling the bar. The negated test also turns away an interval that is not a number.
float ShipWaitingScreen::Progress(const TimeContainer& voyage) {
    if (!(voyage.Interval() > 0)) {
        return 0;
    }
    return static_cast<float>(voyage.Timer() / voyage.Interval());
}

// An owner "North" gives "trade_port_north_timer_skip".
std::string ShipWaitingScreen::SkipPlacement(const std::string& owner) {
    return "trade_port_" + Runtime::ToLowerAscii(owner) + "_timer_skip";
}

void ShipWaitingScreen::OnLoaded(const Input& input) {
    _input = input;
    SubscribeClick(_skipButton, _subscriptions, [this] { OnSkipClicked(); });
    SubscribeClick(_closeButton, _subscriptions, [this] { Close(); });
    SubscribeClick(_touchBlocker, _subscriptions, [this] { Close(); });
    // Shown before the fade starts, so the first visible frame already carries the voyage's real
    // values.
    if (_input.Container != nullptr) {
        ShowTime(std::min(Progress(*_input.Container), 1.0f),
                 _input.Container->Interval() - _input.Container->Timer());
    }
    UIScreen::OnLoaded(input);
    SetInteractable(false);
    if (_input.Container == nullptr) {
        Close();
        return;
    }
    // May run after the screen is gone or has begun to close, hence the guarded reference.
    // Clearing `_animating` here is what lets Update, the skip button and the back button work.
    const auto popped = [self = Engine::Ref<ShipWaitingScreen>::From(this)] {
        if (!self || self->IsClosing()) {
            return;
        }
        self->_animating = false;
        self->SetInteractable(true);
        if (self->_skipButton) {
            UIAnimationExtensions::LightBounce(self->_skipButton->Transform(), 1, kPopMax, kPopMin,
                                               0, kPopStepSeconds);
        }
    };
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, 0, kShipShowSeconds)
            .OnComplete(popped);
    } else {
        // Without a canvas group there is no fade to wait for; unless called here, `_animating`
        // would stay set and the countdown would never move.
        popped();
    }
}

// Stands still while `_animating` is set, so it does not overwrite the values that the run after a
// skip is drawing.
void ShipWaitingScreen::Update() {
    if (_animating || IsClosing() || _input.Container == nullptr
        || !(_input.Container->Interval() > 0)) {
        return;
    }
    const float progress = Progress(*_input.Container);
    ShowTime(std::min(progress, 1.0f), _input.Container->Interval() - _input.Container->Timer());
    // Tests the uncapped progress, after the last values are drawn, so the screen closes on a full
    // bar and a zero countdown.
    if (progress >= 1) {
        Close();
    }
}

// Time left below zero is shown as zero. The value is kept even without a timer text, because
// OnSkipClosed starts its run from it.
void ShipWaitingScreen::ShowTime(float progress, double secondsLeft) {
    _shownSecondsLeft = std::max(0.0, secondsLeft);
    if (_progressBar) {
        _progressBar->SetFillAmount(progress);
    }
    if (_timerText) {
        float period = 0;
        _timerText->SetText(Loomwork::Timer::TimerFormatter::ToTimerString(
            Runtime::TimeSpan::FromSeconds(_shownSecondsLeft),
            Loomwork::Timer::TimerFormat::Standard, period));
    }
}

std::string ShipWaitingScreen::TimeText() const {
    return _timerText ? _timerText->Text() : std::string();
}

float ShipWaitingScreen::BarFill() const {
    return _progressBar ? _progressBar->FillAmount() : 0;
}

void ShipWaitingScreen::OnSkipClicked() {
    if (_animating || IsClosing() || _input.Container == nullptr) {
        return;
    }
    // Set before the skip screen opens, so a second press is ignored and the countdown holds until
    // the run in OnSkipClosed ends.
    _animating = true;
    ShowSkipTimeScreen(std::make_shared<TimeContainerSkipTimeParameters>(
        *_input.Container, SkipPlacement(_input.Owner),
        [self = Engine::Ref<ShipWaitingScreen>::From(this)](bool fullySkipped) {
            if (self) {
                self->OnSkipClosed(fullySkipped);
            }
        }));
}

// Runs the shown values to the new ones. If 90 s of 120 s are left and the skip takes 60 s, the
// bar goes from 0.25 to 0.75 and the countdown from 90 to 30; at a share of 0.5 they read 0.5 and
// 60. A skip screen closed without a skip takes the same path, which is what releases
// `_animating`.
void ShipWaitingScreen::OnSkipClosed(bool fullySkipped) {
    if (IsClosing() || _input.Container == nullptr) {
        return;
    }
    // Once set it stays set, so a later partial skip cannot undo it; Close reports it to the
    // berth.
    _isFullSkip = _isFullSkip || fullySkipped;
    const float fromFill = BarFill();
    const double fromSeconds = _shownSecondsLeft;
    const float toFill = fullySkipped ? 1.0f : std::min(Progress(*_input.Container), 1.0f);
    const double toSeconds =
        fullySkipped ? 0.0 : _input.Container->Interval() - _input.Container->Timer();
    // Shared between the tween's getter and setter, which are both used after this method has
    // returned.
    auto share = std::make_shared<float>(0.0f);
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>::From(this), [share] { return *share; },
        [this, share, fromFill, toFill, fromSeconds, toSeconds](float value) {
            *share = value;
            ShowTime(fromFill + (toFill - fromFill) * value,
                     fromSeconds + (toSeconds - fromSeconds) * value);
        },
        1.0f, kSkipRunSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<ShipWaitingScreen>::From(this), fullySkipped] {
            if (!self || self->IsClosing()) {
                return;
            }
            if (fullySkipped) {
                self->Close();
            } else {
                self->_animating = false;
            }
        });
}

// BeginClosing is asked only while the screen is active, so a call in another state does not use
// up the one close.
void ShipWaitingScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    _subscriptions.clear();
    // Must come before the closing sequence below, which carries the same id and would otherwise
    // be killed too. It also stops a skip run, whose end would call Close again.
    Engine::Tweens::Kill(this);
    ClosingStarted();
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup, 0, kHideSeconds);
    }
    Engine::Tweens::Sequence()
        .AppendInterval(kShipCloseSeconds)
        .AppendCallback([self = Engine::Ref<ShipWaitingScreen>::From(this), result] {
            if (!self) {
                return;
            }
            // Emptied before it is called, so the berth is told once even if the callback leads
            // back to this screen.
            if (auto closed = std::exchange(self->_input.OnClosed, nullptr)) {
                closed(self->_isFullSkip);
            }
            // Named with its class to reach the base version; the override would ignore this call
            // because closing has already begun.
            self->UIScreen::Close(result);
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// During the opening, a skip or the close, the press is swallowed so that it does not act on
// anything else.
void ShipWaitingScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && !_animating) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Covers a screen destroyed without Close; clearing an already empty list does no harm.
void ShipWaitingScreen::OnDestroy() {
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

// The type is stored first, so Type() answers even for an entry with neither icon nor text.
void ShipRewardItemView::Initialize(ResourceType type, int amount) {
    _type = type;
    if (_icon) {
        SetResourceIcon(*_icon, type);
    }
    if (_countText) {
        _countText->SetText(
            "x" + Loomwork::AANotationNumberFormatter::Default().FormatNumber(amount, 0));
    }
}

std::string ShipRewardItemView::CountText() const {
    return _countText ? _countText->Text() : std::string();
}

void ShipRewardScreen::OnLoaded(const Input& input) {
    SubscribeClick(_rewardButton, _subscriptions, [this] { Close(Result{.RewardTaken = true}); });
    // Shared by the close button and the blocker; the blocker is switched off at once, ahead of
    // the fade.
    const auto notTaken = [this] {
        if (_touchBlocker) {
            _touchBlocker->SetInteractable(false);
        }
        Close(Result{});
    };
    SubscribeClick(_closeButton, _subscriptions, notTaken);
    SubscribeClick(_touchBlocker, _subscriptions, notTaken);
    if (_itemTemplate) {
        // Hidden even when there is no container, so the template does not appear as an entry.
        // Copies are therefore switched on one by one below.
        _itemTemplate->SceneObject()->SetActive(false);
        if (input.Container != nullptr) {
            Engine::Transform* parent = _itemsParent ? &_itemsParent->Transform() : nullptr;
            for (const auto& [type, amount] : input.Container->CurrentReward()) {
                Engine::Ref<ShipRewardItemView> item =
                    Tarn::Extensions::EngineClassesExtensions::Instantiate(*_itemTemplate, parent);
                if (item) {
                    item->SceneObject()->SetActive(true);
                    item->Initialize(type, amount);
                    _items.push_back(std::move(item));
                }
            }
        }
    }
    UIScreen::OnLoaded(input);
    SetInteractable(false);
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, 0, kShipShowSeconds);
    }
    // Timed apart from the fade, so input comes back after 0.2 s even without a canvas group.
    Engine::Tweens::Sequence()
        .AppendInterval(kShipShowSeconds)
        .AppendCallback([self = Engine::Ref<ShipRewardScreen>::From(this)] {
            if (self && !self->IsClosing()) {
                self->SetInteractable(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// The result is copied into the delayed callback and reaches the base screen 0.3 s later. As in
// the waiting screen, the old tweens are killed before the new sequence takes the same id.
void ShipRewardScreen::Close(const Result& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    ClosingStarted();
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup, 0, kHideSeconds);
    }
    Engine::Tweens::Sequence()
        .AppendInterval(kShipCloseSeconds)
        .AppendCallback([self = Engine::Ref<ShipRewardScreen>::From(this), result] {
            if (self) {
                self->UIScreen::Close(result);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Counts as closing without the reward. Until the opening delay turns input on, the press is
// swallowed.
void ShipRewardScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && Interactable()) {
        Close(Result{});
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void ShipRewardScreen::OnDestroy() {
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ShipWaitingScreen)
RUNTIME_RECORD_CONVERSIONS(ShipRewardItemView)
RUNTIME_RECORD_CONVERSIONS(ShipRewardScreen)

void RegisterShipScreensComponentTypes() {
    Engine::ComponentTypes::Register<ShipWaitingScreen>();
    Engine::ComponentTypes::Register<ShipRewardItemView>();
    Engine::ComponentTypes::Register<ShipRewardScreen>();
}

}  // namespace Game
