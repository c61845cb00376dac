#pragma once

// The rectangle of a UI element, a component beside the object's transform.
//
// The rectangle hangs from anchors in its parent's rectangle (fractions of it: AnchorMin and
// AnchorMax) and is placed by its pivot (a fraction of its own size). AnchoredPosition is the
// pivot's offset from the anchors' reference point, held as the transform's local position, so
// moving either moves both; SizeDelta is how much larger the rectangle is than the span between
// its anchors. A parent without a RectTransform counts as an empty rectangle at its origin.
// There is no layout pass: a parent's change of size does not move its children. A change of
// the anchors, pivot, size or offsets tells the components of the element and of the elements
// under it that implement RectTransformDimensionsListener.

#include <array>
#include <tuple>

#include "platform/engine/component.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class RectTransformDimensionsListener {
public:
    virtual void OnRectTransformDimensionsChange() = 0;

protected:
    ~RectTransformDimensionsListener() = default;
};

class RectTransform final : public Component {
public:
    const Vector2& AnchorMin() const { return _anchorMin; }

    void SetAnchorMin(const Vector2& anchor);

    const Vector2& AnchorMax() const { return _anchorMax; }

    void SetAnchorMax(const Vector2& anchor);

    const Vector2& Pivot() const { return _pivot; }

    void SetPivot(const Vector2& pivot);

    const Vector2& SizeDelta() const { return _sizeDelta; }

    void SetSizeDelta(const Vector2& sizeDelta);

    enum class Axis {
        Horizontal = 0,
        Vertical = 1,
    };

    // Makes the rectangle `size` long along `axis`, the anchors kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);

    // The corners' offsets from their anchors: lower left and upper right.
    Vector2 OffsetMin() const;
    void SetOffsetMin(const Vector2& offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(const Vector2& offset);

    // The rectangle in the element's own space (the pivot at the origin).
    Engine::Rect Rect() const;

    // The corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    template <class Self = RectTransform>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("anchorMin", &Self::AnchorMin, &Self::SetAnchorMin),
                          Runtime::Property("anchorMax", &Self::AnchorMax, &Self::SetAnchorMax),
                          Runtime::Property("pivot", &Self::Pivot, &Self::SetPivot),
                          Runtime::Property("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta)};
    }

private:
    void NotifyDimensionsChanged() const;

    // Where the anchors put the pivot when AnchoredPosition is zero, in the parent's space.
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

RUNTIME_TYPE_NAME(RectTransform, "Engine.UI.RectTransform")
// Looked up by many units: its key is made once, in rect_transform.cc.
RUNTIME_TYPE_KEY_ELSEWHERE(RectTransform);

// The conversions of RectTransform's fields compile once, in rect_transform.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RectTransform);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RectTransform);

}  // namespace Engine::UI
