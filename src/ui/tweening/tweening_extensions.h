#pragma once

// The framework's ready-made animations: pop-in bounces, fade-and-slide shows and hides, drops,
// shades, endless pulses and shakes, a curved fly-to. They give the whole game one motion style:
// which ease each uses, what is set at once and what animated, what ignores the time scale and
// what carries an id are fixed here.
//
// - A value "set at once" is set when the function is called, before any delay; every animated
//   value starts from what it is when its tween starts.
// - Alpha is reached through a getter and a setter, so one implementation serves every kind of
//   target: a graphic's colour alpha, a canvas group's or an ILoomUi's alpha, a shadow's effect
//   colour alpha; each family also takes a getter and setter directly.
// - Where a member gives its tweens an id, the id is the object named in its comment (the
//   caller kills them all by it); the others can only be stopped through their handles.
//   Unscaled tweens run on real time; the rest follow the game's time scale. No member kills
//   earlier tweens or ties its tweens to an object's life; that is the caller's job.
// - Results: one handle, or a tuple of handles in the order the comment gives.

#include <functional>
#include <tuple>

#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/shadow.h"
#include "platform/engine/vector3.h"
#include "ui/widgets/i_loom_ui.h"

namespace Loomwork {

class TweeningExtensions {
public:
    TweeningExtensions() = delete;

    using Tween = Engine::Tween;
    using Sequence = Engine::Sequence;
    using Transform = Engine::Transform;
    using Vector3 = Engine::Vector3;
    using Ease = Engine::Ease;
    using Graphic = Engine::UI::Graphic;
    using CanvasGroup = Engine::UI::CanvasGroup;
    using ILoomUi = UI::ILoomUi;
    using AlphaGetter = std::function<float()>;
    using AlphaSetter = std::function<void(float)>;
    using TweenPair = std::tuple<Tween, Tween>;

    // Alpha from its value to endValue. Id: the target; scaled.
    static Tween DOFade(Engine::UI::Shadow& target, float endValue, float duration);
    static Tween DOFade(ILoomUi& target, float endValue, float duration);

    // A pause of delay, then scale to maxScale over duration / 2 and to initialScale (1, 1, 1
    // when not given) over duration / 2. Id: the transform; scaled.
    static Sequence DOBounceSimple(Transform& transform, Vector3 maxScale, Vector3 initialScale,
                                   float duration, float delay = 0);
    static Sequence DOBounceSimple(Transform& transform, Vector3 maxScale, float duration,
                                   float delay = 0);
    static Sequence DOBounceSimple(Transform& transform, float maxScale, Vector3 initialScale,
                                   float duration, float delay = 0);
    static Sequence DOBounceSimple(Transform& transform, float maxScale, float duration,
                                   float delay = 0);

    // The scale S it has is remembered and set at once to minScale on every axis; after a pause
    // of delay it grows to S × maxScale over duration × inPart (InQuad) and returns to S over
    // the rest (OutBack). Id: the transform; unscaled.
    static Sequence DOBounce(Transform& transform, float minScale, float maxScale, float duration,
                             float inPart = 0.5f, float delay = 0);

    // Shifted at once by `shift` and faded to 0, then moved back and faded in to 1; both with
    // duration, ease and delay. Results (move, alpha). Id: the transform; unscaled.
    static TweenPair DOShow(Graphic& target, Vector3 shift, float duration,
                            Ease ease = Ease::Linear, float delay = 0);
    static TweenPair DOShow(CanvasGroup& target, Vector3 shift, float duration,
                            Ease ease = Ease::Linear, float delay = 0);
    static TweenPair DOShow(ILoomUi& target, Vector3 shift, float duration,
                            Ease ease = Ease::Linear, float delay = 0);
    static TweenPair DOShow(AlphaGetter getter, AlphaSetter setter, Transform& transform,
                            Vector3 shift, float duration, Ease ease = Ease::Linear,
                            float delay = 0);

