/*
 * Holds the player's clan, role and clanmates, joining a server data provider with a local cache
 * and announcing changes through events. Init builds the cache, the analytics and the chat; Update
 * then polls a start-up sequence until the game, the account and the clans' unlock are ready, and
 * the provider is created and the clan loaded after that. Server answers come back through
 * callbacks that hold the manager weakly, and their results go through the setters, which update
 * the cache before raising an event. A failed answer raises an error event and invalidates the
 * cache. Deinit takes the parts down in dependency order.
 */
#include "clans/clans_manager.h"

#include <utility>

#include "backend/client/account.h"
#include "clans/chat.h"
#include "clans/chat_connection.h"
#include "clans/clan.h"
#include "clans/clan_cache_data.h"
#include "clans/clan_data_cache.h"
#include "clans/clan_notifications.h"
#include "clans/clan_user.h"
#include "clans/clans_analytics.h"
#include "clans/clans_services.h"
#include "game/clock/time_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/time.h"
#include "platform/gameserver/api_group.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/saturating_math.h"
#include "resources/resource_type.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/clans_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game::Clans {

namespace {

constexpr const char* kNoClanRequestKeyOfManager = "no_clan_request_key";
constexpr const char* kClansScreenContentOfManager = "ClansScreen";

ClansServices& ManagerServices() {
    return ClansServices::Current();
}

}  // namespace

ClansManager::ClansManager() = default;

ClansManager::~ClansManager() = default;

// Searches on each call and keeps no static pointer. Inactive objects are included, so a manager
// on a disabled object is still found.
Engine::Ref<ClansManager> ClansManager::Instance() {
    return Engine::FindAnyObjectByType<ClansManager>(Engine::FindObjectsInactive::Include);
}

// Asynchronous callbacks capture this instead of `this`: an answer that comes after the manager is
// destroyed fails to lock and does nothing.
std::weak_ptr<ClansManager> ClansManager::Weak() {
    return std::static_pointer_cast<ClansManager>(shared_from_this());
}

// Runs only from NotInitialized, so a second call does nothing until Deinit has reset the status.
// `settings` is kept by pointer and must outlive the manager's use of it.
void ClansManager::Init(const ClansSettings& settings, CacheClock cacheClock) {
    if (_status != InitializationStatus::NotInitialized) {
        return;
    }
    _status = InitializationStatus::Initializing;
    _settings = &settings;
    // Copied here because the argument is moved into the cache on the next line; in the other
    // order the clock could already be empty. With no clock given, the time manager's UTC time is
    // used.
    _clock = cacheClock ? cacheClock : CacheClock(&TimeManager::UTCNow);
    _dataCache = std::make_unique<ClanDataCache>(settings, std::move(cacheClock));
    _dataCache->Initialize();
    // The analytics keep a reference to the cache, so the cache is built first, and Deinit
    // releases it after them.
    _analytics = std::make_unique<ClansAnalytics>(*this, *_dataCache, settings);
    _analytics->Init();
    CreateChat(settings);
    _startupStep = StartupStep::WaitingForGame;
    _startupTimer = 0;
    _startupSawInactive = false;
    // The first check runs at once, so when everything is already ready the whole start-up
    // finishes inside Init.
    AdvanceStartup();
}

