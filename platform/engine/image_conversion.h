#pragma once

// PNG files to and from single-channel (R8) textures, through libpng (whose header stays in the
// .cc file). Colour files are read as their grey levels.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/texture.h"

namespace Engine::ImageConversion {

// The texture's pixels as a grey PNG; empty for a texture without pixels.
std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);

// Replaces the texture with the PNG's picture as R8 pixels of the picture's size. False, with
// the texture unchanged, for data that is not a readable PNG or whose width or height exceeds
// `maxSide` pixels.
[[nodiscard]] bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> data, int maxSide);

}  // namespace Engine::ImageConversion
