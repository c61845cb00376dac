#pragma once

// An integer text value that can count to a new value in whole numbers: SetValue(value,
// duration) (and AnimateTo) kills the running count, then sets the value at once for a duration
// of 0 or less, or tweens it with a quintic ease-out on unscaled time. Destroying the value kills
// its count. The HUD's currency counters use it; the rich-text values have their own kind over
// the rich-text label (BasicIntTextValue, made for both labels in ui_int_text_value.cc).

#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/ui_number_value.h"

namespace Loomwork::UI {

template <class Label>
class BasicIntTextValue : public UINumberValue<int, Label> {
public:
    using UINumberValue<int, Label>::SetValue;
    void SetValue(int value, float duration);

    void AnimateTo(int value, float duration) { SetValue(value, duration); }

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    Engine::Tween _tween;
};

extern template class BasicIntTextValue<Engine::UI::UIText>;
extern template class BasicIntTextValue<Engine::UI::RichTextLabel>;

class UIIntTextValue : public BasicIntTextValue<Engine::UI::UIText> {};

RUNTIME_TYPE_NAME(UIIntTextValue, "Loomwork.UI.UIIntTextValue")

class UiIntTextValue : public UIIntTextValue {};

RUNTIME_TYPE_NAME(UiIntTextValue, "Loomwork.UI.UiIntTextValue")

// The conversions of UIIntTextValue's fields compile once, in ui_int_text_value.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIIntTextValue);

}  // namespace Loomwork::UI
