/*
 * Flies the gameplay camera over the quest givers that are available to the player, as one action
 * in the session's queue. Queue hands a new action to the session, Execute starts the Tour routine
 * on the current location, and Tour waits, gathers its targets, passes them to the camera and
 * polls a flag until the flight reports its end. Each way out leads to SetCompleted, which runs
 * the caller's callback before it marks the action completed.
 */
#include "meta_screens/task_cards/show_available_quests_action.h"

#include <exception>
#include <string>
#include <utility>

#include "game/play/game_session.h"
#include "missions/guidance/nearest.h"
#include "missions/quests/quest_mission_trigger.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

constexpr const char* kKeeperOwner = "Level_Keeper";

// Completes the tour's action however its routine ends: a level unloaded mid-flight destroys
// the routine before its last step, and the island's queue would wait for the action for ever.
class AvailableQuestsTourEnd {
public:
    explicit AvailableQuestsTourEnd(std::shared_ptr<ShowAvailableQuestsAction> action)
        : _action(std::move(action)) {}

    AvailableQuestsTourEnd(const AvailableQuestsTourEnd&) = delete;
    AvailableQuestsTourEnd& operator=(const AvailableQuestsTourEnd&) = delete;

    // The catch keeps an exception from the callback inside the destructor, since one that left it
    // would terminate the program. After a tour that ended normally the call finds the action
    // completed and does nothing.
    ~AvailableQuestsTourEnd() {
        try {
            _action->SetCompleted();
        } catch (const std::exception& error) {
            Runtime::Console::LogError(std::string("The available quests' tour ended badly: ")
                                       + error.what());
        }
    }

private:
    std::shared_ptr<ShowAvailableQuestsAction> _action;
};

}  // namespace

ShowAvailableQuestsAction::ShowAvailableQuestsAction(bool shouldShowOnExit, float delay,
                                                     std::function<void()> callback)
    : GameSessionAction(GameSessionActionType::ShowAvailableQuests)
    , _shouldShowOnExit(shouldShowOnExit)
    , _delay(delay)
    , _callback(std::move(callback)) {}

void ShowAvailableQuestsAction::Queue(bool shouldShowOnExit, std::function<void()> callback) {
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->AddAction(
            std::make_shared<ShowAvailableQuestsAction>(shouldShowOnExit, 0, std::move(callback)));
    } else if (callback) {
        callback();
    }
}

void ShowAvailableQuestsAction::Execute() {
    const Engine::Ref<Location>& location = Location::Instance();
    if (!location) {
        SetCompleted();
        return;
    }
    location->StartRoutine(
        Tour(std::static_pointer_cast<ShowAvailableQuestsAction>(shared_from_this())));
}

void ShowAvailableQuestsAction::SetCompleted() {
    if (IsCompleted()) {
        return;
    }
    // The callback leaves the member before it runs, and the base is completed only after it
    // returns.
    if (std::function<void()> callback = std::move(_callback)) {
        callback();
    }
    GameSessionAction::SetCompleted();
}

std::vector<Engine::Ref<Engine::SceneObject>> ShowAvailableQuestsAction::AvailableQuestGivers() {
    std::vector<Engine::Ref<Engine::SceneObject>> givers;
    Engine::Ref<Engine::SceneObject> keeper;
    // Givers keep the registry's order while the keeper is held back: Level_Keeper, Level_A,
    // Level_B comes out as Level_A, Level_B, Level_Keeper.
    for (const auto& [owner, trigger] : QuestMissionTrigger::Instances()) {
        if (!trigger || !trigger->AvailableForPlayer()) {
            continue;
        }
        if (trigger->Owner() == kKeeperOwner) {
            keeper = trigger->SceneObject();
        } else {
            givers.push_back(trigger->SceneObject());
        }
    }
    if (keeper) {
        givers.push_back(std::move(keeper));
    }
    return givers;
}

Engine::Routine ShowAvailableQuestsAction::Tour(std::shared_ptr<ShowAvailableQuestsAction> self) {
    // The guard sits in the coroutine's frame from before the first wait, so destroying the
    // routine at any of the yields below still completes the action.
    const AvailableQuestsTourEnd end(self);
    co_yield Engine::WaitForSeconds{self->_delay};
    // Gathered after the delay, so the flight visits the givers available when it starts, not when
    // the action was queued.
    std::vector<Engine::Ref<Engine::SceneObject>> targets = AvailableQuestGivers();
    if (targets.empty()) {
        if (!self->_shouldShowOnExit) {
            self->SetCompleted();
            co_return;
        }
        if (Engine::Transform* ship = Nearest::Ship()) {
            targets.push_back(ship->SceneObject());
        }
    }
    const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
    if (!camera) {
        self->SetCompleted();
        co_return;
    }
    // The flag is shared because the camera's callback holds it too: it stays valid to write even
    // if this frame is gone by then.
    auto finished = std::make_shared<bool>(false);
    camera->FocusTargets(
        std::move(targets), 0, FocusTimePerTarget, {}, [finished] { *finished = true; }, {}, false);
    while (!*finished) {
        co_yield nullptr;
    }
    self->SetCompleted();
}

}  // namespace Game
