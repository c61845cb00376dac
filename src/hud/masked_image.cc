/*
 * Builds the mesh and the material of an image that is cut by a second sprite. The two setters
 * only store their sprite and mark things dirty; OnPopulateMesh and GetModifiedMaterial later read
 * the current state. The mesh gives each corner one coordinate pair per sprite, and the material
 * brings the mask's texture, so the two have to agree on the same mask.
 */
#include "hud/masked_image.h"

#include <array>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/vertex_helper.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// The point at the relative (u, v) of a sprite's outer texture rectangle; (u, v) without one.
Engine::Vector2 UvOf(const Engine::Ref<Engine::Sprite>& sprite, const Engine::Vector2& relative) {
    if (!sprite) {
        return relative;
    }
    return Loomwork::UI::BaseSpriteImage::GetAbsoluteUvFromRelated(sprite->OuterUV(), relative);
}

}  // namespace

void MaskedImage::SetMask(Engine::Ref<Engine::Sprite> mask) {
    _mask = std::move(mask);
    SetVerticesDirty();
    // The mask's texture is bound in GetModifiedMaterial, so new vertices alone would sample the
    // old texture.
    SetMaterialDirty();
}

void MaskedImage::ApplySprite(Engine::Ref<Engine::Sprite> sprite) {
    BaseSpriteImage::ApplySprite(std::move(sprite));
    SetVerticesDirty();
}

void MaskedImage::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    builder.Clear();
    const Engine::Rect rect = GetPixelAdjustedRect();
    const Engine::Color32 color = Engine::Color32::From(Color());
    // Corners run bottom left, top left, top right, bottom right; the triangles below rely on this
    // order to share the diagonal from corner 0 to corner 2.
    const std::array<Engine::Vector2, 4> corners = {Engine::Vector2{0, 0}, Engine::Vector2{0, 1},
                                                    Engine::Vector2{1, 1}, Engine::Vector2{1, 0}};
    for (const Engine::Vector2& corner : corners) {
        Engine::UI::UIVertex vertex;
        vertex.position = {rect.x + corner.x * rect.width, rect.y + corner.y * rect.height, 0};
        vertex.color = color;
        const Engine::Vector2 uv0 = UvOf(Sprite(), corner);
        const Engine::Vector2 uv1 = UvOf(_mask, corner);
        vertex.uv0 = {uv0.x, uv0.y, 0, 0};
        vertex.uv1 = {uv1.x, uv1.y, 0, 0};
        builder.AddVert(vertex);
    }
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(2, 3, 0);
}

Engine::Ref<Engine::Material>
MaskedImage::GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) {
    const Engine::Ref<Engine::Material> incoming =
        BaseSpriteImage::GetModifiedMaterial(baseMaterial);
    if (!incoming) {
        return incoming;
    }
    // The second test covers the first call and the first one after OnDisable, when no copy
    // exists.
    if (incoming != _unmaskedMaterial || !_maskedMaterial) {
        _unmaskedMaterial = incoming;
        Engine::Object::Destroy(_maskedMaterial.Get());
        _maskedMaterial = Engine::Material::Create(*incoming);
        _maskedMaterial->SetHideFlags(Engine::HideFlags::DontSave);
    }
    static const int maskTexture = Engine::Shader::PropertyToID("_MaskTex");
    // Set on every call, outside the branch above, so that a changed or removed mask also reaches
    // a copy that is being reused.
    _maskedMaterial->SetTexture(maskTexture,
                                _mask ? _mask->Texture() : Engine::Ref<Engine::Texture2D>{});
    return _maskedMaterial;
}

void MaskedImage::OnDisable() {
    BaseSpriteImage::OnDisable();
    _unmaskedMaterial = {};
    Engine::Object::Destroy(_maskedMaterial.Get());
    _maskedMaterial = {};
}

RUNTIME_RECORD_CONVERSIONS(MaskedImage)
ENGINE_COMPONENT_TYPE(MaskedImage)

}  // namespace Game
