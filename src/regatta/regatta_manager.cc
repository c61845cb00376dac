/*
 * Runs the clan race on the client: waits for the save, the story and the clans, loads the race
 * through a replaceable data provider into a file-backed cache, and tells the views through
 * events. Init starts the routine Activate, which sets the provider; setting one starts a load of
 * race metadata, status, missions profile and missions status, with missions and leaderboard
 * following in the background. Taking, skipping, completing and cancelling a mission go to the
 * same provider and then update the mission, the save or the cache. These operations are
 * coroutines and use IsStale after an await to learn whether the state they began with still
 * stands.
 */
#include "regatta/regatta_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/services/i_quillbay_services_client.h"
#include "buildings/skip_time_helper.h"
#include "buildings/skip_time_quick_screen.h"
#include "buildings/skip_time_screen.h"
#include "clans/clan.h"
#include "clans/clan_user.h"
#include "clans/clan_utils.h"
#include "clans/clans_manager.h"
#include "content/game/addressable_helper.h"
#include "game/clock/time_manager.h"
#include "game/play/game_session.h"
#include "game/play/game_session_screen_actions.h"
#include "game/play/session_screen_services.h"
#include "host/app_host/service_singleton.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/dev_only_debug.h"
#include "host/framework/loom_game_settings.h"
#include "host/storage/json_file_provider.h"
#include "hud/screen_error_notification.h"
#include "liveops/mail/mail_service.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "offers/themed_store/facade_store_service.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/format.h"
#include "platform/runtime/task_completion_source.h"
#include "regatta/qb_regatta_data_provider.h"
#include "regatta/regatta_action_popups.h"
#include "regatta/regatta_analytics.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_data_provider_local.h"
#include "regatta/regatta_force_exit_handler.h"
#include "regatta/regatta_info_screen.h"
#include "regatta/regatta_manager_context.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_screen.h"
#include "regatta/regatta_screens.h"
#include "regatta/regatta_skip_time_parameters.h"
#include "regatta/regatta_start_action.h"
#include "regatta/regatta_test_missions_generator.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/store_section_type.h"
#include "settings/engine_random_source.h"
#include "settings/game_settings.h"
#include "settings/regatta_settings.h"
#include "settings/skip_time_settings.h"
#include "social/leaderboards/leaderboard_records_list.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game::Regatta {

namespace {

using Loomwork::DevOnlyDebug;
using Sunmeadow::Nakama::NakamaResultCode;

// The placement passed along with the resources that CompleteMission adds to the player's storage.
constexpr const char* kRewardPlacement = "regatta_mission_reward";

// For outcomes decided here rather than by a provider's answer: the message stays empty and
// `source` names the operation.
NakamaOperationStatus StatusOf(NakamaResultCode code, const char* source) {
    return NakamaOperationStatus(code, std::string(), source);
}

// Reads the loaded settings, so code that can run before they are loaded tests
// GameSettings::IsReady() first, as Init and IsReachedInProgression do.
const RegattaSettings& Settings() {
    return GameSettings::Get().Regatta();
}

bool IsDevelopmentBuild() {
    return Loomwork::LoomGameSettings<>::Instance()->IsDevelopmentBuild();
}

// The clans manager holds a clan the race can run for.
// The player's skip items in the order the skip screens offer them, and the seconds they skip
// together (saturating).
struct SkipTimeData {
    // One entry for each default skip resource, also for one the player has none of.
    std::vector<SkipTimeScreenModuleData> Modules;
    std::int64_t TotalSeconds = 0;
};

// Counts afresh from the save on each call. SkipCooldown calls it again after the store and after
// the confirmation, because the player's items can change while those screens are open. Two items
// of 30 minutes and one of 60 give 2 * 1800 + 3600 = 7200 seconds.
SkipTimeData RecalculateSkipTimeData() {
    SkipTimeData data;
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    for (const ResourceType type : SkipTimeScreen::DefaultResources) {
        // Without ready settings, or without a descriptor for the resource, the item is still
        // listed but skips 0 minutes.
        const GameSettings::SkipTimeResourceDescriptor* descriptor =
            GameSettings::IsReady() ? GameSettings::Get().GetSkipTimeResourceDescrioptor(type)
                                    : nullptr;
        SkipTimeScreenModuleData module;
        // Without a storage area the count is 0, and a negative stored count is raised to 0, so
        // the total below never goes down.
        module.Count = storage ? std::max(storage->GetResourceForPlayer(type), 0) : 0;
        module.MinutesToSkip = descriptor ? std::max(descriptor->MinutesToSkip(), 0) : 0;
        module.ResourceType = type;
        data.Modules.push_back(module);
        // Hostile counts and worths hold the total at the largest value.
        constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
        // Widened to 64 bits before the multiplication, so that a large minute value times 60 does
        // not overflow an int.
        const std::int64_t each = static_cast<std::int64_t>(module.MinutesToSkip) * 60;
        // The limit is tested by division, since the product itself could overflow; the test for a
        // positive count comes first and keeps the division from dividing by zero.
        const std::int64_t seconds =
            module.Count > 0 && each > most / module.Count ? most : module.Count * each;
        // Compares with the room left below the limit instead of adding first, for the same
        // reason.
        data.TotalSeconds = seconds > most - data.TotalSeconds ? most : data.TotalSeconds + seconds;
    }
    return data;
}

// The store on its skip items, for a player whose items cannot cover a cooldown.
Runtime::Task<> OpenSkipTimeStore() {
    // The callback below holds its own copy of the source, and completing that copy ends the await
    // on this one.
    Runtime::TaskCompletionSource<> closed;
    // The callback's flag is dropped: SkipCooldown recounts the items after the store closes and
    // decides by the count.
    SessionScreenServices::Current().ShowStoreScreenToBuy(
        StoreSectionType::Special, "skip_time", RegattaSkipTimeParameters::Placement,
        ActionInitiator::User, [closed](bool) mutable { closed.TrySetResult(); });
    co_await closed.Task();
}

// The quick-skip confirmation: true when the player confirmed.
Runtime::Task<bool> ConfirmQuickSkip(std::shared_ptr<IQuickSkipParameters> parameters,
                                     std::map<ResourceType, int> toSpend) {
    Runtime::TaskCompletionSource<bool> answered;
    // Ownership of the parameters and of the items to spend passes to the screen; the coroutine
    // then sleeps until the screen reports its answer.
    SkipTimeQuickScreen::Show(
        SkipTimeQuickScreen::Parameters{std::move(parameters), std::move(toSpend)},
        [answered](const bool& confirmed) mutable { answered.TrySetResult(confirmed); });
    co_return co_await answered.Task();
}

// A missing manager counts as no clan. LoadRegattaData starts nothing and IsRegattaAvailable
// answers false while this is false.
bool HasUsableClan() {
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    return clans && clans->IsActive() && clans->HasActiveClan();
}

// Asks only whether a clan is held, not whether the manager is active, so it can give an id while
// HasUsableClan is false.
std::optional<std::string> ClanId() {
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    const std::shared_ptr<Clans::Clan> clan = clans ? clans->GetClan() : nullptr;
    return clan ? std::optional<std::string>(clan->Id()) : std::nullopt;
}

// Returns a reference: to the record's own id, or to a static empty string when the record has
// none. Code that needs the id after an await copies it into a std::string first, so that it does
// not depend on the record. The mission must have a record.
const std::string& IdOf(const RegattaMission& mission) {
    static const std::string none;
    return mission.Record()->Id ? *mission.Record()->Id : none;
}

// The story is at the race: its unlock mission is done or is the current one.
bool IsRaceNear() {
    if (RegattaManager::IsReachedInProgression()) {
        return true;
    }
    // The unlock mission being the current one is enough, so the cache and the first load can be
    // ready before the player finishes it.
    const Engine::Ref<MissionsManager> missions = MissionsManager::Instance();
    const Mission* current = missions ? missions->CurrentMission() : nullptr;
    return current && current->Id() == Settings().UnlockMissionId();
}

// The seconds from now to `end`, truncated and held to the 32-bit range.
double WholeSecondsUntil(Runtime::DateTime end) {
    // Truncation goes towards zero: 90.7 seconds left give 90, and an end 3.9 seconds ago gives
    // -3. The clamp then holds a very distant end at 2147483647.
    const double seconds = std::trunc((end - TimeManager::UTCNow()).TotalSeconds());
    return std::clamp(seconds, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                      static_cast<double>(std::numeric_limits<std::int32_t>::max()));
}

// Stands in where no board was received or cached, so that FillWithEmptyRecords and the cache have
// a clan board to work on.
Leaderboards::LeaderboardRecordsList EmptyClanBoard() {
    return Leaderboards::LeaderboardRecordsList(
        std::vector<Leaderboards::LeaderboardRecordsList::Record>(), Leaderboards::OwnerType::Clan);
}

// The factory the constructor installs; SetDataProvider calls it for each provider it sets. The
// sources are functions that look up the managers when called, so a provider follows later changes
// of clan and cache instead of keeping the values from its creation.
std::unique_ptr<IRegattaDataProvider> MakeShippedProvider(RegattaManager::ProviderKind kind) {
    if (kind == RegattaManager::ProviderKind::Services) {
        return std::make_unique<QBRegattaDataProvider>(
            // The host's services client, once there is one: without it each call ends with
            // "Service not ready.".
            []() -> std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> {
                // The service lookup is reached only when a host exists.
                if (!Halden::AppHost::Instance()) {
                    return nullptr;
                }
                return Halden::Ioc::ServiceNullableSingleton<
                    Loomwork::Nakama::IQuillbayServicesClient>::Instance();
            },
            &ClanId);
    }
    RegattaDataProviderLocal::Sources sources;
    sources.clan = []() -> std::optional<RegattaDataProviderLocal::Clan> {
        const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
        const std::shared_ptr<Clans::Clan> clan = clans ? clans->GetClan() : nullptr;
        // No clan is passed on as an empty optional rather than as a clan with empty fields.
        if (!clan) {
            return std::nullopt;
        }
        return RegattaDataProviderLocal::Clan{clan->Id(), clan->Name()};
    };
    sources.clanmates = [] {
        std::vector<std::string> ids;
        const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
        if (const Clans::ClansManager::Users* users = clans ? clans->Clanmates() : nullptr) {
            for (const std::shared_ptr<Clans::ClanUser>& user : *users) {
                // Leaves out the player, so the ids are those of the other members; entries
                // without user data have no id to give and are passed over.
                if (user && user->UserData() && user->UserData()->Id != clans->MyUserId()) {
                    ids.push_back(user->UserData()->Id);
                }
            }
        }
        return ids;
    };
    sources.accountId = [] {
        return RegattaManagerContext().AccountId();
    };
    sources.leaderboardName = [] {
        // The manager is looked up at call time and may be gone or have no cache; the name is
        // empty then.
        const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
        return manager && manager->Cache() ? manager->Cache()->LeaderboardName() : std::string();
    };
    sources.questsProfileId = [] {
        const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
        return manager && manager->Cache() ? manager->Cache()->QuestsProfileID() : std::string();
    };
    // The blueprints are generated once for each local provider made, from this random source.
    EngineRandomSource random;
    return std::make_unique<RegattaDataProviderLocal>(
        std::move(sources),
        RegattaTestMissionsGenerator::GenerateBlueprintsFromDailyChallenges(random));
}

}  // namespace

// The factory is a member, so SetDataProvider does not depend on which providers it makes.
RegattaManager::RegattaManager() : _providerFactory(&MakeShippedProvider) {}

RegattaManager::~RegattaManager() = default;

// False until the settings are loaded; that test comes first because the unlock mission's id is
// read from them.
bool RegattaManager::IsReachedInProgression() {
    return GameSettings::IsReady()
           && MissionsManager::IsMissionCompleted(Settings().UnlockMissionId(), true);
}

