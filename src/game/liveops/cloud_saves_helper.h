#pragma once

// The game's side of the cloud save: the service's configuration with the game's sync and upload
// functions, the first sync of a new save, the comparison of the local save with the cloud copy
// and the player's choice, the replacement of the local save by the cloud save with the game
// re-initialised around it, the uploads game events trigger, and switching cloud save on and off.
// The whole player save is one cloud save in slot 1; its header carries a GameSaveMetadata.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "backend/cloudsave/cloud_save_service.h"
#include "host/framework/logger.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "settings/cloud_save_settings.h"

namespace Game {

class GameSaveData;
class GameSaveMetadata;
class Mission;

enum class CloudSaveEnableTrigger : std::int32_t {
    Manual = 0,
    Debug = 1,
    AfterLevel = 2,
};
RUNTIME_TYPE_NAME(CloudSaveEnableTrigger, "Game.CloudSaveEnableTrigger");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CloudSaveEnableTrigger);

class CloudSavesHelper {
public:
    using SyncGameSaveResult = Loomwork::Nakama::CloudSave::SyncGameSaveResult;
    using ICloudSaveClient = Loomwork::Nakama::CloudSave::ICloudSaveClient;

    static constexpr int UserSaveSlot = 1;

    // The service's configure callback; its console lines at `consoleLevel` and above.
    static void Configure(Loomwork::Nakama::CloudSave::CloudSaveServiceConfig& config,
                          Loomwork::Loggers::LogLevel consoleLevel);

    // The feature is on and the save is activated or waits for its first sync.
    static bool ShouldEnableService();

    // After the first island has loaded, when the service is ready: the first-sync hook, the
    // sign-in after a level and the automatic sync.
    static void Run();
    // Once running, each start of the missions manager watches its completed missions again: a
    // game restart drops the manager's subscribers.
    static void WatchMissions();

    [[nodiscard]] static Runtime::Task<bool>
    EnableCloudSavesAsync(CloudSaveEnableTrigger trigger, Runtime::CancellationToken token);
    static void DisableCloudSaves(CloudSaveEnableTrigger trigger);

    // Fire-and-forget: an upload when the trigger allows one, after `delaySeconds` (a purchase
    // passes its delay setting in seconds).
    static void UploadGameSave(CloudSaveTriggers trigger, float delaySeconds);
    static bool ShouldUploadGameSave(CloudSaveTriggers trigger);

    // Whether a level reached uploads on a level trigger of that step: every step-th level, level
    // 0 only for a step of 0. Any pair of ints is answered, the lowest level with a step of -1
    // included.
    [[nodiscard]] static bool IsOnUploadStep(int level, int step);

    // The service's functions.
    [[nodiscard]] static Runtime::Task<SyncGameSaveResult>
    SyncGameSaveFunc(std::shared_ptr<ICloudSaveClient> client, Runtime::CancellationToken token);
    [[nodiscard]] static Runtime::Task<>
    UploadGameSaveFunc(std::shared_ptr<ICloudSaveClient> client, Runtime::CancellationToken token);

    // The cloud save's build ("v1.2.3" or "1.2.3", empty accepted) is not newer than this one;
    // a newer one opens the notice. A text that is no version throws FormatException.
    static bool CheckGameVersion(const std::string& version);
    // A different save line, or a cloud save of a later minute (less the sync tolerance).
    static bool ShouldShowSaveSelectionScreen(GameSaveData& local, const GameSaveMetadata& remote);

private:
    static void OnFirstSyncBeforeUpload(SyncGameSaveResult result);
    static void OnMissionCompleted(Mission& mission);
    static Runtime::Task<SyncGameSaveResult>
    ApplyCloudSaveAsync(std::shared_ptr<ICloudSaveClient> client, GameSaveMetadata metadata,
                        Runtime::CancellationToken token);
};

}  // namespace Game