void ClansManager::CreateChat(const ClansSettings& settings) {
    _chat = std::make_shared<Chat>(*this);
    // The first function names what stops the chat from connecting, or gives none when nothing
    // does. The checks run from the settings to the network and the first one that fails is the
    // reason returned, so with the chat switched off the account is not even asked for.
    _chatConnection = std::make_unique<ChatConnection>(
        *_chat, *this,
        [this]() -> std::optional<std::string> {
            ClansServices& services = ManagerServices();
            if (!_settings || !_settings->IsChatEnabled()) {
                return "chat off";
            }
            if (!services.HasServicesClient()) {
                return "no services client";
            }
            if (!services.SignedInAccount()) {
                return "no account";
            }
            if (Engine::InternetReachability::Current()
                == Engine::NetworkReachability::NotReachable) {
                return "no network";
            }
            return std::nullopt;
        },
        [] { return ManagerServices().IsChatScreenOpen(); });
    _notifications = std::make_shared<ClanNotifications>(
        *this, settings, [] { return ManagerServices().IsChatScreenOpen(); },
        [this] { return ChatDataStorage(); });
    // The subscription holds the chat weakly, so it does not keep the chat alive once Deinit has
    // released it.
    _chatSubscriptions.push_back(ClanChanged.Subscribe(
        [chat = std::weak_ptr<Chat>(_chat)](const std::shared_ptr<Clan>& oldClan,
                                            const std::shared_ptr<Clan>& newClan) {
            if (const auto alive = chat.lock()) {
                alive->OnClanChanged(oldClan, newClan);
            }
        }));
    _chatSubscriptions.push_back(
        ClanmatesChanged.Subscribe([chat = std::weak_ptr<Chat>(_chat)](const Users&) {
            if (const auto alive = chat.lock()) {
                alive->OnClanmatesChanged();
            }
        }));
    // The chat's errors are raised again as the manager's own, so listeners need to know only the
    // manager. They do not pass through NotifyNakamaError, so a chat error does not invalidate the
    // clan cache here.
    _chatSubscriptions.push_back(_chat->NakamaErrorHandled.Subscribe(
        [this](const Status& status) { NakamaErrorHandled.Raise(status); }));
    _chatSubscriptions.push_back(_chat->LocalErrorHandled.Subscribe(
        [this](const std::string& key) { LocalErrorHandled.Raise(key); }));
    // Both listeners are added before Start, so neither can miss what the connection reports from
    // its first moment.
    _chatConnection->AddConnectionListener(_chat);
    _chatConnection->AddConnectionListener(_notifications);
    _chatConnection->Start();
}

void ClansManager::Deinit() {
    if (_status == InitializationStatus::NotInitialized) {
        return;
    }
    // Reset before the teardown: a clan load still under way checks for Initializing when it
    // answers, and so cannot mark a closed manager as Initialized.
    _status = InitializationStatus::NotInitialized;
    _isInitialized = false;
    _startupStep = StartupStep::None;
    _clanmatesRefreshTimer.reset();
    _shouldUpdateClanmatesAnyway = false;
    _accountChanged.Reset();
    if (_analytics) {
        _analytics->Deinit();
        _analytics.reset();
    }
    _clanmateNameChanged.Reset();
    // The subscriptions go before the chat is disposed, so errors raised during its teardown are
    // no longer passed on to the manager's listeners.
    _chatSubscriptions.clear();
    if (_notifications) {
        _notifications->Deinit();
    }
    if (_chat) {
        _chat->Dispose();
    }
    // The connection was built on a reference to the chat, so it is destroyed before the chat is
    // released.
    _chatConnection.reset();
    _notifications.reset();
    _chat.reset();
    if (_dataCache) {
        // Saved while the cache is still usable; after Dispose and reset there is nothing left to
        // write.
        _dataCache->Save();
        _dataCache->Dispose();
        _dataCache.reset();
    }
    _myself = nullptr;
    if (_dataProvider) {
        // Cancelled explicitly because dropping this pointer may not destroy the provider: load
        // actions from ProviderUsersLoad and the chat are handed the same shared object.
        _dataProvider->CancelAllOperations();
        _dataProvider.reset();
    }
    _isScreenOpening = false;
    // Outside listeners are dropped as well, so whoever needs these events must subscribe again
    // after the next Init.
    ClanChanged.Clear();
    ClanmatesChanged.Clear();
    UserRoleChanged.Clear();
    ClanmatesShouldBeUpdated.Clear();
    NakamaErrorHandled.Clear();
    LocalErrorHandled.Clear();
}

std::string ClansManager::StatusText() const {
    switch (_status) {
    case InitializationStatus::NotInitialized:
        return "NotInitialized";
    case InitializationStatus::Initialized:
        return "Initialized";
    case InitializationStatus::Failed:
        return "Failed";
    case InitializationStatus::Initializing:
        // Only this state goes on to the second switch, where the start-up step tells what is
        // being waited for.
        break;
    }
    switch (_startupStep) {
    case StartupStep::WaitingForGame:
        return _waitingForAccount ? "Initializing: waiting for a signed-in account"
                                  : "Initializing: waiting for the save and the missions";
    case StartupStep::WaitingForActive:
        return "Initializing: waiting for the clans' unlock mission";
    // The step is already Done while the status is still Initializing: the clan load has been sent
    // and its answer has not come.
    default:
        return "Initializing: loading the player's clan";
    }
}

