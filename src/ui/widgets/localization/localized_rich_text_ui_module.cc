/*
 * Redraws a rich-text label from the text the shared base chooses, formats and title-cases. Lower
 * and upper case go into the label's font style, so the string itself keeps its case. The base
 * calls the capture on enable, before it lets a redraw through.
 */
#include "ui/widgets/localization/localized_rich_text_ui_module.h"

#include "ui/widgets/localization/localization_service.h"

namespace Loomwork::Localization {

using Engine::UI::FontStyles;

LocalizedRichTextUIModule::LocalizedRichTextUIModule()
    : LocalizedTextModuleBase(Runtime::TypeOf<LocalizedRichTextUIModule>()) {}

void LocalizedRichTextUIModule::CaptureSceneText() {
    // Text given earlier wins over the label's own.
    if (_inactiveServiceText.empty()) {
        _inactiveServiceText = _mainComponent->Text();
    }
}

void LocalizedRichTextUIModule::Redraw() {
    Engine::UI::RichTextLabel& label = *_mainComponent;
    // With no key to look up, the label is emptied and its font style left alone.
    if (!_customText && Service().IsEnabled() && _key.empty()) {
        label.SetText({});
        _dirty = false;
        return;
    }
    ChosenText chosen = ChooseText();
    FontStyles style = label.FontStyle();
    if (chosen.text) {
        std::string text = FormatAndTitle(std::move(*chosen.text), chosen.culture);
        constexpr FontStyles kCaseStyles =
            FontStyles::LowerCase | FontStyles::UpperCase | FontStyles::SmallCaps;
        if (_stringCaseOverriding == Localization::StringCaseOverriding::ToLower) {
            // The case flags are cleared first so that two of them never combine: Bold with
            // UpperCase becomes Bold with LowerCase.
            style = (style & ~kCaseStyles) | FontStyles::LowerCase;
        } else if (_stringCaseOverriding == Localization::StringCaseOverriding::ToUpper) {
            style = (style & ~kCaseStyles) | FontStyles::UpperCase;
        }
        chosen.text = ApplySpaces(std::move(text));
    }
    label.SetText(chosen.text ? std::move(*chosen.text) : std::string());
    label.SetFontStyle(style);
    _dirty = false;
}

}  // namespace Loomwork::Localization