// Empty when the player has no clan.
std::string RegattaManager::OwnClanId() {
    return ClanId().value_or(std::string());
}

// The pointer belongs to _cacheProvider: it is null before Activate creates the provider and again
// after Deinit. An operation that keeps it across an await must compare it through IsStale before
// using it.
RegattaCache* RegattaManager::Cache() const {
    return _cacheProvider ? _cacheProvider->Data().get() : nullptr;
}

// Also false when no provider is set, since a dynamic_cast of a null pointer gives null.
bool RegattaManager::IsLocalDataProviderActive() const {
    return dynamic_cast<const RegattaDataProviderLocal*>(_dataProvider.get()) != nullptr;
}

// Lifecycle.

void RegattaManager::Init() {
    // A call that comes too early, with the race disabled or a second time changes nothing. In the
    // first two cases _isInited stays false, so Init can be called again later.
    if (!GameSettings::IsReady() || !Settings().IsEnabled() || _isInited) {
        return;
    }
    _isInited = true;
    // Made before the routine starts, so that the first load already gets a token that can be
    // cancelled.
    _cancellation = std::make_unique<Runtime::CancellationTokenSource>();
    _activationRoutine = StartRoutine(Activate());
}

// Each wait hands control back to the engine and covers something the next steps read: the save,
// then the story, then the clans manager and its initialisation, then the store service. Deinit
// can stop the routine at any of these waits.
Engine::Routine RegattaManager::Activate() {
    while (CurrentSave() == nullptr) {
        co_yield nullptr;
    }
    while (!IsRaceNear()) {
        // Story progress is polled at an interval, unlike the other waits here, which look again
        // each time the routine resumes.
        co_yield Engine::WaitForSecondsRealtime{UnlockCheckSeconds};
    }
    // The cache exists only from here on. Until then Cache() is null, and the methods that need it
    // return early.
    _cacheProvider =
        std::make_unique<Halden::Storage::JsonFileProvider<RegattaCache>>(RegattaCache::kFileName);
    _cacheProvider->LoadOrCreate();
    // The reference holds for the rest of the routine, because Deinit stops the routine before it
    // releases the cache provider.
    RegattaCache& cache = *Cache();
    _stateHelper = std::make_unique<RegattaStateHelper>(*this);
    DevOnlyDebug::Log("Regatta Activate: data cache loaded: " + cache.LeaderboardName() + "/"
                      + cache.QuestsProfileID() + ", "
                      + Runtime::Format("Season: {0}, ", cache.SeasonID.ToString())
                      + Runtime::Format("Race: total {0} records, ",
                                        cache.LeaderboardRecords
                                            ? cache.LeaderboardRecords->Value.RecordsTyped().size()
                                            : 0)
                      + Runtime::Format("Missions: {0} in total",
                                        cache.MissionsList ? cache.MissionsList->Value.size() : 0));
    while (!Clans::ClansManager::Instance()) {
        co_yield nullptr;
    }
    // Subscribed before the wait for the clans' initialisation, so that a clan change during that
    // wait is heard.
    _clanChanged = Clans::ClansManager::Instance()->ClanChanged.Subscribe(
        this, &RegattaManager::OnClanChanged);
    while (!Clans::ClansManager::Instance()->IsInited()) {
        co_yield nullptr;
    }
    // Comes after the clans are initialised, since the account is taken from the clans manager's
    // user id.
    CacheAccount();
    // No themed-store service counts as ready: the race does not wait for what is not there.
    while (FacadeStoreService::Instance() && !FacadeStoreService::Instance()->IsInited()) {
        co_yield nullptr;
    }
    // When the check reports a change, the provider is set below with Forbidden, which keeps
    // SetDataProvider from clearing the cache because of a different provider index.
    const bool changed = cache.ValidateSettings(Settings(), ClanId(), IsDevelopmentBuild());
    // The race store's look loads ahead, so that its tab opens in it.
    if (const Engine::Ref<FacadeStoreService> stores = FacadeStoreService::Instance()) {
        stores->TryLoadViewSettingsByStoreId(cache.StoreID());
    }
    // In place before the provider is set, so the first load's status is already covered by the
    // listener.
    _seasonChanged = cache.SeasonChanged.Subscribe(this, &RegattaManager::OnSeasonChanged);
    // Starts the first load too, at the end of SetDataProvider. Nothing runs yet that would have
    // to be cancelled.
    SetActualDataProvider(changed ? OperationAllowance::Forbidden : OperationAllowance::Allowed,
                          false);
    _notifications.Initialize(*this);
    // A mission held in the save goes on at once, without waiting for the server's list.
    ActivateTakenMission();
    TriggerRegattaAvailabilityUpdated();
    // The routine is at its end, so the emptied handle leaves Deinit nothing to stop.
    _activationRoutine = {};
}

// Undoes Init and Activate and leaves the object ready for another Init. It is reached from
// OnDestroy and from a load that finds the race or its missions profile gone. A second call does
// nothing.
void RegattaManager::Deinit() {
    if (!_isInited) {
        return;
    }
    // Cleared first: IsStale and IsRegattaAvailable read it, so suspended operations give up and
    // views that ask during the shutdown hear that the race is off.
    _isInited = false;
    StopRoutine(_activationRoutine);
    _activationRoutine = {};
    CancellAllOperations();
    // CancellAllOperations has just put a fresh source in place; dropping it makes Resolve hand
    // back the caller's token unchanged from now on.
    _cancellation.reset();
    _clanChanged = {};
    _seasonChanged = {};
    if (_cacheProvider) {
        // The order matters: the save needs the provider, and the cache object must be disposed
        // before the provider that owns it is released.
        SaveCache();
        Cache()->Dispose();
        _cacheProvider.reset();
    }
    // The error subscription goes before the provider it listens to; SetDataProvider and
    // ClearProviderRelatedData keep the same order.
    _providerErrors = {};
    _dataProvider.reset();
    _stateHelper.reset();
    _notifications.Dispose();
    if (_activeMission) {
        // The mission is only stopped here. SetActiveMission(nullptr) would expire it and take it
        // out of the save, and then ActivateTakenMission could not bring it back after the next
        // Init.
        _activeMission->DeactivateLogic();
        _activeMission.reset();
    }
    // The views hear the race go off before they are let go.
    RegattaAvailabilityUpdated.Raise();
    // These four events share one type, so they can be cleared in a loop; the others have
    // different signatures and follow one by one.
    for (auto* event : {&RegattaAvailabilityUpdated, &OngoingRewardReached,
                        &MissionsCounterShouldUpdate, &OngoingRewardsCounterShouldUpdate}) {
        event->Clear();
    }
    RegattaStatusUpdated.Clear();
    MissionsStatusUpdated.Clear();
    LeaderboardMetadataUpdated.Clear();
    MissionsProfileUpdated.Clear();
    ActiveMissionChanged.Clear();
    MissionCompleted.Clear();
    ErrorHandled.Clear();
}

void RegattaManager::OnDestroy() {
    // The race is taken down while the singleton is still registered, since views and data sources
    // reach it through Instance().
    Deinit();
    Singleton::OnDestroy();
}

void RegattaManager::OnApplicationPause(bool paused) {
    if (paused) {
        // A paused app may be ended by the system without a quit call, so the cache is written
        // now. TrySaveCache limits how often that happens when pause, focus loss and quit follow
        // each other closely.
        TrySaveCache(true);
    }
}

void RegattaManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        TrySaveCache(true);
    }
}

void RegattaManager::OnApplicationQuit() {
    TrySaveCache(true);
}

// Ends the operations that run on the manager's token and makes room for new ones: the old source
// is cancelled, a new one replaces it, and the loading status is reset so that LoadRegattaData can
// start at once. An operation given a cancellable token by its caller is not reached through this
// source.
void RegattaManager::CancellAllOperations() {
    if (_cancellation) {
        _cancellation->Cancel();
    }
    // Later operations must not get the cancelled token, which would make them stale from the
    // start.
    _cancellation = std::make_unique<Runtime::CancellationTokenSource>();
    // Set here because a cancelled LoadLoop leaves the status alone.
    _loadingStatus = LoadingStatus::NotLoading;
    DevOnlyDebug::Log("<color=red>CancellAllOperations: all regatta operations cancelled</color>");
}

void RegattaManager::SetActualDataProvider(OperationAllowance allowance,
                                           bool cancelPreviousOperations) {
    // The stored preference counts only in a development build; any other build uses the services
    // provider.
    const bool local =
        IsDevelopmentBuild() && Engine::PlayerPrefs::GetInt(ProviderPreference, 0) != 0;
    // Whether the cache was cleared makes no difference to the callers of this method.
    static_cast<void>(SetDataProvider(local ? ProviderKind::Local : ProviderKind::Services,
                                      allowance, cancelPreviousOperations));
}

// Replaces the provider and starts a forced load. Forced clears the cache in any case, Allowed
// only when the cache names a different provider, Forbidden not at all. The result tells whether
// it was cleared.
bool RegattaManager::SetDataProvider(ProviderKind kind, OperationAllowance allowance,
                                     bool cancelPreviousOperations) {
    // An enum can carry a value outside its named ones through a cast. It is refused before
    // anything is changed, so the old provider stays in place when this throws.
    if (allowance != OperationAllowance::Forced && allowance != OperationAllowance::Allowed
        && allowance != OperationAllowance::Forbidden) {
        throw std::invalid_argument(
            Runtime::Format("Invalid operation allowance: {0}", static_cast<int>(allowance)));
    }
    if (cancelPreviousOperations) {
        CancellAllOperations();
    }
    // The old provider is let go first; from here until the new one is set, IsStale answers true.
    _providerErrors = {};
    _dataProvider.reset();
    RegattaCache* cache = Cache();
    const int index = static_cast<int>(kind);
    // -1 means the cache names no provider. With Allowed, a cached 0 and a new 1 clear the cache,
    // while a cached -1 or an equal index keeps it.
    const int cachedIndex =
        cache && cache->RegattaProviderIdx ? cache->RegattaProviderIdx->Value : -1;
    bool cleared = false;
    if (cache
        && (allowance == OperationAllowance::Forced
            || (allowance == OperationAllowance::Allowed && cachedIndex >= 0
                && cachedIndex != index))) {
        cache->ClearData(false);
        // Recorded after the clear and saved together with it, so the file names the provider that
        // the coming data belongs to.
        cache->RegattaProviderIdx = Sunmeadow::Cache::CachedValue<std::int32_t>(index);
        SaveCache();
        cleared = true;
    }
    _dataProvider = _providerFactory(kind);
    // Subscribed before the load below, so that an error in the first request is already handled.
    _providerErrors = _dataProvider->ErrorHandled().Subscribe(this, &RegattaManager::HandleError);
    // Forced, so data that has not expired does not keep the new provider from being asked.
    // Without a usable clan the call starts nothing.
    LoadRegattaData(true);
    return cleared;
}

// Keeps the player's user id in the cache, where RegattaManagerContext::AccountId finds it. While
// the clans manager has no id, the account cached earlier stays.
void RegattaManager::CacheAccount() {
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    RegattaCache* cache = Cache();
    if (!clans || !cache || clans->MyUserId().empty()) {
        return;
    }
    cache->Account =
        Sunmeadow::Cache::CachedValue<UserAccountData>(UserAccountData{clans->MyUserId()});
}

void RegattaManager::ClearProviderRelatedData(bool clearActiveMission) {
    if (clearActiveMission) {
        // Comes before the provider is dropped. It expires the mission, reports that and takes it
        // out of the save.
        SetActiveMission(nullptr);
    }
    _providerErrors = {};
    // Without a provider ValidateStatus is false and pending operations count as stale, so nothing
    // more is requested until another provider is set.
    _dataProvider.reset();
}

void RegattaManager::SaveCache() {
    // Does nothing while no cache exists, so callers need no test of their own.
    if (_cacheProvider) {
        _cacheProvider->Save();
        DevOnlyDebug::Log("Regatta SaveCache: cache saved!");
    }
}

