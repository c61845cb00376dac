/*
 * Lets a tool drain the liquid zones it touches and turns the yield into stored resources. Each
 * `Update` aims a ray at the surface, drains the zones that pass `CanCollectLiquid`, eases the
 * speed multiplier and announces a collecting frame. The collector with storage supplies the
 * acceptance test and the deposit, and refreshes `_hasAvailableSpace`, the flag that gates
 * draining, when a storage's contents or limit change. Its subscription containers turn events of
 * the saved storages into events that carry the storage itself.
 */
#include "mechanics/liquids/liquid_zone_collector.h"

#include <algorithm>

#include "mechanics/liquids/liquid_zone_flow.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "player/character_tool.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/world_mechanics_settings.h"
#include "world/entity_id.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// Below this aimed height no liquid surface is in front of the tool.
constexpr float kMinCollectHeight = 0.001f;
constexpr float kAimDistance = 5;

}  // namespace

void LiquidZoneCollector::Awake() {
    const GameSettings::LiquidSettings& settings = GameSettings::Get().LiquidSetting();
    _brushSize = settings.LiquidBrushSize();
    _activeSpeedFactor = settings.CollectLiquidSpeedFactor();
    _collectSpeed = settings.LiquidCollectSpeed();
}

void LiquidZoneCollector::OnDisable() {
    _disabled.Raise(*this);
    BehaviourTrigger<LiquidZone>::OnDisable();
}

void LiquidZoneCollector::OnBeginInteraction(LiquidZone& zone) {
    // Keyed by collider because a raycast reports the collider it hit, from which `Aim` finds the
    // zone. A zone without one cannot be hit and is left out.
    if (zone.Collider()) {
        _liquidZoneMap[zone.Collider().Get()] = Engine::Ref<LiquidZone>::From(&zone);
    }
}

void LiquidZoneCollector::OnEndInteraction(LiquidZone& zone) {
    if (zone.Collider()) {
        _liquidZoneMap.erase(zone.Collider().Get());
    }
}

bool LiquidZoneCollector::IsWorkingEmitter() const {
    return _resourceCollector && _resourceCollector->IsCollecting();
}

void LiquidZoneCollector::Aim() {
    // With no zone around, the last aim is dropped too: kept, it would leave the hero slowed
    // after walking out of the pool.
    if (!Targets().empty() && !IsWorkingEmitter()) {
        const Engine::Transform& aim =
            _collectDirection ? _collectDirection->Transform() : Transform();
        if (auto hit = Engine::Physics::Raycast(aim.Position(), aim.Forward(), kAimDistance,
                                                ObjectLayerMask::LiquidZone())) {
            _collectPoint = hit->point;
            // Height is measured from the collider object's own y: a hit at 2.4 on an object at 2
            // gives 0.4. `Update` takes anything from 0.001 up as aimed.
            _collectHeight = hit->point.y - hit->collider->Transform().Position().y;
            if (auto zone = _liquidZoneMap.find(hit->collider.Get());
                zone != _liquidZoneMap.end() && zone->second) {
                _pipeFlowType = zone->second->GetPipeFlowType();
            }
            return;
        }
    }
    _collectPoint = Transform().Position();
    _collectHeight = 0;
}

