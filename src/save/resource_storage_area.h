#pragma once

// The resource storages of the save and everything around them: the map of storages by id, the
// resource operations with their player-storage resolution, the subscription families, the
// system-currency helpers, the emitter records and the converter and counter flags.
//
// Two maps hold the same containers: the run-time map, which every operation uses and which
// keeps every storage touched in this run, and the stored map, which the document holds. The
// save fills the stored map before each write (SyncStoredStorages) and builds the run-time map
// from it after each load (RebuildGameplayStorages).
//
// Operations that take a storage id and a resource type send a player storage id to the player
// storage that holds the type (a liquid to its own storage); any other id (a building's, a
// receiver's, a worker's storage) is used as it is.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "resources/resource_type.h"
#include "save/player_storage.h"
#include "save/resource_storage_container.h"

namespace Loomwork {
class LoomGameSaveData;
}

namespace Game {

class ResourceStorageArea {
public:
    using StorageMap = Runtime::OrderedMap<std::string, std::shared_ptr<ResourceStorageContainer>>;
    // A handler of ResourceUpdated(type, new amount, previous amount, placement).
    template <class Owner>
    using ResourceUpdatedMethod = void (Owner::*)(ResourceType, int, int, const std::string&);

    // Raised when the multi-converter flag becomes true.
    Runtime::Event<> MultiConverterEnabled;

    explicit ResourceStorageArea(Loomwork::LoomGameSaveData& save) : _save(save) {}

    ResourceStorageArea(const ResourceStorageArea&) = delete;
    ResourceStorageArea& operator=(const ResourceStorageArea&) = delete;

    // The run-time container of `id`, created empty when missing.
    ResourceStorageContainer& GetStorage(const std::string& id);
    // The same without creating it: none while the game has not made it.
    const ResourceStorageContainer* FindStorage(const std::string& id) const;

    int AddResource(const std::string& storage, ResourceType type, int count,
                    const std::string& placement, bool force = false);
    int AddResourceForPlayer(ResourceType type, int count, const std::string& placement,
                             bool force = false);
    void RemoveResource(const std::string& storage, ResourceType type, int count,
                        const std::string& placement);
    void RemoveResourceFromPlayer(ResourceType type, int count, const std::string& placement);
    void SetResourceAmount(const std::string& storage, ResourceType type, int count,
                           const std::string& placement);
    void SetResourceAmountForPlayer(ResourceType type, int count, const std::string& placement);
    int GetResource(const std::string& storage, ResourceType type);
    int GetResourceForPlayer(ResourceType type);
    int GetAvailablePlace(ResourceType type, const std::string& storage);

    // The player storage id that holds `type`.
    std::string CorrectPlayerStorage(ResourceType type) const;

    int GetResourcesTotal(const std::string& storage);
    int GetResourcesLimit(const std::string& storage);
    void SetResourcesLimit(const std::string& storage, int count);
    // The total reached the limit, and a limit is set (a limit of 0 never counts as full).
    bool IsStorageFull(const std::string& storage);
    std::vector<ResourceType> GetResourceTypes(const std::string& storage);
    const TolerantEnumMap<ResourceType, std::int32_t>& GetResources(const std::string& storage);
    const TolerantEnumSet<ResourceType>& GetUniqueResourceTypes(const std::string& storage);
    void ClearStorage(const std::string& storage);
    void RecalculateStorageResources(const std::string& storage);

    // Drops the storage from the run-time map and from the stored map, so that it does not come
    // back with the next load.
    void RemoveStorage(const std::string& id);

    // The resources the player has met: the types of the player's storages, the system
    // currencies, and the mine mini-game's tools while that game is available. A type may be
    // listed twice.
    std::vector<ResourceType> GetKnownResources();
    bool IsResourceKnown(ResourceType type);

    // Subscription families: a player storage id adds the handler to every player storage
    // ("PlayerStorage" first, then each liquid storage), any other id to that storage (created
    // when missing); unsubscribing with the same id and handler takes it out again. Subscribing
    // does not call the handler.
    template <class Owner>
    void SubscribeResourceUpdatedEvent(const std::string& storage, Owner* owner,
                                       ResourceUpdatedMethod<Owner> method) {
        for (ResourceStorageContainer* container : SubscriptionTargets(storage)) {
            container->ResourceUpdated.Add(owner, method);
        }
    }

