/*
 * Reads and changes one clan record that a JSON file provider holds, and judges whether its parts
 * are recent enough to answer from. Initialize must come first: before it and after Dispose there
 * is no record, and methods then answer empty, do nothing or, where they go through Required,
 * throw. Setters change the record in memory and leave the file to Save or autosave, apart from
 * the screen flag. Two times kept outside the record feed IsValidFor.
 */
#include "clans/clan_data_cache.h"

#include "clans/clan_cache_data.h"
#include "game/clock/time_manager.h"
#include "host/storage/json_file_provider.h"
#include "host/storage/storage_service.h"
#include "platform/runtime/exception.h"
#include "settings/clans_settings.h"

namespace Game::Clans {
namespace {

const std::vector<std::shared_ptr<ClanUser>> kNoClanmates;

// A loaded record, or the error that a caller which needs one reached the cache too early.
ClanCacheData& Required(ClanCacheData* data) {
    if (!data)
        throw Runtime::InvalidOperationException("The clan cache is not loaded.");
    return *data;
}

}  // namespace

ClanDataCache::ClanDataCache(const ClansSettings& settings, Clock now)
    : _settings(settings)
    , _now(now ? std::move(now) : Clock(&TimeManager::UTCNow)) {}

// The storage service would otherwise keep the key registered, and the next cache's Initialize
// would be refused when adding its provider.
ClanDataCache::~ClanDataCache() {
    Dispose();
}

void ClanDataCache::Initialize() {
    using namespace Halden::Storage;
    // A repeated call keeps the registered provider, since the key can be added only once, and
    // just loads again.
    if (!_dataProvider) {
        _dataProvider = std::make_shared<JsonFileProvider<ClanCacheData>>(
            kFileName, RuntimeMode::Disabled, RuntimeMode::Disabled);
        StorageService::Instance().AddDataProvider(kDataProviderKey, _dataProvider,
                                                   DataProviderOptions::Autosave);
    }
    _dataProvider->LoadOrCreate();
}

void ClanDataCache::Save() {
    if (_dataProvider)
        _dataProvider->Save();
}

void ClanDataCache::Dispose() {
    if (!_dataProvider)
        return;
    _dataProvider->Clear();
    Halden::Storage::StorageService::Instance().RemoveDataProvider(kDataProviderKey);
    // Last, as Clear above still needs it; the null pointer makes a second Dispose return at once
    // and lets Initialize register anew.
    _dataProvider.reset();
}

// Borrowed from the provider: SoftClear and Dispose let go of the record, so fetch the pointer
// anew rather than keep it.
ClanCacheData* ClanDataCache::Data() const {
    return _dataProvider ? _dataProvider->Data().get() : nullptr;
}

int ClanDataCache::ClanmatesCount() const {
    return static_cast<int>(Required(Data()).Clanmates.size());
}

std::shared_ptr<Clan> ClanDataCache::StoredClan() const {
    const ClanCacheData* data = Data();
    return data ? data->Clan : nullptr;
}

std::optional<GroupUserState> ClanDataCache::UserRole() const {
    const ClanCacheData* data = Data();
    return data ? data->UserRole : std::nullopt;
}

const std::vector<std::shared_ptr<ClanUser>>& ClanDataCache::Clanmates() const {
    const ClanCacheData* data = Data();
    return data ? data->Clanmates : kNoClanmates;
}

// Hands out the record's own list for callers to change, so without a record it throws: additions
// to a substitute list would be lost.
std::vector<std::string>& ClanDataCache::UserJoinRequests() {
    return Required(Data()).UserJoinRequests;
}

// The flag is absent from the record's Fields(), so it never reaches the file and a restart drops
// a process left unfinished.
bool ClanDataCache::ClanCreationInitiated() const {
    const ClanCacheData* data = Data();
    return data && data->ClanCreationInitiated;
}

void ClanDataCache::InitiateClanCreationProcess() {
    if (ClanCacheData* data = Data())
        data->ClanCreationInitiated = true;
}

void ClanDataCache::FinishClanCreationProcess() {
    if (ClanCacheData* data = Data())
        data->ClanCreationInitiated = false;
}

bool ClanDataCache::ClanLeaveInitiated() const {
    const ClanCacheData* data = Data();
    return data && data->ClanLeaveInitiated;
}

void ClanDataCache::InitiateClanLeaveProcess() {
    if (ClanCacheData* data = Data())
        data->ClanLeaveInitiated = true;
}

void ClanDataCache::FinishClanLeaveProcess() {
    if (ClanCacheData* data = Data())
        data->ClanLeaveInitiated = false;
}

bool ClanDataCache::ClanScreenWasShown() const {
    const ClanCacheData* data = Data();
    return data && data->ClanScreenWasShown;
}

void ClanDataCache::SetClanScreenWasShown(bool shown) {
    ClanCacheData* data = Data();
    if (!data || data->ClanScreenWasShown == shown)
        return;
    data->ClanScreenWasShown = shown;
    Save();
}

std::optional<std::string> ClanDataCache::LastSeenMessageId() const {
    const ClanCacheData* data = Data();
    return data ? data->LastSeenMessageId : std::nullopt;
}

void ClanDataCache::SetLastSeenMessageId(std::optional<std::string> id) {
    if (ClanCacheData* data = Data())
        data->LastSeenMessageId = std::move(id);
}

void ClanDataCache::SaveClan(const Clan* clan) {
    ClanCacheData* data = Data();
    if (!data)
        return;
    // Copied before the stored clan is replaced, so `clan` may be the stored object itself.
    std::shared_ptr<Clan> copy = clan ? std::make_shared<Clan>(*clan) : nullptr;
    if (!SameClan(data->Clan.get(), copy.get())) {
        // Left, kicked or joined elsewhere: the former clan's members and names are not the
        // player's clanmates any more, and the next load must ask the server.
        data->UserData.clear();
        data->Clanmates.clear();
        _lastClanmatesUpdateDateTime = Runtime::DateTime::MinValue();
    }
    data->Clan = std::move(copy);
    // Set for a null clan too; IsValidFor still refuses the entry, because it also wants a clan.
    _lastClanUpdateDateTime = _now();
}

void ClanDataCache::SaveUserRole(std::optional<GroupUserState> role) {
    if (ClanCacheData* data = Data())
        data->UserRole = role;
}

// Names outlive the list: a clanmate missing from the new one keeps the table entry. For u1,
// username bee with no display name stores bee; a later Bea replaces it and raises the event; a
// later empty name changes nothing.
void ClanDataCache::SaveClanmates(const std::vector<std::shared_ptr<ClanUser>>& clanmates) {
    ClanCacheData& data = Required(Data());
    data.Clanmates = clanmates;
    _lastClanmatesUpdateDateTime = _now();
    for (const std::shared_ptr<ClanUser>& clanmate : clanmates) {
        if (!clanmate || !clanmate->UserData())
            continue;
        const ClanUserData& user = *clanmate->UserData();
        auto entry = data.UserData.find(user.Id);
        if (entry == data.UserData.end()) {
            data.UserData[user.Id].DisplayName =
                user.DisplayName.empty() ? user.Username : user.DisplayName;
        } else if (entry->second.DisplayName != user.DisplayName && !user.DisplayName.empty()) {
            entry->second.DisplayName = user.DisplayName;
            ClanmateNameChanged(user.Id, user.DisplayName);
        }
    }
}

void ClanDataCache::AddUserData(const std::string& userId, std::string displayName) {
    Required(Data()).UserData[userId].DisplayName = std::move(displayName);
}

std::optional<std::string> ClanDataCache::TryGetMissedUserName(const std::string& userId) const {
    const ClanCacheData& data = Required(Data());
    const auto entry = data.UserData.find(userId);
    if (entry == data.UserData.end())
        return std::nullopt;
    return entry->second.DisplayName;
}

Runtime::OrderedSet<std::string>* ClanDataCache::HelpedRequests() const {
    ClanCacheData* data = Data();
    return data ? &data->HelpedRequests : nullptr;
}

bool ClanDataCache::IsFresh(const Runtime::DateTime& storedAt) const {
    const Runtime::DateTime now = _now();
    // An entry stored "in the future" means the clock was set back: it tells nothing.
    if (storedAt > now)
        return false;
    // Strictly later: with a lifetime of 60 seconds an entry stored at 12:00:00 is fresh at
    // 12:00:59 and stale at 12:01:00.
    return storedAt.AddSeconds(_settings.CacheLifetime()) > now;
}

bool ClanDataCache::IsValidFor(CacheType cacheType) const {
    // Checked before the setting, so an unknown type throws even with the cache off.
    if (cacheType != CacheType::Clanmates && cacheType != CacheType::ClanData)
        throw Runtime::ArgumentOutOfRangeException("cacheType");
    if (!_settings.IsCacheEnabled())
        return false;
    const ClanCacheData* data = Data();
    // SaveUserRole records no time, so a role stored later completes the entry without prolonging
    // it.
    if (cacheType == CacheType::ClanData)
        return IsFresh(_lastClanUpdateDateTime) && data && data->Clan && data->UserRole;
    return IsFresh(_lastClanmatesUpdateDateTime) && data && !data->Clanmates.empty();
}

void ClanDataCache::Invalidate() {
    _lastClanmatesUpdateDateTime = Runtime::DateTime::MinValue();
    _lastClanUpdateDateTime = Runtime::DateTime::MinValue();
}

void ClanDataCache::InvalidateClanData() {
    _lastClanUpdateDateTime = Runtime::DateTime::MinValue();
}

void ClanDataCache::SoftClear() {
    // Entry times stay, but the empty record has neither clan nor clanmates, so both types turn
    // invalid. The two process flags fall back to false as well.
    if (_dataProvider)
        _dataProvider->SetData(std::make_shared<ClanCacheData>());
}

}  // namespace Game::Clans
