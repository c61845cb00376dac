#pragma once

// The clan race's scene singleton: once the story nears the race and the player's save, clans
// and themed stores are up, it reads the race cache ("regatta-cache.json"), chooses the data
// provider (the local race in a development build whose "bw_dev_regattaProvider" is set, else the
// publisher's services), loads the race into the cache and announces every change. It runs the
// player's missions (reserve, complete, cancel), keeps the held mission in the save, tells
// whether the race can be shown and opens its screens. Every operation keeps the token it
// started with and, after each wait, gives its empty result when that token was cancelled or the
// race went off meanwhile, so late answers change nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/results/nakama_operation_status.h"
#include "backend/results/request_options.h"
#include "host/framework/singleton.h"
#include "platform/engine/routine.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "regatta/i_regatta_data_provider.h"
#include "regatta/regatta_notifications.h"
#include "regatta/regatta_state_helper.h"

namespace Halden::Storage {
template <class T>
class JsonFileProvider;
}

namespace Game {
class RegattaSettings;
}

namespace Game::Clans {
class Clan;
}

namespace Game::Leaderboards {
class LeaderboardRecordsList;
}

namespace Game::Regatta {

class RegattaCache;
class RegattaMission;

class RegattaManager final : public Loomwork::Singleton<RegattaManager> {
public:
    using Token = Runtime::CancellationToken;
    using RequestOptions = Sunmeadow::Nakama::RequestOptions;
    using RequestInitiator = Sunmeadow::Nakama::RequestInitiator;

    static constexpr const char* ProviderPreference = "bw_dev_regattaProvider";
    static constexpr const char* RegattaScreenKey = "RegattaScreen";
    static constexpr float UnlockCheckSeconds = 5;
    static constexpr int DefaultLeaderboardSize = 10;
    // The most places a board is padded to, whatever size a league claims.
    static constexpr int MaxLeaderboardSize = 100;

    enum class OperationAllowance : int {
        Forced = 0,
        Allowed = 1,
        Forbidden = 2
    };
    enum class LoadingStatus : int {
        NotLoading = 0,
        InProgressNormal = 1,
        InProgressForce = 2
    };
    enum class LoadingResult : int {
        Success = 0,
        ShouldRetry = 1,
        ShouldCancel = 2,
        ShouldDeinit = 3
    };
    enum class LifeTimeType : int {
        Leaderboard = 0,
        Missions = 1,
        Metadata = 2,
        ETag = 3
    };
    // 0 the publisher's services, 1 the local race.
    enum class ProviderKind : int {
        Services = 0,
        Local = 1
    };

    // Makes the provider of a kind; the shipped game's makes the two real ones.
    using ProviderFactory = std::function<std::unique_ptr<IRegattaDataProvider>(ProviderKind)>;

    Runtime::Event<> RegattaAvailabilityUpdated;
    Runtime::Event<const std::optional<RegattaStatus>&> RegattaStatusUpdated;
    Runtime::Event<const RegattaMissionsStatus&> MissionsStatusUpdated;
    Runtime::Event<const LeaderboardMetadata&> LeaderboardMetadataUpdated;
    Runtime::Event<const RegattaMissionsProfile&> MissionsProfileUpdated;
    Runtime::Event<const std::shared_ptr<RegattaMission>&> ActiveMissionChanged;
    Runtime::Event<const std::shared_ptr<RegattaMission>&> MissionCompleted;
    Runtime::Event<> OngoingRewardReached;
    Runtime::Event<> MissionsCounterShouldUpdate;
    Runtime::Event<> OngoingRewardsCounterShouldUpdate;
    Runtime::Event<const NakamaOperationStatus&> ErrorHandled;

    RegattaManager();
    ~RegattaManager() override;

    static Engine::Ref<RegattaManager> Instance() { return Singleton::Instance(); }

    // The story has reached the race's unlock mission (an empty one counts as reached).
    [[nodiscard]] static bool IsReachedInProgression();