    // SubscribeResourceUpdatedEvent whose handlers end with the returned subscriptions.
    template <class Owner>
    [[nodiscard]] std::vector<Runtime::ScopedSubscription>
    SubscribeResourceUpdates(const std::string& storage, Owner* owner,
                             ResourceUpdatedMethod<Owner> method) {
        std::vector<Runtime::ScopedSubscription> subscriptions;
        for (ResourceStorageContainer* container : SubscriptionTargets(storage)) {
            subscriptions.push_back(container->ResourceUpdated.Subscribe(owner, method));
        }
        return subscriptions;
    }

    template <class Owner>
    void UnsubscribeResourceUpdatedEvent(const std::string& storage, Owner* owner,
                                         ResourceUpdatedMethod<Owner> method) {
        for (ResourceStorageContainer* container : SubscriptionTargets(storage)) {
            container->ResourceUpdated.Remove(owner, method);
        }
    }

    template <class Owner>
    void SubscribeUniqueResourceCollectedEvent(const std::string& storage, Owner* owner,
                                               void (Owner::*method)(ResourceType)) {
        for (ResourceStorageContainer* container : SubscriptionTargets(storage)) {
            container->UniqueResourceCollected.Add(owner, method);
        }
    }

    template <class Owner>
    void UnsubscribeUniqueResourceCollectedEvent(const std::string& storage, Owner* owner,
                                                 void (Owner::*method)(ResourceType)) {
        for (ResourceStorageContainer* container : SubscriptionTargets(storage)) {
            container->UniqueResourceCollected.Remove(owner, method);
        }
    }

    template <class Owner>
    void SubscribeResourceLimitUpdatedEvent(const std::string& storage, Owner* owner,
                                            void (Owner::*method)(int)) {
        for (ResourceStorageContainer* container : SubscriptionTargets(storage)) {
            container->StorageLimitUpdated.Add(owner, method);
        }
    }

    // SubscribeResourceLimitUpdatedEvent whose handlers end with the returned subscriptions.
    template <class Owner>
    [[nodiscard]] std::vector<Runtime::ScopedSubscription>
    SubscribeResourceLimitUpdates(const std::string& storage, Owner* owner,
                                  void (Owner::*method)(int)) {
        std::vector<Runtime::ScopedSubscription> subscriptions;
        for (ResourceStorageContainer* container : SubscriptionTargets(storage)) {
            subscriptions.push_back(container->StorageLimitUpdated.Subscribe(owner, method));
        }
        return subscriptions;
    }

    template <class Owner>
    void UnsubscribeResourceLimitUpdatedEvent(const std::string& storage, Owner* owner,
                                              void (Owner::*method)(int)) {
        for (ResourceStorageContainer* container : SubscriptionTargets(storage)) {
            container->StorageLimitUpdated.Remove(owner, method);
        }
    }

    template <class Owner>
    void SubscribePlayerResourceUpdatedEvent(Owner* owner, ResourceUpdatedMethod<Owner> method) {
        SubscribeResourceUpdatedEvent(std::string(PlayerStorage::kPlayerStorageId), owner, method);
    }

    template <class Owner>
    void UnsubscribePlayerResourceUpdatedEvent(Owner* owner, ResourceUpdatedMethod<Owner> method) {
        UnsubscribeResourceUpdatedEvent(std::string(PlayerStorage::kPlayerStorageId), owner,
                                        method);
    }

    // The system currencies straight through the save base's currency list: no storage, no HUD
    // and no container events.
    int GetMoney() const;
    int GetTickets() const;
    void SetMoney(int value, const std::string& placement);
    void SetTickets(int value, const std::string& placement);
    int ChangeMoney(int diff, const std::string& placement);
    // When the change takes the tickets from above 0 to below 1 and the settings ask for it, the
    // island session first queues the tickets store.
    int ChangeTickets(int diff, const std::string& placement);

    // Emitter health while an emitter is harvested.
    bool GetEmitterHealth(const std::string& id, float& health) const;
    void SetEmitterHealth(const std::string& id, float health);
    void RemoveEmitterHealth(const std::string& id);

    // The time an exhausted emitter revives, stored as UTC.
    void SetEmitterReviveTime(const std::string& id, Runtime::DateTime time);

    void ClearEmitterReviveTimes() { _emittersToReviveTimeLeftMap2.clear(); }

