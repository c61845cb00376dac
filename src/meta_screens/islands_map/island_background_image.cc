/*
 * Fills the image's mesh with one quad over its pixel-adjusted rectangle and tiles the picture by
 * letting the upper v coordinate differ from 1. The mesh rebuild takes that coordinate from the
 * repeat count, so a 100 by 200 rectangle gets v = 2 along its top edge.
 */
#include "meta_screens/islands_map/island_background_image.h"

#include <array>
#include <cmath>

#include "platform/engine/component_types.h"
#include "platform/engine/rect.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/vertex_helper.h"
#include "platform/runtime/data_value.h"

namespace Game {

float IslandBackgroundImage::Repeats(float width, float height) {
    const float repeats = height / width;
    // A rectangle without width, or a size that is not finite, repeats nothing.
    return std::isfinite(repeats) && repeats > 0 ? repeats : 0;
}

void IslandBackgroundImage::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    builder.Clear();
    const Engine::Rect rect = GetPixelAdjustedRect();
    const Engine::Color32 color = Engine::Color32::From(Color());
    const float v = Repeats(rect.width, rect.height);
    const std::array<Engine::Vector2, 4> corners = {Engine::Vector2{0, 0}, Engine::Vector2{0, 1},
                                                    Engine::Vector2{1, 1}, Engine::Vector2{1, 0}};
    // Corners run bottom left, top left, top right, bottom right; the triangle indices below rely
    // on this order and share the diagonal from 0 to 2.
    for (const Engine::Vector2& corner : corners) {
        builder.AddVert({rect.x + corner.x * rect.width, rect.y + corner.y * rect.height, 0}, color,
                        {corner.x, corner.y * v});
    }
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(2, 3, 0);
}

RUNTIME_RECORD_CONVERSIONS(IslandBackgroundImage)
ENGINE_COMPONENT_TYPE(IslandBackgroundImage)

}  // namespace Game
