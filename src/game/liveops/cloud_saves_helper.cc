/*
 * Connects the cloud save service to the player's save: Configure hands the service its sync and
 * upload functions, and Run later adds the game's hooks and turns automatic sync on. A sync reads
 * the cloud header, compares its version, save line and time with the local save, may ask the
 * player, and on their choice swaps the save between a teardown and a restart of the game. Flags
 * kept in GameSaveData decide whether the service may run; the first sync and the enable and
 * disable calls change them. The subscriptions and the running flag share one static state.
 */
#include "game/liveops/cloud_saves_helper.h"

#include <cstdint>
#include <utility>

#include "backend/cloudsave/i_cloud_save_client.h"
#include "backend/cloudsave/transform_save_with_guid_to_save_in_slot.h"
#include "backend/services/quillbay_services_client.h"
#include "game/liveops/cloud_save_screens.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_manager.h"
#include "host/app_host/app_host.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/build_info.h"
#include "host/framework/engine_console_logger.h"
#include "host/framework/loom_game_save_data.h"
#include "host/framework/version.h"
#include "host/ioc/i_service_provider.h"
#include "host/storage/data_provider.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/internet_reachability.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/task_completion_source.h"
#include "platform/runtime/yield.h"
#include "publisher/analytics/analytics_helper.h"
#include "publisher/quill_kit_logger.h"
#include "save/game_save_data.h"
#include "save/game_save_metadata.h"
#include "settings/game_settings.h"
#include "ui/screens/alerts_service.h"

