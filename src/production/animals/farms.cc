/*
 * Keeps the number of animals on each farm up to the count in the save, and answers where a farm's
 * animals may stand. On enabling, BaseFarm counts what it already has, outside and inside its
 * buildings, and listens for changes of the saved count. Farm first waits for the navigation mesh
 * and for its receivers to fill, then spawns whatever is missing in one go. WildFarm only notes a
 * new count and lets a routine add at most one animal a frame. AnimalFarmManager turns an animal
 * type into a box for clamping, containment and random points.
 */
#include "production/animals/farms.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "production/animals/animals_component_types.h"
#include "production/animals/farm_animal.h"
#include "production/production_services.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "world/custom_vfx_type.h"
#include "world/location.h"

namespace Game {

// --- BaseFarm

std::string BaseFarm::FarmId() const {
    // An empty id means no receiver is set; the count updates below ignore it, so such a farm
    // never reacts to the save.
    return _farmResourceReceiver ? _farmResourceReceiver->ProductId() : std::string();
}

bool BaseFarm::HasActiveFactory() const {
    return std::any_of(_farmProcessings.begin(), _farmProcessings.end(),
                       [](const Engine::Ref<BaseProcessingFactory>& building) {
                           return building && building->SceneObject()->ActiveInHierarchy();
                       });
}

Engine::Bounds BaseFarm::Bounds() const {
    return _farmBounds ? _farmBounds->Bounds() : Engine::Bounds{};
}

void BaseFarm::OnEnable() {
    TypedInstanceBehaviour::OnEnable();
    if (const std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>()) {
        _animalCountUpdated =
            save->AnimalCountUpdated.Subscribe(this, &BaseFarm::OnAnimalCountUpdated);
    }
    // Present: the animals still out that this farm made, and those inside its buildings.
    std::erase_if(_animals, [](const Engine::Ref<AIFarmAnimal>& animal) {
        return !animal || !animal->SceneObject()->ActiveInHierarchy();
    });
    // Counted afresh, not added to, so switching the farm off and on does not count animals twice.
    // With 3 animals out and 2 held in a building the result is 5.
    _spawned = static_cast<int>(_animals.size());
    for (const Engine::Ref<BaseProcessingFactory>& building : _farmProcessings) {
        if (building) {
            // Offline work is settled before the building is asked for its count, so the number
            // read is the one after it.
            building->ProcessOfflineResources(false);
            _spawned += building->GetResourceCount();
        }
    }
}

void BaseFarm::OnDisable() {
    TypedInstanceBehaviour::OnDisable();
    _animalCountUpdated.Reset();
}

void BaseFarm::OnAnimalCountUpdated(const std::string& farmId, std::int32_t count) {
    UpdateAnimalsCount(farmId, count);
}

Engine::Ref<AIFarmAnimal> BaseFarm::SpawnAnimal(const Engine::Vector3& position,
                                                bool growResourceOnStart) {
    Engine::Ref<AIFarmAnimal> animal =
        AIFarmAnimal::Create(_farmType, position, Engine::Quaternion::Identity(), false);
    if (animal) {
        // Must happen in the frame of creation, since the animal decides one frame later whether
        // to grow its resource or show it.
        animal->TryGrow(growResourceOnStart);
        _animals.push_back(animal);
        // Only a successful spawn is counted, so a failed one still shows as missing at the next
        // check.
        ++_spawned;
    }
    return animal;
}

Engine::Vector3 BaseFarm::RandomPointInHalfBounds() {
    const Engine::Bounds bounds = Bounds();
    // Shrinking the box around its centre keeps spawned and returning animals away from the farm's
    // edges.
    return AnimalFarmManager::GetRandomInBounds({bounds.center, bounds.extents * 0.5f});
}

// --- Farm

bool Farm::AllDependneciesSatisfied() const {
    // An empty list counts as satisfied, so a farm without dependencies spawns at once. A missing
    // receiver counts as not full and holds the farm back.
    return std::all_of(_dependantRecievers.begin(), _dependantRecievers.end(),
                       [](const Engine::Ref<LimitedResourceReceiverBase>& receiver) {
                           return receiver && receiver->IsFull();
                       });
}

void Farm::OnEnable() {
    BaseFarm::OnEnable();
    const Engine::Ref<Location>& location = Location::Instance();
    if (!location) {
        // A level without its root has no mesh to wait for.
        StartDependenciesCheck();
        return;
    }
    const Engine::Ref<Farm> self = Engine::Ref<Farm>::From(this);
    // The callback can come after this farm is destroyed or switched off, so it tests both before
    // touching anything. It drops the stored subscription first, leaving OnDisable nothing to
    // cancel.
    _navMeshSubscription = location->SubscribeOnNavMeshBuilded([self] {
        if (self && self->IsActiveAndEnabled()) {
            self->_navMeshSubscription.reset();
            self->StartDependenciesCheck();
        }
    });
}

void Farm::OnDisable() {
    BaseFarm::OnDisable();
    if (_navMeshSubscription) {
        // The location may already be gone when the farm is disabled; the stored subscription is
        // cleared either way.
        if (const Engine::Ref<Location>& location = Location::Instance()) {
            location->UnsubscribeOnNavMeshBuilded(*_navMeshSubscription);
        }
        _navMeshSubscription.reset();
    }
    UnsubscribeDependencies();
}

void Farm::StartDependenciesCheck() {
    if (AllDependneciesSatisfied()) {
        CheckFirstSpawn();
        return;
    }
    // Old subscriptions go first, so that a repeated check does not leave two handlers on one
    // receiver.
    UnsubscribeDependencies();
    for (const Engine::Ref<LimitedResourceReceiverBase>& receiver : _dependantRecievers) {
        if (receiver) {
            _dependenciesFull.push_back(receiver->Full.Subscribe(this, &Farm::CheckFirstSpawn));
        }
    }
}

void Farm::CheckFirstSpawn() {
    // Runs on every receiver's Full: with two receivers, the first to fill stops here and the
    // second goes on to spawn.
    if (!AllDependneciesSatisfied()) {
        return;  // a later Full asks again
    }
    const std::string farmId = FarmId();
    const std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>();
    if (save && !farmId.empty()) {
        // Has to run before _spawnedOnStart is set below: SpawnAnimal receives that flag, and
        // while it is false the animals grow their resource instead of showing it.
        UpdateAnimalsCount(farmId, save->GetAnimalCount(farmId));
    }
    UnsubscribeDependencies();
    _spawnedOnStart = true;
}

void Farm::UnsubscribeDependencies() {
    _dependenciesFull.clear();
}

void Farm::UpdateAnimalsCount(const std::string& farmId, int count) {
    if (farmId.empty() || farmId != FarmId()) {
        return;
    }
    // The shortfall is taken once, before any spawn changes Spawned(): a count of 5 with 3 present
    // gives two spawns. A count at or below the present number removes nothing.
    for (int missing = count - Spawned(); missing > 0; --missing) {
        // The first spawn after loading grows the animals' resource; bought ones come grown.
        if (!SpawnAnimal(RandomPointInHalfBounds(), _spawnedOnStart)) {
            // Gives up for now instead of trying the rest; the next count update works out the
            // shortfall again.
            break;
        }
    }
}

// --- WildFarm

void WildFarm::Start() {
    StartRoutine(StockingRoutine());
}

void WildFarm::UpdateAnimalsCount(const std::string& farmId, int count) {
    if (farmId.empty() || farmId != FarmId()) {
        return;
    }
    // Nothing is spawned here. StockingRoutine sees the new count on its next pass, and the flag
    // marks the next animal as the new one.
    _additionalCount = count;
    _newAnimapSpawned = true;
}

Engine::Routine WildFarm::StockingRoutine() {
    const std::string farmId = FarmId();
    const std::shared_ptr<ProductionArea> save = CurrentSaveArea<ProductionArea>();
    _additionalCount = save && !farmId.empty() ? save->GetAnimalCount(farmId) : 0;
    while (true) {
        // Looked up anew each frame, so points that appear or vanish change the target without any
        // event.
        const std::vector<AnimalPoint*>& points = AnimalPoint::GetInstances(Type());
        const int n = static_cast<int>(points.size());
        // With 4 points and a saved count of 2 the target is 6. Without points it is 0, which also
        // keeps the random index below from being drawn from an empty list.
        const int target = n >= 1 ? n + _additionalCount : 0;
        if (Spawned() < target) {
            const AnimalPoint* point = points[Engine::Random::Range(0, n)];
            const bool atNewPoint = _newAnimapSpawned && _newAnimapSpawnPoint;
            const Engine::Vector3 position = atNewPoint
                                                 ? _newAnimapSpawnPoint->Transform().Position()
                                                 : point->Transform().Position();
            const Engine::Ref<AIFarmAnimal> animal = SpawnAnimal(position, true);
            // The flag is cleared only after a real spawn, so if this one fails, the next animal
            // still gets the new spawn point and the effect.
            if (animal && _newAnimapSpawned) {
                ProductionServices::Current().CreateVfx(CustomVfxType::FxFirePoof,
                                                        animal->Transform().Position());
                _newAnimapSpawned = false;
            }
        }
        co_yield nullptr;
    }
}

// --- AnimalFarmManager

std::optional<Engine::Bounds> AnimalFarmManager::FarmBox(AIAnimalType type) const {
    const BaseFarm* farm = BaseFarm::GetInstance(type);
    if (farm == nullptr) {
        return std::nullopt;
    }
    // This is the collider on the farm's own object, whereas random points come from
    // BaseFarm::Bounds(). An animal sent to such a point counts as home only if the point also
    // lies in this box.
    const Engine::Ref<Engine::BoxCollider> box =
        farm->SceneObject()->GetComponent<Engine::BoxCollider>();
    return box ? std::optional<Engine::Bounds>(box->Bounds()) : std::nullopt;
}

Engine::Vector3 AnimalFarmManager::ClampInFarmBounds(AIAnimalType type,
                                                     const Engine::Vector3& point) const {
    const std::optional<Engine::Bounds> box = _farms.empty() ? std::nullopt : FarmBox(type);
    if (!box) {
        return point;
    }
    const Engine::Vector3 min = box->Min();
    const Engine::Vector3 max = box->Max();
    // Height is left alone: in a box from 0 to 10 on x and z, (12, 1, -3) becomes (10, 1, 0).
    return {std::clamp(point.x, min.x, max.x), point.y, std::clamp(point.z, min.z, max.z)};
}

bool AnimalFarmManager::IsInsideFarm(AIAnimalType type, const Engine::Vector3& position) const {
    const std::optional<Engine::Bounds> box = _farms.empty() ? std::nullopt : FarmBox(type);
    // No box counts as inside; otherwise an animal without a farm would try to run home forever.
    return !box || box->Contains(position);
}

Engine::Vector3 AnimalFarmManager::ClosestPointToFarm(AIAnimalType type,
                                                      const Engine::Vector3& position) const {
    const std::optional<Engine::Bounds> box = _farms.empty() ? std::nullopt : FarmBox(type);
    // Without a box the manager's own position stands in, so callers get a usable point either
    // way.
    return box ? box->ClosestPoint(position) : Transform().Position();
}

Engine::Vector3 AnimalFarmManager::GetRandomPointInsideFarmBounds(AIAnimalType type) const {
    BaseFarm* farm = _farms.empty() ? nullptr : BaseFarm::GetInstance(type);
    if (farm == nullptr) {
        return Transform().Position();
    }
    return farm->RandomPointInHalfBounds();
}

Engine::Vector3 AnimalFarmManager::GetRandomInBounds(const Engine::Bounds& bounds) {
    const Engine::Vector3 min = bounds.Min();
    const Engine::Vector3 max = bounds.Max();
    // Each axis is drawn on its own, which spreads points evenly through the box, height included.
    const float x = Engine::Random::Range(min.x, max.x);
    const float y = Engine::Random::Range(min.y, max.y);
    const float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

RUNTIME_RECORD_CONVERSIONS(Farm)
RUNTIME_RECORD_CONVERSIONS(WildFarm)
RUNTIME_RECORD_CONVERSIONS(AnimalPoint)
RUNTIME_RECORD_CONVERSIONS(AnimalFarmManager)

void RegisterFarmsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Farm>();
    ComponentTypes::Register<WildFarm>();
    ComponentTypes::Register<AnimalPoint>();
    ComponentTypes::Register<AnimalFarmManager>();
}

}  // namespace Game