// The same cache object answers here and in ChatDataStorage, under two interfaces. It is null
// before Init and after Deinit, so the pointer must not be kept across a Deinit.
IClanDataStorage* ClansManager::DataStorage() const {
    return _dataCache.get();
}

IChatDataStorage* ClansManager::ChatDataStorage() const {
    return _dataCache.get();
}

std::string ClansManager::MyUserId() const {
    return _myself ? _myself->UserId() : std::string();
}

std::string ClansManager::DefaultLanguage() const {
    return _dataProvider ? _dataProvider->DefaultLanguage() : std::string("en");
}

void ClansManager::Update() {
    const float delta = Engine::Time::DeltaTime();
    if (_startupStep == StartupStep::WaitingForGame
        || _startupStep == StartupStep::WaitingForActive) {
        _startupTimer += delta;
        const float interval =
            _startupStep == StartupStep::WaitingForGame ? kReadyCheckSeconds : kActiveCheckSeconds;
        // The timer restarts from zero and drops the overshoot, so the interval is the least time
        // between checks. With long frames the checks come later.
        if (_startupTimer >= interval) {
            _startupTimer = 0;
            AdvanceStartup();
        }
    }
    // The timer exists only while a refresh is pending. RefreshClanmates resets it, so one request
    // leads to one refresh and not a repeating one.
    if (_clanmatesRefreshTimer) {
        *_clanmatesRefreshTimer += delta;
        if (*_clanmatesRefreshTimer >= kClanmatesRefreshSeconds) {
            RefreshClanmates();
        }
    }
    if (_chatConnection) {
        _chatConnection->Step(delta);
    }
    if (_chat) {
        // The chat runs on unscaled time, so slowing or stopping the game's time does not hold it
        // up, unlike the connection and the notifications, which get the scaled delta.
        _chat->Tick(Engine::Time::UnscaledDeltaTime());
    }
    if (_notifications) {
        _notifications->Step(delta);
    }
}

void ClansManager::OnApplicationPause(bool paused) {
    if (_chatConnection) {
        _chatConnection->OnApplicationPause(paused);
    }
    if (!paused && _notifications) {
        _notifications->OnApplicationResumed();
    }
}

Runtime::DateTime ClansManager::UtcNow() const {
    return _clock ? _clock() : TimeManager::UTCNow();
}

bool ClansManager::IsResourceKnown(ResourceType type) const {
    const auto resources = CurrentSaveArea<ResourceStorageArea>();
    return resources && resources->IsResourceKnown(type);
}

void ClansManager::AddPlayerResource(ResourceType type, int amount, const std::string& placement) {
    // Without a resource storage area nothing is added, and the caller is not told.
    if (const auto resources = CurrentSaveArea<ResourceStorageArea>()) {
        static_cast<void>(resources->AddResource("PlayerStorage", type, amount, placement, true));
    }
}

