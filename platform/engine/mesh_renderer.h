/*
 * Connects a mesh and its materials to the data records by listing the stored fields of two
 * components. The filter holds the mesh reference itself, while the renderer adds no state and
 * relies on its base class for the materials.
 */
#pragma once

// The mesh filter holds the mesh an object shows; the mesh renderer draws it with its materials.

#include <tuple>

#include "platform/engine/component.h"
#include "platform/engine/mesh.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class MeshFilter final : public Component {
public:
    const Ref<Mesh>& SharedMesh() const { return _sharedMesh; }

    void SetSharedMesh(Ref<Mesh> mesh) { _sharedMesh = std::move(mesh); }

    template <class Self = MeshFilter>
    static constexpr auto Fields() {
        // Bound straight to the member, so a value read from data does not pass through
        // SetSharedMesh.
        return std::tuple{Runtime::Field("sharedMesh", &Self::_sharedMesh)};
    }

private:
    Ref<Mesh> _sharedMesh;
};

RUNTIME_TYPE_NAME(MeshFilter, "Engine.MeshFilter")

class MeshRenderer final : public Renderer {
public:
    template <class Self = MeshRenderer>
    static constexpr auto Fields() {
        // Bound through the inherited getter and setter, as the materials are not a member of this
        // class.
        return std::tuple{Runtime::Property("sharedMaterials", &Self::SharedMaterials,
                                            &Self::SetSharedMaterials)};
    }
};

RUNTIME_TYPE_NAME(MeshRenderer, "Engine.MeshRenderer")

}  // namespace Engine
