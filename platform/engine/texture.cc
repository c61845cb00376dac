#include "platform/engine/texture.h"

namespace Engine {

Ref<Texture2D> Texture2D::Create(std::string name, int width, int height) {
    auto texture = CreateInstance<Texture2D>();
    texture->SetName(std::move(name));
    texture->_width = width;
    texture->_height = height;
    return Ref<Texture2D>(std::move(texture));
}

const Ref<Texture2D>& Texture2D::WhiteTexture() {
    // Immutable and never destroyed, so it outlives every process reset.
    static const Ref<Texture2D> white = Create("White", 4, 4);
    return white;
}

}  // namespace Engine
