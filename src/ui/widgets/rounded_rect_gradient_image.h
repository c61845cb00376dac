#pragma once

// A rectangle with four rounded corners, as RoundedRectImage draws it, whose colour runs through
// a list of gradient stops from left to right (or bottom to top). The gradient lives in the
// vertex colours: the mesh is cut into slices of four vertices at every stop and wherever a
// corner region begins or ends, each slice coloured by the stops around it and multiplied by the
// graphic's colour. Slices inside a corner region take the sprite's quadrant, the others its
// middle (the radii: rounded_corners_image.h). The stops are expected in ascending order, the first
// at 0: the mesh ends at the last stop, so a last stop below 1 leaves the rest undrawn, and one
// stop or none draws nothing. A corner of radius 0 takes the limit of a radius just above zero.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/type_info.h"
#include "ui/widgets/gradient_stop.h"
#include "ui/widgets/rounded_corners_image.h"

namespace Loomwork::UI {

class RoundedRectGradientImage : public RoundedCornersImage {
public:
    enum class Direction : std::uint8_t {
        Horizontal = 0,  // left to right
        Vertical = 1,    // bottom to top
    };

    // Does nothing for the stored value; otherwise stores it and rebuilds the mesh. A value that
    // is no direction draws nothing.
    Direction GradientDirection() const { return _gradientDirection; }

    void SetGradientDirection(Direction direction);

    // Rebuilds only for another list.
    const GradientStops& Stops() const { return _stops; }

    void SetStops(GradientStops stops);

    float RightTopRadius() const { return CornerRadius(RightTop); }

    void SetRightTopRadius(float value) { SetCornerRadius(RightTop, value); }

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;

private:
    Direction _gradientDirection = Direction::Horizontal;
    GradientStops _stops = std::make_shared<std::vector<GradientStop>>(
        std::vector<GradientStop>{{{1, 1, 1, 1}, 0}, {{1, 1, 1, 0}, 1}});
};

RUNTIME_TYPE_NAME(RoundedRectGradientImage, "Loomwork.UI.RoundedRectGradientImage")

}  // namespace Loomwork::UI
