#pragma once

// Translates between the tween engine's eases and the stand-alone easing curves, so that a
// component configured with a tween ease can evaluate the same curve by hand, and back.

#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/easing.h"

namespace Loomwork {

class EaseConverters {
public:
    EaseConverters() = delete;

    // The tween ease of the same name; Spring, which tweens lack, and values outside the
    // curves give Unset.
    static Engine::Ease ToTweeningEasing(Engine::Easing::Function function);

    // The curve of the same name; the Flash eases give their smooth counterparts (Linear,
    // InSine, OutSine, InOutSine) and everything else gives Linear.
    static Engine::Easing::Function ToEasingFunction(Engine::Ease ease);
};

}  // namespace Loomwork
