/*
 * Serves the save's resource storages, its money and tickets, and the saved state of resource
 * emitters. Calls that name a resource type pass the storage id through Resolve, then GetStorage
 * finds or creates the container that does the work. Two maps share the containers by pointer: the
 * gameplay map serves play, the stored map holds those worth keeping. RebuildGameplayStorages
 * fills the first from the second and SyncStoredStorages carries the result back, so containers
 * created during play reach the stored map only after a sync. Currency calls pass to the owning
 * save.
 */
#include "save/resource_storage_area.h"

#include <algorithm>
#include <array>

#include "extensions/core/numeric_extensions.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/runtime/data_value.h"
#include "save/currency.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/liquid_resources.h"
#include "settings/game_settings.h"
#include "settings/resource_view_settings.h"

namespace Game {

RUNTIME_RECORD_PART(ResourceStorageArea)

namespace {

using Tarn::Extensions::NumericExtensions;

// Gains of these types never switch the multi-converter on.
constexpr std::array kIgnoreMulticonvert{ResourceType::Money,      ResourceType::Wood,
                                         ResourceType::Shell,      ResourceType::ShellConch,
                                         ResourceType::ShellCoral, ResourceType::ShellStar};

constexpr int kMoney = static_cast<int>(Currency::Money);
constexpr int kTickets = static_cast<int>(Currency::Ticket);

// Matches the text anywhere in the key, and an empty text matches every key. The keys are copied,
// so a caller may erase map entries while walking the result.
template <class Map>
std::vector<std::string> KeysContaining(const Map& map, const std::string& text) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        if (key.find(text) != std::string::npos) {
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace

// Even a read of an unknown id adds an empty container, which is why the plain getters built on
// this are not const. SyncStoredStorages keeps such empty containers out of the stored map.
ResourceStorageContainer& ResourceStorageArea::GetStorage(const std::string& id) {
    auto found = _gameplayResourceStorages.find(id);
    if (found != _gameplayResourceStorages.end()) {
        // The dereference relies on the map holding no null; both this method and
        // RebuildGameplayStorages insert only real containers.
        return *found->second;
    }
    auto container = std::make_shared<ResourceStorageContainer>(id, _save);
    return *_gameplayResourceStorages.insert_or_assign(id, std::move(container)).first->second;
}

// Looks up without creating and returns null for an unknown id. The id is used as given, without
// Resolve.
const ResourceStorageContainer* ResourceStorageArea::FindStorage(const std::string& id) const {
    const auto found = _gameplayResourceStorages.find(id);
    return found == _gameplayResourceStorages.end() ? nullptr : found->second.get();
}

// Only a player storage id is redirected by type; any other id comes back unchanged.
std::string ResourceStorageArea::Resolve(const std::string& storage, ResourceType type) const {
    return PlayerStorage::IsPlayerStorage(storage) ? PlayerStorage::GetStorageByResourceType(type)
                                                   : storage;
}

// The converter check uses the resolved id, so a gain in a storage that is not the player's leaves
// the switch alone, and so does a gain of 5 Wood, which is on the ignore list. The full count goes
// on to the container, whose result is returned.
int ResourceStorageArea::AddResource(const std::string& storage, ResourceType type, int count,
                                     const std::string& placement, bool force) {
    std::string resolved = Resolve(storage, type);
    // Before the amount is capped: a gain the storage cannot take still switches it on.
    if (!_isMultyConverterEnabled && count > 0 && PlayerStorage::IsPlayerStorage(resolved)
        && std::find(kIgnoreMulticonvert.begin(), kIgnoreMulticonvert.end(), type)
               == kIgnoreMulticonvert.end()) {
        // This may raise MultiConverterEnabled before the resource is added, so a handler still
        // sees the old amount.
        SetIsMultiConverterEnabled(true);
    }
    return GetStorage(resolved).AddResource(type, count, placement, force);
}

int ResourceStorageArea::AddResourceForPlayer(ResourceType type, int count,
                                              const std::string& placement, bool force) {
    return AddResource(std::string(PlayerStorage::kPlayerStorageId), type, count, placement, force);
}

void ResourceStorageArea::RemoveResource(const std::string& storage, ResourceType type, int count,
                                         const std::string& placement) {
    GetStorage(Resolve(storage, type)).RemoveResource(type, count, placement);
}

void ResourceStorageArea::RemoveResourceFromPlayer(ResourceType type, int count,
                                                   const std::string& placement) {
    RemoveResource(std::string(PlayerStorage::kPlayerStorageId), type, count, placement);
}

void ResourceStorageArea::SetResourceAmount(const std::string& storage, ResourceType type,
                                            int count, const std::string& placement) {
    GetStorage(Resolve(storage, type)).SetResourceAmount(type, count, placement);
}

void ResourceStorageArea::SetResourceAmountForPlayer(ResourceType type, int count,
                                                     const std::string& placement) {
    SetResourceAmount(std::string(PlayerStorage::kPlayerStorageId), type, count, placement);
}

int ResourceStorageArea::GetResource(const std::string& storage, ResourceType type) {
    return GetStorage(Resolve(storage, type)).GetResource(type);
}

int ResourceStorageArea::GetResourceForPlayer(ResourceType type) {
    return GetResource(std::string(PlayerStorage::kPlayerStorageId), type);
}

// Takes the type before the storage, the reverse of GetResource.
int ResourceStorageArea::GetAvailablePlace(ResourceType type, const std::string& storage) {
    return GetStorage(Resolve(storage, type)).GetAvailablePlace(type);
}

std::string ResourceStorageArea::CorrectPlayerStorage(ResourceType type) const {
    return PlayerStorage::GetStorageByResourceType(type);
}

// Without a type there is nothing to resolve by, so this and the other calls on a whole storage
// use the id as given. The player storage id then means that one container and leaves out liquids
// kept under their own keys.
int ResourceStorageArea::GetResourcesTotal(const std::string& storage) {
    return GetStorage(storage).ResourcesTotal();
}

int ResourceStorageArea::GetResourcesLimit(const std::string& storage) {
    return GetStorage(storage).ResourcesLimit();
}

void ResourceStorageArea::SetResourcesLimit(const std::string& storage, int count) {
    GetStorage(storage).SetResourcesLimit(count);
}

bool ResourceStorageArea::IsStorageFull(const std::string& storage) {
    ResourceStorageContainer& container = GetStorage(storage);
    // A limit of 0 means no limit, so such a storage is never full. With a limit of 10, a total of
    // 10 or more is full.
    return container.ResourcesLimit() != 0
           && container.ResourcesTotal() >= container.ResourcesLimit();
}

std::vector<ResourceType> ResourceStorageArea::GetResourceTypes(const std::string& storage) {
    return GetStorage(storage).GetResourceTypes();
}

const TolerantEnumMap<ResourceType, std::int32_t>&
ResourceStorageArea::GetResources(const std::string& storage) {
    // The reference leads into the container, so do not hold it across RemoveStorage or
    // RebuildGameplayStorages.
    return GetStorage(storage).GetResources();
}

const TolerantEnumSet<ResourceType>&
ResourceStorageArea::GetUniqueResourceTypes(const std::string& storage) {
    return GetStorage(storage).UniqueCollectedResources();
}

void ResourceStorageArea::ClearStorage(const std::string& storage) {
    GetStorage(storage).Clear();
}

void ResourceStorageArea::RecalculateStorageResources(const std::string& storage) {
    GetStorage(storage).RecalculateResources();
}

// Both maps must let go of the container: left in the stored map, it would return with the next
// RebuildGameplayStorages.
void ResourceStorageArea::RemoveStorage(const std::string& id) {
    _gameplayResourceStorages.erase(id);
    _resourceStorages.erase(id);
}

// Gathers the types from the player's containers, adds fixed ones, then filters the whole list by
// the settings. Types are appended without a check for repeats, so the result may hold duplicates.
std::vector<ResourceType> ResourceStorageArea::GetKnownResources() {
    std::vector<ResourceType> known =
        GetStorage(std::string(PlayerStorage::kPlayerStorageId)).GetResourceTypes();
    for (ResourceType liquid : LiquidResources::LiquidTypes()) {
        std::vector<ResourceType> types =
            GetStorage(PlayerStorage::GetLiquidStoreKey(liquid)).GetResourceTypes();
        known.insert(known.end(), types.begin(), types.end());
    }
    // These are added whatever the player holds, but the mission filter below still applies to
    // them.
    known.insert(known.end(), {ResourceType::Money, ResourceType::Gold, ResourceType::Scroll,
                               ResourceType::Ticket});
    if (GameSaveServices::Current().IsMineMiniGameAvailable()) {
        known.insert(known.end(),
                     {ResourceType::MineMiniGameToolDrill, ResourceType::MineMiniGameToolPickaxe,
                      ResourceType::MineMiniGameToolDynamite, ResourceType::MinePickaxeEvent});
    }
    // A resource that the settings make available from a mission stays unknown until then.
    const auto& conditions = GameSettings::Get().ResourceAvailabilityConditions();
    const GameSaveData& save = OwningSave(*this);
    // The first condition entry for a type decides. A type without an entry, or whose entry names
    // no mission, stays known.
    std::erase_if(known, [&](ResourceType type) {
        auto condition = std::find_if(conditions.begin(), conditions.end(),
                                      [type](const auto& entry) { return entry.Type() == type; });
        return condition != conditions.end() && !condition->Mission().empty()
               && !save.IsMissionCompleted(condition->Mission());
    });
    return known;
}

bool ResourceStorageArea::IsResourceKnown(ResourceType type) {
    // Builds the whole list for one answer, so a caller with many types to test does better to
    // take GetKnownResources once.
    std::vector<ResourceType> known = GetKnownResources();
    return std::find(known.begin(), known.end(), type) != known.end();
}

// The player's resources are spread over several containers, so a subscriber to the player storage
// needs all of them. GetStorage creates those not there yet, which lets a subscription precede the
// first gain. The pointers do not own the containers and are valid only while the maps hold them.
std::vector<ResourceStorageContainer*>
ResourceStorageArea::SubscriptionTargets(const std::string& storage) {
    if (!PlayerStorage::IsPlayerStorage(storage)) {
        return {&GetStorage(storage)};
    }
    std::vector<ResourceStorageContainer*> targets{
        &GetStorage(std::string(PlayerStorage::kPlayerStorageId))};
    for (ResourceType liquid : LiquidResources::LiquidTypes()) {
        targets.push_back(&GetStorage(PlayerStorage::GetLiquidStoreKey(liquid)));
    }
    return targets;
}

int ResourceStorageArea::GetMoney() const {
    return _save.GetCurrency(kMoney);
}

int ResourceStorageArea::GetTickets() const {
    return _save.GetCurrency(kTickets);
}

void ResourceStorageArea::SetMoney(int value, const std::string& placement) {
    _save.SetCurrency(kMoney, value, placement);
}

void ResourceStorageArea::SetTickets(int value, const std::string& placement) {
    _save.SetCurrency(kTickets, value, placement);
}

int ResourceStorageArea::ChangeMoney(int diff, const std::string& placement) {
    return _save.ChangeCurrency(kMoney, diff, placement);
}

// Offers the ticket store when this change would use up the last tickets, then applies the change
// whether or not the store was shown. With 3 tickets, a diff of -3 leaves 0 and qualifies, while
// -2 does not. A balance already at 0 does not trigger the offer again.
int ResourceStorageArea::ChangeTickets(int diff, const std::string& placement) {
    GameSaveServices& services = GameSaveServices::Current();
    int tickets = _save.GetCurrency(kTickets);
    if (services.AutoShowTicketsStore() && tickets > 0
        && NumericExtensions::SafePlus(tickets, diff) < 1) {
        // A game session is required either way; the battle zone is asked about only once a level
        // is loaded, and it holds the store back.
        bool showStore = services.IsLevelLoaded()
                             ? !services.IsBattleZone() && services.HasGameSession()
                             : services.HasGameSession();
        if (showStore) {
            services.ShowStoreTicketsScreen("not_enough", ActionInitiator::Game,
                                            services.AutoShowTicketsStoreDelay());
        }
    }
    return _save.ChangeCurrency(kTickets, diff, placement);
}

// On false, health is left untouched, so the caller's own default survives.
bool ResourceStorageArea::GetEmitterHealth(const std::string& id, float& health) const {
    auto found = _emittersHealthMap2.find(id);
    if (found == _emittersHealthMap2.end()) {
        return false;
    }
    health = found->second;
    return true;
}

void ResourceStorageArea::SetEmitterHealth(const std::string& id, float health) {
    _emittersHealthMap2.insert_or_assign(id, health);
}

void ResourceStorageArea::RemoveEmitterHealth(const std::string& id) {
    _emittersHealthMap2.erase(id);
}

void ResourceStorageArea::SetEmitterReviveTime(const std::string& id, Runtime::DateTime time) {
    // Kept in UTC because the remaining time is later measured against DeviceUtcNow.
    _emittersToReviveTimeLeftMap2.insert_or_assign(id, time.ToUniversalTime());
}

void ResourceStorageArea::RemoveEmitterTimingTrack(const std::string& id) {
    _emittersToReviveTimeLeftMap2.erase(id);
}

// Returns true only while time remains. A missing track gives false with seconds at -1; a track
// that has run out also gives false, with seconds at zero or below, and stays in the map until
// RemoveEmitterTimingTrack.
bool ResourceStorageArea::TryGetTimeLeftOfResourceEmitter(const std::string& id, float reviveTime,
                                                          bool rewindTimeFix, float& seconds) {
    auto found = _emittersToReviveTimeLeftMap2.find(id);
    if (found == _emittersToReviveTimeLeftMap2.end()) {
        seconds = -1;
        return false;
    }
    Runtime::DateTime now = GameSaveServices::Current().DeviceUtcNow();
    // A reference into the map, so the correction below changes the saved time and not a copy.
    Runtime::DateTime& revive = found->second;
    // Compared as a span first: a far revive time plus a large interval may not be a date.
    if (rewindTimeFix && (revive - now).TotalSeconds() > reviveTime) {
        // A wait longer than the full revive time means the device clock went back. With a revive
        // time of 60 and the clock set back an hour, 3660 seconds would remain, and the wait is
        // cut to 60.
        revive = now.AddSeconds(reviveTime).ToUniversalTime();
    }
    seconds = static_cast<float>((revive - now).TotalSeconds());
    return seconds > 0;
}

void ResourceStorageArea::TrySkipResourceEmitterReviveTime(const std::string& id, float seconds,
                                                           float /*interval*/) {
    auto found = _emittersToReviveTimeLeftMap2.find(id);
    if (found == _emittersToReviveTimeLeftMap2.end()) {
        return;
    }
    Runtime::DateTime now = GameSaveServices::Current().DeviceUtcNow();
    Runtime::DateTime& revive = found->second;
    // The skip stops at now: with 30 seconds left, skipping 45 makes the emitter due at once,
    // while with 100 left it leaves 55.
    revive = (revive - now).TotalSeconds() <= seconds ? now.ToUniversalTime()
                                                      : revive.AddSeconds(-seconds);
}

std::vector<std::string>
ResourceStorageArea::GetEmitterHealthKeysForIsland(const std::string& islandId) const {
    return KeysContaining(_emittersHealthMap2, islandId);
}

std::vector<std::string>
ResourceStorageArea::GetEmitterReviveTimeKeysForIsland(const std::string& islandId) const {
    return KeysContaining(_emittersToReviveTimeLeftMap2, islandId);
}

void ResourceStorageArea::HideResourceEmitterCover(const std::string& id) {
    _hiddenResourceEmitterCovers.push_back(id);
}

bool ResourceStorageArea::IsResourceEmitterCoverHidden(const std::string& id) const {
    return std::find(_hiddenResourceEmitterCovers.begin(), _hiddenResourceEmitterCovers.end(), id)
           != _hiddenResourceEmitterCovers.end();
}

void ResourceStorageArea::SetIsMultiConverterEnabled(bool value) {
    if (value == _isMultyConverterEnabled) {
        return;
    }
    // Set before the event, so a handler that asks sees the new state. Only the change from off to
    // on raises it; switching off is silent.
    _isMultyConverterEnabled = value;
    if (value) {
        MultiConverterEnabled.Raise();
    }
}

void ResourceStorageArea::RebuildGameplayStorages() {
    // Containers that were never synced to the stored map are dropped here, and references to them
    // from GetStorage become invalid.
    _gameplayResourceStorages.clear();
    for (const auto& [id, container] : _resourceStorages) {
        // A document may hold null for a storage: there is nothing to keep.
        if (container != nullptr) {
            // Attached before it enters the gameplay map, so play never meets a container without
            // its save. The pointer is shared, so later changes to its contents show in both maps.
            container->AttachTo(_save);
            _gameplayResourceStorages.insert_or_assign(id, container);
        }
    }
}

// Makes the stored map hold just the storages worth keeping; the gameplay map is not changed. The
// first loop copies over or removes the ids in play, and the second clears stored entries that
// have no counterpart there, such as a null read from a document.
void ResourceStorageArea::SyncStoredStorages(
    const std::function<bool(const std::string&)>& isProductPurchased) {
    auto keep = [&isProductPurchased](const std::string& id,
                                      const ResourceStorageContainer* container) {
        // The order matters: null is ruled out before IsEmpty is called, and the purchase is asked
        // about only for a storage with contents. The storage id itself is what the callback
        // receives.
        return container != nullptr && !container->IsEmpty() && !isProductPurchased(id);
    };
    for (const auto& [id, container] : _gameplayResourceStorages) {
        if (keep(id, container.get())) {
            _resourceStorages.insert_or_assign(id, container);
        } else {
            _resourceStorages.erase(id);
        }
    }
    // The loop header has no increment because erase returns the next entry; stepping on from an
    // erased iterator would be undefined.
    for (auto entry = _resourceStorages.begin(); entry != _resourceStorages.end();) {
        entry = keep(entry->first, entry->second.get()) ? std::next(entry)
                                                        : _resourceStorages.erase(entry);
    }
}

}  // namespace Game
