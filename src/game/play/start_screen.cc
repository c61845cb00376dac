/*
 * Scales the start screen's caption and button text in, lets the text pulse, and on the first
 * close request reverses the scales and closes after a fixed pause. The level passed in decides
 * whether the caption takes part, both on opening and on closing. The pause is not linked to the
 * scale tweens, so its length has to be kept in step with their delays and duration by hand.
 */
#include "game/play/start_screen.h"

#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/format.h"
#include "ui/tweening/tweening_extensions.h"

namespace Game {

namespace {

// The caption's lead before the button's text scales in, and the pulse.
constexpr float kCaptionLeadSeconds = 0.1f;
constexpr float kBounceValue = 0.05f;
constexpr float kBounceStepSeconds = 0.3f;
// Closing: the text's and the caption's delays, and the pause before the close.
constexpr float kTextOutDelaySeconds = 0.1f;
constexpr float kCaptionOutDelaySeconds = 0.2f;
// Covers the text's way out: 0.1 s delay + 0.4 s scale = 0.5 s. Raise it along with either of
// them, or the screen closes in mid-scale.
constexpr float kClosePauseSeconds = 0.5f;
// Covers the caption, which ends last: 0.2 s delay + 0.4 s scale = 0.6 s.
constexpr float kClosePauseWithCaptionSeconds = 0.6f;

// Sets no id; callers add SetId(this) so that KillTweens finds the tween.
Engine::Tween ScaleUnscaled(Engine::Transform& transform, float to, float delay,
                            Engine::Ease ease) {
    return Engine::TransformTweens::Scale(transform, to, StartScreen::kScaleSeconds)
        .SetEase(ease)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

}  // namespace

void StartScreen::OnLoaded(const Input& parameters) {
    // Stored before IsCaptionActive is asked, since that reads the level from here, as Close does
    // again later.
    _params = parameters;
    const bool caption = IsCaptionActive();
    if (_views.caption) {
        _views.caption->SceneObject()->SetActive(caption);
    }
    if (_views.level) {
        // Copied into the formatter, which then does not depend on the screen when the text is
        // formatted later.
        const int level = _params.Level;
        _views.level->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [level](const Runtime::CulturePtr&, const std::string& text) {
                return Runtime::Format(text, level);
            }));
    }
    if (_views.startButton) {
        _startClicked = _views.startButton->OnClick.Subscribe([this] { Close(nullptr); });
    }
    // With the caption the text starts 0.1 s late and is full size at 0.5 s; without it, at 0.4 s.
    float delay = 0;
    if (caption && _views.caption) {
        _views.caption->Transform().SetLocalScale({0, 0, 0});
        ScaleUnscaled(_views.caption->Transform(), 1, 0, Engine::Ease::OutBack).SetId(this);
        delay = kCaptionLeadSeconds;
    }
    if (_views.startButtonText) {
        Engine::Transform& text = _views.startButtonText->Transform();
        text.SetLocalScale({0, 0, 0});
        ScaleUnscaled(text, 1, delay, Engine::Ease::OutBack)
            .SetId(this)
            .OnComplete([self = Engine::Ref<StartScreen>::From(this)] {
                // The pulse would work on the same scale as the closing tween, so it does not
                // start once closing has begun.
                if (self && !self->IsClosing() && self->_views.startButtonText) {
                    Loomwork::TweeningExtensions::DOBounceInfinite(
                        self->_views.startButtonText->Transform(), kBounceValue,
                        kBounceStepSeconds);
                }
            });
    }
    UIScreen::OnLoaded(parameters);
}

// Kills by transform as well as by id, because the pulse is started without the screen's id.
void StartScreen::KillTweens() {
    Engine::Tweens::Kill(this);
    if (_views.caption) {
        Engine::Tweens::Kill(&_views.caption->Transform());
    }
    if (_views.startButton) {
        Engine::Tweens::Kill(&_views.startButton->Transform());
    }
    if (_views.startButtonText) {
        Engine::Tweens::Kill(&_views.startButtonText->Transform());
    }
}

void StartScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (!BeginClosing()) {
        return;
    }
    // Takes input away for the whole closing animation, not just at its end.
    if (_views.rootGroup) {
        _views.rootGroup->SetInteractable(false);
    }
    // Has to run before the closing tweens are made: they share the screen's id and the text's
    // transform and would be killed too.
    KillTweens();
    if (_views.startButtonText) {
        ScaleUnscaled(_views.startButtonText->Transform(), 0, kTextOutDelaySeconds,
                      Engine::Ease::InBack)
            .SetId(this);
    }
    float pause = kClosePauseSeconds;
    if (IsCaptionActive() && _views.caption) {
        ScaleUnscaled(_views.caption->Transform(), 0, kCaptionOutDelaySeconds, Engine::Ease::InBack)
            .SetId(this);
        pause = kClosePauseWithCaptionSeconds;
    }
    Engine::Tweens::Sequence()
        .AppendInterval(pause)
        .AppendCallback([self = Engine::Ref<StartScreen>::From(this), result] {
            if (self) {
                self->UIScreen::Close(result);
            }
        })
        .SetId(this);
}

void StartScreen::OnDestroy() {
    KillTweens();
    UIScreen::OnDestroy();
}

}  // namespace Game
