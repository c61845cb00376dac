/*
 * Plays a character's arrival as one coroutine and decides when it may start: through the base's
 * event and island-start hooks, or in mission mode through the save's mission-completed signal.
 * The handler gives itself to the gameplay camera as target, so a shot is changed by setting
 * _cameraFocus, which Position() reads. The coroutine and the client callback meet in _isEnded,
 * _trackedClient and _clientReached: the coroutine sets them and waits, the callback clears the
 * client and ends the wait.
 */
#include "missions/scripts/halloween_cut_scene_handler.h"

#include <memory>
#include <utility>

#include "missions/story/mission_component_types.h"
#include "platform/engine/component_messages.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/missions_area.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

bool Halloween2024CutSceneHandler::IsAvailable() const {
    if (_characterId.empty()) {
        return true;
    }
    const auto save = CurrentSaveArea<MissionsArea>();
    const bool missionPart = _requierdMission.empty()
                             || (save
                                 && (save->IsMissionStarted(_requierdMission)
                                     || save->IsMissionCompleted(_requierdMission)));
    // The skip flag lifts only the event condition, not the mission one: with the flag set and a
    // required mission neither started nor completed, the answer is still false.
    if (_skipEventCheck || !missionPart) {
        return missionPart;
    }
    return IsEventRunning();
}

Engine::Vector3 Halloween2024CutSceneHandler::Position() const {
    if (_cameraFocus) {
        return _cameraFocus->Transform().Position();
    }
    return EventCharacterCutSceneHandler::Position();
}

void Halloween2024CutSceneHandler::OnEnable() {
    // The two modes exclude each other: false here keeps the base from listening to live events
    // and the island's start, so in mission mode only the mission's completion starts the scene.
    Enable(!_cutSceneOnMissionEnded);
    if (_cutSceneOnMissionEnded) {
        if (const auto save = CurrentSaveArea<MissionsArea>()) {
            _missionCompleted = save->MissionCompleted.Subscribe(
                [this](const std::string& id) { OnMissionCompleted(id); });
        }
        // Covers a mission completed before the handler was enabled, for which the signal would
        // not come again.
        TryExecudeLockedCutScene();
    }
}

void Halloween2024CutSceneHandler::OnDisable() {
    _missionCompleted.Reset();
    _clientReached.Reset();
    _trackedClient = nullptr;
    _cameraFocus = nullptr;
    EventCharacterCutSceneHandler::OnDisable();
}

void Halloween2024CutSceneHandler::TryExecudeLockedCutScene() {
    const auto missions = CurrentSaveArea<MissionsArea>();
    const auto liveFeatures = CurrentSaveArea<LiveFeaturesArea>();
    if (!missions || !missions->IsMissionCompleted(_requierdMission)
        || liveFeatures->IsGameEventCharacterUnlocked(_characterId)) {
        return;
    }
    // Unlocked before the scene is queued, so the check above turns away a later call and the
    // scene is not queued twice, even if the first run is cut short.
    liveFeatures->UnlockGameEventCharacter(_characterId);
    SetCharacterActive(true);
    ExecuteCutsceneAction();
}

void Halloween2024CutSceneHandler::OnMissionCompleted(const std::string& id) {
    Runtime::Console::Log(" ===> COMLETED MISSION => " + id);
    if (id != _requierdMission) {
        return;
    }
    Runtime::Console::Log(" ===> TRY EXECUTE LOCKED BY MISSION CUT SCENE");
    _missionCompleted.Reset();
    TryExecudeLockedCutScene();
}

void Halloween2024CutSceneHandler::OnTrackedClientReachedPosition(
    UnlimitedReceiverShopClient& client) {
    _clientReached.Reset();
    _trackedClient = nullptr;
    // A client without a slot or receiver skips the hand-over but still ends the scene's wait
    // below.
    if (ClientSlot* slot = client.GetClientSlot(); slot != nullptr && slot->receiver) {
        slot->receiver->SetCharacterActive(true);
        slot->receiver->TryActivateReceiver(client.Transform().Position());
    }
    _isEnded = true;
}

