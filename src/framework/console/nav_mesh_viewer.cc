/*
 * Fetches the whole navigation triangulation after each render of the camera and sends it to the
 * GL layer as one batch of coloured triangles.
 */
#include "framework/console/nav_mesh_viewer.h"

#include "platform/engine/gl.h"
#include "platform/engine/navigation/nav_mesh.h"

namespace Loomwork {

void NavMeshViewer::OnPostRender() {
    if (!_material) {
        return;
    }
    const Engine::NavMeshTriangulation triangulation = Engine::NavMesh::CalculateTriangulation();
    // The push and End/Pop below must stay paired, so the material check returns before any of
    // them.
    Engine::GL::PushMatrix();
    Engine::GL::SetPass(*_material, 0);
    Engine::GL::Begin(Engine::GL::Mode::Triangles);
    for (std::size_t triangle = 0; triangle < triangulation.areas.size(); ++triangle) {
        const int area = triangulation.areas[triangle];
        Engine::GL::Color(area == 0 ? _walkableColor
                                    : (area == 1 ? _nonWalkableColor : _unknownColor));
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // Each triangle owns three consecutive indices: triangle 2 reads entries 6, 7 and 8.
            const auto index =
                static_cast<std::size_t>(triangulation.indices[triangle * 3 + corner]);
            Engine::GL::Vertex3(triangulation.vertices[index] + _offset);
        }
    }
    Engine::GL::End();
    Engine::GL::PopMatrix();
}

}  // namespace Loomwork
