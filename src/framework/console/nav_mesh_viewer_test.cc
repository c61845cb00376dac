/*
 * Builds a small navigation mesh with two kinds of area, renders a camera that carries the viewer,
 * and compares the recorded GL batch with the mesh's triangulation. A second test covers the
 * viewer without a material.
 */
#include "framework/console/nav_mesh_viewer.h"

#include <gtest/gtest.h>

#include "platform/engine/gl.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/navigation/navigation_test_support.h"
#include "platform/engine/navigation/planar_navigation.h"

namespace Loomwork {
namespace {

class NavMeshViewerTest : public ::testing::Test, protected Engine::Testing::NavigationTest {
protected:
    // The backend is chosen before the mesh is built. "Sea" gets area 3, which is neither 0 nor 1,
    // so its triangles must take the viewer's third colour.
    NavMeshViewerTest() {
        Engine::UseNavigationBackend(Engine::MakePlanarNavigation());
        Box("Ground", {0, -1, -5}, {20, 0, 5});
        Box("Sea", {20, -1.5f, -5}, {30, -0.5f, 5}, 3);
        _surface->BuildNavMesh();
    }

    Engine::Ref<Engine::Camera> _camera =
        Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
};

TEST_F(NavMeshViewerTest, EachTriangleIsDrawnInTheColourOfItsAreaAboveTheMesh) {
    auto material = Engine::Material::Create("NavMesh");
    auto viewer = _camera->SceneObject()->AddComponent<NavMeshViewer>(material);
    viewer->SetOffset({0, 0.1f, 0});
    _camera->Render();

    const Engine::NavMeshTriangulation mesh = Engine::NavMesh::CalculateTriangulation();
    ASSERT_EQ(Engine::GL::Recorded().size(), 1u);
    const Engine::GL::Batch& batch = Engine::GL::Recorded()[0];
    EXPECT_EQ(batch.mode, Engine::GL::Mode::Triangles);
    EXPECT_EQ(batch.material, material.Get());
    EXPECT_EQ(batch.pass, 0);
    // The batch was recorded one matrix level deep, and the depth is back at 0 afterwards, so push
    // and pop balance.
    EXPECT_EQ(batch.matrixDepth, 1);
    EXPECT_EQ(Engine::GL::MatrixDepth(), 0);
    ASSERT_EQ(batch.vertices.size(), mesh.indices.size());
    for (std::size_t i = 0; i < batch.vertices.size(); ++i) {
        // Three vertices share one area entry: vertices 3 to 5 belong to triangle 1.
        const int area = mesh.areas[i / 3];
        EXPECT_EQ(batch.vertices[i].color,
                  area == 0 ? Engine::Color(0, 1, 0, 0.5f) : Engine::Color(0, 0, 1, 0.5f));
        EXPECT_EQ(batch.vertices[i].position,
                  mesh.vertices[static_cast<std::size_t>(mesh.indices[i])]
                      + Engine::Vector3(0, 0.1f, 0));
    }
}

TEST_F(NavMeshViewerTest, WithoutAMaterialNothingIsDrawn) {
    // The component is added with its default, empty material.
    _camera->SceneObject()->AddComponent<NavMeshViewer>();
    _camera->Render();
    EXPECT_TRUE(Engine::GL::Recorded().empty());
}

}  // namespace
}  // namespace Loomwork
