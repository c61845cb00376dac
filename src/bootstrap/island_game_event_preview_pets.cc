/*
 * Stages the level's pets for the prize preview, either under a character or alone on a parent.
 * Seating first finds or builds a pet controller for the character, then lets the pet screen's
 * model do the mounting. Both paths return the pet's scene object, or an empty reference when no
 * pet was made.
 */
#include "bootstrap/island_game_event_preview_pets.h"

#include "hero_screens/pets/pet_screen_model.h"
#include "level/pets/character_pet.h"
#include "level/pets/character_pet_controller.h"
#include "platform/engine/animator.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"

namespace Game {
namespace {

// The rider's pet controller; a character of the event screens, whose scenes name none of the
// level's pet types, gets one with its pet root as it is seated.
Engine::Ref<CharacterPetController> RiderOf(Engine::SceneObject& character) {
    // A rider built by an earlier call is found here again, being a child of the character, so
    // seating the same character twice does not add a second controller.
    if (const auto controllers = character.GetComponentsInChildren<CharacterPetController>(true);
        !controllers.empty()) {
        return controllers.front();
    }
    const Engine::Ref<Engine::SceneObject> rider =
        Engine::SceneObject::Create("Rider", character.Transform());
    const Engine::Ref<Engine::SceneObject> petRoot =
        Engine::SceneObject::Create("PetRoot", rider->Transform());
    const Engine::Ref<CharacterPetController> controller =
        rider->AddComponent<CharacterPetController>();
    // Only the pet root is given; the other three parts stay empty for a character built this way.
    controller->SetParts({}, {}, {}, petRoot);
    return controller;
}

}  // namespace

Engine::Ref<Engine::SceneObject> IslandGameEventPreviewPets::SeatRider(Engine::SceneObject& rider,
                                                                       CharacterPetType type,
                                                                       int layer) {
    const PetScreenModel model{.hero = Engine::Ref<Engine::SceneObject>::From(&rider),
                               .petController = RiderOf(rider),
                               .heroAnimator = rider.GetComponent<Engine::Animator>()};
    model.Ride(CharacterPetSpawnPointId::Create(type, 0), layer, true);
    // Read after Ride, since the controller holds the mounted pet only from then on.
    const Engine::Ref<CharacterPet>& pet = model.petController->CharacterPetModel();
    return pet ? pet->SceneObject() : Engine::Ref<Engine::SceneObject>{};
}

Engine::Ref<Engine::SceneObject> IslandGameEventPreviewPets::CreatePet(Engine::Transform& parent,
                                                                       CharacterPetType type) {
    const Engine::Ref<CharacterPet> pet =
        CharacterPet::Create(CharacterPetSpawnPointId::Create(type, 0), parent, {},
                             Engine::Quaternion::Identity(), 0, {}, true);
    if (!pet) {
        return {};
    }
    // Switches off the pet component, not its scene object, so the model remains on its parent.
    pet->SetEnabled(false);
    return pet->SceneObject();
}

}  // namespace Game