Engine::Routine Halloween2024CutSceneHandler::CameraTo(Engine::Ref<Engine::SceneObject> focus) {
    _cameraFocus = std::move(focus);
    if (const Engine::Ref<GameplayCamera> camera = GameplayCamera::Instance()) {
        co_yield camera->ChangeTargetRoutine(this);
    }
}

Engine::Routine Halloween2024CutSceneHandler::CutSceneFlowRoutine() {
    if (_characterRoot) {
        _characterRoot->SetActive(true);
    }
    if (_resourceReceiverRoot) {
        _resourceReceiverRoot->SetActive(false);
    }
    // The character rides under the animated root for the arrival and goes back under
    // _characterRoot once the client part is over.
    if (_animatedRoot && _characterTransform) {
        PlaceCharacterAt(*_animatedRoot);
    }
    for (const Engine::Ref<UnlockableByResource>& unlockable : _unlockablesByResource) {
        if (!unlockable) {
            continue;
        }
        Engine::SceneObject& object = *unlockable->SceneObject();
        Engine::SendToComponents<IResourceReceiverFullHandler>(
            object,
            [](IResourceReceiverFullHandler& handler) { handler.OnResourceReceiverFull(); });
        // Switched off and on so that the object's components are disabled and enabled again after
        // the purchase message.
        object.SetActive(false);
        object.SetActive(true);
        // Real time, so a changed time scale does not alter the spacing. The wait follows the last
        // purchase too: three unlockables are bought at 0, 1 and 2 s, and the scene goes on at 3
        // s. Empty entries take no time.
        co_yield Engine::WaitForSecondsRealtime{kPurchaseIntervalSeconds};
    }

    const Engine::Ref<GameplayCamera> camera = GameplayCamera::Instance();
    if (camera && _teleportCameraTarget) {
        _cameraFocus = nullptr;
        co_yield camera->ChangeTargetRoutine(_teleportCameraTarget.Get());
    }
    co_yield Engine::WaitForSeconds{kStepPauseSeconds};

    // Cleared before the client is made, or the true left by an earlier run would end the wait at
    // once.
    _isEnded = false;
    if (_shopController) {
        _trackedClient = _shopController->CreateFirstClient();
    }
    if (_trackedClient) {
        // Subscribed before the camera moves, since the client may arrive while the camera is
        // still on its way; the wait below then passes immediately.
        _clientReached = _trackedClient->OnReachedPosition.Subscribe(
            this, &Halloween2024CutSceneHandler::OnTrackedClientReachedPosition);
        co_yield CameraTo(_trackedClient->SceneObject());
        // A client taken away before it reaches its stall ends the wait as well.
        // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
        Engine::WaitUntil wait{[this] {
            return _isEnded || !_trackedClient;
        }};
        co_yield std::move(wait);
    }

    if (_characterRoot && _characterTransform) {
        _characterTransform->Transform().SetParent(&_characterRoot->Transform());
    }
    co_yield Engine::WaitForSeconds{kStepPauseSeconds};

    UnlockCharacters(false);
    SetCharacterActive(true);
    co_yield Engine::WaitForSeconds{kStepPauseSeconds};

    if (_cauldron) {
        co_yield CameraTo(_cauldron->SceneObject());
        co_yield Engine::WaitForSeconds{kStepPauseSeconds};
    }

    co_yield DialogRoutine();

    // The camera goes back to the player's character if that is a camera target; otherwise it
    // stays on its present one.
    _cameraFocus = nullptr;
    const Engine::Ref<Location>& location = Location::Instance();
    auto* hero =
        location ? dynamic_cast<ICameraTarget*>(location->PlayerCharacter().Get()) : nullptr;
    if (camera && hero != nullptr) {
        co_yield camera->ChangeTargetRoutine(hero);
    }
}

RUNTIME_RECORD_CONVERSIONS(Halloween2024CutSceneHandler)

void RegisterHalloweenCutSceneHandlerComponentTypes() {
    Engine::ComponentTypes::Register<Halloween2024CutSceneHandler>();
}

}  // namespace Game
