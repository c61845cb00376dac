/*
 * Evaluates a curve picked by number between two values: Progress maps the number to its formula
 * in EasingEquations, and Evaluate scales the result to the range from start to end. Nothing is
 * stored between calls.
 */
#include "platform/engine/tween/easing.h"

#include "platform/engine/tween/easing_equations.h"

namespace Engine::Easing {

namespace {

float Progress(Function function, float t) {
    using namespace EasingEquations;
    // The using directive brings in functions with the same names as the enumerators. They do not
    // clash, because Function is a scoped enum and its labels must be qualified.
    switch (function) {
    case Function::InQuad:
        return InQuad(t);
    case Function::OutQuad:
        return OutQuad(t);
    case Function::InOutQuad:
        return InOutQuad(t);
    case Function::InCubic:
        return InCubic(t);
    case Function::OutCubic:
        return OutCubic(t);
    case Function::InOutCubic:
        return InOutCubic(t);
    case Function::InQuart:
        return InQuart(t);
    case Function::OutQuart:
        return OutQuart(t);
    case Function::InOutQuart:
        return InOutQuart(t);
    case Function::InQuint:
        return InQuint(t);
    case Function::OutQuint:
        return OutQuint(t);
    case Function::InOutQuint:
        return InOutQuint(t);
    case Function::InSine:
        return InSine(t);
    case Function::OutSine:
        return OutSine(t);
    case Function::InOutSine:
        return InOutSine(t);
    case Function::InExpo:
        return InExpo(t);
    case Function::OutExpo:
        return OutExpo(t);
    case Function::InOutExpo:
        return InOutExpo(t);
    case Function::InCirc:
        return InCirc(t);
    case Function::OutCirc:
        return OutCirc(t);
    case Function::InOutCirc:
        return InOutCirc(t);
    case Function::Linear:
        return Linear(t);
    // Spring clamps t itself; the other formulas take t as it is given.
    case Function::Spring:
        return Spring(t);
    case Function::InBounce:
        return InBounce(t);
    case Function::OutBounce:
        return OutBounce(t);
    case Function::InOutBounce:
        return InOutBounce(t);
    case Function::InBack:
        return InBack(t);
    case Function::OutBack:
        return OutBack(t);
    case Function::InOutBack:
        return InOutBack(t);
    case Function::InElastic:
        return InElastic(t);
    case Function::OutElastic:
        return OutElastic(t);
    case Function::InOutElastic:
        return InOutElastic(t);
    }
    // Reached when a number cast to Function matches no case above.
    return Linear(t);
}

}  // namespace

float Evaluate(Function function, float start, float end, float t) {
    // Progress is not clamped, so an overshooting curve passes `end`. A falling range works too:
    // from 10 to 0, InQuad at 0.5 gives 10 - 10 * 0.25 = 7.5.
    return start + (end - start) * Progress(function, t);
}

}  // namespace Engine::Easing
