#pragma once

// What the drop controllers ask of areas above production or not built yet: the chest-opened
// feedback, the live events' enemy drops, the mine mini-game's entrance, the research lab's
// blueprint preview and the loot log. The base answers mean "not there": nothing is played, no
// event resources drop, there is no mine entrance (so no key drops), a preview closes at once.
// Those areas register an implementation, tests a recorder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/resource_type.h"

namespace Game {

enum class AIEnemyClass : std::int32_t;

class DropServices {
public:
    virtual ~DropServices() = default;

    // The registered services, or the base answers when none is.
    static DropServices& Current();

    static void SetCurrent(std::shared_ptr<DropServices> services);

    // The feedback library's chest-opened feedback, with haptics.
    virtual void PlayChestOpenedFeedback() {}

    // The running live event's resources for a killed enemy of `enemyClass` (a boss asks for
    // the boss source), one entry per unit; none outside an event.
    virtual std::vector<ResourceType> GetEnemyEventResources(AIEnemyClass enemyClass) {
        (void)enemyClass;
        return {};
    }

    // The mine mini-game's entrance is in the scene, the game is available, not purchased,
    // and the player holds no key: the key may drop.
    virtual bool IsMineKeyWanted() { return false; }

    // The research lab's blueprint preview of the mine key with its description key; `closed`
    // runs when it closes (at once without the screen).
    virtual void ShowMineKeyPreview(const std::string& descriptionKey,
                                    std::function<void()> closed) {
        (void)descriptionKey;
        if (closed) {
            closed();
        }
    }

    // Focuses the camera on the mine's entrance and shows its hint arrow once focused.
    virtual void FocusMineEntrance() {}
};

}  // namespace Game
