#pragma once

// The height a text prefers when its lines wrap at a width, as a layout pass asks it once the
// width is known: the text's own lines broken again before each word that would reach past
// `wrapWidth` (a word longer than the width stands alone on its line), a line height per line
// (text_metrics.h). A width of 0 or less (or none) wraps nothing. 0 without a font.

#include <string_view>

#include "platform/engine/font.h"

namespace Engine::UI {

float PreferredWrappedTextHeight(Font* font, std::string_view text, int fontSize, float wrapWidth);

}  // namespace Engine::UI
