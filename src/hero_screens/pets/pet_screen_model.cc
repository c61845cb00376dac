/*
 * Dresses the model of a pet screen: the controller gets the pet first, and the pet object it then
 * holds is frozen, moved to the screen's layer and used to choose the hero's pose.
 */
#include "hero_screens/pets/pet_screen_model.h"

#include "extensions/core/engine_classes_extensions.h"
#include "level/pets/character_pet.h"
#include "level/pets/character_pet_controller.h"
#include "platform/runtime/enum_traits.h"
#include "player/equipment/character_outfit.h"
#include "world/helpers.h"

namespace Game {

// Without a controller nothing happens, not even the outfit redraw. Without a pet object after the
// type is set, only the pet's steps and the pose are skipped.
void PetScreenModel::Ride(CharacterPetSpawnPointId id, int layer, bool preview) const {
    if (!petController) {
        return;
    }
    if (preview) {
        petController->SetPreviewPetType(id);
    } else {
        petController->SetPetType(id);
    }
    if (const Engine::Ref<CharacterPet>& pet = petController->CharacterPetModel()) {
        pet->SetEnabled(false);
        Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(pet->SceneObject().Get(),
                                                                       layer);
        if (heroAnimator) {
            // The state is looked up by the enumerator's name, so the mount actions and the
            // animator's states must be spelled alike.
            heroAnimator->Play(Runtime::EnumName(pet->MountAction()), 0);
        }
    }
    if (hero) {
        if (const Engine::Ref<CharacterOutfit> outfit = hero->GetComponent<CharacterOutfit>()) {
            outfit->ForceUpdateCharacterView();
        }
        // Comes after the redraw, so that it works on the renderers the redraw leaves behind.
        Helpers::RemoveRendererStrokesBelow(*hero);
    }
}

void PetScreenModel::SetAnimatorSpeeds(float value) const {
    // The hashes are worked out on the first call and kept for later ones.
    static const int direct = Engine::Animator::StringToHash("Direct");
    static const int speed = Engine::Animator::StringToHash("Speed");
    if (heroAnimator) {
        heroAnimator->SetFloat(direct, value);
    }
    if (petController) {
        petController->SetAnimatorSetFloat(speed, value);
    }
}

}  // namespace Game
