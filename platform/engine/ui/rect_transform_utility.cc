/*
 * Sends a ray from the screen point along world forward to the rectangle's plane and returns the
 * hit in the rectangle's own space, whether or not it lies inside the rectangle.
 */
#include "platform/engine/ui/rect_transform_utility.h"

#include <cmath>

#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"

namespace Engine::UI {

std::optional<Vector2>
RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                         const Vector2& screenPoint) {
    const Engine::Transform& transform = rect.Transform();
    const Vector3 normal = transform.Forward();
    const Vector3 direction = Vector3::Forward();
    const float along = Vector3::Dot(direction, normal);
    // A ray parallel to the plane has no single crossing, and the division below would be by
    // nearly zero.
    if (std::abs(along) < Vector3::kEpsilon) {
        return std::nullopt;
    }
    const Vector3 origin{screenPoint.x, screenPoint.y, 0};
    const float distance = Vector3::Dot(transform.Position() - origin, normal) / along;
    const Vector3 local = transform.InverseTransformPoint(origin + direction * distance);
    return Vector2{local.x, local.y};
}

}  // namespace Engine::UI
