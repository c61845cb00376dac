/*
 * Shows, hides and unlocks a live event's character as events start and end and the level begins
 * to run. Enable subscribes to the events controller and the session, and OnDisable drops both.
 * Each start signal ends in OnLevelRunning, which picks between hiding, playing the cutscene and
 * showing the unlocked character. Connected characters are unlocked and hidden along with it.
 */
#include "missions/scripts/event_character_cut_scene_handler.h"

#include <memory>
#include <utility>

#include "buildings/unlimited_stage_rewards.h"
#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "missions/story/mission_services.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "save/current_save.h"
#include "save/live_features_area.h"

namespace Game {

namespace {

// Null until a GameManager exists, so callers check the result before each use.
std::shared_ptr<IGameEventsController> EventsController() {
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    return manager ? manager->GameEventsController() : nullptr;
}

}  // namespace

Engine::Vector3 EventCharacterCutSceneHandler::Position() const {
    return _characterTransform ? _characterTransform->Transform().Position()
                               : Transform().Position();
}

void EventCharacterCutSceneHandler::Enable(bool followEvents) {
    if (_characterTransform) {
        // Kept before anything moves the character, because PlaceCharacterAt restores this
        // rotation after changing the parent.
        _pandaHeroInitialRotation = _characterTransform->Transform().LocalRotation();
    }
    // Without event following only the rotation is stored, and showing the character is left to
    // the caller.
    if (!followEvents) {
        return;
    }
    if (const auto controller = EventsController()) {
        _eventsController = controller;
        _eventStarted = controller->BeforeEventStarted.Subscribe(
            this, &EventCharacterCutSceneHandler::OnEventStarted);
        _eventCompleted = controller->EventCompleted.Subscribe(
            this, &EventCharacterCutSceneHandler::OnEventCompleted);
    }
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        _session = session;
        _levelRunning = session->OnRunning.Subscribe([this] { OnLevelRunning(); });
    }
}

void EventCharacterCutSceneHandler::OnDisable() {
    _eventStarted.Reset();
    _eventCompleted.Reset();
    _eventsController.reset();
    _levelRunning.Reset();
    _session = nullptr;
    CutSceneHandlerBase::OnDisable();
}

bool EventCharacterCutSceneHandler::IsEventRunning() const {
    const auto controller = EventsController();
    // Another event being active does not count; the id has to match this handler's own.
    return controller && controller->IsEventActive() && controller->ActiveEventId() == _gameEventId;
}

void EventCharacterCutSceneHandler::OnEventStarted(IGameEventsController&, const std::string&) {
    OnLevelRunning();
}

void EventCharacterCutSceneHandler::OnEventCompleted(IGameEventsController&, const std::string&) {
    SetCharacterActive(false);
    HideCharacters();
}

void EventCharacterCutSceneHandler::OnLevelRunning(bool showConnected) {
    if (!IsAvailable()) {
        HideCharacters();
        SetCharacterActive(false);
        return;
    }
    const auto save = CurrentSaveArea<LiveFeaturesArea>();
    // A character not yet unlocked gets the cutscene instead of simply appearing. A missing save
    // is treated the same way.
    if (!save || !save->IsGameEventCharacterUnlocked(_characterId)) {
        ExecuteCutsceneAction();
        return;
    }
    UnlockCharacters(showConnected);
    SetCharacterActive(true);
}

void EventCharacterCutSceneHandler::UnlockCharacters(bool showConnected) {
    if (const auto save = CurrentSaveArea<LiveFeaturesArea>()) {
        save->UnlockGameEventCharacter(_characterId);
    }
    for (const Engine::Ref<UnlimitedReceiverUnlocker>& connected : _connectedCharactersIds) {
        // Slots in the list may be empty and are skipped.
        if (connected) {
            connected->TryUnlockCharacter();
            if (showConnected) {
                connected->SetCharacterActive(true);
            }
        }
    }
}

void EventCharacterCutSceneHandler::HideCharacters() {
    for (const Engine::Ref<UnlimitedReceiverUnlocker>& connected : _connectedCharactersIds) {
        if (connected) {
            connected->SetCharacterActive(false);
        }
    }
}

void EventCharacterCutSceneHandler::SetCharacterActive(bool isActive) {
    if (isActive) {
        // The receiver root is only ever switched on here; hiding the character leaves it as it
        // is.
        if (_resourceReceiverRoot) {
            _resourceReceiverRoot->SetActive(true);
        }
        if (_characterTransform && _characterRoot) {
            PlaceCharacterAt(*_characterRoot);
        }
        PlayIdle();
    }
    if (_characterRoot) {
        _characterRoot->SetActive(isActive);
    }
}

// _characterTransform must be set, which SetCharacterActive checks before calling. The local
// position and rotation are reset after the new parent is set, since they are relative to it.
void EventCharacterCutSceneHandler::PlaceCharacterAt(Engine::SceneObject& parent) {
    Engine::Transform& character = _characterTransform->Transform();
    character.SetParent(&parent.Transform(), false);
    character.SetLocalPosition(Engine::Vector3::Zero());
    character.SetLocalRotation(_pandaHeroInitialRotation);
}

void EventCharacterCutSceneHandler::PlayIdle() {
    if (_characterAnimator) {
        PlayEventCharacterIdle(*_characterAnimator);
    }
}

Engine::Routine EventCharacterCutSceneHandler::DialogRoutine() {
    co_yield Engine::WaitForSeconds{kDialogDelaySeconds};
    std::vector<StartReverieMessage> lines;
    for (const std::string& key : _messages) {
        lines.emplace_back(key, _npcType, ChatMessageOrientation::Right);
    }
    // The flag is shared by the dialog's callback and the wait, so it lives as long as either
    // needs it, even if the routine is dropped before the dialog closes.
    auto closed = std::make_shared<bool>(false);
    MissionServices::Current().ShowDialog(std::move(lines), [closed] { *closed = true; });
    // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
    Engine::WaitUntil wait{[closed] {
        return *closed;
    }};
    co_yield std::move(wait);
}

}  // namespace Game
