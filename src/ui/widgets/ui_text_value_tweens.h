#pragma once

// The count-up tween of the number text values: Value from where it stands to `endValue` over
// `duration`, quintic ease-out on unscaled time, owned by the value (dies with it).

#include "platform/engine/ref.h"
#include "platform/engine/tween/tweens.h"
#include "ui/widgets/ui_number_value.h"

namespace Loomwork::UI::Detail {

template <class T, class Label>
Engine::Tween CountTo(UINumberValue<T, Label>& value, T endValue, float duration) {
    UINumberValue<T, Label>* target = &value;
    return Engine::Tweens::To(
               Engine::Ref<Engine::Object>(Engine::Ref<UINumberValue<T, Label>>::From(target)),
               [target] { return target->Value(); }, [target](T v) { target->SetValue(v); },
               endValue, duration)
        .SetEase(Engine::Ease::OutQuint)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetTarget(target);
}

}  // namespace Loomwork::UI::Detail
