/*
 * Fills zone points with pickups and records in a save container when a zone has been emptied. A
 * manager supplies the respawn time, the record and the candidate points, and switching a point on
 * creates its pickups and subscribes to their collection. Shell points write to the save record
 * themselves, while event points raise Cleared and their manager writes to the event's record. In
 * both kinds a point is active exactly while it holds pickups, so its references and subscriptions
 * are dropped together.
 */
#include "level/zones/resource_spawn_points.h"

#include <algorithm>
#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"

namespace Game {

namespace {

constexpr ResourceBehaviourType kKeptInPlace =
    ResourceBehaviourType::Static | ResourceBehaviourType::DontDestroy;

// Null when there is no current save area. The pointer reaches into that area, so it is asked for
// at each use and not stored.
IslandZoneUpdateContainer* SpawnPointRecord() {
    std::shared_ptr<CavesArea> save = CurrentSaveArea<CavesArea>();
    return save != nullptr ? &save->ResourceSpawnPointUpdate() : nullptr;
}

}  // namespace

void ResourceSpawnPoint::Awake() {
    // Copied once, so the settings must be in place before the point awakes. With an empty list
    // the point can never be switched on.
    _chances = GameSettings::Get().GetZoneSetting().ShellSpawnChances();
}

void ResourceSpawnPoint::SetActive(bool value) {
    if (value) {
        // A second switch-on keeps the pickup that is already there, and the weighted draw is
        // never made from an empty list.
        if (_resource || _chances.empty()) {
            return;
        }
        const GameSettings::ResourceSpawnChance& chosen = Helpers::RandomElementByWeight(
            _chances,
            [](const GameSettings::ResourceSpawnChance& entry) { return entry.Chance(); });
        _resource = Resource::CreateDrop(chosen.Type(), Transform().Position(), 1, kKeptInPlace,
                                         kPlacement);
        // When no drop was made, the point simply stays inactive and the next switch-on tries
        // again.
        if (_resource) {
            _collected =
                _resource->Collected.Subscribe(this, &ResourceSpawnPoint::OnPickupCollected);
        }
    } else if (_resource) {
        // Forget clears the member, so the reference is copied first. Dropping the subscription
        // before Destroy means the removal cannot be taken for a collection.
        Engine::Ref<Resource> pickup = _resource;
        Forget();
        pickup->Destroy();
    }
}

void ResourceSpawnPoint::Forget() {
    _collected.Reset();
    _resource = nullptr;
}

void ResourceSpawnPoint::OnPickupCollected(IBaseResource& /*pickup*/,
                                           ResourceCollector& /*collector*/) {
    // Forgetting first makes Active() false before the record changes and before listeners of
    // ShellWasCollected run.
    Forget();
    Engine::Ref<Game::Zone> zone = Zone();
    IslandZoneUpdateContainer* record = SpawnPointRecord();
    // Without a zone or a save only the record is skipped; the event below is still raised.
    if (zone && record != nullptr) {
        record->ClearActiveElement(zone->Id(), Id());
    }
    ShellWasCollected.Raise(*this);
}

void ResourceSpawnPoint::OnEnableAgain() {
    ResourceSpawnPointManager::UpdateForUnlockedZone();
}

// The pickup outlives the point at a level unload: it must not call back into it.
void ResourceSpawnPoint::OnDestroy() {
    Forget();
}

bool GameEventResourceSpawnPoint::HasTier(int tier) const {
    return std::find(_availableResourceTiers.begin(), _availableResourceTiers.end(), tier)
           != _availableResourceTiers.end();
}

void GameEventResourceSpawnPoint::SetActive(bool value) {
    if (value) {
        // A partly collected ring is not refilled: with one of three pickups taken, switching on
        // again leaves the remaining two.
        if (!_resources.empty()) {
            return;
        }
        std::vector<ResourceType> resources =
            IslandZoneServices::Current().GetSpawnPointEventResources(_activeResourceTier);
        if (resources.empty()) {
            return;
        }
        // The list holds one entry per unit, so its length is the pickup count and its first entry
        // gives the type. Three Wood entries give three pickups on the 0.8 ring; one entry gives
        // radius 0, on the point itself.
        int count = static_cast<int>(resources.size());
        _resources =
            Resource::CreateSet(resources.front(), Transform().Position(), count,
                                count < 2 ? 0.0f : kCircleRadius, kKeptInPlace, kPlacement);
        for (const Engine::Ref<Resource>& pickup : _resources) {
            _pickupsCollected[pickup.Get()] =
                pickup->Collected.Subscribe(this, &GameEventResourceSpawnPoint::OnPickupCollected);
        }
    } else if (!_resources.empty()) {
        // ForgetAll empties the member list, so a copy is walked. With the subscriptions gone
        // first, destroying the pickups cannot reach OnPickupCollected, and Cleared is not raised
        // for a ring that was merely switched off.
        std::vector<Engine::Ref<Resource>> pickups = _resources;
        ForgetAll();
        for (const Engine::Ref<Resource>& pickup : pickups) {
            if (pickup) {
                pickup->Destroy();
            }
        }
    }
}

void GameEventResourceSpawnPoint::ForgetAll() {
    _pickupsCollected.clear();
    _resources.clear();
}

void GameEventResourceSpawnPoint::OnPickupCollected(IBaseResource& pickup,
                                                    ResourceCollector& /*collector*/) {
    // Compared as IBaseResource addresses, the same form in which the subscriptions are keyed.
    auto found = std::find_if(_resources.begin(), _resources.end(), [&](const auto& resource) {
        return static_cast<IBaseResource*>(resource.Get()) == &pickup;
    });
    if (found == _resources.end()) {
        return;
    }
    _pickupsCollected.erase(&pickup);
    _resources.erase(found);
    // Only the last pickup reports the point: of three, the first two leave two and one behind and
    // raise nothing.
    if (_resources.empty()) {
        Cleared.Raise(*this);
    }
}

void GameEventResourceSpawnPoint::OnEnableAgain() {
    GameEventResourceSpawnPointManager::UpdateForUnlockedZone();
}

void GameEventResourceSpawnPoint::OnDestroy() {
    ForgetAll();
}

float ResourceSpawnPointManager::GetRespawnTime() {
    return GameSettings::Get().ResourceSpawnPointRespawnTime();
}

IslandZoneUpdateContainer* ResourceSpawnPointManager::GetZoneUpdateContainer() {
    return SpawnPointRecord();
}

std::vector<ResourceSpawnPoint*>
ResourceSpawnPointManager::GetAvailableElements(const Game::Zone& zone) {
    const auto& registered = ZoneElement<ResourceSpawnPoint>::GetInstances(&zone);
    return std::vector<ResourceSpawnPoint*>(registered.begin(), registered.end());
}

void GameEventResourceSpawnPointManager::OnEnable() {
    _services = IslandZoneServices::Shared();
    _eventStarted = _services->GameEventStarted.Subscribe(
        this, &GameEventResourceSpawnPointManager::OnEventStarted);
    _eventCompleted = _services->GameEventCompleted.Subscribe(
        this, &GameEventResourceSpawnPointManager::OnEventCompleted);
}

void GameEventResourceSpawnPointManager::OnDisable() {
    // The subscriptions end while the services that own their events are still held; releasing the
    // pointer first could destroy those events.
    _eventStarted.Reset();
    _eventCompleted.Reset();
    _services = nullptr;
    // Elements outlive a disabled manager; their Cleared must not reach it.
    _elementsCleared.clear();
}

bool GameEventResourceSpawnPointManager::Locked() {
    IslandZoneServices& services = IslandZoneServices::Current();
    std::string event = services.ActiveGameEventId();
    if (event.empty()) {
        return true;
    }
    std::optional<GameEventSpawnCondition> condition =
        services.GetSpawnPointCondition(_resourceTier);
    // A condition without a container also locks the manager, since there would be nowhere to keep
    // the zones' record.
    if (condition && condition->updateContainer != nullptr) {
        return false;
    }
    // The last reported id is remembered, so repeated checks during one event warn once and a
    // different id warns again.
    if (_reportedEvent != event) {
        _reportedEvent = event;
        Runtime::Console::LogWarning(
            "The live event '" + event + "' has no spawn-point condition for the resource tier "
            + std::to_string(_resourceTier) + ": its spawn points stay empty.");
    }
    return true;
}

float GameEventResourceSpawnPointManager::GetRespawnTime() {
    // Asked for at each call, so a change of event takes effect without the manager storing
    // anything.
    std::optional<GameEventSpawnCondition> condition =
        IslandZoneServices::Current().GetSpawnPointCondition(_resourceTier);
    return condition ? condition->cooldown : 0;
}

IslandZoneUpdateContainer* GameEventResourceSpawnPointManager::GetZoneUpdateContainer() {
    std::optional<GameEventSpawnCondition> condition =
        IslandZoneServices::Current().GetSpawnPointCondition(_resourceTier);
    return condition ? condition->updateContainer : nullptr;
}

std::vector<GameEventResourceSpawnPoint*>
GameEventResourceSpawnPointManager::GetAvailableElements(const Game::Zone& zone) {
    std::vector<GameEventResourceSpawnPoint*> candidates;
    for (GameEventResourceSpawnPoint* point :
         ZoneElement<GameEventResourceSpawnPoint>::GetInstances(&zone)) {
        // A point may list several tiers: one with {1, 2} is a candidate for the manager of tier 1
        // and for that of tier 2.
        if (point->HasTier(_resourceTier)) {
            candidates.push_back(point);
        }
    }
    return candidates;
}

void GameEventResourceSpawnPointManager::PrepareElementBeforeSetActive(
    GameEventResourceSpawnPoint& element) {
    // Keyed by element, so preparing the same point again replaces its subscription and one
    // clearing is handled once.
    _elementsCleared[&element] =
        element.Cleared.Subscribe(this, &GameEventResourceSpawnPointManager::OnElementCleared);
    // Must precede SetActive(true), which asks for the resources of this tier; a point that was
    // never prepared still has -1.
    element.SetActiveResourceTier(_resourceTier);
}

void GameEventResourceSpawnPointManager::OnElementCleared(GameEventResourceSpawnPoint& element) {
    _elementsCleared.erase(&element);
    Engine::Ref<Game::Zone> zone = element.Zone();
    // The event may have no condition by now; then the subscription is dropped and no record is
    // written.
    if (IslandZoneUpdateContainer* record = GetZoneUpdateContainer(); zone && record != nullptr) {
        record->ClearActiveElement(zone->Id(), element.Id());
    }
}

// Needs no running event or condition, because points are found by their listed tiers. Inactive
// points ignore the call, and since switching off raises no Cleared, the zones are not recorded as
// emptied here.
void GameEventResourceSpawnPointManager::OnEventCompleted() {
    for (const Engine::Ref<Game::Zone>& zone : Zones()) {
        if (zone) {
            for (GameEventResourceSpawnPoint* point : GetAvailableElements(*zone)) {
                point->SetActive(false);
            }
        }
    }
}

void RegisterResourceSpawnPointComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Zone>();
    ComponentTypes::Register<ResourceSpawnPoint>();
    ComponentTypes::Register<ResourceSpawnPointManager>();
    ComponentTypes::Register<GameEventResourceSpawnPoint>();
    ComponentTypes::Register<GameEventResourceSpawnPointManager>();
}

}  // namespace Game
