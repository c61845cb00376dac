#pragma once

// The player's clan state for the run: the signed-in account, the player's clan, role and own
// member entry, the clanmates (kept in the clan cache) and the one server seam all clan traffic
// goes through, with the operations that change clans on the server. A component of the first
// scene, started and stopped by the game manager. Its start-up waits (checking once a second of
// game time) for the save, the missions and a signed-in account, then (every five seconds) for
// the clans to be unlocked or about to be, and loads the clan, the role and the clanmates.
// The in-memory clan and role fall back on the cached ones while empty, so a cached clan
// answers before the server does.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/chat_clan_state.h"
#include "clans/clan_role.h"
#include "clans/i_clans_data_provider.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Nakama {
class IAccount;
}

namespace Game {
class ClansSettings;
}

namespace Game::Clans {

class Chat;
class ChatConnection;
class Clan;
class ClanDataCache;
class ClanNotifications;
class ClansAnalytics;
class ClanUser;
struct ClanUserInfoInput;
struct ClanUserInfoResult;
class IChatDataStorage;
class IClanDataStorage;
class UserFlagData;

enum class InitializationStatus : std::int32_t {
    NotInitialized = 0,
    Initializing = 1,
    Initialized = 2,
    Failed = 3
};

class ClansManager final : public Engine::Behaviour, public ChatClanState {
public:
    using Users = std::vector<std::shared_ptr<ClanUser>>;
    using UsersCallback =
        std::function<void(std::shared_ptr<Users>, std::optional<std::string>, bool)>;
    using ClansCallback = std::function<void(std::shared_ptr<ClansList>, bool)>;
    using BoolCallback = std::function<void(bool)>;
    using CacheClock = std::function<Runtime::DateTime()>;

    static constexpr float kReadyCheckSeconds = 1;
    static constexpr float kActiveCheckSeconds = 5;
    static constexpr float kClanmatesRefreshSeconds = 2;

    ClansManager();
    ~ClansManager() override;

    // The first manager among the loaded scene objects, or null.
    static Engine::Ref<ClansManager> Instance();

    Runtime::Event<const std::shared_ptr<Clan>&, const std::shared_ptr<Clan>&> ClanChanged;
    Runtime::Event<const Users&> ClanmatesChanged;
    Runtime::Event<std::optional<GroupUserState>> UserRoleChanged;
    Runtime::Event<> ClanmatesShouldBeUpdated;
    Runtime::Event<const Status&> NakamaErrorHandled;
    Runtime::Event<const std::string&> LocalErrorHandled;

    // Once: makes the cache (read from "clan-cache.json") and the analytics, and starts the
    // start-up. `settings` outlives the manager's run; the cache's clock is the game clock unless
    // a test gives its own.
    void Init(const ClansSettings& settings, CacheClock cacheClock = {});
    // Stops the start-up, saves and drops the cache, the analytics and the provider, and clears
    // every event's listeners. The clan, the role and the own entry stay.
    void Deinit();

    InitializationStatus GetInitializationStatus() const { return _status; }

    // The status with what the start-up waits for ("Initializing: waiting for a signed-in
    // account").
    std::string StatusText() const;

    bool IsInited() const { return _status == InitializationStatus::Initialized; }

    bool IsInitialized() const { return _isInitialized && IsInited(); }

    // The cache's record and the analytics, null outside Init and Deinit.
    ClanDataCache* DataCache() const { return _dataCache.get(); }

    IClanDataStorage* DataStorage() const;
    IChatDataStorage* ChatDataStorage() const;

    ClansAnalytics* Analytics() const { return _analytics.get(); }

    const std::shared_ptr<Loomwork::Nakama::IAccount>& Myself() const { return _myself; }

    // The player's user id, empty without an account.
    std::string MyUserId() const override;

    // The language new clans are made in: the provider's, "en" without one.
    std::string DefaultLanguage() const;

    // The clan chat, its connection and the clan notifications; null outside Init and Deinit.
    Chat* GetChat() const { return _chat.get(); }

    ChatConnection* GetChatConnection() const { return _chatConnection.get(); }

    ClanNotifications* GetClanNotifications() const { return _notifications.get(); }

    const std::shared_ptr<ClanUser>& MyselfClanUser() const { return _myselfClanUser; }

