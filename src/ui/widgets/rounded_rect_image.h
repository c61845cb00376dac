#pragma once

// A rectangle with four rounded corners: each corner shows one quadrant of the sprite, the edges
// repeat its middle row or column, the centre its centre. A radius is limited to half the
// smaller side (the radii: rounded_corners_image.h).

#include "platform/runtime/type_info.h"
#include "ui/widgets/rounded_corners_image.h"

namespace Loomwork::UI {

class RoundedRectImage : public RoundedCornersImage {
public:
    float RigthTopRadius() const { return CornerRadius(RightTop); }

    void SetRigthTopRadius(float value) { SetCornerRadius(RightTop, value); }

protected:
    // 16 vertices and 18 triangles over the layout rectangle.
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;
};

RUNTIME_TYPE_NAME(RoundedRectImage, "Loomwork.UI.RoundedRectImage")

}  // namespace Loomwork::UI
