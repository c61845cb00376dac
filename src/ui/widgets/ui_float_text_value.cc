/*
 * Runs at most one count at a time for a float text value.
 */
#include "ui/widgets/ui_float_text_value.h"

#include "ui/widgets/ui_text_value_tweens.h"

namespace Loomwork::UI {

void UIFloatTextValue::AnimateTo(float value, float duration) {
    // Otherwise two counts would write the same value.
    _tween.Kill();
    // Completion clears the handle, so it never keeps a finished count.
    _tween = Detail::CountTo<float>(*this, value, duration).OnComplete([this] { _tween = {}; });
}

}  // namespace Loomwork::UI
