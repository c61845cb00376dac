#pragma once

// Where the hero starts in a level and where it may be moved back to: the level's spawn point (a
// zone that may store its place as the level's saved position when the hero walks in, and may
// hold the arrival point where a hero lies before its first rise), named points that travel asks
// for, respawn points for a revived hero, and named position markers.

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "player/player_character.h"
#include "world/behaviour_trigger.h"
#include "world/instance_registries.h"

namespace Game {

class PlayerCharacterSpawnPoint : public BehaviourTrigger<PlayerCharacter> {
public:
    // The level's spawn point, or none.
    static PlayerCharacterSpawnPoint* Find();

    // The hero always starts here, whatever position is saved for the level.
    bool FixedPosition() const { return _fixedPosition; }

    void SetFixedPosition(bool value) { _fixedPosition = value; }

    const Engine::Ref<Engine::SceneObject>& ArrivalPoint() const { return _arrivalPoint; }

    void SetArrivalPoint(Engine::Ref<Engine::SceneObject> point) {
        _arrivalPoint = std::move(point);
    }

    void SetSavePositionInZone(bool value) { _savePositionInZone = value; }

    template <class Self = PlayerCharacterSpawnPoint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_fixedPosition", &Self::_fixedPosition),
                          Field("_arrivalPoint", &Self::_arrivalPoint),
                          Field("_savePositionInZone", &Self::_savePositionInZone)};
    }

protected:
    bool IsValid(PlayerCharacter& hero) override {
        (void)hero;
        return _savePositionInZone;
    }

    // Stores this place as the level's position and forgets the level's desired named point.
    void OnBeginInteraction(PlayerCharacter& hero) override;

private:
    bool _fixedPosition = false;
    Engine::Ref<Engine::SceneObject> _arrivalPoint;
    bool _savePositionInZone = false;
};

RUNTIME_TYPE_NAME(PlayerCharacterSpawnPoint, "Game.PlayerCharacterSpawnPoint");

class PlayerCharacterNamedSpawnPoint
    : public TypedInstanceBehaviour<std::string, PlayerCharacterNamedSpawnPoint> {
public:
    std::string Type() const override { return _name; }

    void SetName(std::string name) { _name = std::move(name); }

    template <class Self = PlayerCharacterNamedSpawnPoint>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_name", &Self::_name)};
    }

private:
    std::string _name;
};

RUNTIME_TYPE_NAME(PlayerCharacterNamedSpawnPoint, "Game.PlayerCharacterNamedSpawnPoint");

class PlayerCharacterRespawnPoint : public MultiInstanceBehaviour<PlayerCharacterRespawnPoint> {};

RUNTIME_TYPE_NAME(PlayerCharacterRespawnPoint, "Game.PlayerCharacterRespawnPoint");

class PlayerPositionTracker : public Engine::Behaviour {
public:
    const std::string& Id() const { return _id; }

    void SetId(std::string id) { _id = std::move(id); }

    template <class Self = PlayerPositionTracker>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_id", &Self::_id)};
    }

private:
    std::string _id;
};

RUNTIME_TYPE_NAME(PlayerPositionTracker, "Game.PlayerPositionTracker");

// The conversions of these components' fields compile once, in player_character_spawn_point.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerCharacterSpawnPoint);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerCharacterNamedSpawnPoint);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerPositionTracker);

}  // namespace Game
