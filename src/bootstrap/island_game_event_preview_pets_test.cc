/*
 * Checks that each listed pet can be staged from the shipped prefab, both ridden and alone. The
 * fixture registers the component types and places the prefab in the scene, after which one loop
 * runs both paths for each type. The checks cover the pet's type, its place in the scene and that
 * it has been switched off.
 */
#include "bootstrap/island_game_event_preview_pets.h"

#include <memory>

#include <gtest/gtest.h>

#include "bootstrap/shipped_game.h"
#include "level/pets/character_pet.h"
#include "level/pets/character_pet_controller.h"
#include "platform/engine/animator.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_test_support.h"
#include "settings/character_pet_type.h"
#include "testing/source_tree.h"
#include "world/object_layer.h"

namespace Game {
namespace {

// The shipped pets' prefab in the scene, its factory with it.
class IslandGameEventPreviewPetsTest : public Testing::PlayerTest {
protected:
    IslandGameEventPreviewPetsTest() {
        // Must come before the prefab is instantiated, since its scene file names components that
        // are created by their registered types.
        RegisterShippedComponentTypes();
        Engine::Prefab(
            Engine::SceneFile::Read((SourceTree::Assets() / "prefabs" / "Pets.json").string()))
            .Instantiate();
    }

    IslandGameEventPreviewPets pets;
};

// Every pet the shipped prefab holds a model of can be staged: seated under a staged character,
// which is given its rider, or alone, still and silent on its parent.
TEST_F(IslandGameEventPreviewPetsTest, EveryShippedPetIsStagedRiddenOrAlone) {
    const int layer = ObjectLayer::Render3Dto2D();
    for (const CharacterPetType type :
         {CharacterPetType::Pig, CharacterPetType::Unicorn, CharacterPetType::Dragon,
          CharacterPetType::Lion, CharacterPetType::Griffin, CharacterPetType::XmasSleigh}) {
        // Adds the pet's name to any failure, which otherwise would not tell which pass of the
        // loop it came from.
        SCOPED_TRACE(std::string(Runtime::EnumName(type)));
        // A new hero for each type, with an animator but no pet controller, so every pass takes
        // the path that builds a rider.
        const Engine::Ref<Engine::SceneObject> hero = Engine::SceneObject::Create("Hero");
        hero->AddComponent<Engine::Animator>();
        const Engine::Ref<Engine::SceneObject> ridden = pets.SeatRider(*hero, type, layer);
        // Stops the test here on an empty reference, because the next lines read through it.
        ASSERT_TRUE(ridden);
        const Engine::Ref<CharacterPet> mount = ridden->GetComponent<CharacterPet>();
        EXPECT_EQ(mount->PetType(), type);
        EXPECT_FALSE(mount->Enabled());
        EXPECT_EQ(ridden->Layer(), layer);
        const auto riders = hero->GetComponentsInChildren<CharacterPetController>(true);
        // Exactly one controller shows that seating built a rider and did not leave a spare; the
        // next check ties it to the returned mount.
        ASSERT_EQ(riders.size(), 1u);
        EXPECT_EQ(riders.front()->CharacterPetModel(), mount);

        const Engine::Ref<Engine::SceneObject> stand = Engine::SceneObject::Create("Stand");
        const Engine::Ref<Engine::SceneObject> alone = pets.CreatePet(stand->Transform(), type);
        ASSERT_TRUE(alone);
        const Engine::Ref<CharacterPet> pet = alone->GetComponent<CharacterPet>();
        EXPECT_EQ(pet->PetType(), type);
        // Compares addresses, so the pet must hang directly on the stand and not on some object
        // between them.
        EXPECT_EQ(alone->Transform().Parent(), &stand->Transform());
        EXPECT_FALSE(pet->Enabled());
        EXPECT_FALSE(pet->IsSleeping());
        // A pet may have no trigger; when it has one, it must be off so that the staged pet does
        // not react to contact.
        if (pet->Trigger()) {
            EXPECT_FALSE(pet->Trigger()->Enabled());
        }
    }
}

}  // namespace
}  // namespace Game
