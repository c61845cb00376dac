/*
 * Plays configured fade and scale animations as tweens and reports their end through callbacks.
 * Show and Hide check their switch, record the direction, then either jump to the end value or
 * build a tween that takes its delay, ease and time mode from the matching info. Tweens carry the
 * component as both target and id, which is how Stop finds them. The list helpers at the end start
 * every non-null member and hand the caller's callback to just one of them.
 */
#include "hud/base_animation.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Sunmeadow::Utils {

// The ease holds its own copy of the curve, so a later SetCurve does not change a tween already
// set up. The duration is not applied here, since it belongs to the tween's construction.
Engine::Tween& TweenAnimationInfo::Apply(Engine::Tween& tween) const {
    tween.SetDelay(_delay)
        .SetEase([curve = _curve](float t) { return curve.Evaluate(t); })
        .SetTimeMode(_isNeedIgnoreTimeScale ? Engine::TimeMode::Unscaled
                                            : Engine::TimeMode::Scaled);
    return tween;
}

Engine::Tween& TweenAnimationInfo::Setup(Engine::Tween& tween, const Engine::TweenId& id) const {
    Apply(tween).SetId(id);
    return tween;
}

Engine::Tween& TweenAnimationInfo::Setup(Engine::Tween& tween,
                                         Engine::Ref<Engine::Object> linkObject) const {
    Apply(tween).SetLink(std::move(linkObject));
    return tween;
}

}  // namespace Sunmeadow::Utils

