#pragma once

// The hero model of the pet screens riding a pet: the model's pet controller takes the pet (a
// preview shows it also where pets may not be ridden), the pet's own behaviour stops, the pet
// moves to the layer the screen's model camera draws into the UI, the hero plays the pet's mount
// pose, its outfit is drawn again and its outline strokes go.

#include "platform/engine/animator.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "player/character_pet_spawn_point_id.h"

namespace Game {

class CharacterPetController;

struct PetScreenModel {
    Engine::Ref<Engine::SceneObject> hero;
    Engine::Ref<CharacterPetController> petController;
    Engine::Ref<Engine::Animator> heroAnimator;

    // Puts the model on the pet `id` in `layer`.
    void Ride(CharacterPetSpawnPointId id, int layer, bool preview) const;

    // The "Direct" float of the hero and the "Speed" float of the pet, when it has an animator.
    void SetAnimatorSpeeds(float value) const;
};

}  // namespace Game
