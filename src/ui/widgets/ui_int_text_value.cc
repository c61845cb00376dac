#include "ui/widgets/ui_int_text_value.h"

#include "ui/widgets/ui_text_value_tweens.h"

namespace Loomwork::UI {

void UIIntTextValue::SetValue(int value, float duration) {
    _tween.Kill();
    _tween = {};
    if (duration <= 0) {
        SetValue(value);
        return;
    }
    _tween = Detail::CountTo<int>(*this, value, duration).OnComplete([this] { _tween = {}; });
}

}  // namespace Loomwork::UI