// Saves at most once per interval. The result is `shouldSave` itself, also when the interval holds
// the save back.
bool RegattaManager::TrySaveCache(bool shouldSave) {
    const double now = Engine::Time::RealtimeSinceStartup();
    // _lastSaveTime holds the earliest time for the next save, not the time of the last one. A
    // save at 100 seconds with an interval of 5 sets it to 105: a call at 103 is skipped, one at
    // 106 saves.
    if (shouldSave && _lastSaveTime < now) {
        SaveCache();
        // Without loaded settings the interval is one second.
        _lastSaveTime = now + (GameSettings::IsReady() ? Settings().CacheSaveMinInterval() : 1.0);
    }
    return shouldSave;
}

// Receives the provider's errors. An aborted request is left out of the cloud log, but the
// listeners and the analytics still get it.
void RegattaManager::HandleError(const NakamaOperationStatus& status) {
    ErrorHandled.Raise(status);
    if (status.code != NakamaResultCode::ClientAbortedError) {
        status.LogAsCloud(&RegattaScreenErrorNotification::IsExceptionHidden);
    }
    RegattaAnalytics::TrackErrorShown(status);
}

// A caller's token that can be cancelled is kept. The default token is replaced by the manager's
// current one, which CancellAllOperations cancels. Operations resolve once at their start and
// carry the result through their awaits.
RegattaManager::Token RegattaManager::Resolve(Token token) const {
    if (token.CanBeCanceled() || !_cancellation) {
        return token;
    }
    return _cancellation->Token();
}

// Asked after an await, with the cache pointer taken before it. A different pointer means the race
// was shut down and started again meanwhile. `cache` is only compared, never followed, so it may
// point to a cache that is already gone.
bool RegattaManager::IsStale(const Token& token, const RegattaCache* cache) const {
    return token.IsCancellationRequested() || !_isInited || Cache() == nullptr || Cache() != cache
           || !_dataProvider;
}

// Loading.

void RegattaManager::LoadRegattaData(bool force) {
    // Starts a load only when none runs. A forced request replaces a running normal one; any other
    // request made during a load is skipped.
    if (_loadingStatus == LoadingStatus::NotLoading) {
        if (!HasUsableClan()) {
            DevOnlyDebug::Log(
                "<color=red>LoadRegattaData (cancelled): clan is not available...</color>");
            return;
        }
        // Set before the loop starts, because the loop may reach its end and reset the status
        // before the call returns.
        _loadingStatus = force ? LoadingStatus::InProgressForce : LoadingStatus::InProgressNormal;
        // The increment comes before the call, so the loop gets a number of its own and an older
        // loop sees that it has been replaced.
        Halden::Threading::TaskExtensions::Forget(LoadLoop(force, ++_loadGeneration));
        return;
    }
    if (_loadingStatus == LoadingStatus::InProgressNormal && force) {
        DevOnlyDebug::Log("<color=yellow>LoadRegattaData (priority changed to force): will be "
                          "reloaded...</color>");
        // The cancel resets the status to NotLoading, so the call below takes the first branch and
        // goes no deeper.
        CancellAllOperations();
        LoadRegattaData(true);
        return;
    }
    DevOnlyDebug::Log("<color=lightgray>LoadRegattaData (skipped): already loading...</color>");
}

// Repeats LoadDataInternal until it gives a final result. The loading status stays in progress
// during the delay between two attempts, so a normal request made then does not start a second
// loop.
Runtime::Task<> RegattaManager::LoadLoop(bool force, std::uint64_t generation) {
    // Resolved once: the loop stays tied to the source that was current at its start, and a later
    // cancel ends it even though a new source is in place.
    const Token token = Resolve({});
    // A loop that a newer one replaced, or whose token was cancelled, ends without touching the
    // loading status, which its replacement or the cancel set.
    const auto superseded = [this, generation, token] {
        return generation != _loadGeneration || token.IsCancellationRequested();
    };
    try {
        while (true) {
            const LoadingResult result = co_await LoadDataInternal(force, token);
            // Tested before the result is read: a loop that was replaced must not cancel or shut
            // down what its successor is doing.
            if (superseded()) {
                co_return;
            }
            switch (result) {
            // Also the result when there was nothing more to fetch, as for a race that is over;
            // the views are told in that case too.
            case LoadingResult::Success:
                DevOnlyDebug::Log("<color=green>LoadRegattaData (success): Regatta data loaded "
                                  "successfully...</color>");
                // Reset before the listeners are told, so that one of them can ask for a new load
                // right away.
                _loadingStatus = LoadingStatus::NotLoading;
                SaveCache();
                TriggerRegattaAvailabilityUpdated();
                co_return;
            case LoadingResult::ShouldRetry: {
                // The setting is in seconds and the delay in milliseconds: 2.5 becomes 2500.
                const int delay = static_cast<int>(Settings().RetryDelay() * 1000);
                DevOnlyDebug::Log(Runtime::Format(
                    "<color=yellow>{0} (will be retried): will be retried in {1}ms...</color>",
                    "LoadRegattaData", delay));
                co_await Runtime::Delay(delay, token);
                if (superseded()) {
                    co_return;
                }
                // Leaves the switch only; the surrounding loop makes the next attempt.
                break;
            }
            case LoadingResult::ShouldCancel:
                DevOnlyDebug::Log("<color=orange>LoadRegattaData (cancelled): Current loading "
                                  "operation is cancelled...</color>");
                // Cancels the other operations on the manager's token as well, and resets the
                // loading status for this loop.
                CancellAllOperations();
                co_return;
            case LoadingResult::ShouldDeinit:
                DevOnlyDebug::Log("<color=red>LoadRegattaData (deinitialized): Regatta will be "
                                  "deinitialized...</color>");
                // Clears _isInited, so the race stays off until Init is called again.
                Deinit();
                TriggerRegattaAvailabilityUpdated();
                co_return;
            }
        }
    } catch (...) {
        // An unexpected failure does not leave the loading stuck: the next load may start.
        if (!superseded()) {
            Runtime::Console::LogException(std::current_exception());
            _loadingStatus = LoadingStatus::NotLoading;
        }
    }
}

// One attempt at loading. Each step decides whether the next makes sense: without metadata there
// is no race, and without a status that lets the player compete there are no missions. The result
// tells LoadLoop whether to finish, try again, cancel or shut the race down.
Runtime::Task<RegattaManager::LoadingResult> RegattaManager::LoadDataInternal(bool force,
                                                                              Token token) {
    RegattaCache* cache = Cache();
    if (!cache || !cache->HasServerBindings()) {
        DevOnlyDebug::Log("<color=red>LoadRegattaData (skipped): no server bindings</color>");
        co_return LoadingResult::ShouldCancel;
    }
    DevOnlyDebug::Log("<color=orange>LoadRegattaData (invoked): LB name: "
                      + cache->LeaderboardName() + ", quests profile: " + cache->QuestsProfileID()
                      + "</color>");
    NakamaOperationStatus status = co_await UpdateRaceMetadata(force, token);
    if (IsStale(token, cache)) {
        co_return LoadingResult::ShouldCancel;
    }
    // The server does not know this race, so trying again would not help. UpdateRaceMetadata
    // passes this code on even when it has metadata cached.
    if (status.code == NakamaResultCode::NotFound) {
        co_return LoadingResult::ShouldDeinit;
    }
    // Reached when the request failed and nothing was cached, since UpdateRaceMetadata reports
    // success when it can serve cached metadata.
    if (!status.IsSuccess()) {
        co_return LoadingResult::ShouldRetry;
    }
    const Runtime::DateTime now = TimeManager::UTCNow();
    // A race without an end time, or past it, needs no further data. The attempt still counts as a
    // success, so that the availability is announced.
    if (!cache->RaceMetadata || !cache->RaceMetadata->Value.EndTime
        || *cache->RaceMetadata->Value.EndTime < now) {
        co_return LoadingResult::Success;
    }
    status = co_await UpdateRegattaStatus(force, token);
    if (IsStale(token, cache)) {
        co_return LoadingResult::ShouldCancel;
    }
    if (!status.IsSuccess()) {
        // An aborted status update cancels the load. Any other failure ends it without a retry,
        // since there is no status to go on with.
        co_return status.code == NakamaResultCode::ClientAbortedError ? LoadingResult::ShouldCancel
                                                                      : LoadingResult::Success;
    }
    if (cache->Status) {
        const RegattaStatus& cached = cache->Status->Value;
        // The time is read again here, because the status request may have taken a while.
        if (cached.StateEndTime && *cached.StateEndTime < TimeManager::UTCNow()) {
            DevOnlyDebug::Log("<color=yellow>LoadRegattaData (success): regatta ended...</color>");
            co_return LoadingResult::Success;
        }
        // The missions and the leaderboard would be refused by ValidateStatus for a player who
        // cannot compete, so the load stops before asking.
        if (!cached.IsGroupCompeting || !cached.CanUserCompete) {
            DevOnlyDebug::Log(Runtime::Format(
                "<color=yellow>{0} (success): can't compete...</color> (group: {1}, user: {2})",
                "LoadRegattaData", cached.IsGroupCompeting, cached.CanUserCompete));
            co_return LoadingResult::Success;
        }
    }
    Runtime::Task<NakamaOperationStatus> profile = UpdateMissionsProfile(force, token);
    Runtime::Task<bool> missionsStatus = UpdateMissionsStatus(force, token);
    // Both results are collected before staleness is tested, so an early return leaves neither
    // task unawaited.
    const NakamaOperationStatus profileStatus = co_await profile;
    const bool missionsLoaded = co_await missionsStatus;
    if (IsStale(token, cache)) {
        co_return LoadingResult::ShouldCancel;
    }
    // The race's missions profile does not exist on the server, which is as final as a missing
    // race.
    if (profileStatus.code == NakamaResultCode::NotFound) {
        co_return LoadingResult::ShouldDeinit;
    }
    if (profileStatus.code == NakamaResultCode::ClientAbortedError) {
        co_return LoadingResult::ShouldCancel;
    }
    const bool loaded = profileStatus.IsSuccess() && missionsLoaded;
    // No minimum loading time, and the game as initiator, so that a failure in the background does
    // not open a connection check.
    const RequestOptions options(force, 0, RequestInitiator::Game);
    // Not awaited: the load counts as done without the missions and the board, and a failure there
    // causes no retry.
    Halden::Threading::TaskExtensions::Forget(LoadMissionsAndLeaderboard(options, token));
    co_return loaded ? LoadingResult::Success : LoadingResult::ShouldRetry;
}

