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

    template <class Self = CapsuleCollider>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<Collider, Self>(),
            std::tuple{Runtime::Property("center", &Self::Center, &Self::SetCenter),
                       Runtime::Property("radius", &Self::Radius, &Self::SetRadius),
                       Runtime::Property("height", &Self::Height, &Self::SetHeight),
                       Runtime::Property("direction", &Self::Direction, &Self::SetDirection)});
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
