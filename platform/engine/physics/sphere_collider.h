/*
 * Declares a sphere collider whose centre and radius can be set in code or through the reflected
 * fields, and which supplies its scaled shape to the physics code through the Collider interface.
 */
#pragma once

// A sphere collider of `Radius` around `Center` (local); the largest axis of the scale scales it.

#include <tuple>

#include "platform/engine/physics/collider.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    Vector3 Center() const override { return _center; }

    void SetCenter(const Vector3& center);

    float Radius() const { return _radius; }

    void SetRadius(float radius);

    template <class Self = SphereCollider>
    static constexpr auto Fields() {
        // Inherited fields come first. Pairing each getter with its setter means that a value
        // written through the property also reports the change.
        return std::tuple_cat(
            Runtime::InheritedFields<Collider, Self>(),
            std::tuple{Runtime::Property("center", &Self::Center, &Self::SetCenter),
                       Runtime::Property("radius", &Self::Radius, &Self::SetRadius)});
    }

protected:
    ColliderShape Shape(const Vector3& scale) const override;

private:
    Vector3 _center;
    // In local units before scaling; a negative value is stored as given and loses its sign in
    // Shape.
    float _radius = 0.5f;
};

RUNTIME_TYPE_NAME(SphereCollider, "Engine.SphereCollider")

}  // namespace Engine