// Serves unexpired metadata from the cache unless forced; otherwise asks with the cached ETag, so
// that the server can answer that nothing changed. Changed metadata replaces the cache's contents,
// and on a failure the cached value still serves.
Runtime::Task<NakamaOperationStatus> RegattaManager::UpdateRaceMetadata(bool force, Token token) {
    token = Resolve(token);
    RegattaCache* cache = Cache();
    IRegattaDataProvider* provider = _dataProvider.get();
    if (!cache || !provider) {
        co_return StatusOf(NakamaResultCode::ClientAbortedError, "UpdateRaceMetadata");
    }
    // Needs cached metadata; both places that call it have tested for that.
    const auto serveFromCache = [this, cache](const std::string& reason) {
        DevOnlyDebug::Log(Runtime::Format("{0} (loaded from cache, {1}): race metadata: {2}",
                                          "UpdateRaceMetadata", reason,
                                          cache->RaceMetadata->Value.ToString()));
        LeaderboardMetadataUpdated.Raise(cache->RaceMetadata->Value);
        OngoingRewardsCounterShouldUpdate.Raise();
    };
    if (!force && cache->RaceMetadata && !cache->RaceMetadata->IsExpired()) {
        serveFromCache("shouldn't be updated");
        co_return NakamaOperationStatus::TestSuccess("UpdateRaceMetadata");
    }
    // Without cached metadata no tag is sent, and the answer has to carry the value itself.
    const std::optional<std::string> eTag =
        cache->RaceMetadata ? cache->RaceMetadata->ETag : std::nullopt;
    const auto answer =
        co_await provider->GetLeaderboardData(cache->LeaderboardName(), eTag, token);
    if (IsStale(token, cache)) {
        co_return StatusOf(NakamaResultCode::ClientAbortedError, "UpdateRaceMetadata");
    }
    const ResponseResult<LeaderboardMetadata>& response = answer.Value();
    if (answer.IsSuccess() && response.Modified && response.Value) {
        // New metadata starts the cached data over. The clear runs before the new value is stored,
        // so that it cannot take that value with it.
        cache->ClearData(false);
        float lifetime = GetBaseCacheLifeTime(LifeTimeType::ETag);
        if (response.Value->EndTime) {
            // The metadata must not outlive its race: with a lifetime of 3600 seconds from the
            // settings and 600 seconds left, it is kept for 600.
            lifetime = std::min(
                lifetime, static_cast<float>(
                              (*response.Value->EndTime - TimeManager::UTCNow()).TotalSeconds()));
        }
        cache->RaceMetadata = Sunmeadow::Cache::CachedETagValue<LeaderboardMetadata>(
            *response.Value, lifetime, response.ETag);
        LeaderboardMetadataUpdated.Raise(cache->RaceMetadata->Value);
        OngoingRewardsCounterShouldUpdate.Raise();
        co_return answer.Status();
    }
    // Tested before the fallback to the cache; otherwise a race removed on the server would go on
    // from cached data, and LoadDataInternal would not learn to shut it down.
    if (answer.Status().code == NakamaResultCode::NotFound) {
        DevOnlyDebug::Log("UpdateRaceMetadata: LB not found!");
        co_return answer.Status();
    }
    if (cache->RaceMetadata) {
        // Covers both an unchanged answer and a failed request, and both count as success. The
        // cached value's lifetime is not renewed, so once it has expired the next call asks the
        // server again.
        serveFromCache(answer.IsSuccess() ? "wasn't changed" : "can't load from server");
        co_return StatusOf(NakamaResultCode::Success, "UpdateRaceMetadata");
    }
    DevOnlyDebug::Log("UpdateRaceMetadata (empty cache)");
    co_return answer.Status();
}

// The status is copied before AfterStatusUpdate runs, so the event carries what was served even if
// the recalculation touches the cache.
void RegattaManager::ServeStatusFromCache(const std::string& reason) {
    RegattaCache* cache = Cache();
    const std::optional<RegattaStatus> status =
        cache && cache->Status ? std::optional<RegattaStatus>(cache->Status->Value) : std::nullopt;
    DevOnlyDebug::Log(Runtime::Format("{0} (loaded from cache, {1}): regatta status: {2}",
                                      "UpdateRegattaStatus", reason,
                                      status ? status->ToString() : std::string("null")));
    AfterStatusUpdate();
    RegattaStatusUpdated.Raise(status);
}

void RegattaManager::AfterStatusUpdate() {
    // Writes the file only when the season data has changed.
    if (RegattaCache* cache = Cache(); cache && cache->RecalculateLocalSeasonData()) {
        SaveCache();
    }
    // Both counters are told before the callers raise RegattaStatusUpdated, so that event finds
    // the season data already recalculated.
    MissionsCounterShouldUpdate.Raise();
    OngoingRewardsCounterShouldUpdate.Raise();
}

// Like the metadata update, but without an ETag, and a cached status makes up for a failed
// request.
Runtime::Task<NakamaOperationStatus> RegattaManager::UpdateRegattaStatus(bool force, Token token) {
    token = Resolve(token);
    RegattaCache* cache = Cache();
    IRegattaDataProvider* provider = _dataProvider.get();
    // A cache that cannot take a status update gives an aborted status, which LoadDataInternal
    // turns into a cancelled load.
    if (!cache || !provider || !cache->CanUpdateRegattaStatus()) {
        co_return StatusOf(NakamaResultCode::ClientAbortedError, "UpdateRegattaStatus");
    }
    if (!force && cache->Status && !cache->Status->IsExpired()) {
        ServeStatusFromCache("shouldn't be updated");
        co_return StatusOf(NakamaResultCode::Success, "UpdateRegattaStatus");
    }
    const auto answer = co_await provider->GetRegattaStatus(cache->LeaderboardName(), token);
    if (IsStale(token, cache)) {
        co_return StatusOf(NakamaResultCode::ClientAbortedError, "UpdateRegattaStatus");
    }
    // A successful answer without a status is treated like a failed one.
    if (!answer.IsSuccess() || !answer.Value()) {
        if (cache->Status) {
            ServeStatusFromCache("can't load from server");
            co_return StatusOf(NakamaResultCode::Success, "UpdateRegattaStatus");
        }
        DevOnlyDebug::Log("UpdateRegattaStatus (empty cache)");
        co_return StatusOf(NakamaResultCode::ServerError, "UpdateRegattaStatus");
    }
    // The lifetime comes from the received status, since the cache still holds the previous one at
    // this point.
    cache->Status = Sunmeadow::Cache::CachedTimedValue<RegattaStatus>(
        *answer.Value(), GetCacheLifeTime(answer.Value(), LifeTimeType::Metadata));
    AfterStatusUpdate();
    RegattaStatusUpdated.Raise(answer.Value());
    co_return answer.Status();
}

Runtime::Task<NakamaOperationStatus> RegattaManager::UpdateMissionsProfile(bool force,
                                                                           Token token) {
    token = Resolve(token);
    // Passing this test means that the provider and the cache exist, so neither is tested again
    // before the request.
    if (!ValidateStatus()) {
        co_return StatusOf(NakamaResultCode::ClientAbortedError, "UpdateMissionsProfile");
    }
    RegattaCache* cache = Cache();
    // The cached profile must also carry the id the cache names now: after a change of that id it
    // is fetched again even if it has not expired.
    if (!force && cache->MissionsProfile && !cache->MissionsProfile->IsExpired()
        && cache->MissionsProfile->Value.Id == cache->QuestsProfileID()) {
        MissionsProfileUpdated.Raise(cache->MissionsProfile->Value);
        MissionsCounterShouldUpdate.Raise();
        co_return StatusOf(NakamaResultCode::Success, "UpdateMissionsProfile");
    }
    const auto answer = co_await _dataProvider->GetMissionsProfiles(token);
    if (IsStale(token, cache)) {
        co_return StatusOf(NakamaResultCode::ClientAbortedError, "UpdateMissionsProfile");
    }
    if (answer.IsSuccess()) {
        if (answer.Value()) {
            // The answer lists several profiles; the one with the cached id is kept and the search
            // ends there.
            for (const RegattaMissionsProfile& profile : *answer.Value()) {
                if (profile.Id != cache->QuestsProfileID()) {
                    continue;
                }
                cache->MissionsProfile = Sunmeadow::Cache::CachedTimedValue<RegattaMissionsProfile>(
                    profile, GetCacheLifeTime(LifeTimeType::Metadata));
                MissionsProfileUpdated.Raise(cache->MissionsProfile->Value);
                MissionsCounterShouldUpdate.Raise();
                co_return StatusOf(NakamaResultCode::Success, "UpdateMissionsProfile");
            }
        }
        DevOnlyDebug::Log("UpdateMissionsProfile (server response): success, but profile (id: "
                          + cache->QuestsProfileID() + ") not found");
        // The server answered and the profile was not in its list, so a cached copy is no longer
        // valid. NotFound makes LoadDataInternal shut the race down.
        cache->MissionsProfile.reset();
        co_return StatusOf(NakamaResultCode::NotFound, "UpdateMissionsProfile");
    }
    // When only the request failed, the cached profile stays in use even if expired; no event is
    // raised because nothing changed.
    if (cache->MissionsProfile) {
        co_return StatusOf(NakamaResultCode::Success, "UpdateMissionsProfile");
    }
    co_return answer.Status();
}

// False means that there is no current missions status, and LoadDataInternal then asks for a
// retry.
Runtime::Task<bool> RegattaManager::UpdateMissionsStatus(bool force, Token token) {
    token = Resolve(token);
    if (!ValidateStatus()) {
        co_return false;
    }
    RegattaCache* cache = Cache();
    if (!force && cache->MissionsStatus && !cache->MissionsStatus->IsExpired()) {
        MissionsStatusUpdated.Raise(cache->MissionsStatus->Value);
        MissionsCounterShouldUpdate.Raise();
        co_return true;
    }
    const auto answer = co_await _dataProvider->GetMissionsStatus(cache->QuestsProfileID(), token);
    // A cached status does not make up for a failed request here, unlike in the profile update.
    if (IsStale(token, cache) || !answer.IsSuccess() || !answer.Value()) {
        co_return false;
    }
    cache->MissionsStatus = Sunmeadow::Cache::CachedTimedValue<RegattaMissionsStatus>(
        *answer.Value(), GetCacheLifeTime(LifeTimeType::Missions));
    MissionsStatusUpdated.Raise(cache->MissionsStatus->Value);
    MissionsCounterShouldUpdate.Raise();
    co_return true;
}

// The check that Activate makes at the start, for use later on; false when there is no cache.
bool RegattaManager::ValidateCacheSettings() {
    RegattaCache* cache = Cache();
    return cache != nullptr && cache->ValidateSettings(Settings(), ClanId(), IsDevelopmentBuild());
}

bool RegattaManager::TryChangeLeaderboardRecordScore(int index, std::int64_t scoreDiff) {
    // Works on the local provider only; with the services provider the cast gives null and the
    // result is false.
    auto* local = dynamic_cast<RegattaDataProviderLocal*>(_dataProvider.get());
    return local != nullptr && local->TryChangeLeaderboardRecordScore(index, scoreDiff);
}

// For the local provider: puts the missions left back to the limit of the player's league without
// asking the provider. With a limit of 5 for league 2, a player in league 2 gets 5. A league
// without an entry gets 1, and without a cached status league 0 is looked up.
bool RegattaManager::TryResetMissionsLimit() {
    RegattaCache* cache = Cache();
    if (!IsLocalDataProviderActive() || cache == nullptr) {
        return false;
    }
    const int league = cache->Status ? cache->Status->Value.OwnerLeague : 0;
    int missionsLeft = 1;
    if (cache->MissionsProfile && cache->MissionsProfile->Value.Settings) {
        const auto& limits = cache->MissionsProfile->Value.Settings->QuestsRestrictions;
        if (const auto limit = limits.find(league); limit != limits.end()) {
            missionsLeft = limit->second;
        }
    }
    cache->MissionsStatus = Sunmeadow::Cache::CachedTimedValue<RegattaMissionsStatus>(
        RegattaMissionsStatus(missionsLeft), GetCacheLifeTime(LifeTimeType::Missions));
    MissionsCounterShouldUpdate.Raise();
    return true;
}

// The gate before mission and leaderboard requests. True guarantees a provider, a cache and a
// cached status, and the callers use those without testing again.
bool RegattaManager::ValidateStatus() const {
    const RegattaCache* cache = Cache();
    return _dataProvider && cache && cache->Status
           && cache->Status->Value.RegattaState() == RegattaRunningState::ActiveSeason
           && cache->Status->Value.CanUserCompete;
}

// The lifetime from the settings for each kind of data, before it is shortened to the season's
// end.
float RegattaManager::GetBaseCacheLifeTime(LifeTimeType kind) const {
    switch (kind) {
    case LifeTimeType::Leaderboard:
        return Settings().LeaderboardCacheLifetime();
    case LifeTimeType::Missions:
        return Settings().MissionsCacheLifetime();
    case LifeTimeType::Metadata:
        return Settings().MetadataCacheLifetime();
    case LifeTimeType::ETag:
        return Settings().EtagCacheLifetime();
    }
    // Reached when the value is none of the named kinds.
    return RegattaSettings::kFallbackCacheLifetime;
}

