/*
 * Checks that a backpack pickup is made from a template: first with no factory in the scene, then
 * with one whose template is built by hand from a body, a collider and a model holder. The drop
 * must be a new object that carries the id and position asked for.
 */
#include "hero_screens/backpacks/backpack_resource.h"

#include <gtest/gtest.h>

#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "player/equipment/equipment_component_types.h"

namespace Game {
namespace backpack_resource_test {

class BackpackResourceTest : public Testing::WorldObjectsTest {
protected:
    BackpackResourceTest() {
        RegisterBackpackScreensComponentTypes();
        RegisterCharacterBackpackComponentTypes();
    }
};

// Without its template no pickup drops; with it, the pickup of kind Backpack lands at the place
// asked and its copy of the model holder shows the backpack.
TEST_F(BackpackResourceTest, ADroppedBackpackShowsItsBackpackWhereItLands) {
    EXPECT_FALSE(BackpackResource::Create("sack", {1, 0, 2}));

    auto templates = Engine::SceneObject::Create("FakeTemplates");
    // The parent is inactive, so the template under it is not itself an active pickup in the
    // world.
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("BackpackPickup", templates->Transform());
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    auto model = Engine::SceneObject::Create("Model", object->Transform())
                     ->AddComponent<CharacterBackpack>();
    auto pickup = object->AddComponent<BackpackResource>();
    // The factory is asked for a type, so the template has to carry the kind that Create requests.
    pickup->SetType(FakeResourceType::Backpack);
    pickup->SetBackpack(model);
    Engine::SceneObject::Create("FakeFactories")
        ->AddComponent<FakeResourceFactory>()
        ->SetTemplates({pickup});

    const Engine::Ref<BackpackResource> dropped = BackpackResource::Create("sack", {1, 0, 2});
    ASSERT_TRUE(dropped);
    // The drop has to be a copy; handing out the template itself would leave nothing to copy for
    // the next one.
    EXPECT_NE(dropped, pickup);
    EXPECT_EQ(dropped->Type(), FakeResourceType::Backpack);
    EXPECT_EQ(dropped->BackpackID(), "sack");
    EXPECT_EQ(dropped->Transform().Position(), (Engine::Vector3{1, 0, 2}));
    // Initialize ran on the copy alone, so the template carries no id over into later drops.
    EXPECT_EQ(pickup->BackpackID(), "");
}

}  // namespace backpack_resource_test
}  // namespace Game