void LiquidZoneCollector::Update() {
    Aim();
    const bool aimed = _collectHeight >= kMinCollectHeight;
    bool collected = false;
    ResourceType lastType = ResourceType::None;
    if (_hasAvailableSpace && !IsWorkingEmitter() && aimed) {
        // A copy: a zone may leave the list while it is drained.
        const std::vector<Engine::Ref<LiquidZone>> zones = Targets();
        for (const Engine::Ref<LiquidZone>& zone : zones) {
            // Checked for each zone in turn, since draining an earlier one may have filled the
            // storage, and the copied list may hold a zone that is gone.
            if (!zone || !CanCollectLiquid(*zone)) {
                continue;
            }
            zone->Collect(_collectPoint, _collectSpeed, _brushSize,
                          [this](ResourceType type) { OnLiquidCollect(type); });
            if (_characterToolController
                && !_characterToolController->IsToolActive(CharacterAction::UseVacuumCleaner)) {
                _characterToolController->SelectTool(CharacterAction::UseVacuumCleaner);
            }
            lastType = zone->GetResourceType();
            collected = true;
        }
    }
    const float target = aimed ? _activeSpeedFactor : 1;
    // Closes a share of the remaining gap each frame: at 0.02 s it is 6 percent. The clamp keeps a
    // frame longer than a third of a second from overshooting the target.
    _speedMultiplier +=
        (target - _speedMultiplier) * std::clamp(3 * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    // Burst and event come once per frame, however many zones were drained. The event carries the
    // last drained zone's resource type, while the burst uses the flow type found by `Aim`.
    if (collected) {
        if (_flow) {
            _flow->PlayBurst(_pipeFlowType);
        }
        OnCollecting.Raise(lastType);
    }
}

ResourceStorageSubscriptionContainer::ResourceStorageSubscriptionContainer(
    const Engine::Ref<ResourceStorage>& storage)
    : _storage(storage) {
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (!save || !storage) {
        return;
    }
    ResourceStorageContainer& container = save->GetStorage(storage->Id());
    // The handlers capture `this`, so the object must stay at one address while subscribed; the
    // collector keeps it behind a `unique_ptr`, which leaves it in place when the vector grows.
    _resources =
        container.ResourceUpdated.Subscribe([this](ResourceType, int, int, const std::string&) {
            if (_storage) {
                ResourceUpdated.Raise(*_storage);
            }
        });
    _limit = container.StorageLimitUpdated.Subscribe([this](int) {
        if (_storage) {
            LimitUpdated.Raise(*_storage);
        }
    });
}

void ResourceStorageSubscriptionContainer::Dispose() {
    ResourceUpdated.Clear();
    LimitUpdated.Clear();
    _resources = {};
    _limit = {};
}

void LiquidZoneCollectorWithStorage::PreloadStorages() {
    for (ResourceType type : LiquidZone::LiquidResourceTypes()) {
        (void)CreateStorage(type);
    }
}

void LiquidZoneCollectorWithStorage::OnDestroy() {
    // The collector's own subscriptions go first, then the containers drop their remaining
    // listeners and their hold on the save's events.
    _storageSubscriptions.clear();
    for (const auto& container : _storagesContainers) {
        container->Dispose();
    }
}

void LiquidZoneCollectorWithStorage::OnBeginInteraction(LiquidZone& zone) {
    LiquidZoneCollector::OnBeginInteraction(zone);
    UpdateAvailableSpace();
}

Engine::Ref<ResourceStorage>
LiquidZoneCollectorWithStorage::FindStorage(ResourceType resourceType) const {
    const auto found = _typeToStorage.find(resourceType);
    return found != _typeToStorage.end() ? found->second : nullptr;
}

Engine::Ref<ResourceStorage>
LiquidZoneCollectorWithStorage::CreateStorage(ResourceType resourceType) {
    // Repeated calls for one type return the storage already made, so preloading twice adds
    // nothing.
    if (Engine::Ref<ResourceStorage> existing = FindStorage(resourceType)) {
        return existing;
    }
    Engine::Ref<Engine::SceneObject> object = SceneObject();
    auto id = object->AddComponent<EntityId>();
    // The id has to be in place before the subscription container is built, because that looks up
    // the saved storage by the storage's id.
    id->SetId(GetStorageKey(resourceType));
    auto storage = object->AddComponent<ResourceStorage>();
    storage->SetEntityId(id);
    _storages.push_back(storage);
    _typeToStorage.emplace(resourceType, storage);
    UpdateAvailableSpace();
    auto container = std::make_unique<ResourceStorageSubscriptionContainer>(storage);
    _storageSubscriptions.push_back(container->ResourceUpdated.Subscribe(
        this, &LiquidZoneCollectorWithStorage::StorageChanged));
    _storageSubscriptions.push_back(
        container->LimitUpdated.Subscribe(this, &LiquidZoneCollectorWithStorage::StorageChanged));
    _storagesContainers.push_back(std::move(container));
    // Raised last, when the storage is registered, counted for free space and subscribed, so a
    // listener finds it ready.
    OnNewStorage.Raise(*storage);
    return storage;
}

void LiquidZoneCollectorWithStorage::StorageChanged(ResourceStorage& storage) {
    // Free space is refreshed first so that listeners already see the new flag.
    UpdateAvailableSpace();
    OnStorageChanged.Raise(storage);
}

void LiquidZoneCollectorWithStorage::UpdateAvailableSpace() {
    // A coarse gate: one storage with room is enough, and `CanCollectLiquid` then decides per
    // type. With water at 10 of 10 and lava at 3 of 10 the flag is true, yet a water zone is
    // refused. With no storages it is false.
    _hasAvailableSpace = std::any_of(_storages.begin(), _storages.end(), [](const auto& storage) {
        return storage && storage->GetResourcesTotal() < storage->GetResourceLimit();
    });
}

bool LiquidZoneCollectorWithStorage::CanCollectLiquid(LiquidZone& zone) {
    Engine::Ref<ResourceStorage> storage = GetStorage(zone.GetResourceType());
    return storage && storage->GetResourcesTotal() < storage->GetResourceLimit();
}

void LiquidZoneCollectorWithStorage::OnLiquidCollect(ResourceType resourceType) {
    // `LiquidZone::Collect` calls back at most once per drain, and each callback stands for a
    // single unit.
    TryAddToStorage(resourceType, 1);
}

void LiquidZoneCollectorWithStorage::TryAddToStorage(ResourceType resourceType, int amount) {
    if (Engine::Ref<ResourceStorage> storage = GetStorage(resourceType)) {
        (void)storage->AddResource(resourceType, amount, "Plumbing");
    }
}

}  // namespace Game
