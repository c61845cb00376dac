#pragma once

// The builder a graphic fills with its mesh in the rebuild pass: vertices in the order they are
// added (index n is the n-th vertex) and triangles as triples of those indices.

#include <array>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/ui/ui_vertex.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace Engine::UI {

// A built mesh, as a graphic keeps it after the pass.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::array<int, 3>> triangles;
};

class VertexHelper {
public:
    void Clear() {
        _mesh.vertices.clear();
        _mesh.triangles.clear();
    }

    int CurrentVertCount() const { return static_cast<int>(_mesh.vertices.size()); }

    int CurrentIndexCount() const { return static_cast<int>(_mesh.triangles.size()) * 3; }

    // A vertex with the first texture coordinates (u, v, 0, 0) and every other channel zero.
    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
        UIVertex vertex;
        vertex.position = position;
        vertex.color = color;
        vertex.uv0 = {uv0.x, uv0.y, 0, 0};
        _mesh.vertices.push_back(vertex);
    }

    void AddVert(const UIVertex& vertex) { _mesh.vertices.push_back(vertex); }

    void AddTriangle(int a, int b, int c) { _mesh.triangles.push_back({a, b, c}); }

    // Copies the mesh into `mesh`, reusing its storage.
    void FillMesh(UIMesh& mesh) const {
        mesh.vertices.assign(_mesh.vertices.begin(), _mesh.vertices.end());
        mesh.triangles.assign(_mesh.triangles.begin(), _mesh.triangles.end());
    }

private:
    UIMesh _mesh;
};

}  // namespace Engine::UI
