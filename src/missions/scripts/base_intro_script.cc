/*
 * Runs an intro level's common frame around the steps of a derived script. Awake prepares the task
 * card, Start launches Frame, and Frame waits for the session before it shows the card and hands
 * over to ScriptRoutine. Camera focuses share one flag, so the card's tip and the script's own
 * steps cannot overlap.
 */
#include "missions/scripts/base_intro_script.h"

#include <memory>
#include <utility>

#include "game/play/game_session.h"
#include "missions/story/mission_services.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "world/view/gameplay_camera.h"

namespace Game {

void BaseIntroScript::Awake() {
    if (!_taskCardIntroData.Active) {
        return;
    }
    // The card's tip holds the script weakly: the script keeps the card data, so a strong hold
    // would keep the script alive for ever.
    _taskCardIntroData.TipAction = [weak = weak_from_this()] {
        // A tip tapped after the script is gone finds nothing to lock, gets an empty reference and
        // does nothing.
        const std::shared_ptr<Engine::Object> alive = weak.lock();
        const auto self =
            alive ? Engine::Ref<BaseIntroScript>::From(static_cast<BaseIntroScript*>(alive.get()))
                  : Engine::Ref<BaseIntroScript>();
        if (self) {
            self->FocusTutorialTarget();
        }
    };
    MissionServices::Current().InitializeIntroTaskCard(_taskCardIntroData);
}

void BaseIntroScript::Start() {
    StartRoutine(Frame());
}

void BaseIntroScript::FocusTutorialTarget() {
    StartRoutine(FocusTargetRoutine(_tutorialTarget, kTutorialFocusSeconds));
}

Engine::Routine BaseIntroScript::Frame() {
    if (const auto save = CurrentSaveArea<HomeArea>()) {
        save->SetIntroWasPassed(false);
    }
    Engine::WaitUntil running{[] {
        // The instance is looked up on each check, so a session created after the wait began is
        // still found.
        const Engine::Ref<GameSession>& session = GameSession::Instance();
        return session && session->IsRunning();
    }};
    co_yield std::move(running);
    if (_taskCardIntroData.Active) {
        MissionServices::Current().ShowIntroTaskCard(_taskCardIntroShowDelay);
    }
    co_yield ScriptRoutine();
}

Engine::Routine BaseIntroScript::FocusTargetRoutine(Engine::Ref<Engine::SceneObject> target,
                                                    float focusTime,
                                                    std::function<void()> focused) {
    const Engine::Ref<GameplayCamera> camera = GameplayCamera::Instance();
    // A dropped request ends without calling `focused`, so no step may depend on that callback
    // alone.
    if (!target || _cameraInTransition || !camera) {
        co_return;
    }
    // Raised before the camera is asked, so a second request is already refused while this one
    // starts.
    _cameraInTransition = true;
    const auto self = Engine::Ref<BaseIntroScript>::From(this);
    const Engine::RoutineHandle focus = camera->FocusTarget(
        std::move(target), 0, focusTime, std::move(focused),
        [self] {
            if (self) {
                self->_cameraInTransition = false;
            }
        },
        nullptr, false);
    // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
    Engine::WaitWhile wait{[focus] {
        return focus.IsRunning();
    }};
    co_yield std::move(wait);
}

}  // namespace Game
