/*
 * Builds the show, hide, bounce, shake, fade and flight tweens of the UI. Most public overloads
 * turn their target into an Alpha with AlphaOf and forward to one helper per effect, so an effect
 * is changed in one place for its whole family. The show helpers put the target in its start state
 * during the call, before any delay, and return tweens that lead to the rest state. Many helpers
 * read that rest state from the transform when called, so the transform should be at rest then.
 * Time mode and id differ between the effects.
 */
#include "ui/tweening/tweening_extensions.h"

#include <utility>
#include <vector>

#include "extensions/core/color_extensions.h"
#include "extensions/core/numeric_extensions.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"

namespace Loomwork {

namespace {

using Engine::Ease;
using Engine::Sequence;
using Engine::TimeMode;
using Engine::Transform;
using Engine::TransformTweens;
using Engine::Tween;
using Engine::TweenId;
using Engine::Tweens;
using Engine::Vector3;
using Tarn::Extensions::ColorExtensions;

// How a family reaches its target's alpha, what keeps the target alive, and the id of the
// members that give one.
struct Alpha {
    // Reads the alpha at the moment of the call, so a fade can start from whatever value the
    // target has.
    std::function<float()> get;
    std::function<void(float)> set;
    // Empty for a getter and setter pair: the caller then has to keep what those functions touch
    // alive for as long as the tween runs.
    Engine::Ref<Engine::Object> owner;
    // The target's address for the object overloads; for a getter and setter, the caller's id or
    // an empty one.
    TweenId id;
};

Alpha AlphaOf(Engine::UI::Graphic& graphic) {
    Engine::UI::Graphic* target = &graphic;
    return {[target] { return target->Color().a; },
            [target](float a) { target->SetColor(ColorExtensions::SetA(target->Color(), a)); },
            Engine::Ref<Engine::Object>(Engine::Ref<Engine::UI::Graphic>::From(target)), target};
}

Alpha AlphaOf(Engine::UI::CanvasGroup& group) {
    Engine::UI::CanvasGroup* target = &group;
    return {[target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); },
            Engine::Ref<Engine::Object>(Engine::Ref<Engine::UI::CanvasGroup>::From(target)),
            target};
}

Alpha AlphaOf(UI::ILoomUi& ui) {
    UI::ILoomUi* target = &ui;
    // The owner is the scene object behind the interface, while the id is the address of the
    // interface itself.
    return {[target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); },
            Engine::Ref<Engine::Object>(ui.Transform().SceneObject()), target};
}

Alpha AlphaOf(Engine::UI::Shadow& shadow) {
    Engine::UI::Shadow* target = &shadow;
    return {[target] { return target->EffectColor().a; },
            [target](float a) {
                // As for a graphic, the effect colour is read again each time and keeps its red,
                // green and blue.
                target->SetEffectColor(ColorExtensions::SetA(target->EffectColor(), a));
            },
            Engine::Ref<Engine::Object>(Engine::Ref<Engine::UI::Shadow>::From(target)), target};
}

Alpha AlphaOf(std::function<float()> getter, std::function<void(float)> setter, TweenId id = {}) {
    return {std::move(getter), std::move(setter), {}, std::move(id)};
}

// Sets no ease, delay, id or time mode; callers add what they need. It goes from the target's
// alpha to endValue, so a caller that wants to fade in from nothing sets the alpha to 0 first.
Tween Fade(const Alpha& alpha, float endValue, float duration) {
    return Tweens::To(alpha.owner, alpha.get, alpha.set, endValue, duration);
}

Vector3 Uniform(float value) {
    return {value, value, value};
}

using TweenPair = TweeningExtensions::TweenPair;

// Here `shift` is an offset from the rest position. At rest (0, 0) with shift (0, -50), the target
// jumps to (0, -50) in this call and travels back to (0, 0). It already stands there with alpha 0
// while the delay runs.
TweenPair Show(const Alpha& alpha, Transform& transform, Vector3 shift, float duration, Ease ease,
               float delay) {
    // Read before the jump, as it is where the move must end.
    const Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition(position + shift);
    Tween move = TransformTweens::LocalMove(transform, position, duration);
    alpha.set(0);
    Tween fade = Fade(alpha, 1, duration);
    // Loops over pointers because a list of the tweens themselves would hold copies. Both get the
    // transform as id, not alpha.id, so one id covers the pair, and both run on unscaled time,
    // which goes on when the game's time scale is 0.
    for (Tween* tween : {&move, &fade}) {
        tween->SetEase(ease).SetDelay(delay).SetId(&transform).SetTimeMode(TimeMode::Unscaled);
    }
    return {move, fade};
}

