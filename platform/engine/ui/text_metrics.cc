/*
 * Measures text by summing glyph advances over its code points, either on the text's own lines or
 * with wrapping at a width. Both measurements request the characters from the font before they ask
 * for any advance, and both turn a line count into a height through LineHeightAt.
 */
#include "platform/engine/ui/text_metrics.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <utf8.h>

#include "platform/engine/ui/wrapped_text_size.h"

namespace Engine::UI {

namespace {

// The font's line height at `fontSize` (its metrics are given at its own size).
float LineHeightAt(const Font& font, int fontSize) {
    // A font whose own size is 0 or less has no ratio to scale by and gives 0. A line height of 20
    // at size 16 gives 40 at size 32; the casts keep the ratio from being cut to a whole number.
    return font.FontSize() > 0
               ? static_cast<float>(font.LineHeight()) / static_cast<float>(font.FontSize())
                     * static_cast<float>(fontSize)
               : 0.0f;
}

// The characters of a text, already in the font's atlas.
std::u32string DrawnCharacters(Font& font, std::string_view text, int fontSize) {
    std::u32string characters;
    // Glyphs are looked up by code point, not by byte. The conversion throws on invalid UTF-8.
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
    font.RequestCharactersInTexture(characters, fontSize);
    return characters;
}

int Advance(const Font& font, char32_t character, int fontSize) {
    CharacterInfo glyph;
    font.GetCharacterInfo(character, glyph, fontSize);
    return glyph.advance;
}

}  // namespace

Vector2 PreferredTextSize(Font* font, std::string_view text, int fontSize) {
    // An empty text has no height at all, not that of one line.
    if (font == nullptr || text.empty()) {
        return {};
    }
    int widest = 0;
    int width = 0;
    // Counts the line before any break, so "a\n" is two lines high.
    int lines = 1;
    for (const char32_t character : DrawnCharacters(*font, text, fontSize)) {
        if (character == U'\n') {
            ++lines;
            width = 0;
            continue;
        }
        width += Advance(*font, character, fontSize);
        widest = std::max(widest, width);
    }
    return {static_cast<float>(widest), LineHeightAt(*font, fontSize) * static_cast<float>(lines)};
}

float PreferredWrappedTextHeight(Font* font, std::string_view text, int fontSize, float wrapWidth) {
    if (font == nullptr || text.empty()) {
        return 0;
    }
    // Written as a negation so that a NaN width also counts as no wrapping.
    if (!(wrapWidth > 0)) {
        return PreferredTextSize(font, text, fontSize).y;
    }
    double width = 0;
    // What the line holds since its last space: the word that moves down when the line is full.
    double word = 0;
    bool lineHasSpace = false;
    int lines = 1;
    for (const char32_t character : DrawnCharacters(*font, text, fontSize)) {
        if (character == U'\n') {
            ++lines;
            width = word = 0;
            lineHasSpace = false;
            continue;
        }
        const int advance = Advance(*font, character, fontSize);
        if (character == U' ') {
            lineHasSpace = true;
            // A space ends the word and is not tested against the width, so spaces may reach past
            // it.
            word = 0;
        } else {
            // With advances of 10 and a width of 50, "aaa bbb" reaches exactly 50 at the first b,
            // which still fits. The second b would make 60, so the line count becomes 2 and the
            // new line starts with the 10 already in the word.
            if (lineHasSpace && width + advance > wrapWidth) {
                ++lines;
                width = word;
                // The new line holds only the moved word, so it cannot break again until another
                // space comes.
                lineHasSpace = false;
            }
            word += advance;
        }
        width += advance;
    }
    return LineHeightAt(*font, fontSize) * static_cast<float>(lines);
}

}  // namespace Engine::UI
