#include "platform/engine/ui/text_metrics.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <utf8.h>

namespace Engine::UI {

Vector2 PreferredTextSize(Font* font, std::string_view text, int fontSize) {
    if (font == nullptr || text.empty()) {
        return {};
    }
    std::u32string characters;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
    font->RequestCharactersInTexture(characters, fontSize);
    int widest = 0;
    int width = 0;
    int lines = 1;
    for (const char32_t character : characters) {
        if (character == U'\n') {
            ++lines;
            width = 0;
            continue;
        }
        CharacterInfo glyph;
        font->GetCharacterInfo(character, glyph, fontSize);
        width += glyph.advance;
        widest = std::max(widest, width);
    }
    const float lineHeight = font->FontSize() > 0 ? static_cast<float>(font->LineHeight())
                                                        / static_cast<float>(font->FontSize())
                                                        * static_cast<float>(fontSize)
                                                  : 0.0f;
    return {static_cast<float>(widest), lineHeight * static_cast<float>(lines)};
}

}  // namespace Engine::UI
