#pragma once

// A quad whose vertex colours run from one colour to another along a direction: each vertex
// takes t = clamp01(u * direction.x + v * direction.y) from its relative UV and every 8-bit
// channel a + (b - a) * t, truncated. The graphic's own colour takes no part. With the default
// direction (1, 0) the left edge has colour one and the right edge colour two.

#include <tuple>

#include "platform/engine/color.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/base_sprite_image.h"

namespace Loomwork::UI {

class LinearSimpleGradientImage : public BaseSpriteImage {
public:
    // The setters do nothing for a value equal to the current one (the sum of the squared
    // differences of the components below 1e-10), else rebuild the mesh.
    const Engine::Vector2& GradientDirection() const { return _gradientDirection; }

    void SetGradientDirection(const Engine::Vector2& value);

    const Engine::Color& GradientColorOne() const { return _gradientColorOne; }

    void SetGradientColorOne(const Engine::Color& value);

    const Engine::Color& GradientColorTwo() const { return _gradientColorTwo; }

    void SetGradientColorTwo(const Engine::Color& value);

    template <class Self = LinearSimpleGradientImage>
    static constexpr auto Fields() {
        using Runtime::Property;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseSpriteImage, Self>(),
            std::tuple{
                Property("gradientDirection", &Self::GradientDirection,
                         &Self::SetGradientDirection),
                Property("gradientColorOne", &Self::GradientColorOne, &Self::SetGradientColorOne),
                Property("gradientColorTwo", &Self::GradientColorTwo, &Self::SetGradientColorTwo)});
    }

protected:
    // 4 vertices and 2 triangles over the pixel-adjusted rectangle.
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;

private:
    Engine::Vector2 _gradientDirection{1, 0};
    Engine::Color _gradientColorOne{1, 1, 1, 1};
    Engine::Color _gradientColorTwo{1, 1, 1, 0};
};

RUNTIME_TYPE_NAME(LinearSimpleGradientImage, "Loomwork.UI.LinearSimpleGradientImage")

// The conversions of the image's fields compile once, in linear_simple_gradient_image.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LinearSimpleGradientImage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LinearSimpleGradientImage);

}  // namespace Loomwork::UI
