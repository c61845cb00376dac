/*
 * Keeps triangle geometry as one index list per sub-mesh plus a joined copy of those lists, which
 * normals and validation read. Methods that change a sub-mesh must rebuild the joined copy before
 * they return. Indices are not checked against the vertices when they are set, so vertices and
 * triangles can be set in either order; Validate does that check on request.
 */
#include "platform/engine/mesh.h"

#include "platform/runtime/exception.h"

namespace Engine {

void Mesh::SetTriangles(std::vector<int> triangles) {
    _subMeshes.assign(1, std::move(triangles));
    JoinSubMeshes();
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) {
        throw Runtime::ArgumentOutOfRangeException("count");
    }
    // Sub-meshes that stay keep their triangles, and dropping some shortens the joined list as
    // well.
    _subMeshes.resize(static_cast<std::size_t>(count));
    JoinSubMeshes();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        throw Runtime::ArgumentOutOfRangeException("subMesh");
    }
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        throw Runtime::ArgumentOutOfRangeException("subMesh");
    }
    // The other sub-meshes are untouched, but those after this one may start at a new place in the
    // joined list.
    _subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    JoinSubMeshes();
}

// Rebuilds the whole joined list from the sub-meshes, so its cost grows with the total number of
// indices on every call.
void Mesh::JoinSubMeshes() {
    _triangles.clear();
    for (const auto& subMesh : _subMeshes) {
        _triangles.insert(_triangles.end(), subMesh.begin(), subMesh.end());
    }
}

void Mesh::Clear() {
    _vertices.clear();
    _colors.clear();
    _uv.clear();
    _normals.clear();
    // One empty sub-mesh remains, as in a new mesh, so GetTriangles(0) still works after clearing.
    // The readable and dynamic flags are kept.
    _subMeshes.assign(1, {});
    _triangles.clear();
    _optimized = false;
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), Vector3());
    // The i + 2 bound skips an incomplete triangle at the end of the list.
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        // A negative index becomes a huge unsigned value, so the single upper-bound check below
        // rejects it too and the triangle is skipped.
        const auto a = static_cast<std::size_t>(_triangles[i]);
        const auto b = static_cast<std::size_t>(_triangles[i + 1]);
        const auto c = static_cast<std::size_t>(_triangles[i + 2]);
        if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) {
            continue;
        }
        // Left unnormalised on purpose: the length of the cross product is twice the triangle's
        // area, so larger triangles pull a shared vertex normal further their way.
        const Vector3 face =
            Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        _normals[a] = _normals[a] + face;
        _normals[b] = _normals[b] + face;
        _normals[c] = _normals[c] + face;
    }
    for (Vector3& normal : _normals) {
        normal = normal.Normalized();
    }
}

Bounds Mesh::Bounds() const {
    if (_vertices.empty()) {
        return {};
    }
    // The box starts at the first vertex, not at the default box, so a mesh away from the origin
    // does not get a box stretched towards it.
    Engine::Bounds bounds{_vertices.front(), {}};
    for (const Vector3& vertex : _vertices) {
        bounds.Encapsulate(vertex);
    }
    return bounds;
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes,
                         bool useMatrices) {
    // Gathered first: a part may be this mesh itself.
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    // Merging starts with the one sub-mesh that all parts share; otherwise each part appends its
    // own in the loop, and an empty part list leaves no sub-mesh at all.
    std::vector<std::vector<int>> subMeshes(mergeSubMeshes ? 1 : 0);
    bool allColors = true;
    bool allUv = true;
    bool allNormals = true;
    for (const CombineInstance& part : parts) {
        const Mesh& source = *part.mesh;
        // A bad sub-mesh index throws here, before any member of this mesh has changed.
        const std::vector<int>& triangles = source.GetTriangles(part.subMeshIndex);
        // All vertices of the source are copied, even those its chosen sub-mesh does not use, so
        // its indices only need shifting by the count gathered so far. After a part with 4
        // vertices, index 2 of the next part becomes 6.
        const int offset = static_cast<int>(vertices.size());
        for (const Vector3& vertex : source._vertices) {
            vertices.push_back(useMatrices ? part.transform.MultiplyPoint3x4(vertex) : vertex);
        }
        // Once one part lacks a full set, the flag stays false: later parts are not gathered, and
        // what was gathered is dropped at the end. This keeps each attribute either empty or one
        // per vertex.
        allColors = allColors && source._colors.size() == source._vertices.size();
        allUv = allUv && source._uv.size() == source._vertices.size();
        allNormals = allNormals && source._normals.size() == source._vertices.size();
        if (allColors) {
            colors.insert(colors.end(), source._colors.begin(), source._colors.end());
        }
        if (allUv) {
            uv.insert(uv.end(), source._uv.begin(), source._uv.end());
        }
        if (allNormals) {
            for (const Vector3& normal : source._normals) {
                normals.push_back(useMatrices ? part.transform.MultiplyVector(normal).Normalized()
                                              : normal);
            }
        }
        if (!mergeSubMeshes) {
            subMeshes.emplace_back();
        }
        std::vector<int>& target = subMeshes.back();
        for (const int index : triangles) {
            target.push_back(index + offset);
        }
    }
    _vertices = std::move(vertices);
    _colors = allColors ? std::move(colors) : std::vector<Color>();
    _uv = allUv ? std::move(uv) : std::vector<Vector2>();
    _normals = allNormals ? std::move(normals) : std::vector<Vector3>();
    _subMeshes = std::move(subMeshes);
    JoinSubMeshes();
    _optimized = false;
}

void Mesh::Validate() const {
    if (_triangles.size() % 3 != 0) {
        throw Runtime::InvalidDataException("Mesh '" + Name()
                                            + "': " + std::to_string(_triangles.size())
                                            + " triangle indices are no multiple of 3.");
    }
    // Runs over the joined list, so the position in the message counts across all sub-meshes, and
    // the first bad index ends the check.
    for (std::size_t i = 0; i < _triangles.size(); ++i) {
        if (_triangles[i] < 0 || static_cast<std::size_t>(_triangles[i]) >= _vertices.size()) {
            throw Runtime::InvalidDataException("Mesh '" + Name() + "': triangles["
                                                + std::to_string(i) + "] = "
                                                + std::to_string(_triangles[i]) + " is outside the "
                                                + std::to_string(_vertices.size()) + " vertices.");
        }
    }
}

}  // namespace Engine
