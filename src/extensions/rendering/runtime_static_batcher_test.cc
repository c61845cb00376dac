/*
 * These tests build small scenes under a common root, run the batcher or its buffer, and inspect
 * the resulting mesh by its sub-meshes, indices and vertices. They cover grouping by material, the
 * move into the batcher's space, reuse and destruction of the output mesh, sources that are left
 * out, and the split by vertex count. The fixture's helper creates the sources and returns their
 * renderers, so a test can check which ones were switched off.
 */
#include "extensions/rendering/runtime_static_batcher.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"

namespace Loomwork {
namespace {

// A triangle at the origin, or a mesh of `subMeshes` such triangles.
Engine::Ref<Engine::Mesh> Triangles(int subMeshes = 1, int verticesEach = 3) {
    auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    std::vector<Engine::Vector3> vertices;
    mesh->SetSubMeshCount(subMeshes);
    for (int s = 0; s < subMeshes; ++s) {
        const int first = static_cast<int>(vertices.size());
        // Each sub-mesh draws just its first three vertices, (0,0), (1,0) and (2,1). A larger
        // verticesEach pads the mesh with vertices no triangle uses, which gives big vertex counts
        // cheaply.
        for (int v = 0; v < verticesEach; ++v) {
            vertices.push_back({static_cast<float>(v % 3), static_cast<float>(v % 3 == 2), 0});
        }
        // The vertices grown so far are set before the triangles of this sub-mesh, so its indices
        // point at vertices that exist.
        mesh->SetVertices(vertices);
        mesh->SetTriangles({first, first + 1, first + 2}, s);
    }
    return mesh;
}

class RuntimeStaticBatcherTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // Adds an object below the root with a filter and a renderer; the returned renderer shows
    // later whether the batch switched it off.
    Engine::Ref<Engine::MeshRenderer> Source(const std::string& name, Engine::Vector3 position,
                                             Engine::Ref<Engine::Mesh> mesh,
                                             std::vector<Engine::Ref<Engine::Material>> materials) {
        auto object = Engine::SceneObject::Create(name, _root->Transform());
        object->Transform().SetPosition(position);
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    Engine::Ref<Engine::SceneObject> _root = Engine::SceneObject::Create("level");
    Engine::Ref<Engine::Material> _a = Engine::Material::Create("A");
    Engine::Ref<Engine::Material> _b = Engine::Material::Create("B");
};

TEST_F(RuntimeStaticBatcherTest, SourcesAreGroupedIntoOneSubMeshPerMaterialInTheBatchersSpace) {
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    for (int i = 0; i < 3; ++i) {
        renderers.push_back(Source("rock", {static_cast<float>(10 * i), 0, 0}, Triangles(), {_a}));
    }
    renderers.push_back(Source("hut", {0, 5, 0}, Triangles(2), {_a, _b}));
    auto batcherObject = Engine::SceneObject::Create("batch", _root->Transform());
    // The offset makes world space and the batcher's space differ, so a missing conversion would
    // show in the vertex check below.
    batcherObject->Transform().SetPosition({1, 0, 0});
    // The batcher sits below the root itself, with a mesh in its own filter. Were it collected,
    // its triangle would add to the counts below.
    batcherObject->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Triangles());  // skipped
    auto batcher = batcherObject->AddComponent<RuntimeStaticBatcher>(_root);
    batcher->Batch();

    const Engine::Mesh& mesh = *batcherObject->GetComponent<Engine::MeshFilter>()->SharedMesh();
    EXPECT_EQ(mesh.Name(), "RuntimeStaticBatch");
    EXPECT_TRUE(mesh.IsOptimized());
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    // GetTriangles gives indices, three for each triangle, so four triangles make 12.
    EXPECT_EQ(mesh.GetTriangles(0).size(), 4u * 3);  // three rocks and the hut's first part
    EXPECT_EQ(mesh.GetTriangles(1).size(), 3u);
    EXPECT_EQ(batcherObject->GetComponent<Engine::MeshRenderer>()->SharedMaterials(),
              (std::vector<Engine::Ref<Engine::Material>>{_a, _b}));
    for (const auto& renderer : renderers) {
        EXPECT_FALSE(renderer->Enabled());
    }
    // The second rock's first vertex, at x = 10 in the world, is at 9 beside the batcher.
    EXPECT_EQ(mesh.Vertices()[mesh.GetTriangles(0)[3]], Engine::Vector3(9, 0, 0));

