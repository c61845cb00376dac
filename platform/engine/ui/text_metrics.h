#pragma once

// The size a text prefers in a font at a size: the widest line's advances, and a line height per
// line (the font's line height scaled from its own size). Asking puts the text's characters into
// the font's atlas, as laying a text out does. Nothing without a font.

#include <string_view>

#include "platform/engine/font.h"
#include "platform/engine/vector2.h"

namespace Engine::UI {

Vector2 PreferredTextSize(Font* font, std::string_view text, int fontSize);

}  // namespace Engine::UI