// The reverse of Show, with `shift` added to the end instead of the start. From (0, 0) with shift
// (0, 50) the target moves to (0, 50) and, once the move completes, is put back at (0, 0), so that
// a later Show finds its rest position again. Unlike Show, it sets no id.
TweenPair Hide(const Alpha& alpha, Transform& transform, Vector3 shift, float duration, Ease ease,
               float delay) {
    const Vector3 position = transform.LocalPosition();
    Transform* target = &transform;
    Tween move = TransformTweens::LocalMove(transform, position + shift, duration)
                     .OnComplete([target, position] { target->SetLocalPosition(position); });
    // No alpha is set first: a target that is half faded goes on from there without a jump.
    Tween fade = Fade(alpha, 0, duration);
    for (Tween* tween : {&move, &fade}) {
        tween->SetEase(ease).SetDelay(delay).SetTimeMode(TimeMode::Unscaled);
    }
    return {move, fade};
}

// Takes the start as an absolute local position where Show takes an offset: with rest (10, 0) and
// position (0, 0) it travels from (0, 0) to (10, 0). It also differs from Show in setting neither
// an id nor a time mode, so the caller adds them where needed.
TweenPair ShowSmooth(const Alpha& alpha, Transform& transform, Vector3 position, float duration,
                     Ease ease, float delay) {
    const Vector3 original = transform.LocalPosition();
    transform.SetLocalPosition(position);
    Tween move = TransformTweens::LocalMove(transform, original, duration);
    // The alpha drops in this call, so the jump to the start position is not seen, and the target
    // stays invisible until the delay is over.
    alpha.set(0);
    Tween fade = Fade(alpha, 1, duration);
    for (Tween* tween : {&move, &fade}) {
        tween->SetEase(ease).SetDelay(delay);
    }
    return {move, fade};
}

// The scale part of a show-from: at once to 0.1, then back.
Tween GrowFromSmall(Transform& transform, float duration, Ease ease, float delay) {
    // Kept before it is overwritten. The start is the same on all axes, but the end is the scale
    // found here: (2, 1, 1) goes to (0.1, 0.1, 0.1) and back to (2, 1, 1).
    const Vector3 scale = transform.LocalScale();
    transform.SetLocalScale(Uniform(0.1f));
    return TransformTweens::Scale(transform, scale, duration).SetEase(ease).SetDelay(delay);
}

std::tuple<Tween, Tween, Tween> ShowFrom(const Alpha& alpha, Transform& transform, Vector3 position,
                                         float duration, Ease ease, float delay) {
    // Move, fade and growth share duration, ease and delay, so they run in step.
    auto [move, fade] = ShowSmooth(alpha, transform, position, duration, ease, delay);
    return {move, fade, GrowFromSmall(transform, duration, ease, delay)};
}

// Fades in while the scale bounces. The share 0.5 given to DOBounce splits the duration evenly:
// 0.4 s means 0.2 s of growth and 0.2 s of settling.
std::tuple<Tween, Sequence> ShowBounce(const Alpha& alpha, Transform& transform, float duration,
                                       float maxScale, float delay) {
    alpha.set(0);
    Tween fade = Fade(alpha, 1, duration).SetEase(Ease::OutQuad).SetDelay(delay);
    Sequence bounce =
        TweeningExtensions::DOBounce(transform, 0.1f, maxScale, duration, 0.5f, delay);
    // DOBounce has tagged its sequence with the transform; this replaces that id with the alpha's,
    // so the fade and the bounce can be addressed together.
    fade.SetId(alpha.id).SetTimeMode(TimeMode::Unscaled);
    bounce.SetId(alpha.id).SetTimeMode(TimeMode::Unscaled);
    return {fade, bounce};
}

// Shrinks to a scale of 0.1 while fading out. Nothing puts the scale back at the end, unlike
// Shade, so the target is left at 0.1.
TweenPair HideBounce(const Alpha& alpha, Transform& transform, float duration, float delay) {
    Tween fade = Fade(alpha, 0, duration).SetEase(Ease::InExpo);
    Tween scale = TransformTweens::Scale(transform, 0.1f, duration).SetEase(Ease::InBack);
    for (Tween* tween : {&fade, &scale}) {
        tween->SetDelay(delay).SetId(alpha.id);
    }
    return {fade, scale};
}

