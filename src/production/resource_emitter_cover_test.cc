/*
 * Walks a hero into a cover and follows it from the saved flag through the fade to a second cover
 * over the same emitter, which must vanish on being enabled.
 */
#include "production/resource_emitter_cover.h"

#include <gtest/gtest.h>

#include "platform/engine/physics/sphere_collider.h"
#include "production/emitters_test_support.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

class ResourceEmitterCoverTest : public Testing::EmitterTest {
protected:
    ResourceEmitterCoverTest() { InstallEmitterSettings(); }

    // A cover of radius 1 over `emitter` at (0, 0, 3), away from the hero at the origin.
    Engine::Ref<ResourceEmitterCover> NewCover(Engine::Ref<BaseResourceEmitter> emitter) {
        auto object = Engine::SceneObject::Create("Cover");
        // Kept inactive while it is put together, so that OnEnable() runs after SetParts() and can
        // look up the emitter in the save.
        object->SetActive(false);
        object->Transform().SetPosition({0, 0, 3});
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(1);
        auto renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(Engine::Material::Create("Cover"));
        auto cover = object->AddComponent<ResourceEmitterCover>();
        cover->SetParts(std::move(emitter), renderer);
        object->SetActive(true);
        return cover;
    }
};

TEST_F(ResourceEmitterCoverTest, TheFirstVisitFadesItOutForGood) {
    auto hero = NewHero();
    // Trigger contacts need a rigidbody on one side; being kinematic, the hero moves only where
    // the test puts it.
    hero->SceneObject()->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    hero->SceneObject()->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
    auto tree = NewEmitter({});
    auto cover = NewCover(tree);
    // The radii add up to 1.3 and the centres are 3 apart, so nothing touches yet.
    StepFrames(2, 0.1f);
    EXPECT_TRUE(cover->SceneObject()->ActiveSelf());

    hero->Transform().SetPosition({0, 0, 3});
    // Two steps are at most 0.2 s of the 0.3 s fade: the flag is saved, the cover still there.
    // Three more steps carry it past the end.
    StepFrames(2, 0.1f);
    EXPECT_TRUE(
        SaveArea<ResourceStorageArea>(save)->IsResourceEmitterCoverHidden(tree->StaticObjectId()));
    EXPECT_TRUE(cover->SceneObject()->ActiveSelf());  // fading
    StepFrames(3, 0.1f);
    EXPECT_FALSE(cover->SceneObject()->ActiveSelf());

    // The next load: gone at once.
    auto again = NewCover(tree);
    EXPECT_FALSE(again->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game