    void RemoveEmitterTimingTrack(const std::string& id);
    // The seconds until the emitter revives (-1 and false without an entry); true while that is
    // above zero. With `rewindTimeFix`, a revive time beyond now + `reviveTime` seconds (a clock
    // that was set back) is first lowered to that and stored.
    bool TryGetTimeLeftOfResourceEmitter(const std::string& id, float reviveTime,
                                         bool rewindTimeFix, float& seconds);
    // Moves the revive time `seconds` earlier, not earlier than now.
    void TrySkipResourceEmitterReviveTime(const std::string& id, float seconds, float interval);
    // The keys of the health map, or of the revive map, that contain `islandId`.
    std::vector<std::string> GetEmitterHealthKeysForIsland(const std::string& islandId) const;
    std::vector<std::string> GetEmitterReviveTimeKeysForIsland(const std::string& islandId) const;

    void HideResourceEmitterCover(const std::string& id);
    bool IsResourceEmitterCoverHidden(const std::string& id) const;

    bool ScrollsCounterEnabled() const { return _scrollsCounterEnabled; }

    void SetScrollsCounterEnabled(bool value) { _scrollsCounterEnabled = value; }

    bool GemsCounterEnabled() const { return _gemsCounterEnabled; }

    void SetGemsCounterEnabled(bool value) { _gemsCounterEnabled = value; }

    // Developer switch: receivers take resources as if the player had 2147483647 of each.
    bool IsResourceReceiversDevMode() const { return _isResourceReceiversDevMode; }

    void SetIsResourceReceiversDevMode(bool value) { _isResourceReceiversDevMode = value; }

    bool IsLavaStorageTutorialCompleted() const { return _isLavaStorageTutorialCompleted; }

    void CompleteLavaStorageTutorial() { _isLavaStorageTutorialCompleted = true; }

    bool IsMultiConverterEnabled() const { return _isMultyConverterEnabled; }

    // Raises MultiConverterEnabled when the flag becomes true; the current value changes nothing.
    void SetIsMultiConverterEnabled(bool value);

    // The stored map, as the document holds it.
    const StorageMap& StoredStorages() const { return _resourceStorages; }

    // Every storage of the run, empty ones too, in the order they were first asked for.
    const StorageMap& GameplayStorages() const { return _gameplayResourceStorages; }

    // For the data migrations, which convert and re-key the stored storages before the run-time
    // map is built from them.
    StorageMap& EditStoredStorages() { return _resourceStorages; }

    template <class Self = ResourceStorageArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceStorages", &Self::_resourceStorages),
            Field("_scrollsCounterEnabled", &Self::_scrollsCounterEnabled),
            Field("_gemsCounterEnabled", &Self::_gemsCounterEnabled),
            Field("_emittersToReviveTimeLeftMap2", &Self::_emittersToReviveTimeLeftMap2),
            Field("_emittersHealthMap2", &Self::_emittersHealthMap2),
            Field("_hiddenResourceEmitterCovers", &Self::_hiddenResourceEmitterCovers),
            Field("_isLavaStorageTutorialCompleted", &Self::_isLavaStorageTutorialCompleted),
            Field("_isMultyConverterEnabled", &Self::_isMultyConverterEnabled),
        };
    }

protected:
    // After a load: the run-time map holds the stored containers (the same objects), attached
    // to this save.
    void RebuildGameplayStorages();

    // Before a write: the stored map holds every run-time storage that is neither empty nor a
    // product for which `isProductPurchased` is true, and no other storage.
    void SyncStoredStorages(const std::function<bool(const std::string&)>& isProductPurchased);

private:
    std::string Resolve(const std::string& storage, ResourceType type) const;
    // The storages a subscription with `storage` reaches, created when missing.
    std::vector<ResourceStorageContainer*> SubscriptionTargets(const std::string& storage);

    Loomwork::LoomGameSaveData& _save;
    StorageMap _resourceStorages;
    StorageMap _gameplayResourceStorages;
    bool _scrollsCounterEnabled = false;
    bool _gemsCounterEnabled = false;
    Runtime::OrderedMap<std::string, Runtime::DateTime> _emittersToReviveTimeLeftMap2;
    Runtime::OrderedMap<std::string, float> _emittersHealthMap2;
    std::vector<std::string> _hiddenResourceEmitterCovers;
    bool _isLavaStorageTutorialCompleted = false;
    bool _isMultyConverterEnabled = false;
    bool _isResourceReceiversDevMode = false;
};

// Compiled in resource_storage_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(ResourceStorageArea);

}  // namespace Game
