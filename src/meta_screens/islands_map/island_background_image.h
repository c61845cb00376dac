#pragma once

// The islands map's background: an image that spans its rectangle's width with its picture once
// and repeats the picture up the height at the picture's own aspect, so a chart twice as high as
// wide shows it twice from bottom to top.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/base_sprite_image.h"

namespace Game {

class IslandBackgroundImage final : public Loomwork::UI::BaseSpriteImage {
public:
    // How many times the picture repeats up the height; none for a rectangle without width.
    [[nodiscard]] static float Repeats(float width, float height);

    template <class Self = IslandBackgroundImage>
    static constexpr auto Fields() {
        return MaskableGraphic::Fields<Self>();
    }

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;
};

RUNTIME_TYPE_NAME(IslandBackgroundImage, "Game.IslandBackgroundImage");
// The conversions of the image's fields compile once, in island_background_image.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandBackgroundImage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(IslandBackgroundImage);

}  // namespace Game
