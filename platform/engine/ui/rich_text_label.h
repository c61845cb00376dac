#pragma once

// The rich-text UI label: a string and its font style flags (the renderer applies the case flags
// when drawing, so the string itself keeps its case).

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/font.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/text_metrics.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

enum class FontStyles {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
};
RUNTIME_FLAG_ENUM(FontStyles)

class RichTextLabel : public MaskableGraphic {
public:
    const std::string& Text() const { return _text; }

    void SetText(std::string text) { _text = std::move(text); }

    FontStyles FontStyle() const { return _fontStyle; }

    void SetFontStyle(FontStyles style) { _fontStyle = style; }

    const Ref<Engine::Font>& Font() const { return _font; }

    void SetFont(Ref<Engine::Font> font) { _font = std::move(font); }

    int FontSize() const { return _fontSize; }

    void SetFontSize(int size) { _fontSize = size; }

    // The size the text prefers in its font (text_metrics.h; markup is not told apart).
    float PreferredWidth() { return PreferredTextSize(_font.Get(), _text, _fontSize).x; }

    float PreferredHeight() { return PreferredTextSize(_font.Get(), _text, _fontSize).y; }

    // A file writes the text the label shows before anything sets it.
    template <class Self = RichTextLabel>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MaskableGraphic, Self>(),
                              std::tuple{Runtime::Property("text", &Self::Text, &Self::SetText)});
    }

private:
    std::string _text;
    Ref<Engine::Font> _font;
    int _fontSize = 36;
    FontStyles _fontStyle = FontStyles::Normal;
};

RUNTIME_TYPE_NAME(RichTextLabel, "Engine.UI.RichTextLabel")

}  // namespace Engine::UI
