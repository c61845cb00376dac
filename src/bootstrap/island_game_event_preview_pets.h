#pragma once

// The prize preview's pets on the island: the staged hero rides the level's model of the pet
// as the pet screens' models do (given a pet controller of its own when it has none), and a pet
// alone is the level's model standing still.

#include "events_ui/game_event_preview_pets.h"

namespace Game {

class IslandGameEventPreviewPets : public GameEventPreviewPets {
public:
    Engine::Ref<Engine::SceneObject> SeatRider(Engine::SceneObject& rider, CharacterPetType type,
                                               int layer) override;
    Engine::Ref<Engine::SceneObject> CreatePet(Engine::Transform& parent,
                                               CharacterPetType type) override;
};

}  // namespace Game
