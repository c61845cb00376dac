/*
 * Holds a box's centre and size and hands them to the physics code as a ColliderShape through the
 * overridden Shape. Fields appends these two values to the properties inherited from Collider.
 */
#pragma once

// A box collider: `Size` along the object's axes around `Center` (local, before scale).

#include <tuple>

#include "platform/engine/physics/collider.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    Vector3 Center() const override { return _center; }

    void SetCenter(const Vector3& center);

    const Vector3& Size() const { return _size; }

    void SetSize(const Vector3& size);

    template <class Self = BoxCollider>
    static constexpr auto Fields() {
        // The properties are bound to getters and setters, not to the members, so a write goes
        // through SetCenter or SetSize.
        return std::tuple_cat(
            Runtime::InheritedFields<Collider, Self>(),
            std::tuple{Runtime::Property("center", &Self::Center, &Self::SetCenter),
                       Runtime::Property("size", &Self::Size, &Self::SetSize)});
    }

protected:
    ColliderShape Shape(const Vector3& scale) const override;

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

RUNTIME_TYPE_NAME(BoxCollider, "Engine.BoxCollider")

}  // namespace Engine
