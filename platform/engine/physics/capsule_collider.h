#pragma once

// A capsule collider: a cylinder with half-sphere ends, `Height` from end to end (at least twice
// the radius) along the local axis `Direction` (0 x, 1 y, 2 z) around `Center`. The scale along
// that axis scales the height, the larger of the two others the radius.

#include <tuple>

#include "platform/engine/physics/collider.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class CapsuleCollider final : public Collider {
public:
    Vector3 Center() const override { return _center; }

    void SetCenter(const Vector3& center);

    float Radius() const { return _radius; }

    void SetRadius(float radius);

    float Height() const { return _height; }

    void SetHeight(float height);

    int Direction() const { return _direction; }

    // 0, 1 or 2; anything else is an argument error.
    void SetDirection(int direction);

    static constexpr auto Fields() {
        return std::tuple_cat(
            Collider::Fields(),
            std::tuple{
                Runtime::Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter),
                Runtime::Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius),
                Runtime::Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight),
                Runtime::Property("direction", &CapsuleCollider::Direction,
                                  &CapsuleCollider::SetDirection)});
    }

protected:
    ColliderShape Shape(const Vector3& scale) const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

RUNTIME_TYPE_NAME(CapsuleCollider, "Engine.CapsuleCollider")

}  // namespace Engine
