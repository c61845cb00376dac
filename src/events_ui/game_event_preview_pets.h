#pragma once

// The pets of the prize preview, which live in the level above the event screens: the staged
// hero seated on a pet, or a pet standing alone. The base answers mean "not there": no pet is
// made and the preview shows its character or nothing.

#include <cstdint>
#include <memory>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {

enum class CharacterPetType : std::int32_t;

class GameEventPreviewPets {
public:
    virtual ~GameEventPreviewPets() = default;

    // The registered answer, or the base answers when none is.
    static GameEventPreviewPets& Current();
    static void SetCurrent(std::shared_ptr<GameEventPreviewPets> pets);

    // Seats `rider` (a staged character) on the first pet of `type`,
    // also where pets may not be ridden, the pet still and on `layer`, the rider in its mount
    // pose. Gives back the pet's model.
    [[nodiscard]] virtual Engine::Ref<Engine::SceneObject>
    SeatRider(Engine::SceneObject& rider, CharacterPetType type, int layer) {
        (void)rider;
        (void)type;
        (void)layer;
        return {};
    }

    // The first pet of `type` alone under `parent` at its origin, asleep for no time, silent,
    // its trigger and its behaviour off.
    [[nodiscard]] virtual Engine::Ref<Engine::SceneObject> CreatePet(Engine::Transform& parent,
                                                                     CharacterPetType type) {
        (void)parent;
        (void)type;
        return {};
    }
};

}  // namespace Game
