#pragma once

// The framework service that decides when the player save goes to and comes from the cloud. It
// owns one cloud-save client, follows whether an account is signed in and offers two guarded
// operations, upload and sync, that call the game's functions: the service never touches the
// save itself. Around them: a periodic upload (polled once per second of real time, the period
// at least 3 minutes), an automatic sync retried after 1, 2, 4 ... seconds up to 10 minutes,
// an upload right after a sync, and the storage migrations before the first sync of each
// connection (their states kept in the preferences under "lw-cloud-save-service").
//
// One instance per process (Instance()); its cycles hold it while they run. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "backend/client/optional_logger.h"
#include "backend/cloudsave/i_cloud_save_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"

namespace Halden::Storage {
template <class T>
class IDataProviderMutable;
}  // namespace Halden::Storage

namespace Loomwork::Nakama {
class IQuillbayServicesClient;
class QuillbayServicesClient;
}  // namespace Loomwork::Nakama

namespace Loomwork::Nakama::CloudSave {

class QBSCloudSaveClient;

enum class SyncGameSaveResult : std::int32_t {
    Failed = 0,
    NoData = 1,
    InvalidData = 2,
    KeepLocalSave = 3,
    ApplyLocalSave = 4,
    ApplyCloudSave = 5,
};
RUNTIME_TYPE_NAME(SyncGameSaveResult, "Loomwork.Nakama.CloudSave.SyncGameSaveResult");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(SyncGameSaveResult);

class IStorageMigration {
public:
    virtual ~IStorageMigration() = default;

    // The migration's key in the state map.
    virtual const std::string& Id() const = 0;
    // Fails by failing its task.
    [[nodiscard]] virtual Runtime::Task<>
    DoMigrationAsync(std::shared_ptr<QuillbayServicesClient> client, LoggerPtr logger,
                     Runtime::CancellationToken token) = 0;
};

struct CloudSaveServiceConfig {
    using UploadFunc = std::function<Runtime::Task<>(std::shared_ptr<ICloudSaveClient>,
                                                     Runtime::CancellationToken)>;
    using SyncFunc = std::function<Runtime::Task<SyncGameSaveResult>(
        std::shared_ptr<ICloudSaveClient>, Runtime::CancellationToken)>;

    bool Enabled = true;
    bool AutouploadEnabled = false;
    bool AutosyncEnabled = false;
    bool AutouploadAfterSync = true;
    int BlockSize = 524288;
    Runtime::TimeSpan AutouploadPeriod = Runtime::TimeSpan::FromMinutes(10);
    UploadFunc UploadGameSaveFunc;
    SyncFunc SyncGameSaveFunc;
    std::vector<LoggerPtr> Loggers;
    std::vector<std::shared_ptr<IStorageMigration>> StorageMigrations;
};

// The service's record in the preferences: 1 = done; missing or 0 = not done.
struct CloudSaveServiceData {
    std::map<std::string, std::int32_t> StorageMigrationStates;

    template <class Self = CloudSaveServiceData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("StorageMigrationStates", &Self::StorageMigrationStates)};
    }
};

class CloudSaveService final : public std::enable_shared_from_this<CloudSaveService> {
public:
    static constexpr const char* DataKey = "lw-cloud-save-service";

    static std::shared_ptr<CloudSaveService> Instance();

    bool IsReady() const { return _isReady; }

    bool Connected() const;
    bool CanUpload() const;
    bool CanSync() const;

    bool Enabled() const { return _enabled; }

    bool AutouploadEnabled() const { return _autouploadEnabled; }

    bool AutosyncEnabled() const { return _autosyncEnabled; }

    // Writing before the run fails with "Service is not ready."; the same value does nothing.
    void SetEnabled(bool value);
    void SetAutouploadEnabled(bool value);
    void SetAutosyncEnabled(bool value);

    bool AutouploadAfterSync() const { return _autouploadAfterSync; }

    void SetAutouploadAfterSync(bool value) { _autouploadAfterSync = value; }

    Runtime::Event<bool>& ConnectionStatusChanged() { return _connectionStatusChanged; }