    // The player's clan's id; empty without a clan.
    [[nodiscard]] static std::string OwnClanId();

    void SetProviderFactory(ProviderFactory factory) { _providerFactory = std::move(factory); }

    void Init();
    void Deinit();

    bool IsInited() const { return _isInited; }

    RegattaCache* Cache() const;

    RegattaNotifications& Notifications() { return _notifications; }

    // The season's clock; none before the activation and after Deinit.
    RegattaStateHelper* StateHelper() const { return _stateHelper.get(); }

    LoadingStatus DataLoadingStatus() const { return _loadingStatus; }

    bool IsLocalDataProviderActive() const;

    int TotalMissionSlots() const { return _totalMissionSlots; }

    void CancellAllOperations();
    // Installs a new provider of the kind and starts a forced load; true when the cache was
    // cleared. An allowance outside the three throws "Invalid operation allowance: {0}".
    bool SetDataProvider(ProviderKind kind,
                         OperationAllowance allowance = OperationAllowance::Allowed,
                         bool cancelPreviousOperations = true);
    void SaveCache();
    // Writes at most once per CacheSaveMinInterval seconds of real time.
    bool TrySaveCache(bool shouldSave = true);

    // Loading (starts or joins the loading; nobody awaits it).
    void LoadRegattaData(bool force = false);
    Runtime::Task<NakamaOperationStatus> UpdateMissionsProfile(bool force = false,
                                                               Token token = {});
    Runtime::Task<bool> UpdateMissionsStatus(bool force = false, Token token = {});

    // Missions and the leaderboard.
    std::shared_ptr<RegattaMission> ActiveMission() const;
    // A null mission ends the held one as expired: it is force-expired and reported once.
    void SetActiveMission(std::shared_ptr<RegattaMission> mission);
    Runtime::Task<std::optional<RegattaMissions>> GetMissions(RequestOptions options,
                                                              Token token = {});
    Runtime::Task<std::shared_ptr<RegattaMission>>
    ReserveMission(std::shared_ptr<RegattaMission> mission,
                   RequestInitiator initiator = RequestInitiator::User, Token token = {});
    // Skips a free slot's cooldown with the player's skip items: the store first when they cannot
    // cover the time left, then the quick-skip confirmation and the server's skip; the items are
    // charged once the server skipped. True when the cooldown was skipped.
    Runtime::Task<bool> SkipTimer(std::shared_ptr<RegattaMission> mission,
                                  RequestInitiator initiator = RequestInitiator::User,
                                  Token token = {});
    Runtime::Task<bool> CompleteMission(std::shared_ptr<RegattaMission> mission,
                                        RequestInitiator initiator = RequestInitiator::User,
                                        Token token = {});
    Runtime::Task<bool> CancelMission(std::shared_ptr<RegattaMission> mission,
                                      RequestInitiator initiator = RequestInitiator::User,
                                      Token token = {});
    // The race board for display, padded with empty records to the clan league's division size
    // (10 without one): fresh from the cache unless forced, else from the server, else what the
    // cache holds. None while the race does not run for the player.
    Runtime::Task<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>
    GetLeaderboard(RequestOptions options, bool sendAnalyticsIfReallyUpdated = true,
                   Token token = {});
    // Reloads the clanmates, without the clans' cache, when forced or when the board's clan
    // score and the clanmates' sum disagree; false when that load failed.
    Runtime::Task<bool> UpdateClanmatesIfNeeded(RequestOptions options, Token token = {});
    // The places of a league's division, at most MaxLeaderboardSize; 10 without a league or
    // divisions; 0 or less as the league says.
    [[nodiscard]] static int LeaderboardSizeOf(const RegattaLeagueConfig* league);
    // The score of the cached board's first record; -1 without one.
    [[nodiscard]] std::int64_t GetOurLeaderboardScore() const;
    // The list padded for rows of three: placeholders go in front of the last free slot so that
    // it closes its row.
    [[nodiscard]] static RegattaMissions RepackForDisplay(const RegattaMissions& missions);

