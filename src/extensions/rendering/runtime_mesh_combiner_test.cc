#include "extensions/rendering/runtime_mesh_combiner.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"

namespace Loomwork {
namespace {

// A triangle at the origin.
Engine::Ref<Engine::Mesh> Triangle() {
    auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2}, 0);
    return mesh;
}

class RuntimeMeshCombinerTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    struct Tree {
        Engine::Ref<RuntimeMeshCombiner> combiner;
        std::vector<Engine::Ref<Engine::MeshRenderer>> parts;
    };

    // A combiner over three parts one unit above each other, the top one inactive; the first
    // part's material is `_bark`, the others' `_leaves`.
    Tree NewTree(const std::string& name) {
        auto root = Engine::SceneObject::Create(name);
        root->SetActive(false);
        root->AddComponent<Engine::MeshFilter>();
        root->AddComponent<Engine::MeshRenderer>();
        Tree tree{root->AddComponent<RuntimeMeshCombiner>(), {}};
        tree.combiner->Configure({.meshFiltersRoot = root});
        for (int i = 0; i < 3; ++i) {
            auto part = Engine::SceneObject::Create("Part", root->Transform());
            part->Transform().SetLocalPosition({0, static_cast<float>(i), 0});
            part->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Triangle());
            auto renderer = part->AddComponent<Engine::MeshRenderer>();
            renderer->SetSharedMaterial(i == 0 ? _bark : _leaves);
            tree.parts.push_back(renderer);
        }
        root->SetActive(true);
        tree.parts[2]->SceneObject()->SetActive(false);
        return tree;
    }

    static std::vector<bool> Enabled(const Tree& tree) {
        std::vector<bool> enabled;
        for (const auto& part : tree.parts) {
            enabled.push_back(part->Enabled());
        }
        return enabled;
    }

    static Engine::Ref<Engine::Mesh> Shown(const Tree& tree) {
        return tree.combiner->SceneObject()->GetComponent<Engine::MeshFilter>()->SharedMesh();
    }

    Engine::Ref<Engine::Material> _bark = Engine::Material::Create("Bark");
    Engine::Ref<Engine::Material> _leaves = Engine::Material::Create("Leaves");
};

TEST_F(RuntimeMeshCombinerTest, AnObjectAlikeReusesTheCachedMeshOfItsId) {
    Tree first = NewTree("Tree");
    first.combiner->Combine("RuntimeMeshCombinerTest-2", true);
    const Engine::Ref<Engine::Mesh> mesh = Shown(first);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->VertexCount(), 6);  // the two active parts
    EXPECT_EQ(mesh->Bounds().Max().y, 2);
    EXPECT_EQ(Enabled(first), (std::vector<bool>{false, false, true}));
    auto renderer = first.combiner->SceneObject()->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector<Engine::Ref<Engine::Material>>{_bark}));

    Tree second = NewTree("Tree");
    second.combiner->Combine("RuntimeMeshCombinerTest-2", true);
    EXPECT_EQ(Shown(second).Get(), mesh.Get());
    EXPECT_EQ(Enabled(second), (std::vector<bool>{false, false, true}));

    // Without the cache the id builds anew and replaces the entry.
    Tree third = NewTree("Tree");
    third.combiner->Combine("RuntimeMeshCombinerTest-2", false);
    EXPECT_NE(Shown(third).Get(), mesh.Get());
    Tree fourth = NewTree("Tree");
    fourth.combiner->Combine("RuntimeMeshCombinerTest-2", true);
    EXPECT_EQ(Shown(fourth).Get(), Shown(third).Get());
}

// A part hidden after the first combine stays a source: the next build under an id leaves it
// out and records its renderer as on, which an object alike then takes from the cache.
TEST_F(RuntimeMeshCombinerTest, APartHiddenAfterTheFirstCombineIsRecordedAsLeftOut) {
    Tree first = NewTree("Tree");
    first.combiner->Combine();
    EXPECT_EQ(Enabled(first), (std::vector<bool>{false, false, true}));
    first.parts[1]->SceneObject()->SetActive(false);
    first.combiner->Combine("RuntimeMeshCombinerTest-stage", false);
    EXPECT_EQ(Shown(first)->VertexCount(), 3);

    Tree second = NewTree("Tree");
    second.combiner->Combine("RuntimeMeshCombinerTest-stage", true);
    EXPECT_EQ(Shown(second).Get(), Shown(first).Get());
    EXPECT_EQ(Enabled(second), (std::vector<bool>{false, true, true}));
}

// Without an id nothing is cached: each object alike builds its own mesh, whatever it asks.
TEST_F(RuntimeMeshCombinerTest, AnEmptyIdNeverTouchesTheCache) {
    Tree first = NewTree("Tree");
    first.combiner->Combine("", true);
    Tree second = NewTree("Tree");
    second.combiner->Combine("", true);
    ASSERT_TRUE(Shown(first) && Shown(second));
    EXPECT_NE(Shown(second).Get(), Shown(first).Get());
    EXPECT_EQ(Shown(second)->VertexCount(), 6);
}

TEST_F(RuntimeMeshCombinerTest, WithoutAnIdItBuildsIntoItsOwnMeshAndAnIdReplacesIt) {
    Tree tree = NewTree("Tree");
    tree.combiner->Combine();
    const Engine::Ref<Engine::Mesh> own = Shown(tree);
    // A part hidden after the first combine is left out of the next build.
    tree.parts[1]->SceneObject()->SetActive(false);
    tree.combiner->Combine();
    EXPECT_EQ(Shown(tree).Get(), own.Get());
    EXPECT_EQ(own->VertexCount(), 3);

    tree.combiner->Combine("RuntimeMeshCombinerTest-own", true);
    EXPECT_NE(Shown(tree).Get(), own.Get());
    StepFrames(1);
    EXPECT_TRUE(own->IsDestroyed());
}

}  // namespace
}  // namespace Loomwork
