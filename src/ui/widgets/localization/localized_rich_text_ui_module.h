#pragma once

// Keeps a rich-text label showing its key's translation (or a custom text). Lower and upper case
// are style flags of the label rather than changes of the string; there is no font override and
// no right-to-left conversion (right-to-left texts stay in logical order here).

#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module_base.h"

namespace Loomwork::Localization {

class LocalizedRichTextUIModule final : public LocalizedTextModuleBase<Engine::UI::RichTextLabel> {
public:
    LocalizedRichTextUIModule();

protected:
    void Redraw() override;
    void CaptureSceneText() override;
};

RUNTIME_TYPE_NAME(LocalizedRichTextUIModule, "Loomwork.Localization.LocalizedRichTextUIModule")

}  // namespace Loomwork::Localization
