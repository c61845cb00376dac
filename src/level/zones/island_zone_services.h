#pragma once

// What the island's zone drops, farm plots, water zones and settlement ask of areas that are
// above them or not built yet: the live events' spawn-point conditions and resources, the farm
// animals' factory, the settlement's workers and special mines, the hero's pets and hint bubble,
// the HUD's timer icons and the island's screens. The base answers mean "not there": no event
// runs, nothing is created, no pet is ridden, nothing is shown. Those areas register an
// implementation, tests a recorder.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/event.h"
#include "player/character_pet_spawn_point_id.h"
#include "resources/resource_type.h"
#include "settings/ai_animal_type.h"
#include "settings/resource_collector_settings.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class IslandZoneUpdateContainer;
class PlayerCharacter;
class SettlementWorkersHandler;

// A settlement worker (a resource collector of a house) as its house sees it.
class ISettlementWorker {
public:
    virtual ~ISettlementWorker() = default;

    virtual std::string EntityId() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;

    // Forgets the worker's id, which removes its storage (and what it carried) from the save.
    virtual void ResetEntityId() = 0;

    virtual void ReturnToPool() = 0;

    // The house its control handler answers to; none to clear it.
    virtual void SetHouse(SettlementWorkersHandler* house) = 0;
};

// A special mine building of the island, which a house can run instead of a worker.
class ISpecialResourceMine {
public:
    virtual ~ISpecialResourceMine() = default;

    virtual std::string Id() const = 0;
    virtual bool IsUnlocked() const = 0;
    // Its object is active in the scene.
    virtual bool IsActive() const = 0;
    virtual ResourceType MinedResourceType() const = 0;
    virtual AIResourceCollectorType CollectorType() const = 0;

    // The house its control handler answers to; none to clear it.
    virtual void SetHouse(SettlementWorkersHandler* house) = 0;
};

// The running live event's condition for the spawn points of one resource tier: how long its
// pickups take to come back and the record of its zones, kept in the event's own save data.
struct GameEventSpawnCondition {
    float cooldown = 0;
    IslandZoneUpdateContainer* updateContainer = nullptr;
};

class IslandZoneServices {
public:
    virtual ~IslandZoneServices() = default;

    // The registered services, or the base answers when none is.
    static IslandZoneServices& Current() { return *Shared(); }

    // The same, kept by those that must later remove handlers from the services they used.
    static std::shared_ptr<IslandZoneServices> Shared();

    static void SetCurrent(std::shared_ptr<IslandZoneServices> services);

    // The live-events controller: a live event started or completed.
    Runtime::Event<> GameEventStarted;
    Runtime::Event<> GameEventCompleted;

    // The running live event's id; empty while none runs.
    virtual std::string ActiveGameEventId() { return {}; }

    // The running event's spawn-point condition for `tier`; none without an event or without a
    // condition for the tier.
    virtual std::optional<GameEventSpawnCondition> GetSpawnPointCondition(int tier) {
        (void)tier;
        return std::nullopt;
    }

    // The running event's resources of the spawn-point source for `tier`, one entry per unit.
    virtual std::vector<ResourceType> GetSpawnPointEventResources(int tier) {
        (void)tier;
        return {};
    }

    // A farm animal of `type` from the animal factory, without a cooldown; `returnedToFactory`
    // runs once when it goes back to its pool. False when no animal was made.
    virtual bool CreateFarmAnimal(AIAnimalType type, const Engine::Vector3& position,
                                  const Engine::Quaternion& rotation,
                                  std::function<void()> returnedToFactory) {
        (void)type;
        (void)position;
        (void)rotation;
        (void)returnedToFactory;
        return false;
    }

    // A worker of `kind` from the worker factory, placed, under `parent`, with `entityId` (a new
    // one when empty) and its house's id; none without the worker factory.
    virtual std::shared_ptr<ISettlementWorker>
    CreateResourceCollector(AIResourceCollectorType kind, const Engine::Vector3& position,
                            const Engine::Quaternion& rotation, Engine::SceneObject* parent,
                            const std::string& entityId, const std::string& houseId) {
        (void)kind;
        (void)position;
        (void)rotation;
        (void)parent;
        (void)entityId;
        (void)houseId;
        return nullptr;
    }

    // The island mission set's special mines, in its order.
    virtual std::vector<std::shared_ptr<ISpecialResourceMine>> SpecialResourceMines() { return {}; }

    // The resource that workers of `kind` collect.
    virtual ResourceType CollectedResourceType(AIResourceCollectorType kind) {
        (void)kind;
        return ResourceType::Money;
    }

    // One of the island's quarries for the resource is unlocked.
    virtual bool IsQuarryUnlocked(ResourceType type) {
        (void)type;
        return false;
    }

    // The island objects set's count of available emitters of the resource.
    virtual int AvailableEmitterCount(ResourceType type) {
        (void)type;
        return 0;
    }

    // The blueprints that the resource purchases below `root` unlock, inactive ones included.
    virtual std::vector<std::string> UnlockableBlueprintsUnder(const Engine::SceneObject& root) {
        (void)root;
        return {};
    }

    // A blueprint pickup of the product `id` (of the default blueprint kind) at `position`.
    virtual void CreateBlueprintResource(const std::string& id, const Engine::Vector3& position) {
        (void)id;
        (void)position;
    }

    // Opens the museum screen with its default parameters.
    virtual void ShowMuseumScreen() {}

    // The hero's pets: the one ridden (none when walking), riding another (none dismounts), and
    // whether the pet offer controller exists and still reports a pet active.
    virtual CharacterPetSpawnPointId GetCurrentPet(PlayerCharacter& hero) {
        (void)hero;
        return CharacterPetSpawnPointId::None();
    }

    virtual void SelectPet(PlayerCharacter& hero, CharacterPetSpawnPointId pet) {
        (void)hero;
        (void)pet;
    }

    virtual bool HasPetOfferController() { return false; }

    virtual bool IsPetActive(CharacterPetSpawnPointId pet) {
        (void)pet;
        return false;
    }

    // The hero collector's hint bubble for the swimming tool at level 1, shown or hidden.
    virtual void ShowSwimmingToolHint(PlayerCharacter& hero, bool shown) {
        (void)hero;
        (void)shown;
    }

    // The storage ids of the island mission set's water collectors; none without the set.
    virtual std::vector<std::string> WaterCollectorStorageIds() { return {}; }

    // A HUD timer icon of the water worker kind, counting `secondsLeft` of `fullSeconds`.
    virtual void CreateWaterWorkerTimerIcon(double fullSeconds, double secondsLeft) {
        (void)fullSeconds;
        (void)secondsLeft;
    }

    // Queues the camera's focus on `target` as an island action.
    virtual void QueueCameraFocus(const Engine::Ref<Engine::SceneObject>& target) { (void)target; }

    // The worker kind the current mission asks to assign; none without such a mission.
    virtual std::optional<AIResourceCollectorType> CurrentMissionWorkerKind() {
        return std::nullopt;
    }
};

}  // namespace Game
