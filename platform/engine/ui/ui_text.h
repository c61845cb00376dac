#pragma once

// The plain UI text: a string drawn in one font, size and alignment. The headless stand-in only
// stores them; it counts the assignments of each so callers that must skip unchanged values can
// be checked.

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/font.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/text_anchor.h"
#include "platform/engine/ui/text_metrics.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class UIText : public MaskableGraphic {
public:
    // How often each property was assigned.
    struct Assignments {
        int text = 0;
        int font = 0;
        int fontSize = 0;
        int alignment = 0;
    };

    const std::string& Text() const { return _text; }

    void SetText(std::string text) {
        _text = std::move(text);
        ++_assignments.text;
    }

    const Ref<Engine::Font>& Font() const { return _font; }

    void SetFont(Ref<Engine::Font> font) {
        _font = std::move(font);
        ++_assignments.font;
    }

    int FontSize() const { return _fontSize; }

    void SetFontSize(int size) {
        _fontSize = size;
        ++_assignments.fontSize;
    }

    TextAnchor Alignment() const { return _alignment; }

    void SetAlignment(TextAnchor alignment) {
        _alignment = alignment;
        ++_assignments.alignment;
    }

    const struct Assignments& Assignments() const { return _assignments; }

    // The size the text prefers in its font (text_metrics.h).
    float PreferredWidth() { return PreferredTextSize(_font.Get(), _text, _fontSize).x; }

    float PreferredHeight() { return PreferredTextSize(_font.Get(), _text, _fontSize).y; }

    template <class Self = UIText>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<MaskableGraphic, Self>(),
            std::tuple{Runtime::Property("text", &Self::Text, &Self::SetText),
                       Runtime::Property("font", &Self::Font, &Self::SetFont),
                       Runtime::Property("fontSize", &Self::FontSize, &Self::SetFontSize),
                       Runtime::Property("alignment", &Self::Alignment, &Self::SetAlignment)});
    }

private:
    std::string _text;
    Ref<Engine::Font> _font;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    struct Assignments _assignments;
};

RUNTIME_TYPE_NAME(UIText, "Engine.UI.UIText")
// Looked up by many units: its key is made once, in ui_text.cc.
RUNTIME_TYPE_KEY_ELSEWHERE(UIText);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIText);

}  // namespace Engine::UI
