/*
 * Plays a failed level's result screen in and out and sends its button presses to one exit.
 * OnLoaded wires the buttons and staggers the entrance; a press on Restart or a fully watched
 * video goes to Leave, which may run an interstitial first and then calls Close. Close plays the
 * entrance backwards and hands the output to the base class only when that animation ends. Every
 * tween carries the screen as its id, so one Kill stops them all, and runs on unscaled time, so a
 * paused game doesn't freeze the screen.
 */
#include "hero_screens/raid_hub/fail_screen.h"

#include <utility>

#include "hud/hud_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"

namespace Game {

namespace {

constexpr float PopSeconds = 0.4f;

// The scale drops to zero at once, not when the delay ends, so the element stays invisible while
// it waits for its turn. The screen is the tween's id, which lets Close and OnDestroy cancel it.
void PopIn(Engine::Transform& element, float delay, const Engine::TweenId& screen) {
    element.SetLocalScale(Engine::Vector3::Zero());
    Engine::TransformTweens::Scale(element, 1, PopSeconds)
        .SetDelay(delay)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen);
}

// Starts from whatever scale the element has now, so closing in the middle of the entrance shrinks
// it without a jump.
void PopOut(Engine::Transform& element, float delay, const Engine::TweenId& screen) {
    Engine::TransformTweens::Scale(element, 0, PopSeconds)
        .SetDelay(delay)
        .SetEase(Engine::Ease::InBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(screen);
}

}  // namespace

void FailScreen::SetViews(Views views) {
    _rootGroup = std::move(views.rootGroup);
    _shade = std::move(views.shade);
    _textHolder = std::move(views.textHolder);
    _restartButton = std::move(views.restartButton);
    _skipButton = std::move(views.skipButton);
}

void FailScreen::OnLoaded(const std::optional<Input>& input) {
    // Without an input the defaults apply: no skip button, but an interstitial before the close.
    _params = input.value_or(Input{});
    _leaving = false;
    _interstitial.Reset();
    // Subscriptions left from an earlier load go first, otherwise one press would call Leave
    // twice.
    _subscriptions.clear();
    if (_restartButton) {
        _subscriptions.push_back(
            _restartButton->OnClick.Subscribe([this] { Leave(ResultCode::Restart); }));
    }
    if (_skipButton) {
        _skipButton->SetAdsPlacement(SkipPlacement);
        // The module reports unwatched videos too, and only a watched one leaves. The handler
        // holds a Ref and tests it, since the report can arrive long after the press.
        _subscriptions.push_back(_skipButton->AdImpressionComplete.Subscribe(
            [self = Engine::Ref<FailScreen>::From(this)](Loomwork::UI::RewardedVideoButtonModule&,
                                                         bool watched) {
                if (self && watched) {
                    self->Leave(ResultCode::Skip);
                }
            }));
    }
    UIScreen::OnLoaded(input);
    ForceRebuildLayoutImmediate();
    // The entrance is staggered: the shade fades from the start, then text, Restart and Skip pop
    // in at 0.1, 0.2 and 0.3 seconds, so the last one settles at 0.7.
    if (_shade) {
        _shade->SetAlpha(0);
        Engine::UI::UiTweens::Fade(*_shade, 1, PopSeconds)
            .SetEase(Engine::Ease::OutQuad)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_textHolder) {
        PopIn(_textHolder->Transform(), 0.1f, this);
    }
    if (_restartButton) {
        PopIn(_restartButton->Transform(), 0.2f, this);
    }
    if (_skipButton) {
        _skipButton->SceneObject()->SetActive(_params.ShowSkipButton);
        if (_params.ShowSkipButton) {
            if (_skipButton->Button()) {
                PopIn(_skipButton->Button()->Transform(), 0.3f, this);
            }
            // The offer is counted only when the button is really shown, once per load.
            HudServices::Current().TrackRewardedVideoOffer(SkipPlacement);
        }
    }
}

void FailScreen::Leave(ResultCode code) {
    // The flag covers the time while an interstitial plays, when the screen is still Active and
    // the state alone would let a second press through.
    if (_leaving || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    _leaving = true;
    if (_rootGroup) {
        _rootGroup->SetInteractable(false);
    }
    // The interstitial may finish after the screen is gone, so the callback checks its Ref before
    // closing.
    auto close = [self = Engine::Ref<FailScreen>::From(this), code] {
        if (self) {
            self->Close(Output{.Code = code});
        }
    };
    if (_params.ShowInterstitial) {
        _interstitial.Request(std::move(close));
    } else {
        close();
    }
}

void FailScreen::Close(const Output& output) {
    // Direct callers come here without passing through Leave, so Close has its own guard:
    // BeginClosing must agree before anything is animated.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    if (_rootGroup) {
        _rootGroup->SetInteractable(false);
    }
    // Must come before the new tweens, which share this id. It stops entrance tweens still
    // running, which would pull the same scales the other way.
    Engine::Tweens::Kill(this);
    const bool skipShown = _skipButton && _params.ShowSkipButton;
    // The delay grows only past a skip button that is shown. With it the elements leave at 0.1,
    // 0.2 and 0.3 seconds; without it Restart leaves at 0.1 and the text at 0.2.
    float delay = 0.1f;
    if (skipShown && _skipButton->Button()) {
        PopOut(_skipButton->Button()->Transform(), delay, this);
        delay += 0.1f;
    }
    if (_restartButton) {
        PopOut(_restartButton->Transform(), delay, this);
    }
    delay += 0.1f;
    if (_textHolder) {
        PopOut(_textHolder->Transform(), delay, this);
    }
    auto close = [self = Engine::Ref<FailScreen>::From(this), output] {
        if (self) {
            // The qualified call reaches the base close; the override would stop at its own guard,
            // as closing has already begun.
            self->UIScreen::Close(output);
        }
    };
    // Without a shade there is no fade to wait for, so an empty interval of the same length holds
    // the close back.
    if (!_shade) {
        Engine::Tweens::Sequence()
            .AppendInterval(PopSeconds + delay)
            .AppendCallback(std::move(close))
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        return;
    }
    // The fade lasts until the last pop-out ends: with the skip button 0.4 + 0.3 = 0.7 seconds,
    // without it 0.6.
    Engine::UI::UiTweens::Fade(*_shade, 0, PopSeconds + delay)
        .SetEase(Engine::Ease::InQuad)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(std::move(close));
}

void FailScreen::OnDestroy() {
    // The Restart handler captures a bare this, so it must be unsubscribed before the object goes.
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(FailScreen)
ENGINE_COMPONENT_TYPE(FailScreen)

}  // namespace Game
