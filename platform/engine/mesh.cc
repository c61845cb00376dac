#include "platform/engine/mesh.h"

#include "platform/runtime/exception.h"

namespace Engine {

Bounds Mesh::Bounds() const {
    if (_vertices.empty()) {
        return {};
    }
    Engine::Bounds bounds{_vertices.front(), {}};
    for (const Vector3& vertex : _vertices) {
        bounds.Encapsulate(vertex);
    }
    return bounds;
}

void Mesh::Validate() const {
    if (_triangles.size() % 3 != 0) {
        throw Runtime::InvalidDataException("Mesh '" + Name()
                                            + "': " + std::to_string(_triangles.size())
                                            + " triangle indices are no multiple of 3.");
    }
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
