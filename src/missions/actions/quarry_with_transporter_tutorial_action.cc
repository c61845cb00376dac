/*
 * Plays the quarry tutorial as a queued session action. The component queues it, and Execute locks
 * input and starts two routines on that component: the scene and a time limit. The scene brings
 * the worker to the quarry, fills it, follows a spawned element with the camera until it has been
 * transported, and pauses. The scene, the time limit and the component's interrupt all finish
 * through End, where the first call wins, gives camera and input back and completes the action.
 */
#include "missions/actions/quarry_with_transporter_tutorial_action.h"

#include <limits>
#include <utility>

#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "world/camera_target.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

// Built on the first call and then shared by later ones. A null result is not kept, so the next
// call asks the services again.
const std::shared_ptr<QuarryTutorialObjects>& QuarryWithTransporterTutorialAction::Objects() {
    if (!_objects) {
        _objects = MissionServices::Current().MakeQuarryTutorialObjects(_quarryStorehouse, _quarry,
                                                                        _transpoter);
    }
    return _objects;
}

void QuarryWithTransporterTutorialAction::Execute() {
    MissionServices::Current().AddGameSessionAction(
        std::make_shared<QuarryWithTransporterTutorialSessionAction>(
            Engine::Ref<QuarryWithTransporterTutorialAction>::From(this)));
}

QuarryWithTransporterTutorialSessionAction::QuarryWithTransporterTutorialSessionAction(
    const Engine::Ref<QuarryWithTransporterTutorialAction>& action)
    : GameSessionAction(GameSessionActionType::QuarryWithTransporterTutorialAction)
    , _action(action.Shared()) {}

void QuarryWithTransporterTutorialSessionAction::Execute() {
    const auto action = _action.lock();
    // Objects comes after the component checks because it may build the set. Nothing is locked or
    // subscribed yet, so plain completion is enough here and End is not needed.
    if (!action || action->IsDestroyed() || !action->IsActiveAndEnabled() || !action->Objects()
        || !action->Objects()->Alive()) {
        SetCompleted();
        return;
    }
    // This hold keeps valid the raw pointer that Run uses across its waits.
    _objects = action->Objects();
    // The capture is weak so that the component's event does not keep this action alive.
    _interrupted = action->Interrupted.Subscribe([weak = WeakSelf()] {
        if (const auto self = weak.lock()) {
            self->End(nullptr);
        }
    });
    LockInput(true);
    _routine = action->StartRoutine(Run());
    _timeLimitRoutine = action->StartRoutine(TimeLimit());
}

// The routine runs on the tutorial's component and keeps this action alive while it runs. Its
// waits capture only `this` and plain values: the tutorial's objects stay in `_objects`.
Engine::Routine QuarryWithTransporterTutorialSessionAction::Run() {
    const auto keepAlive = shared_from_this();
    QuarryTutorialObjects* objects = _objects.get();
    // Asked again after waits, since the objects can go while the routine is suspended. A false
    // answer leads to End, which unlocks the input.
    const auto alive = [objects] {
        return objects->Alive();
    };
    FollowWithCamera(objects->WorkerCameraTarget());
    objects->ResetWorker();
    objects->SetTransporterMovesOffline(false);
    co_yield nullptr;
    if (!alive()) {
        End(&_timeLimitRoutine);
        co_return;
    }
    objects->WarpWorkerToQuarry();
    co_yield nullptr;
    if (!alive()) {
        End(&_timeLimitRoutine);
        co_return;
    }
    objects->TurnWorkerToQuarry();
    co_yield Engine::WaitForSeconds{kWorkerFacingSeconds};
    if (!alive()) {
        End(&_timeLimitRoutine);
        co_return;
    }

    // A full worker unloads at once; the storehouse first makes room for what it brings.
    const ResourceType type = objects->WorkerResourceType();
    const int limit = objects->WorkerStorageLimit();
    // The whole limit is removed, not just the shortfall: with a limit of 20 and 5 places free,
    // the call asks for 20, not 15. With 20 places free it is skipped.
    if (objects->StorehouseFreePlace(type) < limit) {
        objects->RemoveFromStorehouse(type, limit, Placement);
    }
    objects->AddToWorker(type, std::numeric_limits<int>::max(), Placement);
    _spawned.Reset();
    const auto weak = WeakSelf();
    // Subscribed before the next wait, so a spawn during it is noticed. A later spawn overwrites
    // an earlier one, so the latest element at the time the routine goes on is the one followed.
    _spawned = objects->ResourceSpawned.Subscribe([weak](int element) {
        if (const auto self = weak.lock()) {
            self->_currentElement = element;
        }
    });
    // The free place right after filling is the baseline; a change from it shows that the worker's
    // load has moved. The wait also ends when the objects go, and the check further down deals
    // with that.
    const int freePlace = objects->WorkerFreePlace(type);
    co_yield Engine::WaitWhile{[objects, type, freePlace] {
        return objects->Alive() && objects->WorkerFreePlace(type) == freePlace;
    }};
    co_yield nullptr;
    co_yield Engine::WaitWhile{[this, objects] {
        return objects->Alive() && _currentElement < 0;
    }};
    if (!alive()) {
        End(&_timeLimitRoutine);
        co_return;
    }

    // The element is followed to its end.
    _spawned.Reset();
    FollowWithCamera(objects->ElementCameraTarget(_currentElement));
    // Arrivals of other elements are ignored: while 7 is followed, a report for 5 changes nothing
    // and one for 7 ends the wait. Going back to -1, which the waits read as no element, keeps a
    // repeated report from matching.
    _transported = objects->ResourceTransported.Subscribe([weak](int element) {
        const auto self = weak.lock();
        if (self && !self->IsCompleted() && element == self->_currentElement) {
            self->_currentElement = -1;
            self->_arrived = true;
        }
    });
    co_yield Engine::WaitWhile{[this, objects] {
        return objects->Alive() && !_arrived;
    }};
    if (!alive()) {
        End(&_timeLimitRoutine);
        co_return;
    }
    Unsubscribe();
    objects->SetTransporterMovesOffline(true);
    // The camera routine is stopped before the target is cleared, so it no longer acts on the
    // camera. The camera has no target during the closing pause, until End gives it the player's
    // character.
    StopCameraRoutine();
    if (const auto camera = GameplayCamera::Instance()) {
        camera->SetTarget(nullptr);
    }
    co_yield Engine::WaitForSeconds{DelayAfterTransportResourceMove};
    End(&_timeLimitRoutine);
}

