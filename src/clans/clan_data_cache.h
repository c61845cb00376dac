#pragma once

// The player's clan state between sessions and between server calls, in "clan-cache.json"
// (plain JSON, registered with the storage service as "lw-clan-cache" for autosave). The
// manager asks IsValidFor before answering from it; entry times live in memory only, so nothing
// is valid after a start until it was stored again. Readers answer empty and writers do nothing
// without a loaded record.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/clan_data_storage.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_set.h"

namespace Halden::Storage {
template <class T>
class JsonFileProvider;
}

namespace Game {
class ClansSettings;
}

namespace Game::Clans {

class ClanCacheData;

enum class CacheType : std::int32_t {
    Clanmates = 0,
    ClanData = 1,
};

class ClanDataCache final : public IClanDataStorage, public IChatDataStorage {
public:
    static constexpr const char* kFileName = "clan-cache.json";
    static constexpr const char* kDataProviderKey = "lw-clan-cache";

    using Clock = std::function<Runtime::DateTime()>;

    // `settings` outlives the cache; the clock is the game clock unless a test gives its own.
    explicit ClanDataCache(const ClansSettings& settings, Clock now = {});
    ~ClanDataCache() override;
    ClanDataCache(const ClanDataCache&) = delete;
    ClanDataCache& operator=(const ClanDataCache&) = delete;

    // Creates and registers the file provider once, then loads the record (a new one when the
    // file is missing or unreadable).
    void Initialize();
    void Save();
    // Forgets the record (the file stays) and unregisters the provider.
    void Dispose();

    ClanCacheData* Data() const;

    int ClanmatesCount() const override;
    std::shared_ptr<Clan> StoredClan() const override;
    std::optional<GroupUserState> UserRole() const override;
    const std::vector<std::shared_ptr<ClanUser>>& Clanmates() const override;
    std::vector<std::string>& UserJoinRequests() override;
    bool ClanCreationInitiated() const override;
    void InitiateClanCreationProcess() override;
    void FinishClanCreationProcess() override;
    bool ClanLeaveInitiated() const override;
    void InitiateClanLeaveProcess() override;
    void FinishClanLeaveProcess() override;
    bool ClanScreenWasShown() const override;
    // Writes the file at once when the value changes.
    void SetClanScreenWasShown(bool shown) override;

    std::optional<std::string> LastSeenMessageId() const override;
    void SetLastSeenMessageId(std::optional<std::string> id) override;

    // Stores a copy and records the time; another clan (another id, or none) empties the
    // clanmates and the user-name table.
    void SaveClan(const Clan* clan);
    void SaveUserRole(std::optional<GroupUserState> role);
    // Replaces the clanmates and keeps their names: an empty display name is stored as the
    // username and never overwrites a stored name; a new one raises ClanmateNameChanged.
    void SaveClanmates(const std::vector<std::shared_ptr<ClanUser>>& clanmates);
    void AddUserData(const std::string& userId, std::string displayName);
    std::optional<std::string> TryGetMissedUserName(const std::string& userId) const;
    Runtime::OrderedSet<std::string>* HelpedRequests() const;

    // False with the cache off, for an entry stored longer than the lifetime ago or later than
    // now (the clock was set back), and without the entry's data.
    [[nodiscard]] bool IsValidFor(CacheType cacheType) const;
    void Invalidate();
    // Only the clan entry: the manager holds a newer object of the same clan than the stored one.
    void InvalidateClanData();
    // Replaces the record with an empty one, written by the next save.
    void SoftClear();

    Runtime::Event<const std::string&, const std::string&> ClanmateNameChanged;

private:
    bool IsFresh(const Runtime::DateTime& storedAt) const;

    const ClansSettings& _settings;
    Clock _now;
    Runtime::DateTime _lastClanmatesUpdateDateTime;
    Runtime::DateTime _lastClanUpdateDateTime;
    std::shared_ptr<Halden::Storage::JsonFileProvider<ClanCacheData>> _dataProvider;
};

}  // namespace Game::Clans
