#pragma once

// What the event characters' cut scenes share: a live event's character that arrives on the
// island in a cut scene queued as a new-character island action, and is unlocked in the save
// ("_unlockedGameEventCharacters") by the scene. Once unlocked it stands at its place, with its
// connected receivers' characters, at every island start and event start while the handler is
// available, and is hidden with them when the event ends. The handler is the camera's target
// during the scene: it follows the character at the handler's distance and angles.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/cut_scene_handler_base.h"
#include "buildings/unlimited_stage_rewards.h"
#include "platform/engine/animator.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "settings/ai_npc_type.h"
#include "world/camera_target.h"

namespace Game {

class GameSession;
class IGameEventsController;

class EventCharacterCutSceneHandler : public CutSceneHandlerBase, public ICameraTarget {
public:
    static constexpr float kStepPauseSeconds = 0.2f;
    static constexpr float kDialogDelaySeconds = 0.4f;

    virtual bool IsAvailable() const = 0;

    float Distance() const override { return _cameraDistance; }

    Engine::Vector2 Angle() const override { return _cameraAngle; }

    // The character, else the handler.
    Engine::Vector3 Position() const override;

    template <class Self>
    static constexpr auto CharacterFields() {
        using Runtime::Field;
        return std::tuple{Field("_gameEventId", &Self::_gameEventId),
                          Field("_characterId", &Self::_characterId),
                          Field("_connectedCharactersIds", &Self::_connectedCharactersIds),
                          Field("_characterRoot", &Self::_characterRoot),
                          Field("_animatedRoot", &Self::_animatedRoot),
                          Field("_characterAnimator", &Self::_characterAnimator),
                          Field("_characterTransform", &Self::_characterTransform),
                          Field("_resourceReceiverRoot", &Self::_resourceReceiverRoot),
                          Field("_cameraDistance", &Self::_cameraDistance),
                          Field("_npcType", &Self::_npcType),
                          Field("_messages", &Self::_messages, Runtime::kReplace)};
    }

protected:
    // Remembers the character's turn; with `followEvents`, listens to the live events and the
    // island's start.
    void Enable(bool followEvents);
    void OnDisable() override;

    // The live event `_gameEventId` runs now.
    bool IsEventRunning() const;

    // The arrival queued while the character is locked; else it and its connected receivers'
    // characters stand at their places (shown too with `showConnected`); not available: all
    // hidden.
    void OnLevelRunning(bool showConnected);

    // The character and the connected receivers' characters unlocked in the save (the latter
    // shown with `showConnected`).
    void UnlockCharacters(bool showConnected);

    // Shows the character at its place playing an idle, with its resource receiver, or hides it.
    void SetCharacterActive(bool isActive) override;

    // The character under `parent` at its place, turned as it was when the handler was enabled.
    void PlaceCharacterAt(Engine::SceneObject& parent);

    // The random one of the character's two idles.
    void PlayIdle();

    // After a short pause, the story dialog of the character's lines, until it is closed.
    Engine::Routine DialogRoutine();

    std::string _gameEventId;
    std::string _characterId;
    std::vector<Engine::Ref<UnlimitedReceiverUnlocker>> _connectedCharactersIds;
    Engine::Ref<Engine::SceneObject> _characterRoot;
    Engine::Ref<Engine::SceneObject> _animatedRoot;
    Engine::Ref<Engine::Animator> _characterAnimator;
    Engine::Ref<Engine::SceneObject> _characterTransform;
    Engine::Ref<Engine::SceneObject> _resourceReceiverRoot;
    float _cameraDistance = 15;
    Engine::Vector2 _cameraAngle{45, 0};
    AINPCType _npcType = AINPCType::Fluffy;
    std::vector<std::string> _messages{"chinaNY_panda_message_1_key", "chinaNY_panda_message_2_key",
                                       "chinaNY_panda_message_3_key"};
    Engine::Quaternion _pandaHeroInitialRotation = Engine::Quaternion::Identity();

private:
    virtual void OnLevelRunning() = 0;
    void OnEventStarted(IGameEventsController& controller, const std::string& eventId);
    void OnEventCompleted(IGameEventsController& controller, const std::string& eventId);
    void HideCharacters();

    std::weak_ptr<IGameEventsController> _eventsController;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    Engine::Ref<GameSession> _session;
    Runtime::ScopedSubscription _levelRunning;
};

}  // namespace Game
