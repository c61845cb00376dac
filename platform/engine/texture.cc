/*
 * Makes textures and resets their size, format and pixels; only the R8 format gets a pixel buffer.
 */
#include "platform/engine/texture.h"

#include <cstddef>

namespace Engine {

Ref<Texture2D> Texture2D::Create(std::string name, int width, int height, TextureFormat format) {
    auto texture = CreateInstance<Texture2D>();
    texture->SetName(std::move(name));
    texture->Reinitialize(width, height, format);
    return Ref<Texture2D>(std::move(texture));
}

const Ref<Texture2D>& Texture2D::WhiteTexture() {
    // Immutable and never destroyed, so it outlives every process reset.
    static const Ref<Texture2D> white = Create("White", 4, 4);
    return white;
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    _width = width;
    _height = height;
    _format = format;
    // The old contents are overwritten too, so a reused texture starts black. An R8 picture of 128
    // x 64 gets 8192 bytes; the sign checks keep a negative side from turning into a huge unsigned
    // size.
    _pixels.assign(format == TextureFormat::R8 && width > 0 && height > 0
                       ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height)
                       : 0,
                   0);
}

}  // namespace Engine
