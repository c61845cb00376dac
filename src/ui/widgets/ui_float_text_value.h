#pragma once

// A float text value that can count to a new value: AnimateTo kills the running count where it
// stands and tweens Value over the duration with a quintic ease-out on unscaled time, so the
// game's time scale does not slow it. Destroying the value kills its count.

#include "platform/engine/tween/tween.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/ui_number_value.h"

namespace Loomwork::UI {

class UIFloatTextValue : public UINumberValue<float> {
public:
    void AnimateTo(float value, float duration);

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    Engine::Tween _tween;
};

RUNTIME_TYPE_NAME(UIFloatTextValue, "Loomwork.UI.UIFloatTextValue")

}  // namespace Loomwork::UI