std::string ClansManager::Localize(const std::string& key) const {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

// Asks for the first page only and leaves out the next page's cursor; a caller that wants to page
// on must use LoadJoinRequests itself.
void ClansManager::LoadFirstJoinRequests(
    std::function<void(std::shared_ptr<Users>, bool)> callback) {
    LoadJoinRequests(
        [callback = std::move(callback)](std::shared_ptr<Users> users, std::optional<std::string>,
                                         bool success) {
            if (callback) {
                callback(std::move(users), success);
            }
        },
        std::nullopt);
}

// The start-up's two waits check at once, then on their intervals; the rest runs in one go.
void ClansManager::AdvanceStartup() {
    // The two steps are separate ifs, so a call that passes the first wait goes straight on to
    // check the second.
    if (_startupStep == StartupStep::WaitingForGame) {
        ClansServices& services = ManagerServices();
        const bool gameReady = services.IsGameReady();
        // True only when the game is ready and the account alone is missing; StatusText uses it to
        // tell the two causes of the wait apart.
        _waitingForAccount = gameReady && services.SignedInAccount() == nullptr;
        if (!gameReady || _waitingForAccount) {
            return;
        }
        _startupStep = StartupStep::WaitingForActive;
        _startupTimer = 0;
    }
    if (_startupStep == StartupStep::WaitingForActive) {
        if (!IsActive()) {
            // IsActive overwrites _wasInactive on each call, so the check that finally succeeds
            // would erase an earlier inactive one. This flag keeps it for FinishStartup.
            _startupSawInactive = true;
            return;
        }
        // Set before finishing, so Update stops polling and FinishStartup cannot be entered again
        // from here.
        _startupStep = StartupStep::Done;
        FinishStartup();
    }
}

void ClansManager::FinishStartup() {
    ClansServices& services = ManagerServices();
    _clanmateNameChanged =
        _dataCache->ClanmateNameChanged.Subscribe(this, &ClansManager::OnClanmateNameChanged);
    _myself = services.SignedInAccount();
    _accountChanged = services.SubscribeAccountChanged(
        [weak = Weak()](const std::shared_ptr<Loomwork::Nakama::IAccount>& account) {
            if (const auto self = weak.lock()) {
                self->OnAccountChanged(account);
            }
        });
    // The provider must exist before the chat's Init and the clan load below, which both use it.
    if (!_dataProvider) {
        _dataProvider = services.CreateDataProvider();
    }
    if (_chat) {
        _chat->Init(_dataProvider);
    }
    if (_notifications && _chat && _chatConnection) {
        _notifications->Init(*_chat, *_chatConnection, ClanChanged, UserRoleChanged);
    }
    // The result is ignored: the status becomes Initialized also when the load failed or the
    // player has no clan. The status check covers a Deinit that came before the answer.
    LoadFullUserClanData(true, [weak = Weak()](bool) {
        const auto self = weak.lock();
        if (self && self->_status == InitializationStatus::Initializing) {
            self->_status = InitializationStatus::Initialized;
        }
    });
    if (_analytics) {
        _analytics->Init();
    }
    // The wait's last check found the clans active: whether it found them inactive before
    // tells whether the profile may be older than the clans.
    if (_wasInactive || _startupSawInactive) {
        services.ValidateMyCloudProfile();
    }
    // This turns true once the load has been sent, so it can be true while the status is still
    // Initializing.
    _isInitialized = true;
    services.DownloadContentInBackground(kClansScreenContentOfManager);
}

void ClansManager::OnAccountChanged(const std::shared_ptr<Loomwork::Nakama::IAccount>& account) {
    // A null account is ignored, so MyUserId goes on answering with the last account that signed
    // in.
    if (account) {
        _myself = account;
    }
}

// The clan held in memory wins over the cached one, which lets the cached clan answer before the
// first load has come back.
std::shared_ptr<Clan> ClansManager::GetClan() const {
    if (_clan) {
        return _clan;
    }
    return _dataCache ? _dataCache->StoredClan() : nullptr;
}

// The cached clan stands in as the previous one when none is held yet, so loading the clan already
// known from the last session is not announced as a change. For example, with no clan held, clan A
// in the cache and A from the server, SameClan matches and ClanChanged is not raised.
void ClansManager::SetClan(std::shared_ptr<Clan> clan) {
    std::shared_ptr<Clan> previous =
        _clan ? _clan : (_dataCache ? _dataCache->StoredClan() : nullptr);
    // Replaced even when it is the same clan, so that its newer fields are kept.
    _clan = clan;
    if (SameClan(previous.get(), clan.get())) {
        // The cached copy is older than the object now held: it must not answer a later load.
        if (_dataCache && clan) {
            _dataCache->InvalidateClanData();
        }
        return;
    }
    if (_dataCache) {
        // Saved before the event, so a listener that reads the cache finds the new clan there.
        _dataCache->SaveClan(clan.get());
    }
    ClanChanged(previous, clan);
}

std::optional<GroupUserState> ClansManager::MyselfRole() const {
    if (_myselfRole) {
        return _myselfRole;
    }
    return _dataCache ? _dataCache->UserRole() : std::nullopt;
}

void ClansManager::SetMyselfRole(std::optional<GroupUserState> role) {
    // Compared with the role in memory only, not the cached one. The first role loaded after a
    // start is therefore announced even when the cache held the same: none in memory and Member
    // answered raises UserRoleChanged.
    const std::optional<GroupUserState> previous = _myselfRole;
    _myselfRole = role;
    if (previous == role) {
        return;
    }
    if (_dataCache) {
        _dataCache->SaveUserRole(role);
    }
    UserRoleChanged(role);
}

// Points to the list inside the cache, not to a copy: null without a cache, and not to be kept
// across Deinit.
const ClansManager::Users* ClansManager::Clanmates() const {
    return _dataCache ? &_dataCache->Clanmates() : nullptr;
}

void ClansManager::SetClanmates(const Users& clanmates) {
    // The list is stored only when the cache has data to put it in, but the event is raised either
    // way with the list passed in.
    if (_dataCache && _dataCache->Data()) {
        _dataCache->SaveClanmates(clanmates);
    }
    ClanmatesChanged(clanmates);
}

bool ClansManager::IsReachedInProgression(const ClansSettings& settings) {
    const std::string& id = settings.UnlockMissionId();
    // Settings without an unlock mission leave the clans open from the start.
    return id.empty() || ManagerServices().IsMissionCompleted(id);
}

bool ClansManager::WillBeReachedSoon(const ClansSettings& settings) {
    const std::optional<std::string> current = ManagerServices().CurrentMissionId();
    return current && *current == settings.UnlockMissionId();
}

// The clans open as soon as the unlock mission becomes the current one, not only once it is
// completed. With unlock mission M, they are active while M is being played and after it. The call
// also records its result in _wasInactive, so it is not a plain query.
bool ClansManager::IsActive() {
    const bool active =
        _settings && (IsReachedInProgression(*_settings) || WillBeReachedSoon(*_settings));
    _wasInactive = !active;
    return active;
}

std::int32_t ClansManager::GetTotalRegattaScore() const {
    std::int32_t total = 0;
    if (const Users* clanmates = Clanmates()) {
        for (const std::shared_ptr<ClanUser>& clanmate : *clanmates) {
            if (clanmate) {
                // SafePlus is used because a plain signed addition that overflows is undefined.
                // Null entries are skipped, and the total is 0 without a cache.
                total = Runtime::SafePlus(total, clanmate->RegattaScore);
            }
        }
    }
    return total;
}

// On failure this also raises the error event and invalidates the cache, so call it once for each
// answer.
bool ClansManager::ValidateResultSuccessful(const Status& status) {
    if (status.IsSuccess()) {
        return true;
    }
    NotifyNakamaError(status);
    return false;
}

void ClansManager::NotifyNakamaError(const Status& status) {
    // Listeners run first and can still read the cache as it was before the invalidation.
    NakamaErrorHandled(status);
    if (_dataCache) {
        _dataCache->Invalidate();
    }
}

void ClansManager::LoadUserClan(BoolCallback callback, bool useCache) {
    // The cached path answers before this method returns, while the provider's path may answer
    // later, so callers must handle both.
    if (useCache && _dataCache && _dataCache->IsValidFor(CacheType::ClanData)) {
        SetClan(_dataCache->StoredClan());
        LoadMyselfRole(nullptr, true);
        if (callback) {
            callback(true);
        }
        return;
    }
    if (!_dataProvider) {
        if (callback) {
            callback(false);
        }
        return;
    }
    _dataProvider->GetUserClan(
        [weak = Weak(), callback](const Status& status, std::shared_ptr<Clan> clan) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            const bool success = self->ValidateResultSuccessful(status);
            if (success) {
                // The manager keeps its own copy, so its later changes to the clan do not touch
                // the provider's object.
                self->SetClan(clan ? std::make_shared<Clan>(*clan) : nullptr);
            }
            if (callback) {
                // Called before the role is updated: inside the callback GetClan is already new
                // while MyselfRole may still be the old one.
                callback(status.IsSuccess());
            }
            if (!clan) {
                self->SetMyselfRole(std::nullopt);
            } else {
                self->LoadMyselfRole(nullptr, true);
            }
        });
}

