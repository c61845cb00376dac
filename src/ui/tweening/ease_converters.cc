/*
 * Looks curves up in one table of pairs, which serves both directions: ToTweeningEasing searches
 * its first column and ToEasingFunction its second. The Flash eases have no row and are handled
 * before the search. Curves in the table survive a trip there and back; others do not.
 */
#include "ui/tweening/ease_converters.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Loomwork {

namespace {

using Engine::Ease;
using Function = Engine::Easing::Function;

// The curves both sides have, by name.
constexpr std::array<std::pair<Function, Ease>, 31> kSameName{{
    {Function::Linear, Ease::Linear},
    {Function::InSine, Ease::InSine},
    {Function::OutSine, Ease::OutSine},
    {Function::InOutSine, Ease::InOutSine},
    {Function::InQuad, Ease::InQuad},
    {Function::OutQuad, Ease::OutQuad},
    {Function::InOutQuad, Ease::InOutQuad},
    {Function::InCubic, Ease::InCubic},
    {Function::OutCubic, Ease::OutCubic},
    {Function::InOutCubic, Ease::InOutCubic},
    {Function::InQuart, Ease::InQuart},
    {Function::OutQuart, Ease::OutQuart},
    {Function::InOutQuart, Ease::InOutQuart},
    {Function::InQuint, Ease::InQuint},
    {Function::OutQuint, Ease::OutQuint},
    {Function::InOutQuint, Ease::InOutQuint},
    {Function::InExpo, Ease::InExpo},
    {Function::OutExpo, Ease::OutExpo},
    {Function::InOutExpo, Ease::InOutExpo},
    {Function::InCirc, Ease::InCirc},
    {Function::OutCirc, Ease::OutCirc},
    {Function::InOutCirc, Ease::InOutCirc},
    {Function::InElastic, Ease::InElastic},
    {Function::OutElastic, Ease::OutElastic},
    {Function::InOutElastic, Ease::InOutElastic},
    {Function::InBack, Ease::InBack},
    {Function::OutBack, Ease::OutBack},
    {Function::InOutBack, Ease::InOutBack},
    {Function::InBounce, Ease::InBounce},
    {Function::OutBounce, Ease::OutBounce},
    {Function::InOutBounce, Ease::InOutBounce},
}};

}  // namespace

Ease EaseConverters::ToTweeningEasing(Function function) {
    // The first match wins, so a curve must stand in one row only. The table's size is written
    // out: with fewer rows than 31, the rest would be zero-valued pairs that the search also
    // visits.
    const auto* found =
        std::find_if(kSameName.begin(), kSameName.end(),
                     [function](const auto& pair) { return pair.first == function; });
    // No row means no tween ease: Spring ends here.
    return found != kSameName.end() ? found->second : Ease::Unset;
}

Function EaseConverters::ToEasingFunction(Ease ease) {
    // Several eases share a result here, so the way back loses the flash: InFlash gives InSine,
    // and InSine converts to InSine again.
    switch (ease) {
    case Ease::Flash:
        return Function::Linear;
    case Ease::InFlash:
        return Function::InSine;
    case Ease::OutFlash:
        return Function::OutSine;
    case Ease::InOutFlash:
        return Function::InOutSine;
    default:
        break;
    }
    const auto* found = std::find_if(kSameName.begin(), kSameName.end(),
                                     [ease](const auto& pair) { return pair.second == ease; });
    // Unset has no row either, so Spring turned into an ease and back comes out as Linear.
    return found != kSameName.end() ? found->first : Function::Linear;
}

}  // namespace Loomwork
