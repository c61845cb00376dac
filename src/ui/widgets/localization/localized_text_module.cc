/*
 * Draws a plain UI text from the text, culture and language settings the shared base chooses. The
 * first enable captures the component's own font, size and alignment, and each redraw starts again
 * from those values instead of from what the component shows now. Setters only mark the module
 * dirty, and the base decides when the redraw runs.
 */
#include "ui/widgets/localization/localized_text_module.h"

#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/bidirectional_text_utils.h"
#include "ui/widgets/localization/language_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Loomwork::Localization {

namespace {

using Engine::UI::TextAnchor;

// Left and right swap; the centre column stays.
TextAnchor Mirrored(TextAnchor alignment) {
    switch (alignment) {
    case TextAnchor::UpperLeft:
        return TextAnchor::UpperRight;
    case TextAnchor::UpperRight:
        return TextAnchor::UpperLeft;
    case TextAnchor::MiddleLeft:
        return TextAnchor::MiddleRight;
    case TextAnchor::MiddleRight:
        return TextAnchor::MiddleLeft;
    case TextAnchor::LowerLeft:
        return TextAnchor::LowerRight;
    case TextAnchor::LowerRight:
        return TextAnchor::LowerLeft;
    // Centre anchors have no opposite side and come back unchanged.
    default:
        return alignment;
    }
}

template <class T>
void SetIfChanged(T& field, const T& value, bool& dirty) {
    // An equal value leaves the flag alone, so setting the same option again causes no redraw.
    if (!(field == value)) {
        field = value;
        dirty = true;
    }
}

}  // namespace

LocalizedTextModule::LocalizedTextModule()
    : LocalizedTextModuleBase(Runtime::TypeOf<LocalizedTextModule>()) {}

void LocalizedTextModule::SetAlignment(TextAnchor alignment) {
    SetIfChanged(_alignment, alignment, _dirty);
}

void LocalizedTextModule::SetAllowFontOverriding(bool value) {
    SetIfChanged(_allowFontOverriding, value, _dirty);
}

void LocalizedTextModule::SetAllowFontSizeOverriding(bool value) {
    SetIfChanged(_allowFontSizeOverriding, value, _dirty);
}

void LocalizedTextModule::SetAllowTextAlignmentOverriding(bool value) {
    SetIfChanged(_allowTextAlignmentOverriding, value, _dirty);
}

void LocalizedTextModule::CaptureSceneText() {
    // Later enables must not capture again, because the component then holds redrawn values. With
    // a base size of 20 and a multiplier of 1.5 it shows 30, and a second capture would lead to
    // 45.
    if (_captured) {
        return;
    }
    _captured = true;
    _baseFont = _mainComponent->Font();
    _baseFontSize = _mainComponent->FontSize();
    _alignment = _mainComponent->Alignment();
    if (_inactiveServiceText.empty()) {
        _inactiveServiceText = _mainComponent->Text();
    }
    // Older scenes name a label's key by its text alone; a key given before stays.
    if (_key.empty()) {
        _key = _mainComponent->Text();
    }
}

void LocalizedTextModule::Redraw() {
    // Working on copies of the base values lets an override vanish again when the next language
    // has none.
    Engine::Ref<Engine::Font> font = _baseFont;
    int fontSize = _baseFontSize;
    TextAnchor alignment = _alignment;
    ChosenText chosen = ChooseText();

    if (chosen.settings) {
        // Looked up by the base font, since the component may already show an overriding one.
        if (const IFontOverride* fontOverride = chosen.settings->GetFontOverride(_baseFont)) {
            if (_allowFontOverriding) {
                font = fontOverride->OverridingFont();
            }
            if (_allowFontSizeOverriding) {
                // Halves go to the even number in the default rounding mode: 15 times 1.5 is 22.5
                // and gives 22, while 14 times 1.25 is 17.5 and gives 18.
                fontSize = static_cast<int>(std::nearbyint(static_cast<double>(_baseFontSize)
                                                           * fontOverride->SizeMultiplier()));
            }
        }
    }

    if (chosen.text) {
        std::string text = FormatAndTitle(std::move(*chosen.text), chosen.culture);
        if (_stringCaseOverriding == Localization::StringCaseOverriding::ToLower) {
            // Case follows the culture of the chosen text, which can differ from the current one
            // for a custom text. Title and first-upper case were already applied by
            // FormatAndTitle.
            text = chosen.culture->ToLower(text);
        } else if (_stringCaseOverriding == Localization::StringCaseOverriding::ToUpper) {
            text = chosen.culture->ToUpper(text);
        }
        if (chosen.culture->IsRightToLeft()) {
            // Runs after formatting and case changes, which need the text in logical order.
            text = Unicode::BidirectionalTextUtils::ConvertToLtr(text);
            if (_allowTextAlignmentOverriding) {
                // Mirrors the local copy; changing the member would flip the side back on the next
                // redraw.
                alignment = Mirrored(alignment);
            }
        }
        chosen.text = ApplySpaces(std::move(text));
    }

    Engine::UI::UIText& component = *_mainComponent;
    if (!(component.Font() == font)) {
        component.SetFont(font);
    }
    if (component.FontSize() != fontSize) {
        component.SetFontSize(fontSize);
    }
    if (component.Alignment() != alignment) {
        component.SetAlignment(alignment);
    }
    component.SetText(chosen.text ? std::move(*chosen.text) : std::string());
    _dirty = false;
}

RUNTIME_RECORD_CONVERSIONS(LocalizedTextModule)
ENGINE_COMPONENT_TYPE(LocalizedTextModule)

RUNTIME_TYPE_KEY(LocalizedTextModule)

}  // namespace Loomwork::Localization