// Drops the target in from scaleFrom: with 3 it shrinks from 3 to 1 and rebounds at the end. The
// start scale and the alpha of 0 are set in this call, before the delay.
TweenPair ShowDrop(const Alpha& alpha, Transform& transform, float duration, float scaleFrom,
                   float delay) {
    transform.SetLocalScale(Uniform(scaleFrom));
    // The end is always 1, not the scale found, so this show also works on a target that
    // HideBounce left at 0.1.
    Tween scale = TransformTweens::Scale(transform, 1.0f, duration).SetEase(Ease::OutBounce);
    alpha.set(0);
    Tween fade = Fade(alpha, 1, duration).SetEase(Ease::OutCubic);
    for (Tween* tween : {&scale, &fade}) {
        tween->SetDelay(delay).SetId(alpha.id);
    }
    return {scale, fade};
}

// Scales towards scaleTo while fading out, then restores the scale it found. The alpha stays 0, so
// the next show starts from a target of its usual size. It sets no id or time mode.
TweenPair Shade(const Alpha& alpha, Transform& transform, float duration, float scaleTo,
                float delay) {
    // Captured by value below, since this local is gone when the tween completes.
    const Vector3 original = transform.LocalScale();
    Transform* target = &transform;
    Tween scale = TransformTweens::Scale(transform, scaleTo, duration)
                      .SetEase(Ease::OutQuart)
                      .SetDelay(delay)
                      .OnComplete([target, original] { target->SetLocalScale(original); });
    Tween fade = Fade(alpha, 0, duration).SetEase(Ease::OutCubic).SetDelay(delay);
    return {scale, fade};
}

// The four steps of a swing of amplitude a, as tweens of `transform`.
using SwingStep = std::function<Tween(Transform&, float target, float duration)>;

// The angle is an absolute one about z, not a turn added to the present rotation; the x and y
// angles of the goal are 0.
Tween RotateStep(Transform& transform, float degrees, float duration) {
    return TransformTweens::Rotate(transform, Engine::Quaternion::Euler({0, 0, degrees}), duration);
}

Tween ScaleStep(Transform& transform, float scale, float duration) {
    return TransformTweens::Scale(transform, scale, duration);
}

// Swing targets: rest + amplitude, rest, rest - amplitude, rest.
void AppendSwing(Sequence& sequence, Transform& transform, const SwingStep& step, float rest,
                 float amplitude, const std::function<float(int)>& durationOf) {
    // For rest 1 and amplitude 0.2 the targets are 1.2, 1, 0.8 and 1. Ending at rest lets one
    // swing follow another without a jump.
    const float targets[] = {rest + amplitude, rest, rest - amplitude, rest};
    // Out on the way from rest and In on the way back: like a pendulum, the swing is fastest at
    // rest and slows towards its extremes.
    const Ease eases[] = {Ease::OutSine, Ease::InSine, Ease::OutSine, Ease::InSine};
    for (int i = 0; i < 4; ++i) {
        // Asks for each duration once and in step order; GrowingSwings relies on that, as its
        // function counts the calls.
        sequence.Append(step(transform, targets[i], durationOf(i)).SetEase(eases[i]));
    }
}

Sequence Infinite(Transform& transform, const SwingStep& step, float rest, float value,
                  float speed) {
    Sequence sequence = Tweens::Sequence();
    AppendSwing(sequence, transform, step, rest, value, [speed](int) { return speed; });
    return sequence.SetLoops(-1).SetTimeMode(TimeMode::Unscaled).SetId(&transform);
}

