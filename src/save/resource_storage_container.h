#pragma once

// The amounts of one storage: the player's own storages, a building's input or output, a
// worker's bag or the diving vehicle's hold. World objects that store resources are views of a
// container the save keeps under their storage id.
//
// A player storage keeps the four system currencies in the save base's currency list, where
// the HUD and the framework see them, and never counts zero-place resources and fossils in its
// total nor caps them; other storages hold those like any resource. Every change goes through
// ChangeResource, which raises UniqueResourceCollected the first time a type changes and then
// ResourceUpdated, both after the change. Amounts and totals saturate at the 32-bit range.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"

namespace Loomwork {
class LoomGameSaveData;
}

namespace Game {

enum class Currency : std::int32_t;
class RandomSource;

class ResourceStorageContainer {
public:
    static constexpr std::string_view Placement = "PlayerStorage";
    static constexpr std::int32_t kNoLimit = 2147483647;

    // (type, new amount, previous amount, placement).
    Runtime::Event<ResourceType, int, int, const std::string&> ResourceUpdated;
    Runtime::Event<ResourceType> UniqueResourceCollected;
    Runtime::Event<int> StorageLimitUpdated;

    // An empty storage as a document is read into; AttachTo gives it the save's currency list.
    ResourceStorageContainer() = default;

    // The storage `id` of `save`: a player storage when the id is one.
    ResourceStorageContainer(const std::string& id, Loomwork::LoomGameSaveData& save);

    ResourceStorageContainer(const ResourceStorageContainer&) = delete;
    // Takes the other's amounts, types, total, limit and flag (as a document's null resets a
    // stored record); the handlers and the save stay those of this storage.
    ResourceStorageContainer& operator=(ResourceStorageContainer&& other) noexcept;

    // The save whose currency list a player storage uses for the system currencies.
    void AttachTo(Loomwork::LoomGameSaveData& save) { _save = &save; }

    static bool IsCurrency(ResourceType type);
    static bool IsFossil(ResourceType type);
    // A zero-place resource or a fossil.
    static bool IsZeroPlaceResource(ResourceType type);
    // The fossils in their fixed order.
    static std::span<const ResourceType> FossilResourceTypes();
    // The currency a system-currency type is kept as; only for IsCurrency(type).
    static Currency CurrencyOf(ResourceType type);

    bool IsPlayerStorage() const { return _isPlayerStorage; }

    bool UseSystemCurrency(ResourceType type) const { return _isPlayerStorage && IsCurrency(type); }

    bool UseZeroPlaceResource(ResourceType type) const {
        return _isPlayerStorage && IsZeroPlaceResource(type);
    }

    // The amount of `type`; a system currency of a player storage comes from the currency list.
    int GetResource(ResourceType type) const;

    // The free place for `type`: unlimited for system currencies and zero-place resources of a
    // player storage, else the limit minus the total and at least 0.
    int GetAvailablePlace(ResourceType type) const;

    // Adds `count` (0 for a negative count), capped by the free place unless `force`; returns
    // the amount added.
    int AddResource(ResourceType type, int count, const std::string& placement, bool force = false);

    // Removes `count`, at most what is held (an amount never drops below zero by removal).
    void RemoveResource(ResourceType type, int count, const std::string& placement);

    // Sets the amount through the difference to the current one, unclamped.
    void SetResourceAmount(ResourceType type, int count, const std::string& placement);

    // The one place amounts change; see the top of this file. A delta of 0 changes nothing.
    void ChangeResource(ResourceType type, int delta, const std::string& placement);

    // The types of the amount dictionary (system currencies of a player storage are not there).
    std::vector<ResourceType> GetResourceTypes() const;

    const TolerantEnumMap<ResourceType, std::int32_t>& GetResources() const { return _resources; }

    int ResourcesTotal() const { return _resourcesTotal; }

    const TolerantEnumSet<ResourceType>& UniqueCollectedResources() const {
        return _uniqueCollectedResources;
    }

    int ResourcesLimit() const { return _resourcesLimit; }

    // Raises StorageLimitUpdated, also when the value did not change.
    void SetResourcesLimit(int value);

    // No amounts, no collected types, no total and no limit set.
    bool IsEmpty() const;

    // Empties the amounts and the total; the collected types and the limit stay. No event.
    void Clear();

    // Adds `type` at 0 when absent.
    void Check(ResourceType type);

    // Moves the whole positive amount of `from` to `to`.
    void ConvertResource(ResourceType from, ResourceType to, const std::string& placement);

    // Sets negative amounts to 0, sums the total again from the amounts that take place, and
    // reports every amount with the placement "recalculate_resources".
    void RecalculateResources();

    // For the migrations: moves an amount of a system currency kept in a player storage's own
    // amounts into the currency list, without events.
    void MigrateResourceToCurrency(ResourceType type, Loomwork::LoomGameSaveData& save);

    // For the migrations: each unit of FossilCommon becomes one fossil drawn uniformly from
    // `random` among all fossils, FossilCommon included; then the FossilCommon entry goes, with
    // the units drawn as FossilCommon. Totals and events are untouched (fossils take no place).
    void ExchangeFossilCommon(RandomSource& random);

    // For the migrations: trades 1 to 100 Halloween hats of a player storage for money.
    void ExchangeHalloweenHats(Loomwork::LoomGameSaveData& save);

    template <class Self = ResourceStorageContainer>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Alias;
        return std::tuple{
            Field("r", &Self::_resources),
            Field("ur", &Self::_uniqueCollectedResources),
            Field("rt", &Self::_resourcesTotal),
            Field("rl", &Self::_resourcesLimit),
            Field("ps", &Self::_isPlayerStorage),
            // The keys of older documents, read but never written.
            Alias("_resources", &Self::_resources),
            Alias("_uniqueCollectedResources", &Self::_uniqueCollectedResources),
            Alias("_resourcesTotal", &Self::_resourcesTotal),
            Alias("_resourcesLimit", &Self::_resourcesLimit),
            Alias("_isPlayerStorage", &Self::_isPlayerStorage),
        };
    }

private:
    Loomwork::LoomGameSaveData& Save() const;
    // ChangeResource with a difference of up to 33 bits, so that SetResourceAmount reaches any
    // amount exactly.
    void Change(ResourceType type, std::int64_t delta, const std::string& placement);

    TolerantEnumMap<ResourceType, std::int32_t> _resources;
    TolerantEnumSet<ResourceType> _uniqueCollectedResources;
    std::int32_t _resourcesTotal = 0;
    std::int32_t _resourcesLimit = kNoLimit;
    bool _isPlayerStorage = false;
    Loomwork::LoomGameSaveData* _save = nullptr;
};

}  // namespace Game
