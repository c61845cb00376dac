/*
 * Computes a UI rectangle from its anchors, pivot and size delta, against the rectangle of the
 * parent. The anchored position is not stored: it is the transform's local position less
 * AnchorReference, so whatever shifts that reference must read the position first and write it
 * back. Sizes are worked out on demand, with Rect asking the parent's Rect and so on up the chain.
 * Setters of shape finish with NotifyDimensionsChanged, once the new values are in place.
 */
#include "platform/engine/ui/rect_transform.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Engine::UI {

namespace {

Engine::Rect ParentRect(const Transform& transform) {
    if (const Transform* parent = transform.Parent()) {
        if (auto rect = parent->SceneObject()->GetComponent<RectTransform>()) {
            return rect->Rect();
        }
    }
    return {};
}

// Tells the object's own components first, then descends into each child, passing through objects
// that have no RectTransform or listener.
void NotifyHierarchy(const Transform& transform) {
    for (const auto& component : transform.SceneObject()->Components()) {
        if (auto* listener = dynamic_cast<RectTransformDimensionsListener*>(component.get())) {
            listener->OnRectTransformDimensionsChange();
        }
    }
    for (int i = 0; i < transform.ChildCount(); ++i) {
        NotifyHierarchy(transform.GetChild(i));
    }
}

}  // namespace

void RectTransform::NotifyDimensionsChanged() const {
    // A new size delta leaves the local position alone, so the transform is marked as changed
    // here, ahead of the listeners.
    Transform().MarkChanged();
    NotifyHierarchy(Transform());
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    // Read before the anchor changes, since the reference moves with it. In a centred 200 by 100
    // parent, moving this anchor from the centre to (0, 0) takes the reference of a centred pivot
    // to (-50, -25); position (10, 20) then means local (-40, -5).
    const Vector2 position = AnchoredPosition();
    _anchorMin = anchor;
    SetAnchoredPosition(position);
    NotifyDimensionsChanged();
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    const Vector2 position = AnchoredPosition();
    _anchorMax = anchor;
    SetAnchoredPosition(position);
    NotifyDimensionsChanged();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    // The pivot shifts the reference only while the anchors are apart. With the anchors together
    // the local position stays and the rectangle moves around it.
    const Vector2 position = AnchoredPosition();
    _pivot = pivot;
    SetAnchoredPosition(position);
    NotifyDimensionsChanged();
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
    _sizeDelta = sizeDelta;
    NotifyDimensionsChanged();
}

Vector2 RectTransform::AnchorReference() const {
    const Engine::Rect parent = ParentRect(Transform());
    const Vector2 low = parent.Min() + Vector2::Scale(_anchorMin, parent.Size());
    const Vector2 high = parent.Min() + Vector2::Scale(_anchorMax, parent.Size());
    return low + Vector2::Scale(high - low, _pivot);
}

Vector2 RectTransform::AnchoredPosition() const {
    return Transform().LocalPosition().XY() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    Engine::Transform& transform = Transform();
    const Vector2 local = AnchorReference() + position;
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

Vector2 RectTransform::OffsetMin() const {
    // The span between the anchors cancels out here, so the offset needs only the position and the
    // size delta.
    return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(const Vector2& offset) {
    const Vector2 change = offset - OffsetMin();
    _sizeDelta -= change;
    // The size shrinks by the change while the pivot moves by its (1 - pivot) share, which holds
    // the upper right corner. With a pivot of 0.5, a change of 10 takes 10 off the size and moves
    // the pivot by 5.
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, Vector2::One() - _pivot));
    NotifyDimensionsChanged();
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 change = offset - OffsetMax();
    _sizeDelta += change;
    // The mirror of SetOffsetMin: growing by the change and moving the pivot by its own fraction
    // of it holds the lower left corner.
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, _pivot));
    NotifyDimensionsChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentRect(Transform()).Size();
    Vector2 sizeDelta = _sizeDelta;
    if (axis == Axis::Horizontal) {
        // Only the excess over the anchors' span is stored: a size of 220 in a parent 200 wide,
        // with anchors at 0 and 1, needs a delta of 20.
        sizeDelta.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    } else {
        sizeDelta.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
    }
    SetSizeDelta(sizeDelta);
}

Engine::Rect RectTransform::Rect() const {
    const Engine::Rect parent = ParentRect(Transform());
    const Vector2 size = Vector2::Scale(_anchorMax - _anchorMin, parent.Size()) + _sizeDelta;
    const Vector2 min = -Vector2::Scale(_pivot, size);
    return {min.x, min.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Engine::Rect rect = Rect();
    const Engine::Transform& transform = Transform();
    return {transform.TransformPoint({rect.XMin(), rect.YMin(), 0}),
            transform.TransformPoint({rect.XMin(), rect.YMax(), 0}),
            transform.TransformPoint({rect.XMax(), rect.YMax(), 0}),
            transform.TransformPoint({rect.XMax(), rect.YMin(), 0})};
}

RUNTIME_RECORD_CONVERSIONS(RectTransform)
ENGINE_COMPONENT_TYPE(RectTransform)

RUNTIME_TYPE_KEY(RectTransform)

}  // namespace Engine::UI
