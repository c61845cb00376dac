#pragma once

// Triangle geometry: vertex positions and, three per triangle, indices into them. Colliders and
// navigation read it; nothing draws it. A mesh stored as data is {"vertices": [{x, y, z}, ...],
// "triangles": [0, 1, 2, ...]}.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Mesh final : public Object {
public:
    Mesh() = default;

    const std::vector<Vector3>& Vertices() const { return _vertices; }

    void SetVertices(std::vector<Vector3> vertices) { _vertices = std::move(vertices); }

    const std::vector<int>& Triangles() const { return _triangles; }

    void SetTriangles(std::vector<int> triangles) { _triangles = std::move(triangles); }

    // The box around the vertices.
    Engine::Bounds Bounds() const;

    // Fails with an invalid-data error naming the mesh when the index count is no multiple of 3
    // or an index is outside the vertices.
    void Validate() const;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("vertices", &Mesh::_vertices),
                          Runtime::Field("triangles", &Mesh::_triangles)};
    }

private:
    void Teardown() override { MarkDestroyed(); }

    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
};

RUNTIME_TYPE_NAME(Mesh, "Engine.Mesh")

}  // namespace Engine