// Shortens the base lifetime to the time left in the season, so that cached data does not outlive
// it. With a base of 600 seconds and 90.7 left the result is 90; after the end it is 0. Without a
// status, its end time or a cache the base applies.
float RegattaManager::GetCacheLifeTime(const std::optional<RegattaStatus>& status,
                                       LifeTimeType kind) const {
    const float base = GetBaseCacheLifeTime(kind);
    const RegattaCache* cache = Cache();
    if (!status || !status->StateEndTime || !cache) {
        return base;
    }
    const double left = WholeSecondsUntil(cache->GetSeasonEndTime(*status));
    return static_cast<float>(std::max(std::min(left, static_cast<double>(base)), 0.0));
}

// For data that brings no status of its own: the cached one gives the season's end.
float RegattaManager::GetCacheLifeTime(LifeTimeType kind) const {
    const RegattaCache* cache = Cache();
    return GetCacheLifeTime(
        cache && cache->Status ? std::optional<RegattaStatus>(cache->Status->Value) : std::nullopt,
        kind);
}

// Missions.

std::shared_ptr<RegattaMission> RegattaManager::ActiveMission() const {
    return _activeMission;
}

// Passing null gives the held mission up as expired. Passing another mission only swaps it,
// without expiring or disposing of the one held before.
void RegattaManager::SetActiveMission(std::shared_ptr<RegattaMission> mission) {
    ReplaceActiveMission(std::move(mission), true);
}

// For a mission that was completed or cancelled: it is let go without being marked or reported as
// expired.
void RegattaManager::ReleaseSettledActiveMission() {
    ReplaceActiveMission(nullptr, false);
}

void RegattaManager::ReplaceActiveMission(std::shared_ptr<RegattaMission> mission,
                                          bool expirePrevious) {
    // Setting the same object again must not subscribe a second time or raise the event.
    if (mission == _activeMission) {
        return;
    }
    // The old mission is no longer listened to before it is expired below, so that expiry is
    // reported through CheckIfMissionExpirationTrackingNeeded and not a second time through the
    // state listener.
    _activeMissionState = {};
    if (!mission && _activeMission) {
        if (expirePrevious) {
            // Expired first, because the check that follows reports only a mission that is
            // expired; disposed of last, when nothing reads it any more.
            _activeMission->ForceExpire();
            CheckIfMissionExpirationTrackingNeeded(_activeMission);
        }
        _activeMission->Dispose();
    }
    _activeMission = mission;
    if (mission) {
        _activeMissionState = mission->StateChanged.Subscribe(
            [this](RegattaMission& changed, RegattaMission::State state) {
                RegattaCache* cache = Cache();
                const bool expired = state == RegattaMission::State::Expired;
                // An expiry reaches the analytics once: the flag set below, or earlier by
                // CheckIfMissionExpirationTrackingNeeded, stops a repeat. Other states are passed
                // on each time.
                if (!cache || (expired && changed.IsExpiryReported())) {
                    return;
                }
                RegattaAnalytics::TrackMissionStateChanged(changed, state, *cache);
                if (expired) {
                    changed.SetExpiryReported();
                }
            });
    }
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        // The save follows the held mission; a null record takes the old one out, so that
        // ActivateTakenMission does not revive it.
        AreaOf<CoreSaveArea>(*save).EditRegatta().SetActiveMission(mission ? mission->Record()
                                                                           : nullptr);
    }
    // Raised last, when the member and the save agree.
    ActiveMissionChanged.Raise(_activeMission);
}

std::optional<std::string> RegattaManager::AccountId() const {
    return RegattaManagerContext().AccountId();
}

// Only a player's own request may bring up the connection check; background loads fail quietly.
// The check's result is not needed.
void RegattaManager::RunNoConnectionCheck(RequestInitiator initiator) const {
    if (initiator == RequestInitiator::User) {
        static_cast<void>(Clans::Internet::CheckConnection());
    }
}

// Reports the expiry of the player's own mission once. The flag on the mission covers the same
// object, and the id kept in the cache covers a mission whose object was built again from the save
// or the server.
void RegattaManager::CheckIfMissionExpirationTrackingNeeded(
    const std::shared_ptr<RegattaMission>& mission) {
    RegattaCache* cache = Cache();
    if (!mission || !cache || !mission->IsMine() || !mission->IsExpired()
        || mission->IsExpiryReported() || cache->LastExpiredMissionID == mission->Record()->Id) {
        return;
    }
    RegattaAnalytics::TrackMissionExpired(*mission);
    mission->SetExpiryReported();
    cache->LastExpiredMissionID = mission->Record()->Id;
}

// Makes sure that the held mission runs, reading it back from the save when there is none in
// memory. It may be called repeatedly, since a running mission is left alone.
void RegattaManager::ActivateTakenMission() {
    if (!_activeMission) {
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        // Nothing was held when the game was last saved, so there is nothing to activate.
        if (!save || !AreaOf<CoreSaveArea>(*save).Regatta().ActiveMission()) {
            return;
        }
        // The held mission read back from the save.
        _activeMission =
            std::make_shared<RegattaMission>(AreaOf<CoreSaveArea>(*save).Regatta().ActiveMission());
    }
    if (_activeMission->IsRunning()) {
        return;
    }
    _activeMission->ActivateLogic();
    // A mission may have run out while the game was closed; this is where that is noticed.
    CheckIfMissionExpirationTrackingNeeded(_activeMission);
}

// Counts the missions that have a slot id. ReserveMission uses the number to place a taken mission
// behind the slots.
void RegattaManager::CalculateTotalMissionSlots() {
    const RegattaCache* cache = Cache();
    // Reset before the early return, so that a missing list counts as 0 and not as the previous
    // number.
    _totalMissionSlots = 0;
    if (!cache || !cache->MissionsList) {
        return;
    }
    for (const std::shared_ptr<RegattaMission>& mission : cache->MissionsList->Value) {
        if (mission && !IsEmptyRegattaId(mission->Record()->SlotId)) {
            ++_totalMissionSlots;
        }
    }
}

// The player's own expired mission stays in the list, where it can still be shown and settled;
// expired missions of others and null entries go.
void RegattaManager::ClearExpiredMissionsFromCache() {
    RegattaCache* cache = Cache();
    if (!cache || !cache->MissionsList) {
        return;
    }
    std::erase_if(cache->MissionsList->Value, [](const std::shared_ptr<RegattaMission>& mission) {
        return !mission || (mission->IsExpired() && !mission->IsMine());
    });
}

// Works on a copy and pads it with empty missions, so that the last slot ends a row of three. With
// four slots the result is slot, slot, slot, then empty, empty, slot. With five, one empty goes
// before the last; with three or six nothing is added.
RegattaMissions RegattaManager::RepackForDisplay(const RegattaMissions& missions) {
    RegattaMissions repacked = missions;
    // Searched from the back, since only the position of the last slot counts; without a slot the
    // list is returned as it is.
    const auto last = std::find_if(repacked.rbegin(), repacked.rend(),
                                   [](const std::shared_ptr<RegattaMission>& mission) {
                                       return mission && mission->IsSlot();
                                   });
    if (last == repacked.rend()) {
        return repacked;
    }
    // Turns the reverse position into a forward index. In a list of 6 whose last slot is at index
    // 3, the distance to the end is 4, and 4 - 1 = 3.
    const auto index = static_cast<std::ptrdiff_t>(std::distance(last, repacked.rend()) - 1);
    const auto filled = (index + 1) % 3;
    if (filled > 0) {
        // Inserted before the last slot, not after it. The added entries share the one object that
        // Empty() returned.
        repacked.insert(repacked.begin() + index, static_cast<std::size_t>(3 - filled),
                        RegattaMission::Empty());
    }
    return repacked;
}

// Shows the cached list even when it has expired. Expired entries go before the slots are counted,
// so the count fits what is left, and the held mission is put in before the list is copied for
// display.
RegattaMissions RegattaManager::ServeMissionsFromCache() {
    ClearExpiredMissionsFromCache();
    CalculateTotalMissionSlots();
    RegattaCache* cache = Cache();
    if (cache && _activeMission) {
        static_cast<void>(cache->TryInjectActiveMission(_activeMission));
    }
    ActivateTakenMission();
    return RepackForDisplay(cache && cache->MissionsList ? cache->MissionsList->Value
                                                         : RegattaMissions{});
}

// Gives the list prepared for display, or nothing when the player cannot compete, the operation
// went stale or the server has no missions. Along the way it brings the held mission in line with
// the server's list.
Runtime::Task<std::optional<RegattaMissions>> RegattaManager::GetMissions(RequestOptions options,
                                                                          Token token) {
    token = Resolve(token);
    if (!ValidateStatus()) {
        co_return std::nullopt;
    }
    RegattaCache* cache = Cache();
    if (!options.Force && cache->MissionsList && !cache->MissionsList->IsExpired()) {
        RegattaMissions served = ServeMissionsFromCache();
        if (options.MinimalLoadingTime > 0) {
            // Holds a cached answer back for the minimum time the caller asked for. The list was
            // built before the wait, so nothing after it depends on the cache.
            co_await Runtime::Delay(options.MinimalLoadingTime, token);
        }
        co_return served;
    }
    const auto answer = co_await _dataProvider->GetMissions(cache->QuestsProfileID(),
                                                            options.MinimalLoadingTime, token);
    if (IsStale(token, cache)) {
        co_return std::nullopt;
    }
    if (!answer.IsSuccess()) {
        // The cached missions, expired or not, serve when the request fails; the connection check
        // follows for a player's own request.
        RegattaMissions served = ServeMissionsFromCache();
        RunNoConnectionCheck(options.Initiator);
        co_return served;
    }
    if (!answer.Value() || answer.Value()->empty()) {
        // An empty answer is not a failure: the cached list is dropped, so it is not shown again
        // later.
        cache->MissionsList.reset();
        co_return std::nullopt;
    }
    RegattaMissions list;
    bool foundMine = false;
    for (std::shared_ptr<RegattaMission> mission : *answer.Value()) {
        // A take answered without its new mission leaves no gap in the list.
        if (!mission) {
            continue;
        }
        // Only the first mission of the player's is matched with the held one; a later one goes
        // into the list as received.
        if (!foundMine && mission->IsMine()) {
            foundMine = true;
            if (_activeMission && IdOf(*_activeMission) == IdOf(*mission)) {
                // The held object stays in use, since its logic may be running, and the received
                // duplicate is disposed of. When both are the same object it must not be disposed
                // of.
                if (mission != _activeMission) {
                    mission->Dispose();
                    mission = _activeMission;
                }
            } else {
                // The server holds a different mission for the player, perhaps one taken on
                // another device, and it becomes the held one.
                SetActiveMission(mission);
                ActivateTakenMission();
            }
        }
        list.push_back(std::move(mission));
    }
    if (!foundMine && _activeMission) {
        // The held mission is missing from the server's list. The mark lets CompleteMission and
        // CancelMission release it later even though the server refuses; it stays in the list as
        // expired so that the player can see it.
        _activeMission->SetNotFoundOnServer(true);
        list.push_back(_activeMission);
        if (!_activeMission->IsExpired()) {
            _activeMission->ForceExpire();
            CheckIfMissionExpirationTrackingNeeded(_activeMission);
        }
    }
    // Cached without the padding of RepackForDisplay, so that indexes and the slot count refer to
    // real missions.
    cache->MissionsList = Sunmeadow::Cache::CachedTimedValue<RegattaMissions>(
        list, GetCacheLifeTime(LifeTimeType::Missions));
    RegattaAnalytics::TrackMissionListUpdated(*cache);
    CalculateTotalMissionSlots();
    co_return RepackForDisplay(list);
}

