#pragma once

// A gate's trigger zone for the hero. On the hero's entry, unless an entry is already in
// progress: a gate that does not wait for downloads is entered at once; otherwise the zone waits
// for the gate's target level through the downloading screen (at once when it is there) and enters
// only when the download succeeded. Entering announces the trip (the save's
// TrackTraveledToTheIsland), hands the gate the return point's position and a callback that marks
// the zone entered (so the level's last moments start no second trip), then raises Entered. The
// hero's exit is passed on to the gate.

#include <tuple>
#include <utility>

#include "missions/guidance/island_gate.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/player_triggers.h"

namespace Game {

class BaseGate;

class LevelReloadTrigger : public BehaviourTrigger<PlayerCharacterTarget> {
public:
    Runtime::Event<> Entered;

    // An entry is in progress or done; further entries are ignored until it is cleared.
    bool WasEntered() const { return _wasEntered; }

    void SetWasEntered(bool value) { _wasEntered = value; }

    // The gate this zone opens; none when it is not set or is no gate.
    BaseGate* Gate() const;

    void SetGate(Engine::Ref<IslandGate> gate) { _caveGate = std::move(gate); }

    void SetReturnPose(Engine::Ref<Engine::SceneObject> pose) { _returnPose = std::move(pose); }

    // Where the hero comes back: the return point, else the zone itself.
    Engine::Vector3 ReturnPosition() const;

    template <class Self = LevelReloadTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_caveGate", &Self::_caveGate),
                          Field("_returnPose", &Self::_returnPose)};
    }

protected:
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

private:
    void Enter(PlayerCharacterTarget& player);

    Engine::Ref<IslandGate> _caveGate;
    Engine::Ref<Engine::SceneObject> _returnPose;
    bool _wasEntered = false;
};

RUNTIME_TYPE_NAME(LevelReloadTrigger, "Game.LevelReloadTrigger")

// The conversions of LevelReloadTrigger's fields compile once, in level_reload_trigger.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelReloadTrigger);

}  // namespace Game
