#pragma once

// The animal services of the island game: the processing farms' cooldown skip through the
// buildings' skip button handler. The rest keeps the base answers until their features are built.

#include "production/animals/animal_services.h"

namespace Game {

class IslandAnimalServices : public AnimalServices {
public:
    // The SkipButtonHandler on `handler`; an object without one is left alone.
    void InitializeSkipHandler(Engine::SceneObject& handler, TimeContainer& timer) override;
    void ReleaseSkipHandler(Engine::SceneObject& handler) override;

    // The feedback library's records (island_feedbacks.cc).
    void PlayGetAnimalFeedback() override;
    void PlayHuntFeedback() override;

    // The hero's bubble with the animal kind's icon.
    void ShowAnimalMessage(AIAnimalType type) override;
    void HideAnimalMessage() override;

    // The live event's hunt drops (island_game_events_controller.cc).
    std::vector<ResourceType> GetHuntEventResources() override;
};

}  // namespace Game
