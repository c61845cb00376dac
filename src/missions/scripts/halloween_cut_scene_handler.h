#pragma once

// The arrival of an event character at a shop of repeatable stages: during its live event (or,
// in mission mode, once a story mission is completed) the character's cut scene is queued as a
// new-character island action. The scene buys the locked unlockables one after another (the
// scene message "OnResourceReceiverFull", 1 s apart), shows the teleport place, brings the shop's
// first client to its stall, unlocks the character in the save with its connected receivers,
// shows the cauldron and lets the character speak. A shop that creates no client, or a client
// gone before it reaches its stall, does not hold the scene up.
//
// In mission mode the character is unlocked as its scene is queued, and the handler leaves an
// unlocked character as the level has it. During the scene the camera follows the handler, which
// points it at the character or, meanwhile, at the client and the cauldron.

#include <string>
#include <tuple>
#include <vector>

#include "buildings/orders_shop.h"
#include "buildings/resource_exchanger_trigger.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "buildings/unlockable_by_resource.h"
#include "missions/scripts/event_character_cut_scene_handler.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class Halloween2024CutSceneHandler final : public EventCharacterCutSceneHandler {
public:
    static constexpr float kPurchaseIntervalSeconds = 1;

    // Without a character id always; else the required mission started or completed (or none
    // required) and, unless the event check is skipped, the handler's live event running.
    bool IsAvailable() const override;

    // The camera's point of the moment, else the character, else the handler.
    Engine::Vector3 Position() const override;

    template <class Self = Halloween2024CutSceneHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            CharacterFields<Self>(),
            std::tuple{Field("_requierdMission", &Self::_requierdMission),
                       Field("_cutSceneOnMissionEnded", &Self::_cutSceneOnMissionEnded),
                       Field("_skipEventCheck", &Self::_skipEventCheck),
                       Field("_shopController", &Self::_shopController),
                       Field("_teleportCameraTarget", &Self::_teleportCameraTarget),
                       Field("_cauldron", &Self::_cauldron), Field("_angle", &Self::_cameraAngle),
                       Field("_unlockablesByResource", &Self::_unlockablesByResource)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine CutSceneFlowRoutine() override;

private:
    void OnLevelRunning() override { EventCharacterCutSceneHandler::OnLevelRunning(false); }

    void TryExecudeLockedCutScene();
    void OnMissionCompleted(const std::string& id);
    void OnTrackedClientReachedPosition(UnlimitedReceiverShopClient& client);
    // The camera onto the handler, which shows `focus` (none: the character) meanwhile.
    Engine::Routine CameraTo(Engine::Ref<Engine::SceneObject> focus);

    std::string _requierdMission;
    bool _cutSceneOnMissionEnded = false;
    bool _skipEventCheck = false;
    Engine::Ref<UnlimitedReceiverOrdersShopController> _shopController;
    Engine::Ref<CameraTarget> _teleportCameraTarget;
    Engine::Ref<UnlimitedStageUnlockableByResource> _cauldron;
    std::vector<Engine::Ref<UnlockableByResource>> _unlockablesByResource;

    bool _isEnded = false;
    Engine::Ref<Engine::SceneObject> _cameraFocus;
    Engine::Ref<UnlimitedReceiverShopClient> _trackedClient;
    Runtime::ScopedSubscription _clientReached;
    Runtime::ScopedSubscription _missionCompleted;
};

RUNTIME_TYPE_NAME(Halloween2024CutSceneHandler, "Game.Halloween2024CutSceneHandler")

// The conversions of Halloween2024CutSceneHandler's fields compile once, in
// halloween_cut_scene_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Halloween2024CutSceneHandler);

}  // namespace Game
