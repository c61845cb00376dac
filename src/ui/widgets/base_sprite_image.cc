/*
 * Holds the sprite of a procedural image and supplies what drawing it needs: the texture to bind
 * and the mapping from relative UVs to the sprite's place in that texture. Changing the sprite
 * goes through ApplySprite, which marks the material for an update.
 */
#include "ui/widgets/base_sprite_image.h"

#include "platform/engine/mathf.h"

namespace Loomwork::UI {

void BaseSpriteImage::SetSprite(Engine::Ref<Engine::Sprite> sprite) {
    if (_sprite != sprite) {
        ApplySprite(std::move(sprite));
    }
}

void BaseSpriteImage::ApplySprite(Engine::Ref<Engine::Sprite> sprite) {
    _sprite = std::move(sprite);
    SetMaterialDirty();
}

Engine::Ref<Engine::Texture2D> BaseSpriteImage::MainTexture() const {
    const Engine::Ref<Engine::Material> material = Material();
    if (material && material->MainTexture()) {
        return material->MainTexture();
    }
    if (_sprite && _sprite->Texture()) {
        return _sprite->Texture();
    }
    return Engine::Texture2D::WhiteTexture();
}

Engine::Vector4 BaseSpriteImage::GetOuterUvRect(bool fixBounds) const {
    if (!_sprite) {
        return {};
    }
    Engine::Vector4 uv = _sprite->OuterUV();
    const Engine::Ref<Engine::Texture2D>& texture = _sprite->Texture();
    if (fixBounds && texture) {
        // Half a texel is 0.5 / 64 = 0.0078125 for a width of 64. Moving the edges to texel
        // centres keeps bilinear filtering from mixing in neighbouring texels.
        const float halfTexelU = 0.5f / static_cast<float>(texture->Width());
        const float halfTexelV = 0.5f / static_cast<float>(texture->Height());
        uv = {uv.x + halfTexelU, uv.y + halfTexelV, uv.z - halfTexelU, uv.w - halfTexelV};
    }
    return uv;
}

Engine::Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(const Engine::Vector4& outerUvRect,
                                                          float u, float v) {
    // Across a rectangle from 0.5 to 1, u = 0.5 gives 0.75, and u = 1.5 is clamped to the edge at
    // 1.
    return {outerUvRect.x + (outerUvRect.z - outerUvRect.x) * Engine::Mathf::Clamp01(u),
            outerUvRect.y + (outerUvRect.w - outerUvRect.y) * Engine::Mathf::Clamp01(v)};
}

Engine::Vector2 BaseSpriteImage::GetAbsoluteUvFromRelated(const Engine::Vector2& uv) const {
    return _sprite ? GetAbsoluteUvFromRelated(_sprite->OuterUV(), uv) : uv;
}

}  // namespace Loomwork::UI
