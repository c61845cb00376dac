#pragma once

// A collider of a mesh's triangles (its surface: rays hit the front faces), for static level
// geometry. It never moves a body: under a moving Rigidbody it follows its object like a
// kinematic one.

#include <tuple>

#include "platform/engine/mesh.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class MeshCollider final : public Collider {
public:
    const Ref<Mesh>& SharedMesh() const { return _mesh; }

    // The mesh is checked here (Mesh::Validate); none leaves the collider without a shape. A
    // mesh changed afterwards is seen once it is set again.
    void SetSharedMesh(Ref<Mesh> mesh);

    template <class Self = MeshCollider>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<Collider, Self>(),
            std::tuple{Runtime::Property("sharedMesh", &Self::SharedMesh, &Self::SetSharedMesh)});
    }

protected:
    ColliderShape Shape(const Vector3& scale) const override;

private:
    Ref<Mesh> _mesh;
};

RUNTIME_TYPE_NAME(MeshCollider, "Engine.MeshCollider")

}  // namespace Engine