// `useCache` does not spare the request. It only chooses the fallback when the server's answer
// fails: the cached role when true, Member when false. Without a clan the stored role becomes
// none, yet the callback still gets Member, because it cannot carry none.
void ClansManager::LoadMyselfRole(std::function<void(GroupUserState)> callback, bool useCache) {
    const std::shared_ptr<Clan> clan = GetClan();
    if (!clan) {
        SetMyselfRole(std::nullopt);
        if (callback) {
            callback(GroupUserState::Member);
        }
        return;
    }
    if (!_dataProvider) {
        if (callback) {
            callback(GroupUserState::Member);
        }
        return;
    }
    _dataProvider->GetUserClanRole(
        clan->Id(), MyUserId(),
        [weak = Weak(), callback, useCache](const Status& status,
                                            std::optional<GroupUserState> answered) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            std::optional<GroupUserState> role;
            if (self->ValidateResultSuccessful(status)) {
                role = answered;
            } else if (useCache) {
                role = self->_dataCache ? self->_dataCache->UserRole() : std::nullopt;
            } else {
                role = GroupUserState::Member;
            }
            self->SetMyselfRole(role);
            if (callback) {
                callback(role.value_or(GroupUserState::Member));
            }
        });
}

void ClansManager::LoadFullUserClanData(bool getClanmates, BoolCallback clanLoaded) {
    // Read before the load, because the answer replaces the clan and the comparison below needs
    // the state before it.
    const bool wasInClan = HasActiveClan();
    LoadUserClan(
        [weak = Weak(), getClanmates, clanLoaded, wasInClan](bool success) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            if (!self->HasActiveClan()) {
                // A clan before, a successful answer and no clan after it means the player was
                // removed. A failed load proves nothing, so it is not taken as a kick.
                if (wasInClan && success) {
                    self->NotifyMyselfKicked();
                }
                if (clanLoaded) {
                    clanLoaded(false);
                }
            } else if (getClanmates) {
                self->LoadClanmates(
                    [clanLoaded](std::shared_ptr<Users>, std::optional<std::string>, bool) {
                        if (clanLoaded) {
                            // True says that the player has a clan; the result of the clanmates
                            // load is not passed on.
                            clanLoaded(true);
                        }
                    },
                    false);
            } else if (clanLoaded) {
                clanLoaded(true);
            }
        },
        false);
}