    // Moved by `shift` from its position P and faded to 0; when the move completes the position
    // is put back to P (a hide killed early leaves the element where it got). Results (move,
    // alpha). No id; unscaled.
    static TweenPair DOHide(Graphic& target, Vector3 shift, float duration,
                            Ease ease = Ease::Linear, float delay = 0);
    static TweenPair DOHide(CanvasGroup& target, Vector3 shift, float duration,
                            Ease ease = Ease::Linear, float delay = 0);
    static TweenPair DOHide(ILoomUi& target, Vector3 shift, float duration,
                            Ease ease = Ease::Linear, float delay = 0);
    static TweenPair DOHide(AlphaGetter getter, AlphaSetter setter, Transform& transform,
                            Vector3 shift, float duration, Ease ease = Ease::Linear,
                            float delay = 0);

    // Put at once at the local `position` and faded to 0, then moved back to where it was and
    // faded in. Results (move, alpha). No id; scaled.
    static TweenPair DOShowSmooth(Graphic& target, Vector3 position, float duration,
                                  Ease ease = Ease::Linear, float delay = 0);
    static TweenPair DOShowSmooth(CanvasGroup& target, Vector3 position, float duration,
                                  Ease ease = Ease::Linear, float delay = 0);
    static TweenPair DOShowSmooth(ILoomUi& target, Vector3 position, float duration,
                                  Ease ease = Ease::Linear, float delay = 0);
    static TweenPair DOShowSmooth(AlphaGetter getter, AlphaSetter setter, Transform& transform,
                                  Vector3 position, float duration, Ease ease = Ease::Linear,
                                  float delay = 0);

    // As DOShowSmooth, and scaled at once to 0.1 and back to its scale. Results (move, alpha,
    // scale); for the bare transform (move, scale). No id; scaled.
    static std::tuple<Tween, Tween, Tween> DOShowFrom(Graphic& target, Vector3 position,
                                                      float duration, Ease ease = Ease::Linear,
                                                      float delay = 0);
    static std::tuple<Tween, Tween, Tween> DOShowFrom(CanvasGroup& target, Vector3 position,
                                                      float duration, Ease ease = Ease::Linear,
                                                      float delay = 0);
    static std::tuple<Tween, Tween, Tween> DOShowFrom(ILoomUi& target, Vector3 position,
                                                      float duration, Ease ease = Ease::Linear,
                                                      float delay = 0);
    static std::tuple<Tween, Tween, Tween> DOShowFrom(AlphaGetter getter, AlphaSetter setter,
                                                      Transform& transform, Vector3 position,
                                                      float duration, Ease ease = Ease::Linear,
                                                      float delay = 0);
    static TweenPair DOShowFrom(Transform& transform, Vector3 position, float duration,
                                Ease ease = Ease::Linear, float delay = 0);

    // Faded at once to 0, then in over duration (OutQuad) after delay, while DOBounce(transform,
    // 0.1, maxScale, duration, 0.5, delay) pops it. Results (alpha, bounce sequence). Id: the
    // target (the given id); unscaled.
    static std::tuple<Tween, Sequence> DOShowBounce(CanvasGroup& target, float duration,
                                                    float maxScale = 1.1f, float delay = 0);
    static std::tuple<Tween, Sequence> DOShowBounce(ILoomUi& target, float duration,
                                                    float maxScale = 1.1f, float delay = 0);
    static std::tuple<Tween, Sequence> DOShowBounce(Graphic& target, float duration,
                                                    float maxScale = 1.1f, float delay = 0);
    static std::tuple<Tween, Sequence> DOShowBounce(AlphaGetter getter, AlphaSetter setter,
                                                    Engine::TweenId id, Transform& transform,
                                                    float duration, float maxScale = 1.1f,
                                                    float delay = 0);

    // Faded to 0 (InExpo) while scaled to 0.1 (InBack), both after delay; maxScale changes
    // nothing. Results (alpha, scale). Id: the target; scaled.
    static TweenPair DOHideBounce(CanvasGroup& target, float duration, float maxScale = 1.1f,
                                  float delay = 0);
    static TweenPair DOHideBounce(ILoomUi& target, float duration, float maxScale = 1.1f,
                                  float delay = 0);
    static TweenPair DOHideBounce(Graphic& target, float duration, float maxScale = 1.1f,
                                  float delay = 0);
    static TweenPair DOHideBounce(AlphaGetter getter, AlphaSetter setter, Engine::TweenId id,
                                  Transform& transform, float duration, float maxScale = 1.1f,
                                  float delay = 0);