    // The in-memory clan, else the cached one.
    std::shared_ptr<Clan> GetClan() const override;
    // Stores a copy in the cache and raises ClanChanged unless the clan is the same one (same
    // id, or both none).
    void SetClan(std::shared_ptr<Clan> clan);

    std::optional<GroupUserState> MyselfRole() const override;
    void SetMyselfRole(std::optional<GroupUserState> role);

    // The cached clanmates, null without a cache.
    const Users* Clanmates() const override;
    void SetClanmates(const Users& clanmates);

    bool HasActiveClan() const { return GetClan() != nullptr; }

    bool HasClanRole() const { return MyselfRole().has_value(); }

    bool HasActiveAccount() const { return _myself != nullptr; }

    bool HasDataProvider() const { return _dataProvider != nullptr; }

    // The clans' unlock mission is completed (an empty id counts as completed).
    [[nodiscard]] static bool IsReachedInProgression(const ClansSettings& settings);
    // The story's current mission is the unlock mission.
    [[nodiscard]] static bool WillBeReachedSoon(const ClansSettings& settings);
    // Either of the two; remembers the answer for the profile check at the end of the start-up.
    bool IsActive();

    // The sum of the stored clanmates' regatta scores, saturating.
    [[nodiscard]] std::int32_t GetTotalRegattaScore() const;

    void LoadUserClan(BoolCallback callback, bool useCache);
    void LoadMyselfRole(std::function<void(GroupUserState)> callback, bool useCache);
    void LoadFullUserClanData(bool getClanmates, BoolCallback clanLoaded) override;
    void LoadClanmates(UsersCallback callback, bool useCache);
    void LoadJoinRequests(UsersCallback callback, std::optional<std::string> cursor);
    void LoadClans(ClansCallback callback, std::string clanName, std::optional<std::string> cursor);
    void LoadClans(ClansCallback callback, std::optional<std::string> cursor,
                   std::optional<bool> isOpen, std::optional<bool> isFull,
                   std::optional<bool> includeWithoutFilters, int requiredLevel,
                   std::optional<std::string> languageFilter);

    // The chat's reactions to the server's member messages.
    void NotifyClanmatesListShouldBeUpdated(bool shouldBeUpdatedAnyway) override;
    void NotifyMyselfKicked() override;
    void NotifyMyselfRoleWasChanged() override;

    // What the chat reads of the game.
    void LoadFirstJoinRequests(std::function<void(std::shared_ptr<Users>, bool)> callback) override;

    bool IsClanStateInitialized() const override { return IsInitialized(); }

    Runtime::DateTime UtcNow() const override;
    bool IsResourceKnown(ResourceType type) const override;
    void AddPlayerResource(ResourceType type, int amount, const std::string& placement) override;
    std::string Localize(const std::string& key) const override;

    // Raises NakamaErrorHandled and invalidates the cache.
    void NotifyNakamaError(const Status& status);

    void UpdateMyName(const std::string& newName);
    void UpdateMyFlag(const UserFlagData& flag);
    // True once per request id, also across runs while the cache file holds it.
    [[nodiscard]] bool IsResourceRequestUnique(const std::string& requestId);
    void AddClanmateGhost(const std::string& id, const std::string& username);
    [[nodiscard]] std::optional<std::string>
    TryLoadMissedUserName(const std::string& userId) const override;

    // Operations that change clans on the server; each answers false without a provider.
    void CreateClan(std::string name, std::string description, std::string language,
                    std::string flag, bool isOpen, int maxMembers, std::optional<int> requiredLevel,
                    BoolCallback callback, std::function<void()> onClanCreated);
    void EditClan(std::string name, std::string description, std::string language, std::string flag,
                  bool isOpen, std::optional<int> requiredLevel, BoolCallback callback);
    void JoinClan(std::string clanId, BoolCallback callback);
    void LeaveClan(BoolCallback callback);
    void DeleteClan(BoolCallback callback);
    // Accepts a join request.
    void AddUserToClan(std::string userId, BoolCallback callback);
    // Also declines a join request.
    void KickUser(const std::shared_ptr<ClanUser>& user, BoolCallback callback);
    void TransferClanOwnership(const std::shared_ptr<ClanUser>& user, BoolCallback callback);
    void DemoteUserToMember(const std::shared_ptr<ClanUser>& user, BoolCallback callback);
    void PromoteUserToAdmin(const std::shared_ptr<ClanUser>& user, BoolCallback callback);