    // Availability and presentation.
    [[nodiscard]] bool IsRegattaAvailable() const;
    void TriggerRegattaAvailabilityUpdated();
    // Development: the cache takes the race's binding for the player's clan (the developer's
    // overrides first, in a development build); true when it changed and the cache was cleared,
    // false also without a cache.
    [[nodiscard]] bool ValidateCacheSettings();
    // Development: with the local race as provider, the board record at `index` gains
    // `scoreDiff` (its result); otherwise false.
    [[nodiscard]] bool TryChangeLeaderboardRecordScore(int index, std::int64_t scoreDiff);
    // Development: with the local race as provider, the cached missions status gets the
    // profile's daily limit for the owner's league (1 without one) and the counters are told;
    // otherwise false.
    [[nodiscard]] bool TryResetMissionsLimit();
    // Opens the race screen (true), or, when the race is not available, the can't-participate
    // screen; nothing while a race screen is open or loading (its own or the start action's)
    // or the device is offline.
    bool TryOpenRegattaScreen(std::function<void()> onCloseAction = {});
    // The start action's opening: the race screen, whatever the connection or the race's
    // availability (the screen tells), unless one is open or still loading; true when opened.
    bool TryShowRegattaScreen(std::function<void()> onCloseAction = {});
    // Every open race screen that closes when the race ends, in the screen list's order.
    static void CloseAllRegattaScreens();
    // An unclaimed score-reward letter the race page has not shown yet; false while the mail is
    // not ready.
    [[nodiscard]] bool HasUnacknowledgedOngoingRewardMails() const;
    // Such a letter, or else an ongoing reward the cache holds as reached and not seen (`score`
    // serves when the page lacks the clan's record; -1 for none).
    [[nodiscard]] bool HasUnseenRewards(std::int64_t score = -1) const;
    // Queues the milestone popup on the island's actions when rewards are unseen. One waits at
    // a time.
    void ShowMilestoneScreenIfNeeded();
    // Queues the completed-task popup, unless `checkGroupCompeting` and the clan does not
    // compete, or unless `ignoreRewardReceivingStatus` is false and no status says the clan is
    // not receiving its reward. One waits at a time.
    void TryShowCompletedTaskScreen(bool ignoreRewardReceivingStatus = false,
                                    bool checkGroupCompeting = false);
    // Queues the info popup for a player who has not seen it yet. One waits at a time.
    void ShowInfoScreenIfNotSeen();

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    [[nodiscard]] bool IsRegattaScreenOpenOrLoading() const;
    Engine::Routine Activate();
    void SetActualDataProvider(OperationAllowance allowance, bool cancelPreviousOperations);
    void CacheAccount();
    void ClearProviderRelatedData(bool clearActiveMission);
    void OnClanChanged(const std::shared_ptr<Clans::Clan>& oldClan,
                       const std::shared_ptr<Clans::Clan>& newClan);
    void OnSeasonChanged(RegattaRunningState state, Runtime::Guid oldSeasonId,
                         Runtime::Guid newSeasonId, bool wasUserAbleToCompete);
    void HandleError(const NakamaOperationStatus& status);

    Runtime::Task<> LoadLoop(bool force, std::uint64_t generation);
    Runtime::Task<LoadingResult> LoadDataInternal(bool force, Token token);
    Runtime::Task<NakamaOperationStatus> UpdateRaceMetadata(bool force, Token token);
    Runtime::Task<NakamaOperationStatus> UpdateRegattaStatus(bool force, Token token);
    void ServeStatusFromCache(const std::string& reason);
    void AfterStatusUpdate();
    [[nodiscard]] bool ValidateStatus() const;
    [[nodiscard]] float GetBaseCacheLifeTime(LifeTimeType kind) const;
    [[nodiscard]] float GetCacheLifeTime(const std::optional<RegattaStatus>& status,
                                         LifeTimeType kind) const;
    [[nodiscard]] float GetCacheLifeTime(LifeTimeType kind) const;

