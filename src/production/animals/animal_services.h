#pragma once

// What the animals, farms and the hero's catcher ask of areas that sit above them or are not
// built yet: the live events' hunt drops, the hero's icon bubble of an animal kind, the
// feedbacks of a catch and of a hunt, and the skip button of a processing farm's cooldown. The base
// answers mean "not there": no event runs, nothing is shown or played. Those areas (or a test)
// register an implementation.

#include <memory>
#include <vector>

#include "resources/resource_type.h"
#include "save/time_container.h"
#include "settings/ai_animal_type.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class AnimalServices {
public:
    virtual ~AnimalServices() = default;

    // The registered services, or the base answers when none is.
    static AnimalServices& Current();

    static void SetCurrent(std::shared_ptr<AnimalServices> services);

    // The running live event's resources of the hunt source, one entry per unit; none outside
    // an event.
    virtual std::vector<ResourceType> GetHuntEventResources() { return {}; }

    // The hero's info bubble shows the icon of the animal kind, or is hidden.
    virtual void ShowAnimalMessage(AIAnimalType type) { (void)type; }

    virtual void HideAnimalMessage() {}

    // The feedback of an animal caught by the hero.
    virtual void PlayGetAnimalFeedback() {}

    // The feedback of a hunt's drop.
    virtual void PlayHuntFeedback() {}

    // The skip button handler on `handler` (a zone of the buildings' skip road, the scene object
    // that holds it) offers skipping the rest of `timer`, which outlives the offer; released
    // again when the timer no longer runs.
    virtual void InitializeSkipHandler(Engine::SceneObject& handler, TimeContainer& timer) {
        (void)handler;
        (void)timer;
    }

    virtual void ReleaseSkipHandler(Engine::SceneObject& handler) { (void)handler; }
};

}  // namespace Game
