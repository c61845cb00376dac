/*
 * Defines the counting setter and instantiates it here for both labels, matching the header's
 * extern declarations.
 */
#include "ui/widgets/ui_int_text_value.h"

#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/ui_text_value_tweens.h"

namespace Loomwork::UI {

template <class Label>
void BasicIntTextValue<Label>::SetValue(int value, float duration) {
    // The old count must stop first, or its next step would overwrite the new value.
    _tween.Kill();
    _tween = {};
    if (duration <= 0) {
        this->SetValue(value);
        return;
    }
    _tween = Detail::CountTo<int>(*this, value, duration).OnComplete([this] { _tween = {}; });
}

template class BasicIntTextValue<Engine::UI::UIText>;
template class BasicIntTextValue<Engine::UI::RichTextLabel>;

RUNTIME_RECORD_CONVERSIONS(UIIntTextValue)

}  // namespace Loomwork::UI