void ClansManager::LoadClanUsersList(UsersLoadAction loadAction, UsersCallback callback,
                                     std::optional<std::string> cursor, bool useCache) {
    // ProviderUsersLoad gives an empty action while there is no provider, so LoadClanmates and
    // LoadJoinRequests throw here until the start-up has created one.
    if (!loadAction) {
        throw Runtime::ArgumentNullException("loadUsersListAction");
    }
    const std::shared_ptr<Clan> clan = GetClan();
    if (!clan) {
        if (callback) {
            // The caller gets its own cursor back, here and on a failed answer, so it can ask for
            // the same page again.
            callback(nullptr, cursor, false);
        }
        LocalErrorHandled(kNoClanRequestKeyOfManager);
        return;
    }
    // The cache holds clanmates only, whatever `loadAction` would fetch, so `useCache` may be true
    // only for a clanmates load.
    if (!useCache || !_dataCache || !_dataCache->IsValidFor(CacheType::Clanmates)) {
        loadAction(
            clan->Id(),
            [weak = Weak(), callback, cursor](const Status& status,
                                              std::shared_ptr<::Nakama::ApiGroupUserList> list) {
                const auto self = weak.lock();
                if (!self) {
                    return;
                }
                if (!self->ValidateResultSuccessful(status)) {
                    if (callback) {
                        callback(nullptr, cursor, false);
                    }
                    return;
                }
                auto users = std::make_shared<Users>();
                std::optional<std::string> next;
                if (list) {
                    for (const ::Nakama::ApiGroupUser& entry : list->groupUsers) {
                        users->push_back(std::make_shared<ClanUser>(entry, 0));
                    }
                    // An empty cursor from the server becomes none, which tells the caller that
                    // this was the last page.
                    if (!list->cursor.empty()) {
                        next = list->cursor;
                    }
                }
                if (callback) {
                    callback(users, next, true);
                }
            },
            cursor);
        return;
    }
    if (callback) {
        // The caller gets its own list, so adding or removing entries does not change the cached
        // one, but the ClanUser objects in it are shared.
        callback(std::make_shared<Users>(_dataCache->Clanmates()), cursor, true);
    }
}