// Swings whose amplitude grows from loop to loop and whose step time moves from minSpeed towards
// maxSpeed. Both are seconds per step, so minSpeed 0.4 and maxSpeed 0.1 make the swings quicken.
// With loops at 0 or below the sequence stays empty. Unlike Infinite, it leaves the time mode
// alone.
Sequence GrowingSwings(Transform& transform, const SwingStep& step, float rest, float value,
                       float minSpeed, float maxSpeed, int loops, float startingLerp) {
    using Tarn::Extensions::NumericExtensions;
    Sequence sequence = Tweens::Sequence();
    const float s = NumericExtensions::Clamp01(startingLerp);
    // Counts steps across all loops, so the step time changes from one step to the next, while the
    // amplitude changes only per loop.
    int k = 0;
    for (int i = 0; i < loops; ++i) {
        // With s = 0.2 and 4 loops the shares are 0.2, 0.4, 0.6 and 0.8: the last loop stays one
        // increment short of the full value.
        const float a = s + (1 - s) / static_cast<float>(loops) * static_cast<float>(i);
        // In the same example this is 0.8 / 16 = 0.05, so the 16 steps run from 0.2 to 0.95. With
        // minSpeed 0.4 and maxSpeed 0.1 the first step takes 0.34 s and the last 0.115 s.
        const float stepShare = (1 - s) / (4.0f * static_cast<float>(loops));
        // The lambda refers to locals, `k` among them, which works because AppendSwing calls it
        // before returning and the sequence does not keep it.
        AppendSwing(sequence, transform, step, rest, a * value, [&](int) {
            return minSpeed
                   + (maxSpeed - minSpeed)
                         * NumericExtensions::Clamp01(s + stepShare * static_cast<float>(k++));
        });
    }
    return sequence.SetId(&transform);
}

}  // namespace

// Starts from the shadow's present alpha and tags the tween with the shadow's address, so that it
// can be found by its target.
Tween TweeningExtensions::DOFade(Engine::UI::Shadow& target, float endValue, float duration) {
    const Alpha alpha = AlphaOf(target);
    return Fade(alpha, endValue, duration).SetId(alpha.id);
}

Tween TweeningExtensions::DOFade(ILoomUi& target, float endValue, float duration) {
    const Alpha alpha = AlphaOf(target);
    return Fade(alpha, endValue, duration).SetId(alpha.id);
}

// Despite its name, `initialScale` is where the bounce ends: the growth starts from whatever scale
// the transform has then. The delay comes on top of the duration, so 0.1 and 0.4 make 0.5 s in
// all, 0.2 s for each half.
Sequence TweeningExtensions::DOBounceSimple(Transform& transform, Vector3 maxScale,
                                            Vector3 initialScale, float duration, float delay) {
    return Tweens::Sequence()
        .AppendInterval(delay)
        .Append(TransformTweens::Scale(transform, maxScale, duration / 2))
        .Append(TransformTweens::Scale(transform, initialScale, duration / 2))
        .SetId(&transform);
}

// Ends at a scale of 1 even when the transform had another one before.
Sequence TweeningExtensions::DOBounceSimple(Transform& transform, Vector3 maxScale, float duration,
                                            float delay) {
    return DOBounceSimple(transform, maxScale, Vector3::One(), duration, delay);
}

Sequence TweeningExtensions::DOBounceSimple(Transform& transform, float maxScale,
                                            Vector3 initialScale, float duration, float delay) {
    return DOBounceSimple(transform, Uniform(maxScale), initialScale, duration, delay);
}

Sequence TweeningExtensions::DOBounceSimple(Transform& transform, float maxScale, float duration,
                                            float delay) {
    return DOBounceSimple(transform, Uniform(maxScale), Vector3::One(), duration, delay);
}

// The two limits are measured differently: minScale is an absolute scale, maxScale a factor of the
// transform's own. At scale 2 with 0.1 and 1.2, the transform jumps to 0.1, grows to 2.4 and
// settles at 2.
Sequence TweeningExtensions::DOBounce(Transform& transform, float minScale, float maxScale,
                                      float duration, float inPart, float delay) {
    const Vector3 scale = transform.LocalScale();
    // Done in this call, so the transform stays small while the delay runs; the rest scale must
    // have been read before.
    transform.SetLocalScale(Uniform(minScale));
    // `inPart` is a share from 0 to 1: with duration 0.5 and inPart 0.4, the growth takes 0.2 s
    // and the return 0.3 s. Beyond 1 the return would get a negative duration.
    const float growth = duration * inPart;
    return Tweens::Sequence()
        .AppendInterval(delay)
        .Append(TransformTweens::Scale(transform, scale * maxScale, growth)
                    .SetEase(Ease::InQuad)
                    .SetTimeMode(TimeMode::Unscaled))
        .Append(TransformTweens::Scale(transform, scale, duration - growth)
                    .SetEase(Ease::OutBack)
                    .SetTimeMode(TimeMode::Unscaled))
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(&transform);
}