    Runtime::Event<bool, std::exception_ptr>& UploadGameSaveCompleted() {
        return _uploadGameSaveCompleted;
    }

    Runtime::Event<SyncGameSaveResult>& SyncGameSaveCompleted() { return _syncGameSaveCompleted; }

    Runtime::Event<SyncGameSaveResult>& BeforeUploadAfterSync() { return _beforeUploadAfterSync; }

    Runtime::Event<std::string>& StorageMigrationStarting() { return _storageMigrationStarting; }

    Runtime::Event<bool, std::string, std::exception_ptr>& StorageMigrationCompleted() {
        return _storageMigrationCompleted;
    }

    [[nodiscard]] Runtime::Task<> UploadGameSaveAsync(Runtime::CancellationToken token = {});
    [[nodiscard]] Runtime::Task<bool> TryUploadGameSaveAsync(Runtime::CancellationToken token = {});
    [[nodiscard]] Runtime::Task<SyncGameSaveResult>
    SyncGameSaveAsync(Runtime::CancellationToken token = {});
    [[nodiscard]] Runtime::Task<SyncGameSaveResult>
    TrySyncGameSaveAsync(Runtime::CancellationToken token = {});
    // Needs the run only: works while switched off or busy.
    [[nodiscard]] Runtime::Task<> DeleteAllCloudSavesAsync(Runtime::CancellationToken token = {});

    // The host's start: once.
    void Run(std::shared_ptr<IQuillbayServicesClient> client, CloudSaveServiceConfig config);

    // Stops both cycles; for the end of a process (a test's too).
    void Stop();

    CloudSaveService() = default;

private:
    void ThrowIfNotReady() const;
    void OnConnectionStatusChanged(bool connected);
    void UpdateState();
    void StartAutoupload();
    void StartAutosync();
    Runtime::Task<> AutouploadCycleAsync(Runtime::CancellationToken token);
    Runtime::Task<> AutosyncCycleAsync(std::shared_ptr<Runtime::CancellationTokenSource> source);
    Runtime::Task<std::exception_ptr> RunStorageMigrationsAsync(Runtime::CancellationToken token);
    float Now() const;
    template <class... Args>
    void Raise(Runtime::Event<Args...>& event, const std::type_identity_t<Args>&... args);

    std::shared_ptr<QuillbayServicesClient> _client;
    std::shared_ptr<QBSCloudSaveClient> _cloudSaveClient;
    std::shared_ptr<Halden::Storage::IDataProviderMutable<CloudSaveServiceData>> _dataProvider;
    std::vector<std::shared_ptr<IStorageMigration>> _storageMigrations;
    LoggerPtr _logger;
    bool _enabled = true;
    bool _uploadAllowed = false;
    bool _firstSyncComplete = false;
    bool _autouploadEnabled = false;
    Runtime::TimeSpan _autouploadPeriod;
    bool _autosyncEnabled = false;
    bool _inProgress = false;
    bool _canAutoupload = false;
    bool _canAutosync = false;
    CloudSaveServiceConfig::UploadFunc _uploadFunc;
    CloudSaveServiceConfig::SyncFunc _syncFunc;
    Runtime::Event<bool> _connectionStatusChanged;
    Runtime::Event<bool, std::exception_ptr> _uploadGameSaveCompleted;
    Runtime::Event<SyncGameSaveResult> _syncGameSaveCompleted;
    Runtime::Event<SyncGameSaveResult> _beforeUploadAfterSync;
    Runtime::Event<std::string> _storageMigrationStarting;
    Runtime::Event<bool, std::string, std::exception_ptr> _storageMigrationCompleted;
    bool _isReady = false;
    bool _autouploadAfterSync = true;
    std::shared_ptr<Runtime::CancellationTokenSource> _autouploadSource;
    float _nextUploadTime = 0;
    std::shared_ptr<Runtime::CancellationTokenSource> _autosyncSource;
    Runtime::ScopedSubscription _clientConnection;
};

RUNTIME_TYPE_NAME(CloudSaveService, "Loomwork.Nakama.CloudSave.CloudSaveService")

}  // namespace Loomwork::Nakama::CloudSave
