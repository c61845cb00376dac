/*
 * Places a rectangle within its parent, by code or by dragging. A drag notes the distance from the
 * pointer to the anchored position when it begins, and adds it back at later steps. Those steps go
 * through SetPosition, so drags and direct calls end in the same Clamp. `_transform` must be set
 * before the other methods are used, since they dereference it unchecked.
 */
#include "devconsole/ui_movable_object.h"

#include <optional>

#include "platform/engine/rect.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform_utility.h"

namespace Halden::DevConsole {

namespace {

constexpr Engine::Vector2 kMovableObjectCentre{0.5f, 0.5f};

// Gives an unset reference when the rectangle has no parent; the callers test for that.
Engine::Ref<Engine::UI::RectTransform> ParentRect(const Engine::UI::RectTransform& rect) {
    const Engine::Transform* parent = rect.Transform().Parent();
    return parent == nullptr ? Engine::Ref<Engine::UI::RectTransform>()
                             : parent->SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

// The point under the pointer in the parent's rectangle, when the ray meets its plane.
std::optional<Engine::Vector2> PointerInParent(const Engine::UI::RectTransform& rect,
                                               const Engine::UI::PointerEventData& eventData) {
    const Engine::Ref<Engine::UI::RectTransform> parent = ParentRect(rect);
    if (!parent) {
        // Having no parent rectangle gives the same answer as a ray that misses the plane, so the
        // drag methods treat both alike.
        return std::nullopt;
    }
    return Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent,
                                                                                eventData.position);
}

}  // namespace

void UiMovableObject::ResetTransformAnchors() {
    Engine::Transform& transform = _transform->Transform();
    // Position and size are read before the anchors change, because the size delta and the
    // anchored position are measured against the anchors.
    const Engine::Vector3 local = transform.LocalPosition();
    const Engine::Vector2 size = _transform->Rect().Size();
    _transform->SetAnchorMin(kMovableObjectCentre);
    _transform->SetAnchorMax(kMovableObjectCentre);
    // With both anchors at one point the size delta is the size itself, so this restores the size
    // the rectangle had.
    _transform->SetSizeDelta(size);
    transform.SetLocalPosition(local);
    Clamp();
}

void UiMovableObject::SetPosition(const Engine::Vector2& position) {
    _transform->SetAnchoredPosition(position);
    Clamp();
}

void UiMovableObject::SetPosition(const Engine::Vector2& position, const Engine::Vector2& anchor) {
    const Engine::Ref<Engine::UI::RectTransform> parent = ParentRect(*_transform);
    // Without a parent the size is zero, and `anchor` then has no effect.
    const Engine::Vector2 parentSize = parent ? parent->Rect().Size() : Engine::Vector2{};
    // Turns the anchor fraction into a distance from the parent's centre. In a parent of 800 by
    // 600, anchor (1, 0) lies at (400, -300), so position (-10, 20) becomes (390, -280).
    _transform->SetAnchoredPosition(
        position + Engine::Vector2::Scale(anchor - kMovableObjectCentre, parentSize));
    Clamp();
}

void UiMovableObject::Clamp() {
    const Engine::Ref<Engine::UI::RectTransform> parent = ParentRect(*_transform);
    if (!parent) {
        return;
    }
    const Engine::Rect outer = parent->Rect();
    const Engine::Transform& transform = _transform->Transform();
    const Engine::Rect own = _transform->Rect();
    const Engine::Vector2 scale = transform.LocalScale().XY();
    const Engine::Vector2 at = transform.LocalPosition().XY();
    // The own rectangle is relative to the pivot, so its corners are scaled and then moved by the
    // local position. That puts them in the same space as `outer`.
    const Engine::Vector2 min = at + Engine::Vector2::Scale(own.Min(), scale);
    const Engine::Vector2 max = at + Engine::Vector2::Scale(own.Max(), scale);
    // The shift that brings the bounds back. With the parent's right edge at 400 and `max.x` at
    // 450, `correction.x` becomes -50; bounds within the parent add nothing.
    Engine::Vector2 correction;
    if (max.x > outer.XMax()) {
        correction.x += outer.XMax() - max.x;
    }
    if (min.x < outer.XMin()) {
        correction.x += outer.XMin() - min.x;
    }
    if (max.y > outer.YMax()) {
        correction.y += outer.YMax() - max.y;
    }
    if (min.y < outer.YMin()) {
        correction.y += outer.YMin() - min.y;
    }
    _transform->SetAnchoredPosition(_transform->AnchoredPosition() + correction);
}

void UiMovableObject::OnBeginDrag(const Engine::UI::PointerEventData& eventData) {
    _isDragging = true;
    const std::optional<Engine::Vector2> point = PointerInParent(*_transform, eventData);
    // Keeps the grabbed spot under the pointer. At anchored position (120, 40) with the pointer at
    // (100, 50) the offset is (20, -10), so a pointer at (130, 50) later gives (150, 40).
    _offset = point ? _transform->AnchoredPosition() - *point : Engine::Vector2{};
}

void UiMovableObject::OnDrag(const Engine::UI::PointerEventData& eventData) {
    // A step without a point leaves the rectangle where it is. Clamping does not alter `_offset`,
    // so once the pointer comes back the rectangle follows it from the same grabbed spot.
    if (const std::optional<Engine::Vector2> point = PointerInParent(*_transform, eventData)) {
        SetPosition(*point + _offset);
    }
}

void UiMovableObject::OnEndDrag(const Engine::UI::PointerEventData& eventData) {
    static_cast<void>(eventData);
    _isDragging = false;
    EndDrag.Raise(*this);
}

}  // namespace Halden::DevConsole