// The size comes from the league's divisions, up to the maximum. Without a league, or with no
// divisions set, the default applies.
int RegattaManager::LeaderboardSizeOf(const RegattaLeagueConfig* league) {
    if (!league || league->Divisions.Number <= 0) {
        return DefaultLeaderboardSize;
    }
    return std::min(league->Divisions.PlayersNumber, MaxLeaderboardSize);
}

// Pads a copy, so the empty records do not get into the cached board. With a size of 20 and 14
// records, 6 are added. A null board starts from an empty clan board.
std::shared_ptr<Leaderboards::LeaderboardRecordsList>
RegattaManager::FillWithEmptyRecords(const Leaderboards::LeaderboardRecordsList* board) const {
    auto filled =
        std::make_shared<Leaderboards::LeaderboardRecordsList>(board ? *board : EmptyClanBoard());
    const RegattaCache* cache = Cache();
    const int size = LeaderboardSizeOf(cache ? cache->GetCurrentLeagueConfig() : nullptr);
    if (size >= 1) {
        filled->AddEmptyRecords(size - static_cast<int>(filled->RecordsTyped().size()));
    }
    return filled;
}

// Null means that the player cannot compete or that the operation went stale. Otherwise there is
// always a board, filled up to the league's size, even when the request failed and nothing is
// cached.
Runtime::Task<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>
RegattaManager::GetLeaderboard(RequestOptions options, bool sendAnalyticsIfReallyUpdated,
                               Token token) {
    token = Resolve(token);
    if (!ValidateStatus()) {
        co_return nullptr;
    }
    DevOnlyDebug::Log(
        Runtime::Format("{0} (invoked): forceUpdateCache: {1}, sendAnalyticsIfReallyUpdated: {2}",
                        "GetLeaderboard", options.Force, sendAnalyticsIfReallyUpdated));
    RegattaCache* cache = Cache();
    if (!options.Force && cache->LeaderboardRecords && !cache->LeaderboardRecords->IsExpired()) {
        if (options.MinimalLoadingTime > 0) {
            co_await Runtime::Delay(options.MinimalLoadingTime, token);
        }
        // Tested again because the delay is an await: the cache may have been replaced while it
        // ran.
        if (IsStale(token, cache)) {
            co_return nullptr;
        }
        cache->UpdateCachedRecordsWithSeenScores();
        static_cast<void>(co_await UpdateClanmatesIfNeeded(options, token));
        if (IsStale(token, cache)) {
            co_return nullptr;
        }
        // The cached records are tested once more, since they can be cleared while the clanmates
        // load.
        co_return FillWithEmptyRecords(cache->LeaderboardRecords ? &cache->LeaderboardRecords->Value
                                                                 : nullptr);
    }
    const auto answer = co_await _dataProvider->GetLeaderboardRecords(
        cache->LeaderboardName(), options.MinimalLoadingTime, token);
    if (IsStale(token, cache)) {
        co_return nullptr;
    }
    const std::shared_ptr<Leaderboards::LeaderboardRecordsList>& board = answer.Value();
    DevOnlyDebug::Log(Runtime::Format("{0} (loaded from server): success: {1}, total entries: {2}",
                                      "GetLeaderboard", answer.IsSuccess(),
                                      board ? board->RecordsTyped().size() : 0));
    if (!answer.IsSuccess()) {
        // Online, a player's own refresh still brings the clanmates up to date.
        if (options.Initiator == RequestInitiator::User && Clans::Internet::CheckConnection()) {
            static_cast<void>(co_await UpdateClanmatesIfNeeded(options, token));
            if (IsStale(token, cache)) {
                co_return nullptr;
            }
        }
        // An expired board still serves after a failed request.
        co_return FillWithEmptyRecords(cache->LeaderboardRecords ? &cache->LeaderboardRecords->Value
                                                                 : nullptr);
    }
    static_cast<void>(co_await UpdateClanmatesIfNeeded(options, token));
    if (IsStale(token, cache)) {
        co_return nullptr;
    }
    // A copy of its own for the analytics and the result, after the cache has stored the board. A
    // successful answer without a board counts as an empty one.
    const Leaderboards::LeaderboardRecordsList received = board ? *board : EmptyClanBoard();
    cache->LeaderboardRecords =
        Sunmeadow::Cache::CachedTimedValue<Leaderboards::LeaderboardRecordsList>(
            received, GetCacheLifeTime(LifeTimeType::Leaderboard));
    cache->UpdateCachedRecordsWithSeenScores();
    // The background load sets this. SyncLeaderboardAfterCompletion leaves it off and sends its
    // own analytics.
    if (sendAnalyticsIfReallyUpdated) {
        RegattaAnalytics::TrackLeaderboardUpdate(
            cache->Status ? std::optional<int>(cache->Status->Value.OwnerBucket) : std::nullopt,
            received, ClanId().value_or(""));
    }
    OngoingRewardsCounterShouldUpdate.Raise();
    co_return FillWithEmptyRecords(&received);
}

// Loads the clanmates when their total no longer fits the clan's record on the cached board. The
// result tells whether they are up to date; the callers here go on with the board either way.
Runtime::Task<bool> RegattaManager::UpdateClanmatesIfNeeded(RequestOptions options, Token token) {
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    if (!clans) {
        co_return false;
    }
    const RegattaCache* cache = Cache();
    const std::optional<std::string> clanId = ClanId();
    const Leaderboards::LeaderboardRecordsList::Record own =
        cache && cache->LeaderboardRecords && clanId
            ? cache->LeaderboardRecords->Value.GetOwnerRecord(*clanId)
            : nullptr;
    const std::int32_t total = clans->GetTotalRegattaScore();
    // A clan without a record and with no points, or one whose record equals the total, is up to
    // date. With 120 on the board and a total of 120 nothing is loaded; with 150 and 120 the
    // clanmates are.
    if (!options.Force && ((!own && total < 1) || (own && own->ScoreNum() == total))) {
        co_return true;
    }
    if (token.IsCancellationRequested()) {
        co_return false;
    }
    // Turns the callback into something that can be awaited; the callback's copy of the source
    // completes this one.
    Runtime::TaskCompletionSource<bool> loaded;
    clans->LoadClanmates([loaded](const std::shared_ptr<Clans::ClansManager::Users>&,
                                  const std::optional<std::string>&,
                                  bool success) mutable { loaded.TrySetResult(success); },
                         false);
    bool success = false;
    if (options.MinimalLoadingTime < 1) {
        success = co_await loaded.Task();
    } else {
        // Made before the load is awaited and awaited after it, so a quick load still takes at
        // least the minimum time.
        Runtime::Task<> delay = Runtime::Delay(options.MinimalLoadingTime, token);
        success = co_await loaded.Task();
        co_await delay;
    }
    if (!success) {
        Runtime::Console::LogWarning("Failed to update clanmates in UpdateClanmatesIfNeeded");
    }
    co_return success;
}

// Reads the record at index 0 of the cached board. -1 stands for no board, no record there or an
// empty one, and so differs from a score of 0.
std::int64_t RegattaManager::GetOurLeaderboardScore() const {
    const RegattaCache* cache = Cache();
    const auto first = cache && cache->LeaderboardRecords
                           ? cache->LeaderboardRecords->Value.GetRecordAt(0)
                           : nullptr;
    return first && !first->IsEmpty() ? first->ScoreNum() : -1;
}

// Raises the event when the cache knows of a reward that has not been seen; without a clan there
// is none to look for.
void RegattaManager::CheckOngoingReward() {
    const RegattaCache* cache = Cache();
    const std::optional<std::string> clanId = ClanId();
    if (cache && clanId && cache->HasUnseenOngoingReward(-1, *clanId)) {
        OngoingRewardReached.Raise();
    }
}

Runtime::Task<> RegattaManager::LoadMissionsAndLeaderboard(RequestOptions options, Token token) {
    static_cast<void>(co_await GetMissions(options, token));
    // The board is not asked for when the missions request outlived its operation. Passing the
    // current cache leaves the tests for cancellation, shutdown and a missing cache or provider.
    if (!IsStale(token, Cache())) {
        static_cast<void>(co_await GetLeaderboard(options, true, token));
    }
}

// Runs in the background after a completion: reloads the board so that it includes the new score,
// then reports it. `rewardCheckDue` is false when CompleteMission has raised the reward event
// already, so that it is not announced twice.
Runtime::Task<> RegattaManager::SyncLeaderboardAfterCompletion(std::int64_t score,
                                                               bool rewardCheckDue, Token token) {
    const std::shared_ptr<Leaderboards::LeaderboardRecordsList> board =
        co_await GetLeaderboard(RequestOptions(true, 0, RequestInitiator::Game), false, token);
    const RegattaCache* cache = Cache();
    if (IsStale(token, cache)) {
        co_return;
    }
    RegattaAnalytics::TrackSendScore(score, GetOurLeaderboardScore());
    if (board) {
        RegattaAnalytics::TryTrackRegattaJoinLeaderboard(
            score,
            cache->Status ? std::optional<int>(cache->Status->Value.OwnerBucket) : std::nullopt,
            *board, ClanId().value_or(""));
    }
    // An empty or all-zero board gives no reason to look for a reward.
    if (board && !board->IsEmptyOrAllZero() && rewardCheckDue) {
        CheckOngoingReward();
    }
}

// Admits one operation at a time on a mission, whether reserving, skipping, completing or
// cancelling. The insertion comes last, so a refusal for another reason leaves no entry behind.
// After a true result the caller must erase the id from _missionsInFlight, or the mission stays
// locked.
bool RegattaManager::BeginMissionOperation(const std::shared_ptr<RegattaMission>& mission) {
    return mission && ValidateStatus() && _missionsInFlight.insert(IdOf(*mission)).second;
}

// Takes a mission for the player. The result is the mission that fills its slot, so null can mean
// a refusal as well as a successful take without a successor.
Runtime::Task<std::shared_ptr<RegattaMission>>
RegattaManager::ReserveMission(std::shared_ptr<RegattaMission> mission, RequestInitiator initiator,
                               Token token) {
    token = Resolve(token);
    const std::optional<std::string> userId = AccountId();
    RegattaCache* cache = Cache();
    // Nothing for a player without an account id, or when the clan's daily limit is used up.
    if (!userId || userId->empty() || !cache
        || (cache->MissionsStatus && cache->MissionsStatus->Value.MissionsLeft <= 0)
        || !BeginMissionOperation(mission)) {
        // BeginMissionOperation stands last in the condition, so the id is marked as in flight
        // only when the other tests have passed.
        co_return nullptr;
    }
    const std::string id = IdOf(*mission);
    const auto answer = co_await _dataProvider->ReserveMission(cache->QuestsProfileID(), id, token);
    // Erased as soon as the answer is in and before the first return, so that the mission is
    // unlocked whatever the answer says.
    _missionsInFlight.erase(id);
    if (IsStale(token, cache)) {
        co_return nullptr;
    }
    // Sent for failed attempts too. The number of missions left is the one before this take is
    // counted, or -1 without a cached status.
    RegattaAnalytics::TrackMissionTaken(
        answer.IsSuccess(), *mission,
        cache->MissionsStatus ? cache->MissionsStatus->Value.MissionsLeft : -1);
    if (!answer.IsSuccess()) {
        RunNoConnectionCheck(initiator);
        co_return nullptr;
    }
    // The player holds one mission at a time. The previous one leaves the list and is expired;
    // that needs this explicit null, since setting the new one directly would not do it.
    if (_activeMission) {
        static_cast<void>(cache->TryRemoveMission(IdOf(*_activeMission)));
        SetActiveMission(nullptr);
    }
    const ReserveMissionResult& result = answer.Value();
    // An answer without the taken time counts from now.
    mission->Take(*userId, result.TakenTime == Runtime::DateTime::MinValue() ? TimeManager::UTCNow()
                                                                             : result.TakenTime);
    mission->ActivateLogic();
    SetActiveMission(mission);
    // A mission whose target the player meets already (wood held for a hand-in) is reached as
    // it is taken: its activation's state came before the analytics listened.
    if (mission->IsCompleted()) {
        RegattaAnalytics::TrackMissionStateChanged(*mission, mission->GetMissionState(), *cache);
    }
    if (cache->MissionsList) {
        RegattaMissions& list = cache->MissionsList->Value;
        std::shared_ptr<RegattaMission> found;
        int index = -1;
        // The taken mission's place goes to its successor or closes up, and the taken one moves
        // behind the slots. With 6 slots and the mission at index 2, the successor goes to 2 and
        // the taken one to 6. `found` keeps the mission alive while its entry is overwritten.
        if (cache->TryGetMission(id, found, index)) {
            if (result.NewMission) {
                list[static_cast<std::size_t>(index)] = result.NewMission;
            } else {
                list.erase(list.begin() + index);
            }
            // Held within the list: erasing an entry can leave it shorter than the slot count.
            const auto behindSlots = std::clamp<std::size_t>(
                static_cast<std::size_t>(std::max(_totalMissionSlots, 0)), 0, list.size());
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(behindSlots), found);
        }
    }
    if (cache->MissionsStatus) {
        // Counted down locally, so that the counter is right without another request.
        cache->MissionsStatus->Value.DecreaseMissionsLeft();
        MissionsCounterShouldUpdate.Raise();
    }
    co_return result.NewMission;
}

