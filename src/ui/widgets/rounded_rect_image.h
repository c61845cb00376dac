#pragma once

// A rectangle with four rounded corners: each corner shows one quadrant of the sprite, the edges
// repeat its middle row or column, the centre its centre. A radius is limited to half the
// smaller side. While the corners are linked `Radius` serves all four; each corner's own radius
// is kept meanwhile and counts again once they are unlinked.

#include "platform/runtime/type_info.h"
#include "ui/widgets/base_sprite_image.h"

namespace Loomwork::UI {

class RoundedRectImage : public BaseSpriteImage {
public:
    // The setters below do nothing when the (clamped) value is the stored one; a radius below 0
    // becomes 0. Radius rebuilds the mesh only while linked, a corner's radius only while not.
    bool IsCornersLinked() const { return _isCornersLinked; }

    void SetIsCornersLinked(bool value);

    float Radius() const { return _radius; }

    void SetRadius(float value);

    float LeftBottomRadius() const { return _leftBottomRadius; }

    void SetLeftBottomRadius(float value) { SetCornerRadius(_leftBottomRadius, value); }

    float LeftTopRadius() const { return _leftTopRadius; }

    void SetLeftTopRadius(float value) { SetCornerRadius(_leftTopRadius, value); }

    float RigthTopRadius() const { return _rigthTopRadius; }

    void SetRigthTopRadius(float value) { SetCornerRadius(_rigthTopRadius, value); }

    float RightBottomRadius() const { return _rightBottomRadius; }

    void SetRightBottomRadius(float value) { SetCornerRadius(_rightBottomRadius, value); }

    // `Radius` while linked; otherwise 0 left-bottom, 1 right-bottom, 2 right-top, 3 left-top,
    // and `Radius` for any other index.
    float GetRadius(int index) const;

protected:
    // 16 vertices and 18 triangles over the layout rectangle.
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;

private:
    void SetCornerRadius(float& corner, float value);

    bool _isCornersLinked = true;
    float _radius = 40;
    float _leftBottomRadius = 40;
    float _leftTopRadius = 40;
    float _rigthTopRadius = 40;
    float _rightBottomRadius = 40;
};

RUNTIME_TYPE_NAME(RoundedRectImage, "Loomwork.UI.RoundedRectImage")

}  // namespace Loomwork::UI
