#pragma once

// The one writer of the player's public profile on the game server: the profile record in the
// account's metadata, the home island's flag in its avatar URL and the player name as its
// display name. Reported changes are written while the profile is shown to others (the clans
// reached or an event board joined); a validation (at the start, at the first live event, when
// the clans turn active) compares the server's profile with the local one and repairs what
// differs. One profile write is in flight at a time: a newer one waits, replacing any older
// waiting one, so that the server ends with the latest record.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/results/nakama_operation_status.h"
#include "clans/user_profile_records.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Runtime {
class CancellationTokenSource;
}

namespace Game {

class UserProfileSources;

class UserProfileCloudSyncManager final : public Engine::Behaviour {
public:
    using Status = Sunmeadow::Nakama::NakamaOperationStatus;
    using Done = std::function<void(bool)>;

    UserProfileCloudSyncManager();
    ~UserProfileCloudSyncManager() override;

    // The first manager among the loaded scene objects, or null.
    static Engine::Ref<UserProfileCloudSyncManager> Instance();

    // Once until Deinit; starts a validation.
    void Init(std::shared_ptr<UserProfileSources> sources);
    void Deinit();

    bool IsInited() const { return _inited; }

    bool IsSyncing() const { return _syncing; }

    bool IsSyncActive() const;
    bool IsServicesReady() const;

    // Ignored before Init, after Deinit and while a validation runs.
    void ValidateMyCloudProfile();
    // Writes `metadata`, or (when none or empty) the record built now; `callback` hears whether
    // the server took it. Unforced writes are skipped while the sync is not active.
    void SyncUserMetadata(std::optional<Clans::UserMetadata> metadata = std::nullopt,
                          Done callback = {}, bool isForce = false);
    // Sets the account's avatar URL to the flag, or to the home island's flag for an empty one.
    void SyncFlagData(const Clans::UserFlagData& flagData, bool isForce);

    // None while the save, the gameplay data or the medal collection is missing.
    [[nodiscard]] std::optional<Clans::UserMetadata> GenerateUserMetadata() const;
    [[nodiscard]] Clans::UserFlagData GenerateLocalFlagData() const;

    Runtime::Event<const Status&> ErrorHandled;

protected:
    void OnDestroy() override;

private:
    struct Liveness;
    struct QueuedWrite;

    Engine::Routine ValidationRoutine();
    void LoadMetadataAndSyncIfNeeded();
    void CheckFlagAndName();
    void SendMetadata(std::string text, std::vector<Done> callbacks);
    void EndValidation();
    void HandleError(const Status& status);

    std::shared_ptr<Liveness> _alive;
    std::shared_ptr<UserProfileSources> _sources;
    bool _inited = false;
    bool _syncing = false;
    int _validationRun = 0;
    Engine::RoutineHandle _syncRoutine;
    bool _writing = false;
    std::unique_ptr<QueuedWrite> _queued;
    std::unique_ptr<Runtime::CancellationTokenSource> _cancellation;
};

RUNTIME_TYPE_NAME(UserProfileCloudSyncManager, "Game.UserProfileCloudSyncManager");

}  // namespace Game
