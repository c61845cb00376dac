/*
 * The tests fill a root with small piles of triangles, batch them, and read the outcome back
 * through the component's own filter and renderer. They check the order of materials and
 * sub-meshes, the switching off of the sources, a repeated batch, and what is dropped: unreadable
 * meshes and materials without a sub-mesh.
 */
#include "extensions/rendering/static_batch.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// A mesh of `parts` triangles at the origin, each its own sub-mesh.
Engine::Ref<Engine::Mesh> TrianglePile(int parts, const std::string& name = "Pile") {
    auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    mesh->SetName(name);
    std::vector<Engine::Vector3> vertices;
    for (int part = 0; part < parts; ++part) {
        vertices.insert(vertices.end(), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    }
    // All vertices are in place before any sub-mesh gets its indices. Part 1, for example, uses
    // vertices 3, 4 and 5.
    mesh->SetVertices(vertices);
    mesh->SetSubMeshCount(parts);
    for (int part = 0; part < parts; ++part) {
        mesh->SetTriangles({3 * part, 3 * part + 1, 3 * part + 2}, part);
    }
    return mesh;
}

class StaticBatchTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The batch object is created apart from the root, and its filter and renderer are added
    // before the component that looks them up. Members are initialised before this body runs, so
    // _root already exists.
    StaticBatchTest() {
        auto object = Engine::SceneObject::Create("Batch");
        object->AddComponent<Engine::MeshFilter>();
        object->AddComponent<Engine::MeshRenderer>();
        _batch = object->AddComponent<StaticBatch>();
        _batch->SetSourcesRoot(_root);
    }

    Engine::Ref<Engine::MeshRenderer> Source(const Engine::Ref<Engine::Mesh>& mesh,
                                             std::vector<Engine::Ref<Engine::Material>> materials,
                                             float x) {
        auto part = Engine::SceneObject::Create("Log", _root->Transform());
        part->Transform().SetLocalPosition({x, 0, 0});
        part->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        auto renderer = part->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    // Turns index counts into triangle counts, one entry for each sub-mesh, so that a test can
    // compare the whole layout at once.
    std::vector<std::size_t> TrianglesPerSubMesh() const {
        std::vector<std::size_t> counts;
        const auto& mesh = _batch->MeshFilter()->SharedMesh();
        for (int part = 0; part < mesh->SubMeshCount(); ++part) {
            counts.push_back(mesh->GetTriangles(part).size() / 3);
        }
        return counts;
    }

    Engine::Ref<Engine::SceneObject> _root = Engine::SceneObject::Create("Pile");
    Engine::Ref<StaticBatch> _batch;
    Engine::Ref<Engine::Material> _bark = Engine::Material::Create("Bark");
    Engine::Ref<Engine::Material> _moss = Engine::Material::Create("Moss");
};

TEST_F(StaticBatchTest, OneSubMeshPerMaterialInTheOrderFirstMet) {
    // _moss is met first and so takes sub-mesh 0, although the second source lists _bark before
    // it. Each material then collects two triangles: _moss from the first and second source, _bark
    // from the second and third.
    auto plain = Source(TrianglePile(1), {_moss}, 0);
    auto twoParts = Source(TrianglePile(2), {_bark, _moss}, 2);
    auto another = Source(TrianglePile(1), {_bark}, 4);
    _batch->Batch();
    const auto& mesh = _batch->MeshFilter()->SharedMesh();
    EXPECT_EQ(mesh->Name(), "StaticBatch");
    EXPECT_THAT(_batch->MeshRenderer()->SharedMaterials(), ElementsAre(_moss, _bark));
    EXPECT_THAT(TrianglesPerSubMesh(), ElementsAre(2, 2));
    for (const auto& source : {plain, twoParts, another}) {
        EXPECT_FALSE(source->Enabled());
    }
    // A second batch reuses the component's mesh.
    _batch->Batch();
    EXPECT_EQ(_batch->MeshFilter()->SharedMesh().Get(), mesh.Get());
    // The counts stay at 2 and 2: the mesh is emptied before it is refilled, and the sources
    // switched off by the first batch are still collected.
    EXPECT_THAT(TrianglesPerSubMesh(), ElementsAre(2, 2));
}

TEST_F(StaticBatchTest, AnUnreadableMeshIsLeftOutAndExtraMaterialsAreDropped) {
    auto unreadable = TrianglePile(1, "Sealed");
    unreadable->SetReadable(false);
    // This source carries _bark, so its material would show up in the list below if the mesh were
    // not left out.
    Source(unreadable, {_bark}, 0);
    // Three materials on a mesh of one sub-mesh: only the first has a part to draw.
    Source(TrianglePile(1), {_moss, _bark, _bark}, 2);
    Runtime::ConsoleCapture capture;
    _batch->Batch();
    // An assertion that stops the test, because the next line reads the first message.
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_THAT(capture.Messages()[0], ::testing::StartsWith("Not readable mesh: 'Sealed"));
    // Both ways to _bark are closed: one mesh is unreadable, and the other has no second or third
    // sub-mesh. A material without parts gets no item in the buffer and so no entry here.
    EXPECT_THAT(_batch->MeshRenderer()->SharedMaterials(), ElementsAre(_moss));
    EXPECT_THAT(TrianglesPerSubMesh(), ElementsAre(1));
}

}  // namespace
}  // namespace Game