namespace Game {

// Registers the member names that TriggerText puts into the analytics text, as in "Trigger:
// AfterLevel".
RUNTIME_ENUM_MEMBERS(CloudSaveEnableTrigger, Manual, Debug, AfterLevel)

namespace {

using Loomwork::Nakama::CloudSave::CloudSaveService;

struct CloudSavesState {
    Runtime::ScopedSubscription firstSync;
    Runtime::ScopedSubscription missionCompleted;
    Runtime::ScopedSubscription uploadCompleted;
    Runtime::ScopedSubscription migrationStarting;
    Runtime::ScopedSubscription migrationCompleted;
    // Set by Run. Until then WatchMissions subscribes to nothing, even when the missions manager
    // is ready.
    bool running = false;
};

// The local static is built on the first call, so no other static's initialisation order matters.
CloudSavesState& CloudSavesHeld() {
    static CloudSavesState state;
    return state;
}

// Assigning an empty state drops the subscriptions and the running flag together, so WatchMissions
// stays idle until Run is called again.
RUNTIME_PROCESS_RESET(Game, [] { CloudSavesHeld() = {}; });

const CloudSaveSettings& CloudSettings() {
    return GameSettings::Get().CloudSaveSettings();
}

bool Reachable() {
    return Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
}

// Null when there is no app host; EnableCloudSavesAsync then treats the login as failed.
std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> ServicesClient() {
    if (Halden::AppHost::Instance() == nullptr) {
        return nullptr;
    }
    return Halden::Ioc::GetService<Loomwork::Nakama::QuillbayServicesClient>(
        Halden::AppHost::ServiceContainer());
}

void ShowHint(const char* text, const char* key) {
    Loomwork::AlertsServiceExtensions::TryShowHint(text, key, 1.0f);
}

// Without a HUD this finishes at once, so a cloud save can still be applied with no splash to
// cover it.
Runtime::Task<> ShowSplashAsync(Runtime::CancellationToken token) {
    if (const auto hud = GameHudManager::Instance()) {
        auto showing = hud->ShowTransitionSplashAsync(SplashTransition::ViewStyle::Default, token);
        co_await showing;
    }
}

Runtime::Task<> HideSplashAsync(Runtime::CancellationToken token) {
    if (const auto hud = GameHudManager::Instance()) {
        auto hiding = hud->HideTransitionSplashAsync(0.2f, token);
        co_await hiding;
    }
}

std::string TriggerText(CloudSaveEnableTrigger trigger) {
    return "Trigger: " + std::string(Runtime::EnumName(trigger));
}

// Minutes since the epoch: the comparison of save times ignores seconds.
std::int64_t WholeMinutes(Runtime::DateTime time) {
    // Integer division drops the seconds: 10:05:01 and 10:05:59 give the same number, 10:06:00 the
    // next one.
    return time.Ticks() / Runtime::TimeSpan::TicksPerMinute;
}

// The upload's JSON texts: the save and its header.
std::string SaveText(GameSaveData& save) {
    return Runtime::ToJsonText(save.AsRecord());
}

}  // namespace

void CloudSavesHelper::Configure(Loomwork::Nakama::CloudSave::CloudSaveServiceConfig& config,
                                 Loomwork::Loggers::LogLevel consoleLevel) {
    const CloudSaveSettings& settings = CloudSettings();
    config.Enabled = ShouldEnableService();
    // Off until Run switches it on, after its first-sync hook is in place.
    config.AutosyncEnabled = false;
    config.AutouploadAfterSync = true;
    config.AutouploadEnabled = settings.IsTriggerEnabled(CloudSaveTriggers::Timer);
    config.AutouploadPeriod = Runtime::TimeSpan::FromMinutes(settings.Timer());
    config.SyncGameSaveFunc = &CloudSavesHelper::SyncGameSaveFunc;
    config.UploadGameSaveFunc = &CloudSavesHelper::UploadGameSaveFunc;
    config.StorageMigrations = {std::make_shared<
        Loomwork::Nakama::CloudSave::Migrations::Transform_SaveWithGuid_To_SaveInSlot>(
        UserSaveSlot)};
    config.Loggers.push_back(
        std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(consoleLevel));
    // This second logger takes errors only, whatever consoleLevel is.
    config.Loggers.push_back(std::make_shared<QuillKitInternal::QuillKitLogger>(
        "cloud_save", Loomwork::Loggers::LogLevel::Error));
    const auto service = CloudSaveService::Instance();
    CloudSavesHeld().uploadCompleted =
        service->UploadGameSaveCompleted().Subscribe([](bool success, std::exception_ptr failure) {
            AnalyticsHelper::TrackCloudSaveUploadResult(success, failure);
        });
    CloudSavesHeld().migrationStarting = service->StorageMigrationStarting().Subscribe(
        [](const std::string& id) { AnalyticsHelper::TrackCloudSaveStorageMigrationStarting(id); });
    CloudSavesHeld().migrationCompleted = service->StorageMigrationCompleted().Subscribe(
        [](bool success, const std::string& id, std::exception_ptr failure) {
            AnalyticsHelper::TrackCloudSaveStorageMigrationCompleted(success, id, failure);
        });
}

// A save that still waits for its first sync counts too: the service has to run for that sync to
// happen, and OnFirstSyncBeforeUpload then decides whether it stays on. Without a player save the
// answer is false.
bool CloudSavesHelper::ShouldEnableService() {
    const auto save = GameSaveData::Instance();
    return CloudSettings().IsEnabled() && save
           && (save->IsCloudSaveActivated() || save->IsCloudSaveFirstSyncRequired());
}

void CloudSavesHelper::Run() {
    AnalyticsHelper::TrackCloudSaveServiceState("init", std::nullopt);
    const auto save = GameSaveData::Instance();
    const auto service = CloudSaveService::Instance();
    // Hooked before automatic sync is switched on below, so the result of the first sync cannot be
    // missed.
    if (save && save->IsCloudSaveFirstSyncRequired()) {
        CloudSavesHeld().firstSync = service->BeforeUploadAfterSync().Subscribe(
            [](SyncGameSaveResult result) { OnFirstSyncBeforeUpload(result); });
    }
    // Must come before WatchMissions, which returns early while this is false.
    CloudSavesHeld().running = true;
    WatchMissions();
    service->SetAutosyncEnabled(true);
}

void CloudSavesHelper::WatchMissions() {
    CloudSavesState& state = CloudSavesHeld();
    // The old subscription goes first, even when no new one follows; calling this again therefore
    // never leaves a mission reported twice.
    state.missionCompleted.Reset();
    // The missions manager exists once the first island has loaded.
    if (!state.running || !MissionsManager::IsReady()) {
        return;
    }
    state.missionCompleted = MissionsManager::Instance()->MissionCompleted.Subscribe(
        [](Mission& mission) { OnMissionCompleted(mission); });
}

// Settles what a new save does about cloud save once its first sync has a result. A failed sync
// leaves both the hook and the saved flag in place, so the next sync comes back here; any other
// result uses the hook up.
void CloudSavesHelper::OnFirstSyncBeforeUpload(SyncGameSaveResult result) {
    if (result == SyncGameSaveResult::Failed) {
        AnalyticsHelper::TrackCloudSaveServiceState(
            "first_sync", "Failed to do a first sync. Will try again later.");
        return;
    }
    CloudSavesHeld().firstSync.Reset();
    const auto save = GameSaveData::Instance();
    if (!save) {
        return;
    }
    // Cleared for every result that gets this far, so a later Run does not install the hook again
    // for this save.
    save->SetIsCloudSaveFirstSyncRequired(false);
    const auto service = CloudSaveService::Instance();
    const char* message = nullptr;
    switch (result) {
    case SyncGameSaveResult::KeepLocalSave:
    case SyncGameSaveResult::ApplyLocalSave:
    case SyncGameSaveResult::ApplyCloudSave:
        save->SetIsCloudSaveActivated(true);
        // Counts as the player's own choice: it stops the sign-in in OnMissionCompleted and lifts
        // the completed-missions limit in ShouldUploadGameSave.
        save->SetIsCloudSaveChangedManually(true);
        message = "User already has a cloud save.";
        break;
    case SyncGameSaveResult::NoData:
        // With a setting of 10, a save at level 11 returns here with the service and its
        // activation flag as they were, and no event is tracked. At level 10 or below the service
        // is switched off, and OnMissionCompleted may switch it on later.
        if (save->LevelNumber() > CloudSettings().AutoLoginAfterLevel()) {
            return;
        }
        save->SetIsCloudSaveActivated(false);
        service->SetEnabled(false);
        message = "User has no a cloud save. Disable service.";
        break;
    // Only the running service is switched off; the save's activation flag keeps its value.
    case SyncGameSaveResult::InvalidData:
        service->SetEnabled(false);
        message = "Failed to sync or broken cloud save. Disable service.";
        break;
    default:
        return;
    }
    AnalyticsHelper::TrackCloudSaveServiceState("first_sync", message);
}

void CloudSavesHelper::OnMissionCompleted(Mission& mission) {
    const auto save = GameSaveData::Instance();
    const CloudSaveSettings& settings = CloudSettings();
    const auto service = CloudSaveService::Instance();
    // Signs in only when nobody has decided yet: cloud save is neither activated nor changed by
    // hand, and the service is ready but off. With a setting of 10, level 9 does nothing while
    // level 10 and each later one qualify, so a failed sign-in is tried again after the next
    // level. A negative setting turns this off.
    if (!save || !settings.IsEnabled() || save->IsCloudSaveChangedManually()
        || save->IsCloudSaveActivated() || !service->IsReady() || service->Enabled()
        || settings.AutoLoginAfterLevel() < 0
        || mission.LevelNumber() < settings.AutoLoginAfterLevel()
        || mission.LevelName() != "Level") {
        return;
    }
    Halden::Threading::TaskExtensions::Forget(
        EnableCloudSavesAsync(CloudSaveEnableTrigger::AfterLevel,
                              Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
}

// Logs in first, then writes the outcome to both the save and the service. A failed login is an
// outcome too: it clears the activation flag and switches the service off. An unreachable network
// returns before either is touched.
Runtime::Task<bool> CloudSavesHelper::EnableCloudSavesAsync(CloudSaveEnableTrigger trigger,
                                                            Runtime::CancellationToken token) {
    if (!Reachable()) {
        AnalyticsHelper::TrackCloudSaveServiceState("enable", "Network unreachable.");
        co_return false;
    }
    bool loggedIn = false;
    if (const auto client = ServicesClient()) {
        try {
            auto login = client->LoginAsync();
            co_await login;
            loggedIn = true;
        } catch (...) {
            loggedIn = false;
        }
    }
    // The handler above swallows every exception, a cancellation included, so the token is checked
    // again here. Throwing at this point leaves the save's flags and the service unchanged.
    token.ThrowIfCancellationRequested();
    const auto save = GameSaveData::Instance();
    if (save) {
        if (loggedIn) {
            // A successful login takes the place of the pending first sync, so the next Run does
            // not hook it.
            save->SetIsCloudSaveFirstSyncRequired(false);
            if (trigger == CloudSaveEnableTrigger::Manual) {
                save->SetIsCloudSaveChangedManually(true);
            }
        }
        save->SetIsCloudSaveActivated(loggedIn);
    }
    // When the service is not ready, the flag stored above carries the choice: ShouldEnableService
    // reads it when the service is configured.
    if (const auto service = CloudSaveService::Instance(); service->IsReady()) {
        service->SetEnabled(loggedIn);
    }
    AnalyticsHelper::TrackCloudSaveServiceState("enable", TriggerText(trigger));
    co_return loggedIn;
}

void CloudSavesHelper::DisableCloudSaves(CloudSaveEnableTrigger trigger) {
    if (const auto service = CloudSaveService::Instance(); service->IsReady()) {
        service->SetEnabled(false);
    }
    if (const auto save = GameSaveData::Instance()) {
        save->SetIsCloudSaveActivated(false);
        // Only a manual switch-off is remembered as the player's choice, and it keeps
        // OnMissionCompleted from signing in again after a later level.
        if (trigger == CloudSaveEnableTrigger::Manual) {
            save->SetIsCloudSaveChangedManually(true);
        }
    }
    AnalyticsHelper::TrackCloudSaveServiceState("disable", TriggerText(trigger));
}

bool CloudSavesHelper::ShouldUploadGameSave(CloudSaveTriggers trigger) {
    const auto save = GameSaveData::Instance();
    const CloudSaveSettings& settings = CloudSettings();
    if (!save || !save->IsCloudSaveActivated() || !settings.IsTriggerEnabled(trigger)
        || !CloudSaveService::Instance()->CanUpload()) {
        return false;
    }
    // Until the player has chosen by hand, uploads wait for enough completed missions: with a
    // setting of 10, a save with 9 is refused and one with 10 passes. A negative setting skips the
    // check.
    if (!save->IsCloudSaveChangedManually() && settings.AutoLoginAfterLevel() >= 0
        && save->CompletedMissionsCount() < settings.AutoLoginAfterLevel()) {
        return false;
    }
    // The two level triggers upload only on their step; the others need nothing beyond the checks
    // above.
    switch (trigger) {
    case CloudSaveTriggers::IncreaseUserLevel:
        return IsOnUploadStep(save->PlayerXPLevel(), settings.UserLevelStep());
    case CloudSaveTriggers::IncreaseIslandLevel:
        return IsOnUploadStep(save->XPLevel(), settings.IslandLevelStep());
    default:
        return true;
    }
}

// A step of 5 accepts 0, 5 and 10 but not 7; a step of 0 accepts level 0 alone, which also keeps
// the remainder from dividing by zero.
bool CloudSavesHelper::IsOnUploadStep(int level, int step) {
    // In 64 bits: the lowest int over -1 has no 32-bit remainder.
    return step == 0 ? level == 0 : std::int64_t{level} % step == 0;
}

void CloudSavesHelper::UploadGameSave(CloudSaveTriggers trigger, float delaySeconds) {
    if (!ShouldUploadGameSave(trigger)) {
        return;
    }
    // At most an hour: a hostile setting never parks the upload for good (NaN counts as 0).
    const int delay =
        delaySeconds > 0 ? static_cast<int>(std::min(delaySeconds, 3600.0f) * 1000) : 0;
    // The delay and token are passed as parameters, not captured: the coroutine keeps its
    // parameters in its own frame, while captures would die with the temporary lambda at the end
    // of this statement, before the wait is over.
    Halden::Threading::TaskExtensions::Forget(
        [](int delay, Runtime::CancellationToken token) -> Runtime::Task<> {
            if (delay > 0) {
                auto waiting = Runtime::Delay(delay, token);
                co_await waiting;
            }
            // Asked again because the service may have been switched off or become busy during the
            // delay.
            const auto service = CloudSaveService::Instance();
            if (service->CanUpload()) {
                auto uploading = service->TryUploadGameSaveAsync(token);
                static_cast<void>(co_await uploading);
            }
        }(delay, Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
}

bool CloudSavesHelper::CheckGameVersion(const std::string& version) {
    if (version.empty()) {
        return true;
    }
    // Only one leading lower-case "v" is removed; the notice shows this bare form as well.
    const std::string bare = version.starts_with('v') ? version.substr(1) : version;
    const std::optional<Loomwork::VersionText> cloud = Loomwork::ParseVersionText(bare);
    if (!cloud) {
        throw Runtime::FormatException("The cloud save's game version '" + version
                                       + "' is not a version.");
    }
    const Loomwork::Version running = Loomwork::BuildInfo::Version().value_or(Loomwork::Version{});
    const bool older = cloud->major < running.major
                       || (cloud->major == running.major && cloud->minor < running.minor)
                       || (cloud->major == running.major && cloud->minor == running.minor
                           && cloud->build <= running.build);
    if (!older) {
        CloudSaveScreens::Current().ShowCloudSaveAlertScreen(bare);
    }
    return older;
}

bool CloudSavesHelper::ShouldShowSaveSelectionScreen(GameSaveData& local,
                                                     const GameSaveMetadata& remote) {
    // With different instance ids the two saves are not versions of one another, so their times
    // say nothing and the player has to choose.
    if (local.CloudSaveInstanceId() != remote.CloudSaveInstanceId()) {
        return true;
    }
    Runtime::DateTime cloudTime = remote.CloudSaveTime().ToUniversalTime();
    // Moving the cloud time back makes the local save win small differences. With a delta of 120,
    // a cloud save of 10:05:30 counts as 10:03: a local save of 10:03:05 is kept without asking,
    // one of 10:02:59 brings up the choice. A delta of 0 or less changes nothing.
    if (const int delta = CloudSettings().SyncDeltaSeconds(); delta > 0) {
        cloudTime = cloudTime.AddSeconds(-delta);
    }
    return WholeMinutes(local.CloudSaveTime().ToUniversalTime()) < WholeMinutes(cloudTime);
}

// The cheap checks come first: only the header is read until the player picks the cloud save, and
// the full save is downloaded in ApplyCloudSaveAsync. Each early return leaves the local save as
// it is.
Runtime::Task<CloudSavesHelper::SyncGameSaveResult>
CloudSavesHelper::SyncGameSaveFunc(std::shared_ptr<ICloudSaveClient> client,
                                   Runtime::CancellationToken token) {
    auto reading = client->GetCloudSaveHeaderAsync<GameSaveMetadata>(UserSaveSlot, token);
    const auto header = co_await reading;
    // No header means there is no cloud save, while a header without metadata is a broken one.
    // OnFirstSyncBeforeUpload treats the two differently, so they must stay separate results.
    if (!header) {
        co_return SyncGameSaveResult::NoData;
    }
    if (!header->Metadata()) {
        co_return SyncGameSaveResult::InvalidData;
    }
    const GameSaveMetadata metadata = *header->Metadata();
    if (!CheckGameVersion(metadata.GameVersion())) {
        co_return SyncGameSaveResult::InvalidData;
    }
    const auto save = GameSaveData::Instance();
    if (!save) {
        throw Runtime::InvalidOperationException("There is no player save to sync.");
    }
    if (!ShouldShowSaveSelectionScreen(*save, metadata)) {
        co_return SyncGameSaveResult::KeepLocalSave;
    }
    // Shared with the screen's callback, which may come after this wait was cancelled.
    auto choice = std::make_shared<std::optional<bool>>();
    // The local preview shows the present moment, not the save's stored cloud time.
    const bool shown = CloudSaveScreens::Current().ShowSaveSelectionScreen(
        {save->XPLevel(), Runtime::DateTime::Now(), false},
        {metadata.IslandLevel(), metadata.CloudSaveTime(), true},
        [choice](bool cloud) { *choice = cloud; });
    // The callback is never called when no screen opened, so going on would leave the loop below
    // waiting until cancellation.
    if (!shown) {
        co_return SyncGameSaveResult::KeepLocalSave;
    }
    // Yields on each pass so the main thread can go on running the screen that will set the
    // choice.
    while (!*choice) {
        // The screen is closed before the throw, since nobody would be left to act on the player's
        // answer.
        if (token.IsCancellationRequested()) {
            CloudSaveScreens::Current().CloseSaveSelectionScreen();
            token.ThrowIfCancellationRequested();
        }
        auto frame = Runtime::Yield();
        co_await frame;
    }
    // The first star reaches the optional, which the loop has made sure is filled; the second
    // reads the answer, true for the cloud save.
    if (!**choice) {
        co_return SyncGameSaveResult::ApplyLocalSave;
    }
    auto applying = ApplyCloudSaveAsync(std::move(client), metadata, token);
    co_return co_await applying;
}

// Works in three stages: download, build the new save, then swap it in around a game restart. The
// running game is not touched until the first two have succeeded, so their failures only show a
// hint, hide the splash and return Failed.
Runtime::Task<CloudSavesHelper::SyncGameSaveResult>
CloudSavesHelper::ApplyCloudSaveAsync(std::shared_ptr<ICloudSaveClient> client,
                                      GameSaveMetadata metadata, Runtime::CancellationToken token) {
    auto showing = ShowSplashAsync(token);
    co_await showing;
    std::string text;
    // A catch block cannot contain co_await, so each stage stores its exception here and does its
    // awaited clean-up after the handler.
    std::exception_ptr failure;
    try {
        auto downloading = client->DownloadCloudSaveAsync(UserSaveSlot, token);
        text = co_await downloading;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        AnalyticsHelper::TrackCloudSaveApplyingResult(false, failure);
        if (Reachable()) {
            ShowHint("Failed to download save", "failed_download_save_key");
        } else {
            ShowHint("No internet connection", "no_internet_connection_key");
        }
        auto hiding = HideSplashAsync(token);
        co_await hiding;
        co_return SyncGameSaveResult::Failed;
    }
    // The text is read into a separate object, so a parse error halfway leaves the current save
    // intact.
    auto cloudSave = std::make_shared<GameSaveData>();
    const auto provider =
        std::dynamic_pointer_cast<Halden::Storage::IDataProviderMutable<GameSaveData>>(
            Loomwork::LoomGameSaveData::DataProvider());
    try {
        // Checked inside the try so that an unsuitable provider ends in the same failure path as a
        // bad text.
        if (!provider) {
            throw Runtime::InvalidCastException("The save's provider cannot take a cloud save.");
        }
        Runtime::PopulateFromJsonText(text, cloudSave->AsRecord());
        cloudSave->OnAfterLoad();
        // The downloaded text carries the flags as they stood at upload; they are set again here
        // to match a save that has just been synced.
        cloudSave->SetIsCloudSaveActivated(true);
        // The time comes from the header because the text holds an older one: UploadGameSaveFunc
        // writes the new time into the save only after its text has been uploaded. Without this
        // line the applied save would look older than its own cloud copy and the choice could come
        // up again.
        cloudSave->SetCloudSaveTime(metadata.CloudSaveTime());
        cloudSave->SetIsCloudSaveFirstSyncRequired(false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        AnalyticsHelper::TrackCloudSaveApplyingResult(false, failure);
        ShowHint("Something went wrong", "something_went_wrong_key");
        auto hiding = HideSplashAsync(token);
        co_await hiding;
        co_return SyncGameSaveResult::Failed;
    }
    const auto manager = GameManager::Instance();
    try {
        // The order matters: the game is torn down before its data is replaced, and starts again
        // only once the provider has the new save.
        auto deinit = manager->DeinitAsync(token);
        co_await deinit;
        provider->SetData(cloudSave);
        provider->Save();
        auto init = manager->InitAsync(GameReinitSource::CloudSaveApplying, token);
        co_await init;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The game never stays torn down: it starts again on what the provider holds.
        AnalyticsHelper::TrackCloudSaveApplyingResult(false, failure);
        // What the game restarts on depends on where the swap failed: the earlier save if the
        // teardown threw, the cloud save if SetData had already succeeded.
        auto init = manager->InitAsync(GameReinitSource::CloudSaveApplying, token);
        try {
            co_await init;
        } catch (...) {
            // A second failure is only logged, so the hint is still shown and the splash still
            // hidden.
            Runtime::Console::LogException(std::current_exception());
        }
        ShowHint("Something went wrong", "something_went_wrong_key");
        auto hiding = HideSplashAsync(token);
        co_await hiding;
        co_return SyncGameSaveResult::Failed;
    }
    auto hiding = HideSplashAsync(token);
    co_await hiding;
    AnalyticsHelper::TrackCloudSaveApplyingResult(true, nullptr);
    co_return SyncGameSaveResult::ApplyCloudSave;
}

// Writes the time to the header first and to the local save last. If the upload throws, the local
// save keeps its earlier time and does not claim to match a cloud copy that was never stored.
Runtime::Task<> CloudSavesHelper::UploadGameSaveFunc(std::shared_ptr<ICloudSaveClient> client,
                                                     Runtime::CancellationToken token) {
    const auto save = GameSaveData::Instance();
    if (!save) {
        throw Runtime::InvalidOperationException("There is no player save to upload.");
    }
    // Create fills the header from the save; its time is then replaced by the moment of this
    // upload, which later syncs compare against.
    GameSaveMetadata metadata = GameSaveMetadata::Create(*save);
    metadata.SetCloudSaveTime(Runtime::DateTime::UtcNow());
    auto uploading = client->UploadCloudSaveAsync(
        UserSaveSlot, SaveText(*save), Runtime::ToJsonText(Runtime::RecordRef(metadata)), token);
    co_await uploading;
    save->SetCloudSaveTime(metadata.CloudSaveTime());
}

}  // namespace Game