namespace Game {

// Matches the id given by SetInfo and the target given by each Run. OnDestroy relies on this,
// because the fade's callbacks hold a plain `this`.
void BaseAnimation::Stop() {
    Engine::Tweens::Kill(this);
    Engine::Tweens::KillTarget(this);
}

// Delay plus duration, so 0.1 and 0.2 give 0.3. A direction that is switched off counts as 0,
// which keeps it from being picked as the slowest member of a list while another takes longer.
float BaseAnimation::ShowTime() const {
    return _shouldUseShow ? _showUiAnimationInfo.Duration() + _showUiAnimationInfo.Delay() : 0;
}

float BaseAnimation::ShowDelay() const {
    return _shouldUseShow ? _showUiAnimationInfo.Delay() : 0;
}

float BaseAnimation::HideTime() const {
    // HideUiAnimationInfo may return the show info, in which case AddDelay lengthens the hide as
    // well.
    return _shouldUseHide ? HideUiAnimationInfo().Duration() + HideUiAnimationInfo().Delay() : 0;
}

float BaseAnimation::HideDelay() const {
    return _shouldUseHide ? HideUiAnimationInfo().Delay() : 0;
}

Engine::Tween& BaseAnimation::SetInfo(Engine::Tween& tween, const Info& info) {
    return info.Setup(tween, this);
}

// FadeAnimation

const std::vector<Engine::Ref<Engine::UI::Graphic>>& FadeAnimation::Graphics() {
    // Looked up on first use and then kept. When nothing is found the list stays empty and the
    // next call looks again.
    if (_graphics.empty() && !IsDestroyed()) {
        if (auto own = SceneObject()->GetComponent<Engine::UI::Graphic>()) {
            _graphics = {own};
        }
    }
    return _graphics;
}

bool FadeAnimation::CanShow() const {
    // The cast is needed because Graphics may fill its cache. Null entries count towards the size:
    // such a fade still runs and calls back, it just has nothing to paint.
    return BaseAnimation::CanShow() && const_cast<FadeAnimation*>(this)->Graphics().size() > 0;
}

bool FadeAnimation::CanHide() const {
    return BaseAnimation::CanHide() && const_cast<FadeAnimation*>(this)->Graphics().size() > 0;
}

void FadeAnimation::Awake() {
    // The graphics are enabled here whatever `_isNeedEnableComponent` says; without `_setInBegin`
    // the scene's values stay.
    if (_setInBegin) {
        SetAlphas(_beginAlpha);
        SetEnabled(true);
    }
}

void FadeAnimation::SetAlphas(float alpha) {
    for (const auto& graphic : Graphics()) {
        if (graphic) {
            Engine::Color color = graphic->Color();
            color.a = alpha;
            graphic->SetColor(color);
        }
    }
}

void FadeAnimation::SetEnabled(bool enabled) {
    for (const auto& graphic : Graphics()) {
        if (graphic) {
            graphic->SetEnabled(enabled);
        }
    }
}

void FadeAnimation::Run(float target, const Info& info, bool enableAtStart,
                        std::function<void()> callback) {
    // Each graphic fades from its own current alpha. A null entry still takes a slot so that the
    // indices match those of Graphics().
    std::vector<float> starts;
    for (const auto& graphic : Graphics()) {
        starts.push_back(graphic ? graphic->Color().a : 0);
    }
    // Shared by the getter and the setter, which outlive this call.
    auto progress = std::make_shared<float>(0);
    const bool toggle = _isNeedEnableComponent;
    Engine::Tween tween =
        Engine::Tweens::To(
            Engine::Ref<Engine::Object>(SceneObject()), [progress] { return *progress; },
            [this, progress, starts, target](float value) {
                *progress = value;
                // An easing curve may overshoot; the clamp keeps each alpha between its start and
                // the target. From 0.2 to 1, a value of 0.5 gives 0.6.
                const float t = std::clamp(value, 0.0f, 1.0f);
                const auto& graphics = Graphics();
                // SetGraphics may change the list while the tween runs, so both lengths bound the
                // loop. The colour is read afresh each time and only its alpha replaced, which
                // preserves colour changes made meanwhile.
                for (std::size_t i = 0; i < graphics.size() && i < starts.size(); ++i) {
                    if (graphics[i]) {
                        Engine::Color color = graphics[i]->Color();
                        color.a = starts[i] + t * (target - starts[i]);
                        graphics[i]->SetColor(color);
                    }
                }
            },
            1.0f, info.Duration())
            .SetTarget(this);
    // A show enables the graphics when the tween starts; a hide disables them only on completion,
    // or the fade would not be seen.
    if (enableAtStart && toggle) {
        tween.OnStart([this] { SetEnabled(true); });
    }
    tween.OnComplete([this, enableAtStart, toggle, callback = std::move(callback)] {
        if (!enableAtStart && toggle) {
            SetEnabled(false);
        }
        // Called last, so the caller finds the graphics already disabled after a hide.
        if (callback) {
            callback();
        }
    });
    SetInfo(tween, info);
}

void FadeAnimation::Show(bool isImmediately, std::function<void()> callback) {
    if (!CanShow()) {
        return;
    }
    // Set before any tween runs: IsShown tells the last direction accepted, not that the animation
    // has finished. A refused call leaves it unchanged.
    SetIsShown(true);
    if (isImmediately) {
        SetAlphas(_endAlpha);
        if (_isNeedEnableComponent) {
            SetEnabled(true);
        }
        if (callback) {
            callback();
        }
        return;
    }
    // A running hide is left alone: the later tween wins frame by frame.
    Run(_endAlpha, ShowUiAnimationInfo(), true, std::move(callback));
}

void FadeAnimation::Hide(bool isImmediately, std::function<void()> callback) {
    if (!CanHide()) {
        return;
    }
    SetIsShown(false);
    if (isImmediately) {
        // Hiding has no alpha of its own; it returns to the one the show begins from.
        SetAlphas(_beginAlpha);
        if (_isNeedEnableComponent) {
            SetEnabled(false);
        }
        if (callback) {
            callback();
        }
        return;
    }
    Run(_beginAlpha, HideUiAnimationInfo(), false, std::move(callback));
}

// ScaleAnimation

void ScaleAnimation::Awake() {
    if (_setInBegin) {
        SetScale(_beginScale);
    }
}

void ScaleAnimation::SetScale(float scale) {
    Transform().SetLocalScale({scale, scale, scale});
}

void ScaleAnimation::Run(float target, const Info& info, bool isImmediately,
                         std::function<void()> callback) {
    if (isImmediately) {
        SetScale(target);
        if (callback) {
            callback();
        }
        return;
    }
    // Starts from the scale the object has now, so an interrupted animation continues without a
    // jump.
    Engine::Tween tween = Engine::TransformTweens::Scale(Transform(), target, info.Duration());
    tween.SetTarget(this);
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
    SetInfo(tween, info);
}

void ScaleAnimation::Show(bool isImmediately, std::function<void()> callback) {
    if (!CanShow()) {
        return;
    }
    // Unlike the fade, a scale drops its running tween first, and that tween's callback is not
    // called.
    Stop();
    // With `_setInBegin` every show replays from the begin scale; otherwise it grows from wherever
    // the last one stopped.
    if (_setInBegin) {
        SetScale(_beginScale);
    }
    SetIsShown(true);
    Run(_endScale, ShowUiAnimationInfo(), isImmediately, std::move(callback));
}

void ScaleAnimation::Hide(bool isImmediately, std::function<void()> callback) {
    if (!CanHide()) {
        return;
    }
    Stop();
    SetIsShown(false);
    Run(_beginScale, HideUiAnimationInfo(), isImmediately, std::move(callback));
}

// BaseAnimationExtensions

namespace {

// `time`, `can` and `play` are pointers to BaseAnimation members, so one body serves both
// directions and virtual calls still reach the derived class.
template <class Time, class Can, class Play>
void PlayAll(const std::vector<Engine::Ref<BaseAnimation>>& animations, bool isImmediately,
             std::function<void()> callback, Time time, Can can, Play play) {
    std::vector<BaseAnimation*> members;
    for (const auto& animation : animations) {
        if (animation) {
            members.push_back(animation.Get());
        }
    }
    if (members.empty()) {
        if (callback) {
            callback();
        }
        return;
    }
    // An immediate run has no slowest member, so the first one carries the callback. Otherwise the
    // strict `>` keeps the earliest of equals: times 0.2, 0.5 and 0.5 choose the second.
    BaseAnimation* chosen = members.front();
    if (!isImmediately) {
        for (BaseAnimation* member : members) {
            if ((member->*time)() > (chosen->*time)()) {
                chosen = member;
            }
        }
    }
    // The chosen member may not run (its switch off, a fade without graphics): the caller would
    // wait for ever, so it hears at once.
    const bool chosenRuns = (chosen->*can)();
    // Members other than the chosen one get an empty callback, so the caller hears once however
    // many play.
    for (BaseAnimation* member : members) {
        (member->*play)(isImmediately,
                        member == chosen && chosenRuns ? callback : std::function<void()>());
    }
    // Reached after the others were started, so they may still be running when the caller hears.
    if (!chosenRuns && callback) {
        callback();
    }
}

}  // namespace

void BaseAnimationExtensions::Show(const std::vector<Engine::Ref<BaseAnimation>>& animations,
                                   bool isImmediately, std::function<void()> callback) {
    PlayAll(animations, isImmediately, std::move(callback), &BaseAnimation::ShowTime,
            &BaseAnimation::CanShow, &BaseAnimation::Show);
}

void BaseAnimationExtensions::Hide(const std::vector<Engine::Ref<BaseAnimation>>& animations,
                                   bool isImmediately, std::function<void()> callback) {
    PlayAll(animations, isImmediately, std::move(callback), &BaseAnimation::HideTime,
            &BaseAnimation::CanHide, &BaseAnimation::Hide);
}

RUNTIME_RECORD_CONVERSIONS(FadeAnimation)
ENGINE_COMPONENT_TYPE(FadeAnimation)
RUNTIME_RECORD_CONVERSIONS(ScaleAnimation)
ENGINE_COMPONENT_TYPE(ScaleAnimation)

}  // namespace Game