    batcher->Batch();  // the disabled sources are collected again, into the same mesh
    EXPECT_EQ(batcherObject->GetComponent<Engine::MeshFilter>()->SharedMesh().Get(), &mesh);
    EXPECT_EQ(mesh.SubMeshCount(), 2);

    Engine::Object::Destroy(batcher.Get());
    // The destruction is checked after a frame has been stepped.
    StepFrame();
    EXPECT_TRUE(mesh.IsDestroyed());
    // Destroying the batcher removes its mesh but does not switch the sources on again.
    EXPECT_FALSE(renderers[0]->Enabled());
}

TEST_F(RuntimeStaticBatcherTest, UnreadableMeshesAreLoggedAndLeftOut) {
    auto unreadable = Triangles();
    unreadable->SetName("Cliff");
    unreadable->SetReadable(false);
    auto cliff = Source("cliff", {}, unreadable, {_a});
    auto rock = Source("rock", {}, Triangles(), {_a});
    Engine::SceneObject::Create("bare", _root->Transform())
        ->AddComponent<Engine::MeshFilter>()
        ->SetSharedMesh(Triangles());  // no renderer: left out silently
    // This batcher stands outside the root, so here the sources and the batcher's object are in
    // separate trees.
    auto batcher = Engine::SceneObject::Create("batch")->AddComponent<RuntimeStaticBatcher>(_root);
    Runtime::ConsoleCapture console;
    EXPECT_EQ(batcher->CollectSources().size(), 1u);
    // The messages are compared before Batch, which collects the sources a second time.
    EXPECT_EQ(console.Messages(),
              std::vector<std::string>{"Not readable mesh: 'Cliff (Engine.Mesh)'"});
    batcher->Batch();
    // CreateBatch switches off just the sources it is given, so an object left out of the batch
    // goes on drawing itself.
    EXPECT_TRUE(cliff->Enabled());
    EXPECT_FALSE(rock->Enabled());
}

TEST_F(RuntimeStaticBatcherTest, TheComplexCombineSplitsAMaterialIntoChunksBelow65535Vertices) {
    RuntimeStaticBatcherBuffer buffer;
    // One triangle over 30000 vertices: the split looks at vertices, not at triangles.
    auto big = Triangles(1, 30000);
    for (int i = 0; i < 3; ++i) {
        buffer.AddSubMesh(_a, big, 0, Engine::Matrix4x4::Identity());
    }
    buffer.AddSubMesh(_b, Triangles(), 0, Engine::Matrix4x4::Identity());
    Engine::Mesh output;
    buffer.CombineComplex(output);
    // 30000 + 30000 stays below the limit; the third part starts a chunk of its own.
    ASSERT_EQ(output.SubMeshCount(), 3);
    EXPECT_EQ(output.GetTriangles(0).size(), 6u);
    EXPECT_EQ(output.GetTriangles(1).size(), 3u);
    // Three times 30000 plus 3: vertices without a triangle are carried over too.
    EXPECT_EQ(output.VertexCount(), 90003);
    EXPECT_EQ(buffer.GetMaterials(), (std::vector<Engine::Ref<Engine::Material>>{_a, _b}));

    Engine::Mesh simple;
    buffer.CombineSimple(simple);
    // Combining leaves the buffer's items as they were, so the same buffer can be combined again,
    // this time without the split.
    EXPECT_EQ(simple.SubMeshCount(), 2);
    buffer.Dispose();
    EXPECT_TRUE(buffer.GetMaterials().empty());
}

}  // namespace
}  // namespace Loomwork
