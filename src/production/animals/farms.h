#pragma once

// Farms: enclosures that turn the save's animal count of a farm into living farm animals.
//
// - BaseFarm: the farm of one animal type (the registry finds the enabled farm of a type), its
//   processing buildings, its house receiver (whose product id is the farm's save key) and its
//   area. Enabling it credits its buildings' time away and counts the animals present: the live
//   animals it spawned plus those inside its buildings (counted anew on every enable, so that a
//   farm switched off and on again still spawns every bought animal).
// - Farm: once the level's navigation mesh is built and every dependent receiver is full, it
//   spawns the saved count less those present at random points of its half-size box (grown
//   when they come with that first spawn, grown at once when bought later); each later purchase
//   of its id spawns the missing ones.
// - WildFarm: restocks the enabled animal points of its type plus the bought animals, one animal
//   a frame; the first after a purchase appears at the new-animal point with a puff.
// - AnimalPoint: a place where an animal of its type may be spawned.
// - AnimalFarmManager: the level's questions about farm boxes. With no farms listed every
//   position counts as inside every farm.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/bounds.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/base_processing_factory.h"
#include "production/limited_resource_receiver_base.h"
#include "settings/ai_animal_type.h"
#include "world/instance_registries.h"

namespace Game {

class AIFarmAnimal;

class BaseFarm : public TypedInstanceBehaviour<AIAnimalType, BaseFarm> {
public:
    AIAnimalType Type() const override { return _farmType; }

    void SetFarmType(AIAnimalType type) { _farmType = type; }

    // The farm house receiver's product id; empty without a receiver.
    std::string FarmId() const;

    // At least one processing building is active in the scene.
    bool HasActiveFactory() const;

    // The bounds of the farm's area, read each time (a collider not live yet reads as empty);
    // empty without one.
    Engine::Bounds Bounds() const;

    // Animals counted as present.
    int Spawned() const { return _spawned; }

    void SetFarmProcessings(std::vector<Engine::Ref<BaseProcessingFactory>> processings) {
        _farmProcessings = std::move(processings);
    }

    void SetFarmResourceReceiver(Engine::Ref<LimitedResourceReceiverBase> receiver) {
        _farmResourceReceiver = std::move(receiver);
    }

    void SetFarmBounds(Engine::Ref<Engine::BoxCollider> bounds) { _farmBounds = std::move(bounds); }

    // A random point of the area shrunk to half its extents.
    Engine::Vector3 RandomPointInHalfBounds();

    virtual void UpdateAnimalsCount(const std::string& farmId, int count) = 0;

    template <class Self = BaseFarm>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_farmType", &Self::_farmType),
                          Field("_farmProcessings", &Self::_farmProcessings),
                          Field("_farmResourceReceiver", &Self::_farmResourceReceiver),
                          Field("_farmBounds", &Self::_farmBounds)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void OnDestroy() override { _animals.clear(); }

    // Makes a farm animal of the farm's type and counts it.
    Engine::Ref<AIFarmAnimal> SpawnAnimal(const Engine::Vector3& position,
                                          bool growResourceOnStart);

private:
    void OnAnimalCountUpdated(const std::string& farmId, std::int32_t count);

    AIAnimalType _farmType = AIAnimalType::Sheep;
    std::vector<Engine::Ref<BaseProcessingFactory>> _farmProcessings;
    Engine::Ref<LimitedResourceReceiverBase> _farmResourceReceiver;
    Engine::Ref<Engine::BoxCollider> _farmBounds;

    int _spawned = 0;
    // The animals this farm made; those still out (active) count as present on enable.
    std::vector<Engine::Ref<AIFarmAnimal>> _animals;
    Runtime::ScopedSubscription _animalCountUpdated;
};

class Farm final : public BaseFarm {
public:
    // Every dependent receiver is full (true without any).
    bool AllDependneciesSatisfied() const;

    void SetDependantRecievers(std::vector<Engine::Ref<LimitedResourceReceiverBase>> receivers) {
        _dependantRecievers = std::move(receivers);
    }

    void UpdateAnimalsCount(const std::string& farmId, int count) override;

    template <class Self = Farm>
    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseFarm::Fields<Self>(),
            std::tuple{Runtime::Field("_dependantRecievers", &Self::_dependantRecievers)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartDependenciesCheck();
    void CheckFirstSpawn();
    void UnsubscribeDependencies();

    std::vector<Engine::Ref<LimitedResourceReceiverBase>> _dependantRecievers;
    bool _spawnedOnStart = false;
    std::optional<std::uint64_t> _navMeshSubscription;
    std::vector<Runtime::ScopedSubscription> _dependenciesFull;
};

class WildFarm final : public BaseFarm {
public:
    void SetNewAnimalSpawnPoint(Engine::Ref<Engine::SceneObject> point) {
        _newAnimapSpawnPoint = std::move(point);
    }

    void UpdateAnimalsCount(const std::string& farmId, int count) override;

    template <class Self = WildFarm>
    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseFarm::Fields<Self>(),
            std::tuple{Runtime::Field("_newAnimapSpawnPoint", &Self::_newAnimapSpawnPoint)});
    }

protected:
    void Start() override;

private:
    Engine::Routine StockingRoutine();

    Engine::Ref<Engine::SceneObject> _newAnimapSpawnPoint;
    int _additionalCount = 0;
    bool _newAnimapSpawned = false;
};

class AnimalPoint final : public TypedMultyInstanceBehaviour<AIAnimalType, AnimalPoint> {
public:
    template <class Self = AnimalPoint>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Property("_type", &Self::Type, &Self::SetType)};
    }
};

class AnimalFarmManager final : public Loomwork::Singleton<AnimalFarmManager> {
public:
    void SetFarms(std::vector<Engine::Ref<BaseFarm>> farms) { _farms = std::move(farms); }

    // x and z clamped into the box of the farm of `type`.
    Engine::Vector3 ClampInFarmBounds(AIAnimalType type, const Engine::Vector3& point) const;

    bool IsInsideFarm(AIAnimalType type, const Engine::Vector3& position) const;

    // The point of the farm's box closest to `position`; the manager's own position with no
    // farms listed.
    Engine::Vector3 ClosestPointToFarm(AIAnimalType type, const Engine::Vector3& position) const;

    // A random point of the farm's area shrunk to half its extents.
    Engine::Vector3 GetRandomPointInsideFarmBounds(AIAnimalType type) const;

    // x, y and z each uniform within the bounds, drawn in that order.
    static Engine::Vector3 GetRandomInBounds(const Engine::Bounds& bounds);

    template <class Self = AnimalFarmManager>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_farms", &Self::_farms)};
    }

private:
    // The box of the registered farm of `type`: its own object's box collider.
    std::optional<Engine::Bounds> FarmBox(AIAnimalType type) const;

    std::vector<Engine::Ref<BaseFarm>> _farms;
};

RUNTIME_TYPE_NAME(BaseFarm, "Game.BaseFarm");
RUNTIME_TYPE_NAME(Farm, "Game.Farm");
RUNTIME_TYPE_NAME(WildFarm, "Game.WildFarm");
RUNTIME_TYPE_NAME(AnimalPoint, "Game.AnimalPoint");
RUNTIME_TYPE_NAME(AnimalFarmManager, "Game.AnimalFarmManager");

// The conversions of these components' fields compile once, in farms.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Farm);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WildFarm);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalPoint);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalFarmManager);

}  // namespace Game