    // Scaled at once to scaleFrom and faded to 0, then scaled to 1 (OutBounce) and faded in
    // (OutCubic) after delay. Results (scale, alpha). Id: the target; scaled.
    static TweenPair DOShowDrop(CanvasGroup& target, float duration, float scaleFrom = 1.2f,
                                float delay = 0);
    static TweenPair DOShowDrop(ILoomUi& target, float duration, float scaleFrom = 1.2f,
                                float delay = 0);
    static TweenPair DOShowDrop(Graphic& target, float duration, float scaleFrom = 1.2f,
                                float delay = 0);
    static TweenPair DOShowDrop(AlphaGetter getter, AlphaSetter setter, Engine::TweenId id,
                                Transform& transform, float duration, float scaleFrom = 1.2f,
                                float delay = 0);

    // Swells to scaleTo (OutQuart) while it fades out (OutCubic), both after delay; when the
    // swell completes the scale is put back, so it ends invisible at its size. Results (scale,
    // alpha). No id; scaled.
    static TweenPair DOShade(Graphic& target, float duration, float scaleTo = 1.5f,
                             float delay = 0);
    static TweenPair DOShade(CanvasGroup& target, float duration, float scaleTo = 1.5f,
                             float delay = 0);
    static TweenPair DOShade(ILoomUi& target, float duration, float scaleTo = 1.5f,
                             float delay = 0);
    static TweenPair DOShade(AlphaGetter getter, AlphaSetter setter, Transform& transform,
                             float duration, float scaleTo = 1.5f, float delay = 0);

    // A curved flight of the world position to endValue, a Catmull-Rom path through a control
    // point beside the middle of the flight in the XY plane (at the start's z): `arcDirection`
    // 1 bends it to the left, -1 to the right, 0 picks a side at random; `arcFlexion` is the
    // control point's distance from the middle (0 picks one in [0.03, 0.3]). No id; scaled; the
    // default ease.
    static Tween DOFlyTo(Transform& transform, Vector3 endValue, float duration,
                         float arcDirection = 0, float arcFlexion = 0);

    // Endless four-step rotation about z to value degrees, back, to -value and back (OutSine,
    // InSine, OutSine, InSine), each step `speed` seconds. Id: the transform; unscaled.
    static Sequence DOShakeInfinite(Transform& transform, float value, float speed);
    // The same with uniform scale 1 + value, 1, 1 - value, 1.
    static Sequence DOBounceInfinite(Transform& transform, float value, float speed);
    // Endless blink of the colour alpha to 1 (OutSine) and 0 (InSine), each `speed` seconds.
    // Id: the graphic; scaled.
    static Sequence DOFadeInfinite(Graphic& target, float speed);

    // A shake of `loops` four-step swings whose amplitude grows from startingLerp (clamped to
    // [0, 1]) in equal parts and whose steps slow from minSpeed to maxSpeed seconds. Empty for
    // no loops. Id: the transform; scaled.
    static Sequence DOShakeLoops(Transform& transform, float value, float minSpeed, float maxSpeed,
                                 int loops, float startingLerp = 0);
    // The same with uniform scale targets 1 + a × value, 1, 1 - a × value, 1.
    static Sequence DOBounceLoops(Transform& transform, float value, float minSpeed, float maxSpeed,
                                  int loops, float startingLerp = 0);

    // Kills the tween without completing it and empties the variable; false for an empty one.
    template <class Handle>
    static bool TryKill(Handle& tween) {
        if (tween == Handle()) {
            return false;
        }
        tween.Kill();
        tween = Handle();
        return true;
    }

    template <class First, class Second>
    static void SetId(std::tuple<First, Second>& pair, const Engine::TweenId& id) {
        std::get<0>(pair).SetId(id);
        std::get<1>(pair).SetId(id);
    }
};

}  // namespace Loomwork
