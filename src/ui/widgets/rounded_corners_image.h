#pragma once

// The base of the procedural images with four rounded corners: one radius serves all four while
// the corners are linked, each corner's own radius otherwise (kept meanwhile, so it counts again
// once they are unlinked). Values below 0 become 0. The setters do nothing for the stored value;
// Radius rebuilds the mesh only while linked, a corner's radius only while not. The right-top
// corner's accessors are each image's own.

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/runtime/type_info.h"
#include "ui/widgets/base_sprite_image.h"

namespace Loomwork::UI {

class RoundedCornersImage : public BaseSpriteImage {
public:
    enum Corner {
        LeftBottom = 0,
        RightBottom = 1,
        RightTop = 2,
        LeftTop = 3,
    };

    bool IsCornersLinked() const { return _linked; }

    void SetIsCornersLinked(bool value) {
        if (_linked != value) {
            _linked = value;
            SetVerticesDirty();
        }
    }

    float Radius() const { return _radius; }

    void SetRadius(float value) {
        value = std::max(value, 0.0f);
        if (_radius != value) {
            _radius = value;
            if (_linked) {
                SetVerticesDirty();
            }
        }
    }

    float LeftBottomRadius() const { return _corners[LeftBottom]; }

    void SetLeftBottomRadius(float value) { SetCornerRadius(LeftBottom, value); }

    float LeftTopRadius() const { return _corners[LeftTop]; }

    void SetLeftTopRadius(float value) { SetCornerRadius(LeftTop, value); }

    float RightBottomRadius() const { return _corners[RightBottom]; }

    void SetRightBottomRadius(float value) { SetCornerRadius(RightBottom, value); }

    // `Radius` while linked; otherwise 0 left-bottom, 1 right-bottom, 2 right-top, 3 left-top,
    // and `Radius` for any other index.
    float GetRadius(int index) const {
        return _linked || index < 0 || index > 3 ? _radius
                                                 : _corners[static_cast<std::size_t>(index)];
    }

protected:
    RoundedCornersImage() = default;

    float CornerRadius(Corner corner) const { return _corners[corner]; }

    void SetCornerRadius(Corner corner, float value) {
        value = std::max(value, 0.0f);
        if (_corners[corner] != value) {
            _corners[corner] = value;
            if (!_linked) {
                SetVerticesDirty();
            }
        }
    }

private:
    bool _linked = true;
    float _radius = 40;
    std::array<float, 4> _corners{40, 40, 40, 40};
};

RUNTIME_TYPE_NAME(RoundedCornersImage, "Loomwork.UI.RoundedCornersImage")

}  // namespace Loomwork::UI
