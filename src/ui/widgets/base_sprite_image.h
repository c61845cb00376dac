#pragma once

// The base of the procedural UI images: graphics that build their own mesh over a sprite instead
// of drawing a sliced one, so corner radii, fills and gradients change at run time without new
// art. The meshes map quadrants of the sprite onto the shape; without a sprite the shape is
// plain, in the graphic's colour.
//
// Meshes are described in relative UVs (0 to 1 across the sprite) and turned into texture
// coordinates by the helpers below. Every vertex is (x, y, 0) in the element's layout space, an
// 8-bit colour (each channel clamped to 0..1, times 255, rounded halves to even) and its first
// texture coordinate; every other channel is zero. Derived images fill the mesh in
// OnPopulateMesh, starting from an empty builder, so index n is the n-th vertex added.

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/vertex_helper.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector4.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

class BaseSpriteImage : public Engine::UI::MaskableGraphic {
public:
    const Engine::Ref<Engine::Sprite>& Sprite() const { return _sprite; }

    // Does nothing for the current sprite; otherwise ApplySprite.
    void SetSprite(Engine::Ref<Engine::Sprite> sprite);

    // The material's main texture when it has one, else the sprite's texture, else the engine's
    // white texture.
    Engine::Ref<Engine::Texture2D> MainTexture() const override;

    // The sprite's outer UV rectangle (uMin, vMin, uMax, vMax); with `fixBounds` each side moved
    // inwards by half a texel. Zero without a sprite.
    Engine::Vector4 GetOuterUvRect(bool fixBounds) const;

    // The point at (clamp01(u), clamp01(v)) of the UV rectangle `outerUvRect`.
    static Engine::Vector2 GetAbsoluteUvFromRelated(const Engine::Vector4& outerUvRect, float u,
                                                    float v);

    static Engine::Vector2 GetAbsoluteUvFromRelated(const Engine::Vector4& outerUvRect,
                                                    const Engine::Vector2& uv) {
        return GetAbsoluteUvFromRelated(outerUvRect, uv.x, uv.y);
    }

    // Over the sprite's outer UV rectangle (no half-texel shrink); without a sprite `uv` as it is,
    // not clamped.
    Engine::Vector2 GetAbsoluteUvFromRelated(const Engine::Vector2& uv) const;

protected:
    BaseSpriteImage() = default;

    // Stores the sprite and asks for a material update only (the mesh does not depend on it).
    // Derived images that keep more of the sprite extend it.
    virtual void ApplySprite(Engine::Ref<Engine::Sprite> sprite);

    // Adds the vertex (x, y, 0) in `color` at the relative UV `uv` of the sprite.
    void AddVertex(Engine::UI::VertexHelper& builder, float x, float y,
                   const Engine::Color32& color, const Engine::Vector2& uv) const {
        builder.AddVert({x, y, 0}, color, GetAbsoluteUvFromRelated(uv));
    }

private:
    Engine::Ref<Engine::Sprite> _sprite;
};

RUNTIME_TYPE_NAME(BaseSpriteImage, "Loomwork.UI.BaseSpriteImage")

}  // namespace Loomwork::UI
