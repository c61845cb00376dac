#pragma once

// A UI image drawn through a second sprite used as its mask (an icon cut to a shaped frame): one
// quad whose first texture coordinates span the sprite and whose second span the mask, drawn
// with a copy of the incoming material that carries the mask's texture as "_MaskTex". The copy is
// made again only when the incoming material changes, and dropped when the image is disabled.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/base_sprite_image.h"

namespace Engine {
class Material;
class Sprite;
}  // namespace Engine

namespace Game {

class MaskedImage final : public Loomwork::UI::BaseSpriteImage {
public:
    const Engine::Ref<Engine::Sprite>& Mask() const { return _mask; }

    void SetMask(Engine::Ref<Engine::Sprite> mask);

    Engine::Ref<Engine::Material>
    GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) override;

    template <class Self = MaskedImage>
    static constexpr auto Fields() {
        return std::tuple_cat(MaskableGraphic::Fields<Self>(),
                              std::tuple{Runtime::Property("_mask", &Self::Mask, &Self::SetMask)});
    }

protected:
    void ApplySprite(Engine::Ref<Engine::Sprite> sprite) override;
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Sprite> _mask;
    Engine::Ref<Engine::Material> _unmaskedMaterial;
    Engine::Ref<Engine::Material> _maskedMaterial;
};

RUNTIME_TYPE_NAME(MaskedImage, "Game.MaskedImage");

// The conversions of the image's fields compile once, in masked_image.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MaskedImage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MaskedImage);

}  // namespace Game
