#pragma once

// Triangle geometry: vertex positions, optional per-vertex colours, first UVs and normals, and
// triangles (three indices into the vertices each) in one or more sub-meshes, which renderers
// draw with one material each. Colliders and navigation read the triangles of every sub-mesh;
// nothing draws. A mesh stored as data is {"vertices": [{x, y, z}, ...], "triangles": [0, 1, 2,
// ...]}, one sub-mesh.
//
// A mesh the CPU may not read (`IsReadable` false, as a mesh uploaded without a copy) still
// keeps its geometry here; only the code that checks readability treats it as unreadable.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/color.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Mesh;

// One part of a combination: a sub-mesh of a mesh and the matrix that moves its vertices.
struct CombineInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::Identity();
};

class Mesh final : public Object {
public:
    Mesh() = default;

    const std::vector<Vector3>& Vertices() const { return _vertices; }

    void SetVertices(std::vector<Vector3> vertices) { _vertices = std::move(vertices); }

    int VertexCount() const { return static_cast<int>(_vertices.size()); }

    // Empty, or one per vertex.
    const std::vector<Color>& Colors() const { return _colors; }

    void SetColors(std::vector<Color> colors) { _colors = std::move(colors); }

    const std::vector<Vector2>& UV() const { return _uv; }

    void SetUV(std::vector<Vector2> uv) { _uv = std::move(uv); }

    const std::vector<Vector3>& Normals() const { return _normals; }

    // Each vertex gets the normalised sum of the face normals of its triangles.
    void RecalculateNormals();

    // The triangles of every sub-mesh, in sub-mesh order.
    const std::vector<int>& Triangles() const { return _triangles; }

    // The mesh becomes one sub-mesh of these triangles.
    void SetTriangles(std::vector<int> triangles);

    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }

    // Adds empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);

    // The triangles of one sub-mesh; an index outside them is an argument error.
    const std::vector<int>& GetTriangles(int subMesh) const;
    void SetTriangles(std::vector<int> triangles, int subMesh);

    // Removes the geometry and the sub-meshes.
    void Clear();

    bool IsReadable() const { return _readable; }

    void SetReadable(bool readable) { _readable = readable; }

    // Hints for the renderer, kept for tests: updated often, reordered for drawing speed.
    bool IsDynamic() const { return _dynamic; }

    void MarkDynamic() { _dynamic = true; }

    bool IsOptimized() const { return _optimized; }

    void Optimize() { _optimized = true; }

    // The box around the vertices.
    Engine::Bounds Bounds() const;

    // Replaces this mesh with the parts. Merging puts every part into one sub-mesh, otherwise
    // each part is a sub-mesh of its own; without matrices the vertices are taken as they are.
    // Colours, UVs and normals are kept where every part has them.
    void CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    // Fails with an invalid-data error naming the mesh when the index count is no multiple of 3
    // or an index is outside the vertices.
    void Validate() const;

    template <class Self = Mesh>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("vertices", &Self::_vertices),
            Runtime::Property("triangles", &Self::Triangles,
                              static_cast<void (Mesh::*)(std::vector<int>)>(&Self::SetTriangles))};
    }

private:
    void Teardown() override { MarkDestroyed(); }

    void JoinSubMeshes();

    std::vector<Vector3> _vertices;
    std::vector<Color> _colors;
    std::vector<Vector2> _uv;
    std::vector<Vector3> _normals;
    std::vector<std::vector<int>> _subMeshes{1};
    // The sub-meshes joined, for the readers of the whole mesh.
    std::vector<int> _triangles;
    bool _readable = true;
    bool _dynamic = false;
    bool _optimized = false;
};

RUNTIME_TYPE_NAME(Mesh, "Engine.Mesh")

}  // namespace Engine