// Wraps SkipCooldown, so that its many early returns share one place where the mission is unlocked
// again.
Runtime::Task<bool> RegattaManager::SkipTimer(std::shared_ptr<RegattaMission> mission,
                                              RequestInitiator initiator, Token token) {
    token = Resolve(token);
    if (!BeginMissionOperation(mission)) {
        co_return false;
    }
    const std::string id = IdOf(*mission);
    const bool skipped = co_await SkipCooldown(mission, initiator, token);
    _missionsInFlight.erase(id);
    co_return skipped;
}

// Makes sure that the items cover the cooldown, offering the store once, asks the player, then the
// server, and charges the items last. True means that the server has skipped the timer.
Runtime::Task<bool> RegattaManager::SkipCooldown(std::shared_ptr<RegattaMission> mission,
                                                 RequestInitiator initiator, Token token) {
    const std::string id = IdOf(*mission);
    DevOnlyDebug::Log("SkipTimer (invoked): missionId: " + id);
    RegattaCache* cache = Cache();
    // Worked out anew on each call, because time goes on while the store, the confirmation and the
    // requests are awaited.
    const auto secondsLeft = [&mission] {
        return (mission->Record()->StartTime - TimeManager::UTCNow()).TotalSeconds();
    };
    // A cooldown already over has nothing to skip, nor to buy skip items for.
    if (secondsLeft() <= 0) {
        co_return false;
    }
    SkipTimeData skipData = RecalculateSkipTimeData();
    // The items must cover more than the time left: with 900 seconds of items, 900 left opens the
    // store and 899.5 does not.
    if (secondsLeft() >= static_cast<double>(skipData.TotalSeconds)) {
        co_await OpenSkipTimeStore();
        if (IsStale(token, cache)) {
            co_return false;
        }
        skipData = RecalculateSkipTimeData();
        // Still not enough after the store: the player chose not to buy, or bought too little, and
        // is not asked again.
        if (secondsLeft() >= static_cast<double>(skipData.TotalSeconds)) {
            co_return false;
        }
    }
    // -1 stands for a cooldown that is not known because no profile settings are cached.
    std::int64_t cooldown = cache->MissionsProfile && cache->MissionsProfile->Value.Settings
                                ? cache->MissionsProfile->Value.Settings->QuestsCooldown
                                : -1;
    // An unknown cooldown, or one shorter than the time left, suggests that the cached profile is
    // out of date, so a refresh is forced; the skip stops if that fails.
    if (cooldown == -1 || secondsLeft() > static_cast<double>(cooldown)) {
        const NakamaOperationStatus refreshed = co_await UpdateMissionsProfile(true, token);
        if (IsStale(token, cache) || refreshed.code != NakamaResultCode::Success) {
            co_return false;
        }
    }
    // A cooldown longer than the profile says counts as its whole length, so that the share
    // already elapsed stays above 0.
    if (const double left = secondsLeft(); left > static_cast<double>(cooldown)) {
        // Rounded up past the time left: 100.4 seconds against a cooldown of 60 give 101, so 0.6
        // seconds count as elapsed.
        cooldown = static_cast<std::int64_t>(std::min(
            std::floor(left + 1), static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    }
    const auto parameters =
        std::make_shared<RegattaSkipTimeParameters>(cooldown, mission->Record()->StartTime);
    QuickSkipResources choice;
    // Stops before the player is asked when no choice of items fits; `choice` receives the items
    // to spend.
    if (!SkipTimeHelper::GetResourcesForQuickSkip(*parameters, skipData.Modules, true, choice)) {
        co_return false;
    }
    // The answer is awaited first and staleness tested after it, since the race may go off while
    // the screen is open.
    if (!co_await ConfirmQuickSkip(parameters, choice.ToSpend) || IsStale(token, cache)) {
        co_return false;
    }
    // The items may have gone while the confirmation was open: the choice is made again and the
    // skip stops when it no longer covers the time left.
    skipData = RecalculateSkipTimeData();
    if (!SkipTimeHelper::GetResourcesForQuickSkip(*parameters, skipData.Modules, true, choice)) {
        co_return false;
    }
    // The server is asked before anything is charged, so a refused or failed skip costs the player
    // nothing.
    const auto answer = co_await _dataProvider->SkipTimer(cache->QuestsProfileID(), id, token);
    DevOnlyDebug::Log(Runtime::Format("SkipTimer (server response): success: {0}, result: {1}",
                                      answer.IsSuccess(),
                                      answer.IsSuccess() && answer.Value().TimerWasSkipped));
    if (IsStale(token, cache)) {
        co_return false;
    }
    if (!answer.IsSuccess() || !answer.Value().TimerWasSkipped) {
        // A server that answers but does not skip is no connection problem, so the check is left
        // to failed requests.
        if (!answer.IsSuccess()) {
            RunNoConnectionCheck(initiator);
        }
        co_return false;
    }
    mission->SkipTimer();
    // The time of all the skip items held, not just of those chosen, in minutes. 7200 seconds give
    // (7200 + 59) / 60 = 120.
    const auto minutes = static_cast<int>(std::min<std::int64_t>(
        (skipData.TotalSeconds + 59) / 60, std::numeric_limits<std::int32_t>::max()));
    if (!SkipTimeHelper::ChargeResources(choice, minutes, RegattaSkipTimeParameters::Placement)) {
        // The server has skipped; the skip cannot be taken back.
        Runtime::Console::LogError("SkipTimer: the skip items for " + id + " could not be charged");
    }
    std::shared_ptr<RegattaMission> cached;
    int index = -1;
    // The list may hold another object for the same id, which has to lose its cooldown too; when
    // it is the same object it has been skipped already.
    if (cache->TryGetMission(id, cached, index) && cached != mission) {
        cached->SkipTimer();
    }
    co_return true;
}

// The server decides first; then the reward is paid, the cached score raised and the held mission
// released. True means that the reward was paid, even if the race was shut down meanwhile.
Runtime::Task<bool> RegattaManager::CompleteMission(std::shared_ptr<RegattaMission> mission,
                                                    RequestInitiator initiator, Token token) {
    token = Resolve(token);
    if (!BeginMissionOperation(mission)) {
        co_return false;
    }
    const std::string id = IdOf(*mission);
    RegattaCache* cache = Cache();
    const auto answer =
        co_await _dataProvider->CompleteMission(cache->QuestsProfileID(), id, token);
    _missionsInFlight.erase(id);
    // Taken once here: both the failed and the accepted path need it, and the payment must come
    // before the early return it leads to.
    const bool stale = IsStale(token, cache);
    if (!answer.IsSuccess()) {
        // A mission the server no longer has can never be completed, so the held one is released
        // and counted as cancelled. After any other failure it stays held and can be tried again.
        if (!stale && mission->IsNotFoundOnServer() && _activeMission
            && IdOf(*_activeMission) == id) {
            ReleaseSettledActiveMission();
            RegattaAnalytics::TrackMissionCanceled(*mission);
        }
        RunNoConnectionCheck(initiator);
        co_return false;
    }
    // An accepted completion pays the player even when the race went off meanwhile.
    mission->CompleteMission();
    // The reward goes to the save and not to the cache, so it needs nothing that a shutdown of the
    // race takes away.
    if (const std::shared_ptr<GameSaveData> save = CurrentSave();
        save && mission->Record()->Reward) {
        for (const ResourceIntPair& pair : mission->Record()->Reward->Resources) {
            AreaOf<ResourceStorageArea>(*save).AddResourceForPlayer(pair.Type(), pair.Value(),
                                                                    kRewardPlacement);
        }
    }
    // The cache and the provider may be gone, so the rest is skipped; the result is still true
    // because the player was paid.
    if (stale) {
        co_return true;
    }
    static_cast<void>(cache->TryRemoveMission(id));
    const std::int64_t score = mission->Record()->Reward ? mission->Record()->Reward->Scores : 0;
    bool rewardCheckDue = true;
    const std::optional<std::string> clanId = ClanId();
    if (const Leaderboards::LeaderboardRecordsList::Record own =
            cache->LeaderboardRecords && clanId
                ? cache->LeaderboardRecords->Value.GetOwnerRecord(*clanId)
                : nullptr) {
        // Added to the cached record at once, so that the board counts the score before the
        // reload: 300 and a mission of 25 give 325.
        own->AddScore(score);
        if (cache->HasUnseenOngoingReward(-1, *clanId)) {
            OngoingRewardReached.Raise();
            // The event is out, so the background sync must not check for the reward again.
            rewardCheckDue = false;
        }
    }
    // Not awaited, so that the player's completion does not wait for the board.
    Halden::Threading::TaskExtensions::Forget(
        SyncLeaderboardAfterCompletion(score, rewardCheckDue, token));
    // Once the status says that the player is receiving the reward, there is no need to ask again;
    // TryShowCompletedTaskScreen reads that flag.
    if (cache->Status && !cache->Status->Value.IsReceivingReward) {
        static_cast<void>(co_await UpdateRegattaStatus(true, token));
        if (IsStale(token, cache)) {
            co_return true;
        }
    }
    RegattaAnalytics::TrackMissionCompleted(*mission);
    // Tested again after the awaits above, since another mission may have become the held one.
    if (_activeMission && IdOf(*_activeMission) == id) {
        ReleaseSettledActiveMission();
    }
    // Raised after the release, so listeners no longer find this mission as the active one.
    MissionCompleted.Raise(mission);
    co_return true;
}

// Gives the mission up. One that the server no longer has counts as cancelled even when the
// request fails, since otherwise the player could not get rid of it.
Runtime::Task<bool> RegattaManager::CancelMission(std::shared_ptr<RegattaMission> mission,
                                                  RequestInitiator initiator, Token token) {
    token = Resolve(token);
    if (!BeginMissionOperation(mission)) {
        co_return false;
    }
    const std::string id = IdOf(*mission);
    RegattaCache* cache = Cache();
    const auto answer = co_await _dataProvider->CancelMission(cache->QuestsProfileID(), id, token);
    _missionsInFlight.erase(id);
    if (IsStale(token, cache)) {
        co_return false;
    }
    if (answer.IsSuccess() || mission->IsNotFoundOnServer()) {
        // Released as settled: a cancelled mission must not also be reported as expired.
        ReleaseSettledActiveMission();
        static_cast<void>(cache->TryRemoveMission(id));
        RegattaAnalytics::TrackMissionCanceled(*mission);
        co_return true;
    }
    RunNoConnectionCheck(initiator);
    co_return false;
}

// Availability and presentation.

bool RegattaManager::IsRegattaAvailable() const {
    // True only when the clan, the local season, the race metadata, the server's status, the
    // screen's content and the store are all in order. It reads cached state and requests nothing,
    // so views can ask at any time.
    const RegattaCache* cache = Cache();
    if (!_isInited || !HasUsableClan() || !cache
        || cache->RunningState != RegattaRunningState::ActiveSeason) {
        return false;
    }
    const Runtime::DateTime now = TimeManager::UTCNow();
    // Metadata without an end time does not rule the race out at this step.
    if (cache->RaceMetadata && cache->RaceMetadata->Value.EndTime
        && *cache->RaceMetadata->Value.EndTime < now) {
        return false;
    }
    if (cache->StateEndTime < now || !cache->HasServerBindings() || !cache->Status
        || !cache->Status->Value.CanUserCompete) {
        return false;
    }
    // Metadata for another leaderboard belongs to a race the cache no longer names, and the new
    // one still has to be loaded.
    if (!cache->RaceMetadata || cache->RaceMetadata->Value.Name != cache->LeaderboardName()) {
        return false;
    }
    if (cache->Status->Value.RegattaState() != RegattaRunningState::ActiveSeason) {
        return false;
    }
    // The race screen is built in: its content counts as downloaded.
    if (!AddressableHelper::IsDownloaded(RegattaScreenKey)) {
        return false;
    }
    // A race without a store of its own is complete here; one that names a store also needs that
    // store's descriptor.
    if (cache->StoreID().empty()) {
        return true;
    }
    const Engine::Ref<FacadeStoreService> stores = FacadeStoreService::Instance();
    return stores && stores->GetStoreDescriptor(cache->StoreID()) != nullptr;
}

// Tells the views, then queues the introduction for a player who has not seen the info screen. The
// saved flag is tested before IsRegattaAvailable, which has more to look at.
void RegattaManager::TriggerRegattaAvailabilityUpdated() {
    RegattaAvailabilityUpdated.Raise();
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (save && !AreaOf<CoreSaveArea>(*save).Regatta().UserSawInfoScreen()
        && IsRegattaAvailable()) {
        if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
            session->AddAction(std::make_shared<RegattaStartAction>());
        }
    }
}

// True only when the race screen is being shown. When the connection check fails or the race is
// not available, `onCloseAction` runs as the message or the other screen closes; when the race
// screen is already open it is not called.
bool RegattaManager::TryOpenRegattaScreen(std::function<void()> onCloseAction) {
    if (IsRegattaScreenOpenOrLoading()) {
        return false;
    }
    // The callback is copied here and not moved, because the code below still needs it when there
    // is a connection.
    if (!Clans::Internet::CheckConnection([onCloseAction](Clans::MessageScreenResult) {
            if (onCloseAction) {
                onCloseAction();
            }
        })) {
        return false;
    }
    if (IsRegattaAvailable()) {
        return TryShowRegattaScreen(std::move(onCloseAction));
    }
    RegattaCantParticipateScreen::Show(RegattaCantParticipateScreen::SceneName,
                                       [onCloseAction](const Loomwork::UI::UntypedScreenValue&) {
                                           if (onCloseAction) {
                                               onCloseAction();
                                           }
                                       });
    return false;
}

bool RegattaManager::TryShowRegattaScreen(std::function<void()> onCloseAction) {
    if (IsRegattaScreenOpenOrLoading()) {
        return false;
    }
    // Set before Show, so that a second call while the scene is loading is refused.
    _screenOpened = true;
    RegattaScreen::Show(RegattaScreen::SceneName,
                        [self = Engine::Ref<RegattaManager>::From(this),
                         onCloseAction](const Loomwork::UI::UntypedScreenValue&) {
                            // The callback can outlive the manager, so it holds a reference and
                            // tests it before clearing the flag; the caller's action runs either
                            // way.
                            if (self) {
                                self->_screenOpened = false;
                            }
                            if (onCloseAction) {
                                onCloseAction();
                            }
                        });
    return true;
}

bool RegattaManager::IsRegattaScreenOpenOrLoading() const {
    // The flag covers the scene's loading, before the screen is listed; the list covers a race
    // screen opened elsewhere (the developer's console).
    return _screenOpened || Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>();
}

void RegattaManager::CloseAllRegattaScreens() {
    // Closing unlists a screen: the list is copied first.
    const auto listed = Loomwork::UI::UIScreenLayout::Screens();
    const std::vector<std::shared_ptr<Loomwork::UI::IUIScreen>> screens(listed.begin(),
                                                                        listed.end());
    for (const auto& screen : screens) {
        // Only screens that implement the handler are told; any others stay as they are.
        if (auto* handler = dynamic_cast<IRegattaForceExitHandler*>(screen.get())) {
            handler->OnForceExit();
        }
    }
}

namespace {

// Queues the popup on the island's actions, `pending` set until it closes.
template <class TScreen>
void QueuePopup(const Engine::Ref<RegattaManager>& manager, bool RegattaManager::*pending) {
    const Engine::Ref<GameSession> session = GameSession::Instance();
    // A popup that is already waiting or open is not queued a second time; without a session there
    // is no queue to put it on.
    if (!session || (*manager).*pending) {
        return;
    }
    (*manager).*pending = true;
    // The popup opens when the session gets to this action, which may be later. The action ends
    // through `closed`, so the queue waits until the player has closed the popup.
    session->AddAction(std::make_shared<ShowAnyScreenAction>(
        [manager, pending](const ShowAnyScreenAction::ScreenClosed& closed) {
            TScreen::Show(TScreen::SceneName, [manager, pending, closed](
                                                  const Loomwork::UI::UntypedScreenValue& result) {
                if (manager) {
                    (*manager).*pending = false;
                }
                // Called after the flag is cleared, so that the same popup can be queued again
                // from here on.
                closed(result);
            });
        }));
}

}  // namespace

bool RegattaManager::HasUnacknowledgedOngoingRewardMails() const {
    Loomwork::Mail::MailService& mail = Loomwork::Mail::MailService::Instance();
    // A mail that is not ready yet has no letters to tell of; it syncs again before it shows any.
    if (!mail.IsReady()) {
        return false;
    }
    const Loomwork::Mail::LettersPtr letters = mail.Letters();
    if (!letters) {
        return false;
    }
    const RegattaCache* cache = Cache();
    // Null when there is no cache or no saved notifications; each unclaimed reward letter then
    // counts as not acknowledged.
    const std::vector<std::string>* acknowledged =
        cache && cache->Notifications ? &cache->Notifications->Value.AcknowledgedRewardMails
                                      : nullptr;
    for (const Loomwork::Mail::LetterPtr& letter : *letters) {
        if (IsUnclaimedScoreRewardLetter(letter)
            && (!acknowledged
                || std::find(acknowledged->begin(), acknowledged->end(), letter->Id())
                       == acknowledged->end())) {
            return true;
        }
    }
    return false;
}

// A letter in the mail is enough; otherwise the cache is asked, with an empty clan id for a player
// without a clan.
bool RegattaManager::HasUnseenRewards(std::int64_t score) const {
    if (HasUnacknowledgedOngoingRewardMails()) {
        return true;
    }
    const RegattaCache* cache = Cache();
    return cache && cache->HasUnseenOngoingReward(score, OwnClanId());
}

void RegattaManager::ShowMilestoneScreenIfNeeded() {
    if (HasUnseenRewards(-1)) {
        QueuePopup<RegattaMilestoneRewardScreen>(Engine::Ref<RegattaManager>::From(this),
                                                 &RegattaManager::_milestonePending);
    }
}

// Without a status the first test lets the call through, but the second stops it unless
// `ignoreRewardReceivingStatus` is set. A player whose status says that a reward is being received
// is stopped by the second test too.
void RegattaManager::TryShowCompletedTaskScreen(bool ignoreRewardReceivingStatus,
                                                bool checkGroupCompeting) {
    const RegattaCache* cache = Cache();
    const RegattaStatus* status = cache && cache->Status ? &cache->Status->Value : nullptr;
    if (checkGroupCompeting && status && !status->IsGroupCompeting) {
        return;
    }
    if (!ignoreRewardReceivingStatus && (!status || status->IsReceivingReward)) {
        return;
    }
    QueuePopup<RegattaCompleteTaskScreen>(Engine::Ref<RegattaManager>::From(this),
                                          &RegattaManager::_completedTaskPending);
}

void RegattaManager::ShowInfoScreenIfNotSeen() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    // Without a save nothing is shown, since it cannot be told whether the player has seen the
    // screen.
    if (save && !AreaOf<CoreSaveArea>(*save).Regatta().UserSawInfoScreen()) {
        QueuePopup<RegattaInfoScreen>(Engine::Ref<RegattaManager>::From(this),
                                      &RegattaManager::_infoPending);
    }
}

