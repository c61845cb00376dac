#pragma once

// The island action that flies the camera over every quest giver with a quest for the player,
// the level's keeper last; with none waiting it can show the ship instead, the way off the
// island. It completes once, when the flight is over (at once without a level, and when its
// level goes away mid-flight).

#include <functional>
#include <memory>
#include <vector>

#include "game/play/game_session_action.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ShowAvailableQuestsAction final : public GameSessionAction {
public:
    static constexpr float FocusTimePerTarget = 0.5f;

    explicit ShowAvailableQuestsAction(bool shouldShowOnExit = true, float delay = 0,
                                       std::function<void()> callback = {});

    // A new tour queued on the island's session; without a session the callback runs at once.
    static void Queue(bool shouldShowOnExit, std::function<void()> callback = {});

    void Execute() override;
    // Runs the callback (once), then completes.
    void SetCompleted() override;

    // The quest givers waiting for the player, in the order they came; the last keeper met at
    // the end.
    [[nodiscard]] static std::vector<Engine::Ref<Engine::SceneObject>> AvailableQuestGivers();

private:
    static Engine::Routine Tour(std::shared_ptr<ShowAvailableQuestsAction> self);

    bool _shouldShowOnExit;
    float _delay;
    std::function<void()> _callback;
};

}  // namespace Game