    Token Resolve(Token token) const;
    // The operation's token is cancelled, or the race went off or changed cache meanwhile.
    [[nodiscard]] bool IsStale(const Token& token, const RegattaCache* cache) const;
    void ActivateTakenMission();
    void CheckIfMissionExpirationTrackingNeeded(const std::shared_ptr<RegattaMission>& mission);
    // Lets the held mission go once it was completed or given up, which its own event reported:
    // it is not expired, so that no "expired" follows.
    void ReleaseSettledActiveMission();
    Runtime::Task<bool> SkipCooldown(std::shared_ptr<RegattaMission> mission,
                                     RequestInitiator initiator, Token token);
    void ReplaceActiveMission(std::shared_ptr<RegattaMission> mission, bool expirePrevious);
    void CalculateTotalMissionSlots();
    void ClearExpiredMissionsFromCache();
    RegattaMissions ServeMissionsFromCache();
    [[nodiscard]] std::shared_ptr<Leaderboards::LeaderboardRecordsList>
    FillWithEmptyRecords(const Leaderboards::LeaderboardRecordsList* board) const;
    // The missions list, then the board: one after the other, so that the local race deals the
    // missions before it draws the board and a seeded run repeats.
    Runtime::Task<> LoadMissionsAndLeaderboard(RequestOptions options, Token token);
    // After a completion: the board again, its analytics, and the ongoing-reward check when it
    // is still due.
    Runtime::Task<> SyncLeaderboardAfterCompletion(std::int64_t score, bool rewardCheckDue,
                                                   Token token);
    void CheckOngoingReward();
    [[nodiscard]] std::optional<std::string> AccountId() const;
    // A mission operation may start: the race runs for the player and no other operation on
    // the mission is in flight (it is marked so until the caller clears it).
    [[nodiscard]] bool BeginMissionOperation(const std::shared_ptr<RegattaMission>& mission);
    void RunNoConnectionCheck(RequestInitiator initiator) const;

    std::unique_ptr<IRegattaDataProvider> _dataProvider;
    Runtime::ScopedSubscription _providerErrors;
    std::unique_ptr<Halden::Storage::JsonFileProvider<RegattaCache>> _cacheProvider;
    std::unique_ptr<Runtime::CancellationTokenSource> _cancellation;
    bool _isInited = false;
    std::unique_ptr<RegattaStateHelper> _stateHelper;
    RegattaNotifications _notifications;
    Engine::RoutineHandle _activationRoutine;
    LoadingStatus _loadingStatus = LoadingStatus::NotLoading;
    // Each load loop's number: a loop superseded by a newer one ends at its next step.
    std::uint64_t _loadGeneration = 0;
    int _totalMissionSlots = 0;
    double _lastSaveTime = -1;
    // A race screen opened here is loading or open, until its close.
    bool _screenOpened = false;
    // A milestone, completed-task or info popup is queued or open: a newer ask waits for its
    // close.
    bool _milestonePending = false;
    bool _completedTaskPending = false;
    bool _infoPending = false;
    // Missions with an operation in flight: a second operation on one of them does nothing.
    std::set<std::string> _missionsInFlight;
    std::shared_ptr<RegattaMission> _activeMission;
    // The held mission's new states go to the analytics while it is held.
    Runtime::ScopedSubscription _activeMissionState;
    ProviderFactory _providerFactory;
    Runtime::ScopedSubscription _clanChanged;
    Runtime::ScopedSubscription _seasonChanged;
};

RUNTIME_TYPE_NAME(RegattaManager, "Game.Regatta.RegattaManager");

}  // namespace Game::Regatta
