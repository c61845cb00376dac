/*
 * Maps each ease to its curve from EasingEquations and lists the enumerators for the runtime's
 * enum macro. The function keeps no state, so the result depends on the ease and t alone. Eases
 * without a curve of their own share another's.
 */
#include "platform/engine/tween/ease.h"

#include "platform/engine/tween/easing_equations.h"

namespace Engine {

// Passes t on as it is, with no clamping here; limits on the range are left to the curve and the
// caller.
float EvaluateEase(Ease ease, float t) {
    using namespace EasingEquations;
    switch (ease) {
    case Ease::Linear:
    // The flash eases play as plain curves here: this one as Linear, the other three as the sine
    // curves.
    case Ease::Flash:
    case Ease::InternalCustom:
        return Linear(t);
    case Ease::InSine:
    case Ease::InFlash:
        return InSine(t);
    case Ease::OutSine:
    case Ease::OutFlash:
        return OutSine(t);
    case Ease::InOutSine:
    case Ease::InOutFlash:
        return InOutSine(t);
    case Ease::InQuad:
        return InQuad(t);
    // An ease that was never chosen plays as OutQuad.
    case Ease::Unset:
    case Ease::OutQuad:
        return OutQuad(t);
    case Ease::InOutQuad:
        return InOutQuad(t);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return OutCubic(t);
    case Ease::InOutCubic:
        return InOutCubic(t);
    case Ease::InQuart:
        return InQuart(t);
    case Ease::OutQuart:
        return OutQuart(t);
    case Ease::InOutQuart:
        return InOutQuart(t);
    case Ease::InQuint:
        return InQuint(t);
    case Ease::OutQuint:
        return OutQuint(t);
    case Ease::InOutQuint:
        return InOutQuint(t);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return OutExpo(t);
    case Ease::InOutExpo:
        return InOutExpo(t);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return OutCirc(t);
    case Ease::InOutCirc:
        return InOutCirc(t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return OutBack(t);
    case Ease::InOutBack:
        return InOutBack(t);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOutBounce(t);
    // Gives 1 for every t, 0 included, so the value is at its end from the first evaluation.
    case Ease::InternalZero:
        return 1;
    }
    // Reached only by a number that matches no case, such as one cast to Ease; it plays like
    // Unset.
    return OutQuad(t);
}

// Names the same eases as the switch above, so a new one belongs in both; without a case it would
// play as OutQuad.
RUNTIME_ENUM_MEMBERS(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad,
                     InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint,
                     OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
                     InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                     OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, InternalZero,
                     InternalCustom)

}  // namespace Engine