TweenPair TweeningExtensions::DOShow(Graphic& target, Vector3 shift, float duration, Ease ease,
                                     float delay) {
    return Show(AlphaOf(target), target.Transform(), shift, duration, ease, delay);
}

TweenPair TweeningExtensions::DOShow(CanvasGroup& target, Vector3 shift, float duration, Ease ease,
                                     float delay) {
    return Show(AlphaOf(target), target.Transform(), shift, duration, ease, delay);
}

TweenPair TweeningExtensions::DOShow(ILoomUi& target, Vector3 shift, float duration, Ease ease,
                                     float delay) {
    return Show(AlphaOf(target), target.Transform(), shift, duration, ease, delay);
}

// Takes no id, and needs none: Show tags both tweens with the transform, whatever the Alpha
// carries.
TweenPair TweeningExtensions::DOShow(AlphaGetter getter, AlphaSetter setter, Transform& transform,
                                     Vector3 shift, float duration, Ease ease, float delay) {
    return Show(AlphaOf(std::move(getter), std::move(setter)), transform, shift, duration, ease,
                delay);
}

TweenPair TweeningExtensions::DOHide(Graphic& target, Vector3 shift, float duration, Ease ease,
                                     float delay) {
    return Hide(AlphaOf(target), target.Transform(), shift, duration, ease, delay);
}

TweenPair TweeningExtensions::DOHide(CanvasGroup& target, Vector3 shift, float duration, Ease ease,
                                     float delay) {
    return Hide(AlphaOf(target), target.Transform(), shift, duration, ease, delay);
}

TweenPair TweeningExtensions::DOHide(ILoomUi& target, Vector3 shift, float duration, Ease ease,
                                     float delay) {
    return Hide(AlphaOf(target), target.Transform(), shift, duration, ease, delay);
}

// Neither tween is given an id, so the caller keeps the returned pair if it may have to stop them.
TweenPair TweeningExtensions::DOHide(AlphaGetter getter, AlphaSetter setter, Transform& transform,
                                     Vector3 shift, float duration, Ease ease, float delay) {
    return Hide(AlphaOf(std::move(getter), std::move(setter)), transform, shift, duration, ease,
                delay);
}

// `position` is where the target starts, not where it goes; it ends where it stood before the
// call.
TweenPair TweeningExtensions::DOShowSmooth(Graphic& target, Vector3 position, float duration,
                                           Ease ease, float delay) {
    return ShowSmooth(AlphaOf(target), target.Transform(), position, duration, ease, delay);
}

TweenPair TweeningExtensions::DOShowSmooth(CanvasGroup& target, Vector3 position, float duration,
                                           Ease ease, float delay) {
    return ShowSmooth(AlphaOf(target), target.Transform(), position, duration, ease, delay);
}

TweenPair TweeningExtensions::DOShowSmooth(ILoomUi& target, Vector3 position, float duration,
                                           Ease ease, float delay) {
    return ShowSmooth(AlphaOf(target), target.Transform(), position, duration, ease, delay);
}

TweenPair TweeningExtensions::DOShowSmooth(AlphaGetter getter, AlphaSetter setter,
                                           Transform& transform, Vector3 position, float duration,
                                           Ease ease, float delay) {
    return ShowSmooth(AlphaOf(std::move(getter), std::move(setter)), transform, position, duration,
                      ease, delay);
}

// A smooth show with a growth from 0.1 added; the returned tweens are move, fade and scale, in
// that order.
std::tuple<Tween, Tween, Tween> TweeningExtensions::DOShowFrom(Graphic& target, Vector3 position,
                                                               float duration, Ease ease,
                                                               float delay) {
    return ShowFrom(AlphaOf(target), target.Transform(), position, duration, ease, delay);
}

std::tuple<Tween, Tween, Tween> TweeningExtensions::DOShowFrom(CanvasGroup& target,
                                                               Vector3 position, float duration,
                                                               Ease ease, float delay) {
    return ShowFrom(AlphaOf(target), target.Transform(), position, duration, ease, delay);
}

std::tuple<Tween, Tween, Tween> TweeningExtensions::DOShowFrom(ILoomUi& target, Vector3 position,
                                                               float duration, Ease ease,
                                                               float delay) {
    return ShowFrom(AlphaOf(target), target.Transform(), position, duration, ease, delay);
}

std::tuple<Tween, Tween, Tween>
TweeningExtensions::DOShowFrom(AlphaGetter getter, AlphaSetter setter, Transform& transform,
                               Vector3 position, float duration, Ease ease, float delay) {
    return ShowFrom(AlphaOf(std::move(getter), std::move(setter)), transform, position, duration,
                    ease, delay);
}

