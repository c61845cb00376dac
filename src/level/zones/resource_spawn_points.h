#pragma once

// Zone elements that are world pickups, with their managers:
// - ResourceSpawnPoint: a shell (or another small pickup) on the beach, drawn by the settings'
//   spawn chances; taken, it leaves its zone empty until the next refresh.
// - GameEventResourceSpawnPoint: the running live event's resources of one tier, on a small
//   ring; once every one is taken the zone is empty. Its manager runs only while an event with a
//   spawn-point condition for its tier runs, keeps its record in the event's data, and removes
//   every event pickup of the island when the event completes.

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "level/objects/resource.h"
#include "level/zones/island_zone_services.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/island_drop_manager.h"
#include "settings/game_settings_fwd.h"
#include "settings/zone_settings.h"
#include "world/zone.h"

namespace Game {

class ResourceSpawnPoint final : public ZoneElement<ResourceSpawnPoint> {
public:
    static constexpr const char* kPlacement = "shell_spawn";

    Runtime::Event<ResourceSpawnPoint&> ShellWasCollected;

    bool Active() const override { return static_cast<bool>(_resource); }

    void SetActive(bool value) override;

    const Engine::Ref<Resource>& Pickup() const { return _resource; }

    template <class Self = ResourceSpawnPoint>
    static constexpr auto Fields() {
        return Runtime::InheritedFields<ZoneElement, Self>();
    }

protected:
    void Awake() override;
    void OnEnableAgain() override;
    void OnDestroy() override;

private:
    void OnPickupCollected(IBaseResource& pickup, ResourceCollector& collector);
    void Forget();

    Engine::Ref<Resource> _resource;
    Runtime::ScopedSubscription _collected;
    // What may spawn here and how likely, read from the settings when the point is made.
    std::vector<SettingsRecords::ResourceSpawnChance> _chances;
};

RUNTIME_TYPE_NAME(ResourceSpawnPoint, "Game.ResourceSpawnPoint")

class GameEventResourceSpawnPoint final : public ZoneElement<GameEventResourceSpawnPoint> {
public:
    static constexpr const char* kPlacement = "event_resource_spawn";
    // The ring the pickups lie on; a single pickup lies on the point.
    static constexpr float kCircleRadius = 0.8f;

    Runtime::Event<GameEventResourceSpawnPoint&> Cleared;

    bool Active() const override { return !_resources.empty(); }

    void SetActive(bool value) override;

    int ActiveResourceTier() const { return _activeResourceTier; }

    void SetActiveResourceTier(int tier) { _activeResourceTier = tier; }

    bool HasTier(int tier) const;

    void SetAvailableResourceTiers(std::vector<int> tiers) {
        _availableResourceTiers = std::move(tiers);
    }

    const std::vector<Engine::Ref<Resource>>& Pickups() const { return _resources; }

    template <class Self = GameEventResourceSpawnPoint>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<ZoneElement, Self>(),
            std::tuple{Runtime::Field("_availableResourceTiers", &Self::_availableResourceTiers)});
    }

protected:
    void OnEnableAgain() override;
    void OnDestroy() override;

private:
    void OnPickupCollected(IBaseResource& pickup, ResourceCollector& collector);
    void ForgetAll();

    std::vector<int> _availableResourceTiers;
    std::vector<Engine::Ref<Resource>> _resources;
    std::map<const IBaseResource*, Runtime::ScopedSubscription> _pickupsCollected;
    int _activeResourceTier = -1;
};

RUNTIME_TYPE_NAME(GameEventResourceSpawnPoint, "Game.GameEventResourceSpawnPoint")

class ResourceSpawnPointManager final
    : public IslandDropManager<ResourceSpawnPointManager, ResourceSpawnPoint> {
protected:
    float GetRespawnTime() override;
    IslandZoneUpdateContainer* GetZoneUpdateContainer() override;
    std::vector<ResourceSpawnPoint*> GetAvailableElements(const Game::Zone& zone) override;
};

RUNTIME_TYPE_NAME(ResourceSpawnPointManager, "Game.ResourceSpawnPointManager")

class GameEventResourceSpawnPointManager final
    : public IslandDropManager<GameEventResourceSpawnPointManager, GameEventResourceSpawnPoint> {
public:
    void SetResourceTier(int tier) { _resourceTier = tier; }

    template <class Self = GameEventResourceSpawnPointManager>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceTier", &Self::_resourceTier)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    float GetRespawnTime() override;
    IslandZoneUpdateContainer* GetZoneUpdateContainer() override;
    std::vector<GameEventResourceSpawnPoint*> GetAvailableElements(const Game::Zone& zone) override;
    // Without a running event, or with one that has no spawn-point condition for the tier.
    bool Locked() override;
    void PrepareElementBeforeSetActive(GameEventResourceSpawnPoint& element) override;

private:
    void OnEventStarted() { UpdateElements(false); }

    void OnEventCompleted();
    void OnElementCleared(GameEventResourceSpawnPoint& element);

    int _resourceTier = 0;
    // The services whose events hold the handlers, kept so that they are removed from those.
    std::shared_ptr<IslandZoneServices> _services;
    Runtime::ScopedSubscription _eventStarted;
    Runtime::ScopedSubscription _eventCompleted;
    // The elements prepared to show, until they are cleared.
    std::map<const GameEventResourceSpawnPoint*, Runtime::ScopedSubscription> _elementsCleared;
    // The event whose missing condition was reported, so that each is reported once.
    std::string _reportedEvent;
};

RUNTIME_TYPE_NAME(GameEventResourceSpawnPointManager, "Game.GameEventResourceSpawnPointManager")

}  // namespace Game