// The cached race belongs to the old clan, so it is cleared in both cases: by Forced for a new
// clan, and directly when the player is left without one.
void RegattaManager::OnClanChanged(const std::shared_ptr<Clans::Clan>&,
                                   const std::shared_ptr<Clans::Clan>& newClan) {
    // Comes first, so that answers still under way for the old clan are not written into the
    // cache.
    CancellAllOperations();
    CacheAccount();
    if (newClan) {
        SetActualDataProvider(OperationAllowance::Forced, true);
    } else if (RegattaCache* cache = Cache()) {
        // Sent before the clear, since it reads the race from the cache.
        RegattaAnalytics::TrackRegattaDisabled(*cache, cache->StateEndTime);
        // Expiring the mission reads and marks the cache, so it comes before the cache is cleared.
        // No provider is set again until the player has a clan.
        ClearProviderRelatedData(true);
        cache->ClearData(false);
        SaveCache();
    }
    TriggerRegattaAvailabilityUpdated();
}

// Ends the old season before it starts the new one. The cache remembers the season last tracked,
// so each start and end is reported once even if the event is raised repeatedly.
void RegattaManager::OnSeasonChanged(RegattaRunningState state, Runtime::Guid oldSeasonId,
                                     Runtime::Guid newSeasonId, bool wasUserAbleToCompete) {
    RegattaCache* cache = Cache();
    if (!cache) {
        return;
    }
    // An empty id means that there was no season before, and an id other than the tracked one
    // means that its start was not reported here; neither has an end to handle.
    if (oldSeasonId != Runtime::Guid() && oldSeasonId == cache->LastTrackedSeasonID) {
        // The held mission belongs to the ended season and expires before the end-of-season logic
        // runs.
        SetActiveMission(nullptr);
        if (_stateHelper) {
            _stateHelper->ExecuteRegattaEndSeasonLogic(wasUserAbleToCompete, oldSeasonId);
        }
        RegattaAnalytics::TrackRegattaEnd(*cache, cache->LastTrackedSeasonEndTime);
        // Follows the report, which reads the tracked end time, and keeps this season from being
        // ended a second time.
        cache->ClearLastTrackedSeason();
    }
    // Tested after the clear above, so a season that follows directly on the old one is reported
    // as started.
    if (state == RegattaRunningState::ActiveSeason && cache->LastTrackedSeasonID != newSeasonId) {
        RegattaAnalytics::TrackRegattaStart(*cache, cache->StateEndTime);
        cache->MarkLastSeasonAsTracked();
    }
}

// Empty until CacheAccount has stored a user id; ReserveMission refuses to take a mission until
// then.
std::optional<std::string> RegattaManagerContext::AccountId() {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    if (!cache || !cache->Account || cache->Account->Value.UserId.empty()) {
        return std::nullopt;
    }
    return cache->Account->Value.UserId;
}

// Null when there is no manager, the same answer as for a manager that holds no mission.
std::shared_ptr<RegattaMission> RegattaManagerContext::ActiveMission() {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    return manager ? manager->ActiveMission() : nullptr;
}

}  // namespace Game::Regatta
