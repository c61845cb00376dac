/*
 * Checks the ghost's extra draws by taking the list of submitted mesh draws after a stepped frame.
 * Taking the list also empties it, so each check first discards what earlier frames left behind.
 */
#include "hud/ghost_renderer.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/graphics.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"

namespace Game {
namespace {

class GhostRendererTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    GhostRendererTest() { GhostRenderer::RegisterMaterial(); }

    // Every filter gets a mesh of its own, so comparing mesh pointers tells which object was
    // drawn.
    static Engine::Ref<Engine::MeshFilter> MeshUnder(const Engine::Ref<Engine::SceneObject>& parent,
                                                     const char* name) {
        auto object = Engine::SceneObject::Create(name, parent->Transform());
        auto filter = object->AddComponent<Engine::MeshFilter>();
        filter->SetSharedMesh(Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>()));
        return filter;
    }
};

TEST_F(GhostRendererTest, EachMeshUnderTheRootIsDrawnAgainInTheSilhouetteMaterialSkippingDeadOnes) {
    auto root = Engine::SceneObject::Create("Hero");
    auto body = MeshUnder(root, "Body");
    auto hat = MeshUnder(root, "Hat");
    hat->SceneObject()->SetActive(false);  // collected all the same
    body->SceneObject()->Transform().SetPosition({1, 2, 3});
    auto ghost = Engine::SceneObject::Create("Ghost");
    // The object stays inactive until the root is set, because the meshes are collected on
    // enabling; an active one would have collected from an empty root.
    ghost->SetActive(false);
    auto renderer = ghost->AddComponent<GhostRenderer>();
    renderer->SetRoot(root);
    ghost->SetActive(true);
    EXPECT_EQ(renderer->MeshCount(), 2U);
    static_cast<void>(Engine::Graphics::TakeMeshDraws());
    StepFrame(0.1f);
    auto draws = Engine::Graphics::TakeMeshDraws();
    ASSERT_EQ(draws.size(), 2U);
    // The body was created first under the root, so it is expected first among the draws.
    EXPECT_EQ(draws[0].mesh, body->SharedMesh());
    EXPECT_EQ(draws[0].material->Name(), "TransparentShiluette");
    EXPECT_EQ(draws[0].matrix, body->Transform().LocalToWorldMatrix());
    Engine::Object::Destroy(hat->SceneObject().Get());
    StepFrame(0.1f);  // the object goes at the frame's end
    // The hat may still have been drawn in the frame that destroyed it, so those draws are thrown
    // away and the next frame is counted.
    static_cast<void>(Engine::Graphics::TakeMeshDraws());
    StepFrame(0.1f);
    EXPECT_EQ(Engine::Graphics::TakeMeshDraws().size(), 1U);
    EXPECT_EQ(renderer->MeshCount(), 1U);
}

}  // namespace
}  // namespace Game