// Bounds the scene, whose waits depend on a spawn and an arrival that may not come; without this
// the input could stay locked.
Engine::Routine QuarryWithTransporterTutorialSessionAction::TimeLimit() {
    co_yield Engine::WaitForSeconds{kTimeLimitSeconds};
    End(&_routine);
}

void QuarryWithTransporterTutorialSessionAction::FollowWithCamera(ICameraTarget* target) {
    // Stopped first so that one camera routine runs at a time. With a null target the old one
    // still stops and no new one starts.
    StopCameraRoutine();
    const auto camera = GameplayCamera::Instance();
    const auto action = _action.lock();
    if (camera && action && !action->IsDestroyed() && target != nullptr) {
        _cameraRoutine = action->StartRoutine(camera->ChangeTargetRoutine(target));
    }
}

void QuarryWithTransporterTutorialSessionAction::StopCameraRoutine() {
    if (const auto action = _action.lock(); action && !action->IsDestroyed()) {
        action->StopRoutine(_cameraRoutine);
    }
    _cameraRoutine = {};
}

// The argument is the routine to stop: Run passes the time limit's handle, TimeLimit passes Run's,
// so neither stops itself. The interrupt passes null.
void QuarryWithTransporterTutorialSessionAction::End(const Engine::RoutineHandle* other) {
    if (_ended) {
        return;
    }
    // Set before the steps below, so a call to End made during them returns at once.
    _ended = true;
    // Stopping the other routine may drop the last hold on this action.
    const auto keepAlive = shared_from_this();
    StopCameraRoutine();
    if (const auto action = _action.lock(); action && !action->IsDestroyed()) {
        if (other != nullptr) {
            action->StopRoutine(*other);
        }
        _interrupted.Reset();
    }
    const auto camera = GameplayCamera::Instance();
    const auto location = Location::Instance();
    if (camera && location && location->PlayerCharacter()) {
        // A character whose type is not a camera target leaves the camera's target as it is.
        if (auto* player = dynamic_cast<ICameraTarget*>(location->PlayerCharacter().Get())) {
            camera->SetTarget(player);
        }
    }
    LockInput(false);
    SetCompleted();
}

// Execute locks and End unlocks. The joystick part needs a camera, while the UI lock is sent
// without one too.
void QuarryWithTransporterTutorialSessionAction::LockInput(bool locked) {
    if (const auto camera = GameplayCamera::Instance()) {
        camera->EnableJoystick(!locked);
    }
    MissionServices::Current().LockUIByTutorial(locked);
}

std::weak_ptr<QuarryWithTransporterTutorialSessionAction>
QuarryWithTransporterTutorialSessionAction::WeakSelf() {
    // shared_from_this gives the base type, and the cast needs no runtime check because the object
    // is known to be of this class.
    return std::static_pointer_cast<QuarryWithTransporterTutorialSessionAction>(shared_from_this());
}

void QuarryWithTransporterTutorialSessionAction::SetCompleted() {
    if (IsCompleted()) {
        return;
    }
    GameSessionAction::SetCompleted();
    // Completion may come while Run still waits, as when time runs out, so the spawn and transport
    // subscriptions are dropped here as well.
    Unsubscribe();
}

void QuarryWithTransporterTutorialSessionAction::Unsubscribe() {
    _spawned.Reset();
    _transported.Reset();
}

RUNTIME_RECORD_CONVERSIONS(QuarryWithTransporterTutorialAction)

void RegisterQuarryWithTransporterTutorialActionComponentTypes() {
    Engine::ComponentTypes::Register<QuarryWithTransporterTutorialAction>();
}

}  // namespace Game