// Has no alpha to fade, so during the delay the target can be seen at `position`, at a scale of
// 0.1. The pair holds the move and the scale.
TweenPair TweeningExtensions::DOShowFrom(Transform& transform, Vector3 position, float duration,
                                         Ease ease, float delay) {
    const Vector3 original = transform.LocalPosition();
    transform.SetLocalPosition(position);
    Tween move =
        TransformTweens::LocalMove(transform, original, duration).SetEase(ease).SetDelay(delay);
    return {move, GrowFromSmall(transform, duration, ease, delay)};
}

std::tuple<Tween, Sequence> TweeningExtensions::DOShowBounce(CanvasGroup& target, float duration,
                                                             float maxScale, float delay) {
    return ShowBounce(AlphaOf(target), target.Transform(), duration, maxScale, delay);
}

std::tuple<Tween, Sequence> TweeningExtensions::DOShowBounce(ILoomUi& target, float duration,
                                                             float maxScale, float delay) {
    return ShowBounce(AlphaOf(target), target.Transform(), duration, maxScale, delay);
}

std::tuple<Tween, Sequence> TweeningExtensions::DOShowBounce(Graphic& target, float duration,
                                                             float maxScale, float delay) {
    return ShowBounce(AlphaOf(target), target.Transform(), duration, maxScale, delay);
}

// The functions cannot supply an id of their own, so the caller passes one, which then marks both
// the fade and the bounce.
std::tuple<Tween, Sequence> TweeningExtensions::DOShowBounce(AlphaGetter getter, AlphaSetter setter,
                                                             Engine::TweenId id,
                                                             Transform& transform, float duration,
                                                             float maxScale, float delay) {
    return ShowBounce(AlphaOf(std::move(getter), std::move(setter), std::move(id)), transform,
                      duration, maxScale, delay);
}

TweenPair TweeningExtensions::DOHideBounce(CanvasGroup& target, float duration, float,
                                           float delay) {
    return HideBounce(AlphaOf(target), target.Transform(), duration, delay);
}

TweenPair TweeningExtensions::DOHideBounce(ILoomUi& target, float duration, float, float delay) {
    return HideBounce(AlphaOf(target), target.Transform(), duration, delay);
}

TweenPair TweeningExtensions::DOHideBounce(Graphic& target, float duration, float, float delay) {
    return HideBounce(AlphaOf(target), target.Transform(), duration, delay);
}

// The id marks both tweens, as in DOShowBounce; given the same id, a show and its hide can be
// stopped alike.
TweenPair TweeningExtensions::DOHideBounce(AlphaGetter getter, AlphaSetter setter,
                                           Engine::TweenId id, Transform& transform, float duration,
                                           float, float delay) {
    return HideBounce(AlphaOf(std::move(getter), std::move(setter), std::move(id)), transform,
                      duration, delay);
}

TweenPair TweeningExtensions::DOShowDrop(CanvasGroup& target, float duration, float scaleFrom,
                                         float delay) {
    return ShowDrop(AlphaOf(target), target.Transform(), duration, scaleFrom, delay);
}

TweenPair TweeningExtensions::DOShowDrop(ILoomUi& target, float duration, float scaleFrom,
                                         float delay) {
    return ShowDrop(AlphaOf(target), target.Transform(), duration, scaleFrom, delay);
}

TweenPair TweeningExtensions::DOShowDrop(Graphic& target, float duration, float scaleFrom,
                                         float delay) {
    return ShowDrop(AlphaOf(target), target.Transform(), duration, scaleFrom, delay);
}

// The returned pair is scale first, then fade, the reverse of DOHideBounce.
TweenPair TweeningExtensions::DOShowDrop(AlphaGetter getter, AlphaSetter setter, Engine::TweenId id,
                                         Transform& transform, float duration, float scaleFrom,
                                         float delay) {
    return ShowDrop(AlphaOf(std::move(getter), std::move(setter), std::move(id)), transform,
                    duration, scaleFrom, delay);
}

TweenPair TweeningExtensions::DOShade(Graphic& target, float duration, float scaleTo, float delay) {
    return Shade(AlphaOf(target), target.Transform(), duration, scaleTo, delay);
}