    // Waits for the clan screens' content, then opens the clans screen (or the chat); a call
    // while the content is awaited is ignored.
    void TryOpenClansScreen(bool openChat, std::function<void()> shownCallback);

    bool IsScreenOpening() const { return _isScreenOpening; }

    // Waits for the profile screen's content, then opens it; `shown` runs once it shows,
    // `callback` gets its result once it has closed. A call while a profile screen is awaited or
    // open is ignored.
    void TryOpenClanUserInfoScreen(const ClanUserInfoInput& input,
                                   std::function<void(const ClanUserInfoResult&)> callback,
                                   std::function<void()> shown = {});

    bool IsClanUserInfoScreenActive() const { return _isClanUserInfoScreenActive; }

protected:
    void Update() override;

    void OnDestroy() override { Deinit(); }

    void OnApplicationPause(bool paused) override;

private:
    enum class StartupStep {
        None,
        WaitingForGame,
        WaitingForActive,
        Done
    };

    std::weak_ptr<ClansManager> Weak();
    bool ValidateResultSuccessful(const Status& status);
    void AdvanceStartup();
    void FinishStartup();
    // The chat, its connection and the notifications, linked to the manager's events.
    void CreateChat(const ClansSettings& settings);
    void OnAccountChanged(const std::shared_ptr<Loomwork::Nakama::IAccount>& account);
    void OnClanmateNameChanged(const std::string& userId, const std::string& displayName);
    using UsersAnswer = Answer<std::shared_ptr<::Nakama::ApiGroupUserList>>;
    using UsersLoadAction =
        std::function<void(std::string, UsersAnswer, std::optional<std::string>)>;
    using UsersLoadMember = void (IClansDataProvider::*)(std::string, UsersAnswer,
                                                         std::optional<std::string>);
    UsersLoadAction ProviderUsersLoad(UsersLoadMember load) const;
    void LoadClanUsersList(UsersLoadAction loadAction, UsersCallback callback,
                           std::optional<std::string> cursor, bool useCache);
    Answer<std::shared_ptr<ClansList>> ClansAnswer(ClansCallback callback, bool firstPage);
    void RefreshClanmates();
    void
    PerformOperationWithClan(std::function<void(IClansDataProvider&, std::string, Done)> action,
                             std::optional<std::string> clanId, BoolCallback callback);
    void PerformOperationWithUser(
        std::function<void(IClansDataProvider&, std::string, std::string, Done)> action,
        std::string userId, BoolCallback callback);
    void LeaveOrDelete(std::function<void(IClansDataProvider&, std::string, Done)> action,
                       BoolCallback callback);
    void ChangeRole(std::function<void(IClansDataProvider&, std::string, std::string, Done)> action,
                    const std::shared_ptr<ClanUser>& user, BoolCallback callback, bool transfer);
    int ChangerRoleNumber() const;

    const ClansSettings* _settings = nullptr;
    InitializationStatus _status = InitializationStatus::NotInitialized;
    StartupStep _startupStep = StartupStep::None;
    float _startupTimer = 0;
    bool _waitingForAccount = false;
    std::unique_ptr<ClanDataCache> _dataCache;
    std::unique_ptr<ClansAnalytics> _analytics;
    CacheClock _clock;
    std::shared_ptr<Chat> _chat;
    std::unique_ptr<ChatConnection> _chatConnection;
    std::shared_ptr<ClanNotifications> _notifications;
    std::vector<Runtime::ScopedSubscription> _chatSubscriptions;
    std::shared_ptr<IClansDataProvider> _dataProvider;
    std::shared_ptr<Loomwork::Nakama::IAccount> _myself;
    std::shared_ptr<ClanUser> _myselfClanUser;
    std::optional<GroupUserState> _myselfRole;
    std::shared_ptr<Clan> _clan;
    bool _shouldUpdateClanmatesAnyway = false;
    std::optional<float> _clanmatesRefreshTimer;
    bool _wasInactive = false;
    bool _startupSawInactive = false;
    bool _isInitialized = false;
    bool _isScreenOpening = false;
    bool _isClanUserInfoScreenActive = false;
    Runtime::ScopedSubscription _accountChanged;
    Runtime::ScopedSubscription _clanmateNameChanged;
};

RUNTIME_TYPE_NAME(ClansManager, "Game.Clans.ClansManager");

void RegisterClansManagerComponentTypes();

}  // namespace Game::Clans