// None without a provider.
ClansManager::UsersLoadAction ClansManager::ProviderUsersLoad(UsersLoadMember load) const {
    if (!_dataProvider) {
        return {};
    }
    // The action shares ownership of the provider, so the provider stays alive until the action is
    // gone, even if the manager lets go of it first.
    return [provider = _dataProvider, load](std::string clanId, UsersAnswer answer,
                                            std::optional<std::string> cursor) {
        ((*provider).*load)(std::move(clanId), std::move(answer), std::move(cursor));
    };
}

void ClansManager::LoadClanmates(UsersCallback callback, bool useCache) {
    LoadClanUsersList(
        ProviderUsersLoad(&IClansDataProvider::GetClanmates),
        [weak = Weak(), callback](std::shared_ptr<Users> users, std::optional<std::string> cursor,
                                  bool success) {
            const auto self = weak.lock();
            if (self && success && users) {
                self->SetClanmates(*users);
                // Read back from the cache so that _myselfClanUser below is the very object
                // Clanmates returns; a flag set by UpdateMyFlag then shows in that list.
                const Users* stored = self->Clanmates();
                if (self->_clan && stored) {
                    // Brings the clan's member count in line with the list: 12 stored clanmates
                    // give 12. ClanmatesChanged has already been raised by then, so its listeners
                    // may still see the old count.
                    self->_clan->SetEdgeCount(static_cast<int>(stored->size()));
                }
                if (self->_myself && stored) {
                    // Cleared before the search, so a list without the player leaves none instead
                    // of an entry from an older list.
                    self->_myselfClanUser = nullptr;
                    for (const std::shared_ptr<ClanUser>& mate : *stored) {
                        if (mate && mate->UserData()
                            && mate->UserData()->Id == self->_myself->UserId()) {
                            self->_myselfClanUser = mate;
                            break;
                        }
                    }
                }
            }
            if (callback) {
                callback(std::move(users), std::move(cursor), success);
            }
        },
        std::nullopt, useCache);
}

// Never answered from the cache, which would give the clanmates instead of the requests.
void ClansManager::LoadJoinRequests(UsersCallback callback, std::optional<std::string> cursor) {
    LoadClanUsersList(ProviderUsersLoad(&IClansDataProvider::GetJoinRequests), std::move(callback),
                      std::move(cursor), false);
}

// The search's answer; a first page (no cursor) is reported to the analytics.
Answer<std::shared_ptr<ClansList>> ClansManager::ClansAnswer(ClansCallback callback,
                                                             bool firstPage) {
    return [weak = Weak(), callback = std::move(callback),
            firstPage](const Status& status, std::shared_ptr<ClansList> clans) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        if (!self->ValidateResultSuccessful(status)) {
            if (callback) {
                callback(nullptr, false);
            }
            return;
        }
        // A successful answer without a list becomes an empty list, so on success the callback can
        // use the pointer without a null check.
        const std::shared_ptr<ClansList> list = clans ? clans : std::make_shared<ClansList>();
        if (callback) {
            callback(list, true);
        }
        if (firstPage && self->_analytics) {
            self->_analytics->TrackClansSearch(*list);
        }
    };
}

void ClansManager::LoadClans(ClansCallback callback, std::string clanName,
                             std::optional<std::string> cursor) {
    if (!_dataProvider) {
        if (callback) {
            callback(nullptr, false);
        }
        return;
    }
    // Read before the cursor is moved into the call below. Only a search's first page is reported,
    // so paging through the results does not count as new searches.
    const bool firstPage = !cursor;
    _dataProvider->GetClans(ClansAnswer(std::move(callback), firstPage), std::move(clanName),
                            std::move(cursor));
}