TweenPair TweeningExtensions::DOShade(CanvasGroup& target, float duration, float scaleTo,
                                      float delay) {
    return Shade(AlphaOf(target), target.Transform(), duration, scaleTo, delay);
}

TweenPair TweeningExtensions::DOShade(ILoomUi& target, float duration, float scaleTo, float delay) {
    return Shade(AlphaOf(target), target.Transform(), duration, scaleTo, delay);
}

// The restored scale is the transform's, so `transform` should be the object whose alpha the
// setter changes; otherwise the scale jumps back in plain sight.
TweenPair TweeningExtensions::DOShade(AlphaGetter getter, AlphaSetter setter, Transform& transform,
                                      float duration, float scaleTo, float delay) {
    return Shade(AlphaOf(std::move(getter), std::move(setter)), transform, duration, scaleTo,
                 delay);
}

// Flies to endValue along an arc through a point beside the middle of the straight line. A zero
// for arcDirection or arcFlexion asks for a random value, so zero does not give a straight flight.
Tween TweeningExtensions::DOFlyTo(Transform& transform, Vector3 endValue, float duration,
                                  float arcDirection, float arcFlexion) {
    const Vector3 start = transform.Position();
    if (arcDirection == 0) {
        arcDirection = Engine::Random::Value() > 0.5f ? -1.0f : 1.0f;
    }
    if (arcFlexion == 0) {
        arcFlexion = Engine::Random::Range(0.03f, 0.3f);
    }
    const Engine::Vector2 flight{endValue.x - start.x, endValue.y - start.y};
    // The flight turned by 90 degrees. From (0, 0) to (4, 0) with direction 1 this is (0, 4), made
    // (0, 1) by the next line; direction -1 bends to the other side. Only the sign of arcDirection
    // counts, as its size is divided out.
    Engine::Vector2 side = Engine::Vector2{-flight.y, flight.x} * arcDirection;
    // When start and end share x and y there is no side to bend to, and dividing by the length
    // would divide by zero.
    side = side.Magnitude() > 0.00001f ? side / side.Magnitude() : Engine::Vector2::Zero();
    // With arcFlexion 0.2 the example gives (2, 0.2). The bend is a distance in world units, not a
    // share of the flight, so long flights look flatter.
    const Engine::Vector2 control = start.XY() + flight * 0.5f + side * arcFlexion;
    // The middle point keeps the start's z, so a change of depth belongs to the second half of the
    // path.
    return TransformTweens::Path(transform, {{control.x, control.y, start.z}, endValue}, duration,
                                 10);
}

// Swings about an angle of 0, not about the present one; `value` is the amplitude in degrees.
Sequence TweeningExtensions::DOShakeInfinite(Transform& transform, float value, float speed) {
    return Infinite(transform, RotateStep, 0, value, speed);
}

// Swings about a scale of 1, and `value` is added and subtracted: 0.1 goes between 1.1 and 0.9 on
// all axes.
Sequence TweeningExtensions::DOBounceInfinite(Transform& transform, float value, float speed) {
    return Infinite(transform, ScaleStep, 1, value, speed);
}

// A cycle has two steps of `speed` seconds, so 0.5 gives one pulse per second. The graphic is the
// id by which the endless sequence can be stopped. Unlike the two methods above, it sets no time
// mode.
Sequence TweeningExtensions::DOFadeInfinite(Graphic& target, float speed) {
    const Alpha alpha = AlphaOf(target);
    return Tweens::Sequence()
        .Append(Fade(alpha, 1, speed).SetEase(Ease::OutSine))
        .Append(Fade(alpha, 0, speed).SetEase(Ease::InSine))
        .SetLoops(-1)
        .SetId(alpha.id);
}

// With startingLerp 0 the first loop has an amplitude of 0, so its four steps pass as a pause
// before the shaking begins; a value above 0 starts it at once.
Sequence TweeningExtensions::DOShakeLoops(Transform& transform, float value, float minSpeed,
                                          float maxSpeed, int loops, float startingLerp) {
    return GrowingSwings(transform, RotateStep, 0, value, minSpeed, maxSpeed, loops, startingLerp);
}

Sequence TweeningExtensions::DOBounceLoops(Transform& transform, float value, float minSpeed,
                                           float maxSpeed, int loops, float startingLerp) {
    return GrowingSwings(transform, ScaleStep, 1, value, minSpeed, maxSpeed, loops, startingLerp);
}

}  // namespace Loomwork