void ClansManager::LoadClans(ClansCallback callback, std::optional<std::string> cursor,
                             std::optional<bool> isOpen, std::optional<bool> isFull,
                             std::optional<bool> includeWithoutFilters, int requiredLevel,
                             std::optional<std::string> languageFilter) {
    if (!_dataProvider) {
        if (callback) {
            callback(nullptr, false);
        }
        return;
    }
    const bool firstPage = !cursor;
    _dataProvider->GetClans(ClansAnswer(std::move(callback), firstPage), std::move(cursor), isOpen,
                            isFull, includeWithoutFilters, requiredLevel,
                            std::move(languageFilter));
}

void ClansManager::NotifyClanmatesListShouldBeUpdated(bool shouldBeUpdatedAnyway) {
    // Requests are gathered: the first starts the timer, later ones do not restart it, and one
    // true is enough. A call with false followed by one with true gives a single refresh, timed
    // from the first call, with the flag true.
    _shouldUpdateClanmatesAnyway = _shouldUpdateClanmatesAnyway || shouldBeUpdatedAnyway;
    if (!_clanmatesRefreshTimer) {
        _clanmatesRefreshTimer = 0.0f;
    }
}

void ClansManager::RefreshClanmates() {
    const bool anyway = _shouldUpdateClanmatesAnyway;
    // The pending state is cleared before the event, so a listener that asks for another refresh
    // starts a new timer and its request is not lost.
    _clanmatesRefreshTimer.reset();
    _shouldUpdateClanmatesAnyway = false;
    // A listener takes over the refresh completely. Without one the list is loaded only if a
    // request insisted on it; otherwise the refresh is dropped.
    if (!ClanmatesShouldBeUpdated.Empty()) {
        ClanmatesShouldBeUpdated();
    } else if (anyway) {
        LoadClanmates(nullptr, false);
    }
}

void ClansManager::NotifyMyselfKicked() {
    if (_dataCache) {
        _dataCache->Invalidate();
    }
    // The clan goes before the role, so a ClanChanged listener can still read the role the player
    // held in memory.
    SetClan(nullptr);
    SetMyselfRole(std::nullopt);
    _myselfClanUser = nullptr;
}

void ClansManager::NotifyMyselfRoleWasChanged() {
    // With true, a failed answer falls back to the cached role and does not demote the player to
    // Member.
    LoadMyselfRole(nullptr, true);
}

// No chat history is held yet: a rename reaches the stored names only.
void ClansManager::OnClanmateNameChanged(const std::string& userId,
                                         const std::string& displayName) {
    (void)userId;
    (void)displayName;
}

void ClansManager::UpdateMyName(const std::string& newName) {
    if (_myself) {
        OnClanmateNameChanged(_myself->UserId(), newName);
    }
}

void ClansManager::UpdateMyFlag(const UserFlagData& flag) {
    // Changes the shared entry in place without raising ClanmatesChanged, and does nothing until a
    // clanmates load has found the player.
    if (_myselfClanUser) {
        _myselfClanUser->SetFlag(flag);
    }
}

// Asking also records the id, so it is unique only once: the first call with an id gives true and
// the next false. Without the set of helped requests the answer is true and nothing is remembered.
bool ClansManager::IsResourceRequestUnique(const std::string& requestId) {
    Runtime::OrderedSet<std::string>* helped = _dataCache ? _dataCache->HelpedRequests() : nullptr;
    if (!helped) {
        return true;
    }
    if (helped->contains(requestId)) {
        return false;
    }
    helped->insert(requestId);
    return true;
}

void ClansManager::AddClanmateGhost(const std::string& id, const std::string& username) {
    if (!_dataCache || !_dataCache->Data()) {
        return;
    }
    // A user who is still among the cached clanmates already has a name there, so only others are
    // recorded.
    for (const std::shared_ptr<ClanUser>& mate : _dataCache->Clanmates()) {
        if (mate && mate->UserData() && mate->UserData()->Id == id) {
            return;
        }
    }
    _dataCache->AddUserData(id, username);
}

std::optional<std::string> ClansManager::TryLoadMissedUserName(const std::string& userId) const {
    if (!_dataCache || !_dataCache->Data()) {
        return std::nullopt;
    }
    return _dataCache->TryGetMissedUserName(userId);
}

void RegisterClansManagerComponentTypes() {
    Engine::ComponentTypes::Register<ClansManager>();
}

}  // namespace Game::Clans
