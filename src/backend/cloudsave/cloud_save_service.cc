/*
 * Runs the game's upload and sync functions one at a time and decides when to call them. Both
 * operations share the _inProgress flag, and a sync's result sets _uploadAllowed, which opens or
 * closes uploading. UpdateState derives from the connection and the switches whether the two
 * background cycles should run, and starts or cancels them; it must be called after a change to
 * any of these inputs. The cycles go through the same public operations as outside callers, so
 * they meet the same refusals.
 */
#include "backend/cloudsave/cloud_save_service.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

#include "backend/cloudsave/qbs_cloud_save_client.h"
#include "backend/services/quillbay_services_client.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/multiple_loggers_wrapper.h"
#include "host/storage/engine_player_prefs_provider.h"
#include "host/storage/json_data_serializer.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Nakama::CloudSave {

RUNTIME_ENUM_MEMBERS(SyncGameSaveResult, Failed, NoData, InvalidData, KeepLocalSave, ApplyLocalSave,
                     ApplyCloudSave)

namespace {

using Runtime::CancellationToken;

// Returns a reference to the static pointer, so that Instance can fill it and the process reset
// can empty it.
std::shared_ptr<CloudSaveService>& TheInstance() {
    static std::shared_ptr<CloudSaveService> instance;
    return instance;
}

// Stop comes before the pointer is dropped: a running cycle holds its own reference, so dropping
// this one alone would leave the service alive and working.
RUNTIME_PROCESS_RESET(Game, [] {
    if (auto& instance = TheInstance()) {
        instance->Stop();
        instance.reset();
    }
});

constexpr int kAutouploadPollMilliseconds = 1000;
constexpr int kFirstAutosyncRetryMilliseconds = 1000;
constexpr int kMaxAutosyncRetryMilliseconds = 600000;

// A cycle ends when the service stops it or at the end of the process, whose cancellation of the
// global token unwinds it: stopped only by the service's reset, its wait would be dropped
// while suspended, leaving its coroutine frame and the service it holds behind.
std::shared_ptr<Runtime::CancellationTokenSource> CycleSource() {
    return std::make_shared<Runtime::CancellationTokenSource>(
        Runtime::CancellationTokenSource::CreateLinkedTokenSource(
            Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
}

[[noreturn]] void Refuse(const char* message) {
    throw Runtime::InvalidOperationException(message);
}

// An exception_ptr does not show its type, so it is rethrown and caught here. The argument must
// not be null, because rethrowing a null pointer is undefined; the callers pass only captured
// exceptions.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Runtime::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The full name of an object's own type, for the refusal of a client of another kind.
std::string DynamicTypeName(const IQuillbayServicesClient& client) {
    const char* mangled = typeid(client).name();
    int status = 0;
    // The demangler allocates the returned buffer with malloc, hence the free below, which accepts
    // null too. If demangling fails, the mangled name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace

std::shared_ptr<CloudSaveService> CloudSaveService::Instance() {
    auto& instance = TheInstance();
    if (!instance) {
        instance = std::make_shared<CloudSaveService>();
    }
    return instance;
}

// The client is null until Run creates it, so this is false before then, and CanUpload and CanSync
// with it.
bool CloudSaveService::Connected() const {
    return _cloudSaveClient && _cloudSaveClient->Connected();
}

// Tests the same conditions that UploadGameSaveAsync refuses on, so the two must change together.
// CanSync leaves out _uploadAllowed, since it is a sync that grants it.
bool CloudSaveService::CanUpload() const {
    return _enabled && Connected() && _uploadAllowed && !_inProgress;
}

bool CloudSaveService::CanSync() const {
    return _enabled && Connected() && !_inProgress;
}

void CloudSaveService::ThrowIfNotReady() const {
    if (!_isReady) {
        Refuse("Service is not ready.");
    }
}

void CloudSaveService::SetEnabled(bool value) {
    ThrowIfNotReady();
    if (_enabled != value) {
        _enabled = value;
        UpdateState();
    }
}

void CloudSaveService::SetAutouploadEnabled(bool value) {
    ThrowIfNotReady();
    if (_autouploadEnabled != value) {
        _autouploadEnabled = value;
        UpdateState();
    }
}

void CloudSaveService::SetAutosyncEnabled(bool value) {
    ThrowIfNotReady();
    if (_autosyncEnabled != value) {
        _autosyncEnabled = value;
        UpdateState();
    }
}

// The type_identity_t parameters leave the deduction of Args to the event alone, so arguments may
// convert to its types. An exception from a handler is logged and goes no further; otherwise it
// would break off the operation that raised the event.
template <class... Args>
void CloudSaveService::Raise(Runtime::Event<Args...>& event,
                             const std::type_identity_t<Args>&... args) {
    try {
        event.Raise(args...);
    } catch (...) {
        LogError(_logger, Runtime::ExceptionText(std::current_exception()));
    }
}

float CloudSaveService::Now() const {
    return Engine::Time::RealtimeSinceStartup();
}

// The config is checked before any member changes. The client's type is checked later, but
// _isReady is set last, so a refused client leaves a new service not ready.
void CloudSaveService::Run(std::shared_ptr<IQuillbayServicesClient> client,
                           CloudSaveServiceConfig config) {
    if (!client) {
        throw Runtime::ArgumentNullException("client");
    }
    if (!config.UploadGameSaveFunc) {
        throw Runtime::ArgumentNullException("UploadGameSaveFunc");
    }
    if (!config.SyncGameSaveFunc) {
        throw Runtime::ArgumentNullException("SyncGameSaveFunc");
    }
    _enabled = config.Enabled;
    _autouploadEnabled = config.AutouploadEnabled;
    _autosyncEnabled = config.AutosyncEnabled;
    _autouploadAfterSync = config.AutouploadAfterSync;
    _uploadFunc = std::move(config.UploadGameSaveFunc);
    _syncFunc = std::move(config.SyncGameSaveFunc);
    _storageMigrations = std::move(config.StorageMigrations);
    _dataProvider =
        std::make_shared<Halden::Storage::EnginePlayerPrefsProvider<CloudSaveServiceData>>(
            DataKey, std::make_shared<Halden::Storage::JsonDataSerializer>());
    _dataProvider->LoadOrCreate();
    // Null loggers go first, so a list of nothing but nulls counts as empty and gives no logger.
    std::erase(config.Loggers, nullptr);
    _logger = config.Loggers.empty()
                  ? nullptr
                  : std::make_shared<Loggers::MultipleLoggersWrapper>(std::move(config.Loggers));
    _autouploadPeriod = config.AutouploadPeriod;
    // A period of 2 minutes becomes 3, and exactly 3 stays. The logger must already be set for
    // this warning.
    if (_autouploadPeriod < Runtime::TimeSpan::FromMinutes(3)) {
        LogWarning(_logger, "Autoupload period is too short. Using 3 minutes instead.");
        _autouploadPeriod = Runtime::TimeSpan::FromMinutes(3);
    }
    // The storage client and the migrations take the concrete client class, so another
    // implementation of the interface is refused by its type name.
    auto services = std::dynamic_pointer_cast<QuillbayServicesClient>(client);
    if (!services) {
        throw Runtime::NotSupportedException("Client of type '" + DynamicTypeName(*client)
                                             + "' not supported.");
    }
    _client = std::move(services);
    _cloudSaveClient = QBSCloudSaveClient::Create(_client, config.BlockSize, _logger);
    _clientConnection = _cloudSaveClient->ConnectionStatusChanged().Subscribe(
        this, &CloudSaveService::OnConnectionStatusChanged);
    UpdateState();
    _isReady = true;
}

void CloudSaveService::Stop() {
    // The subscription goes first: a connection change during the stop would call UpdateState,
    // which could start a cycle again.
    _clientConnection.Reset();
    if (_autouploadSource) {
        _autouploadSource->Cancel();
        _autouploadSource.reset();
    }
    if (_autosyncSource) {
        _autosyncSource->Cancel();
        _autosyncSource.reset();
    }
    _canAutoupload = false;
    _canAutosync = false;
}

void CloudSaveService::OnConnectionStatusChanged(bool connected) {
    // The state is updated before the event, so handlers already see the cycles started or
    // cancelled for the new connection state.
    UpdateState();
    try {
        _connectionStatusChanged.Raise(connected);
    } catch (...) {
        Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
    }
}

void CloudSaveService::UpdateState() {
    const bool connected = Connected();
    if (!connected) {
        // The next sync after a lost connection counts as a first one again and goes through the
        // migrations; those already done are skipped by their stored state.
        _firstSyncComplete = false;
    }
    const bool autoupload = connected && _enabled && _uploadAllowed && _autouploadEnabled;
    if (autoupload != _canAutoupload) {
        // The new value is stored before the cycle starts. Cycles run operations that call
        // UpdateState themselves, and with the old value still in place such a call could start a
        // second cycle.
        _canAutoupload = autoupload;
        if (autoupload) {
            StartAutoupload();
        } else if (_autouploadSource) {
            _autouploadSource->Cancel();
            _autouploadSource.reset();
        }
    }
    const bool autosync = connected && _enabled && _autosyncEnabled;
    if (autosync != _canAutosync) {
        _canAutosync = autosync;
        if (autosync) {
            StartAutosync();
        } else if (_autosyncSource) {
            _autosyncSource->Cancel();
            _autosyncSource.reset();
        }
    }
}

Runtime::Task<> CloudSaveService::UploadGameSaveAsync(CancellationToken token) {
    ThrowIfNotReady();
    if (!_enabled) {
        Refuse("Service is disabled.");
    }
    if (!Connected()) {
        Refuse("Service not connected.");
    }
    if (!_uploadAllowed) {
        Refuse("First sync required.");
    }
    if (_inProgress) {
        Refuse("Service is busy with another operation.");
    }
    // Keeps the service alive while the coroutine is suspended. Nothing suspends between the busy
    // check above and setting the flag below, so two operations on the main thread cannot both
    // pass.
    const auto self = shared_from_this();
    _inProgress = true;
    LogInfo(_logger, "Start uploading game save.");
    // The exception is carried out of the handler, so that the flag is cleared in one place for
    // success and failure.
    std::exception_ptr failure;
    try {
        auto uploading = _uploadFunc(_cloudSaveClient, token);
        co_await uploading;
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before the event is raised, so a handler may start the next operation.
    _inProgress = false;
    if (!failure) {
        LogInfo(_logger, "Game save successfully uploaded.");
        Raise(_uploadGameSaveCompleted, true, std::exception_ptr());
        co_return;
    }
    if (IsCancellation(failure)) {
        LogWarning(_logger, "Uploading game save canceled.", failure);
    } else {
        LogError(_logger, "Failed to upload game save.", failure);
    }
    Raise(_uploadGameSaveCompleted, false, failure);
    std::rethrow_exception(failure);
}

// A refusal gives false just like a failed upload, but without the completed event, because the
// checks throw before any of that is reached.
Runtime::Task<bool> CloudSaveService::TryUploadGameSaveAsync(CancellationToken token) {
    const auto self = shared_from_this();
    try {
        co_await UploadGameSaveAsync(token);
        co_return true;
    } catch (...) {
        co_return false;
    }
}

Runtime::Task<SyncGameSaveResult> CloudSaveService::SyncGameSaveAsync(CancellationToken token) {
    ThrowIfNotReady();
    if (!_enabled) {
        Refuse("Service is disabled.");
    }
    if (!Connected()) {
        Refuse("Service not connected.");
    }
    if (_inProgress) {
        Refuse("Service is busy with another operation.");
    }
    const auto self = shared_from_this();
    _inProgress = true;
    std::exception_ptr failure;
    SyncGameSaveResult result = SyncGameSaveResult::Failed;
    bool uploadAfterSync = false;
    if (!_firstSyncComplete) {
        // The migrations hand their failure back as a value, so the busy flag can be cleared
        // before it is rethrown. The sync function is then not called and no sync event is raised.
        // _firstSyncComplete stays false, so the next sync tries the migrations again.
        if (std::exception_ptr migration = co_await RunStorageMigrationsAsync(token)) {
            _inProgress = false;
            std::rethrow_exception(migration);
        }
    }
    LogInfo(_logger, "Start game save sync.");
    try {
        auto syncing = _syncFunc(_cloudSaveClient, token);
        // If this throws, the assignments below are skipped, and _uploadAllowed and
        // _firstSyncComplete keep their values.
        result = co_await syncing;
        const bool firstSyncWasComplete = _firstSyncComplete;
        _uploadAllowed = result == SyncGameSaveResult::Failed        ? firstSyncWasComplete
                         : result == SyncGameSaveResult::InvalidData ? false
                                                                     : true;
        _firstSyncComplete = true;
        uploadAfterSync =
            result == SyncGameSaveResult::ApplyLocalSave || result == SyncGameSaveResult::NoData;
    } catch (...) {
        failure = std::current_exception();
        result = SyncGameSaveResult::Failed;
        if (IsCancellation(failure)) {
            LogWarning(_logger, "Game save sync canceled.", failure);
        } else {
            LogError(_logger, "Failed to sync game save.", failure);
        }
    }
    // Raised after every outcome of the sync function, failure included, and while the service is
    // still busy, so a handler that calls UploadGameSaveAsync is refused. The switches are read
    // afterwards, so a handler can still call SetAutouploadAfterSync(false) to prevent the upload.
    Raise(_beforeUploadAfterSync, result);
    if (uploadAfterSync && _enabled && _autouploadAfterSync) {
        LogInfo(_logger, "Trying to upload game save after sync.");
        try {
            // Calls the game's function directly, because UploadGameSaveAsync would refuse while
            // _inProgress is set. UploadGameSaveCompleted is therefore not raised, and a failure
            // here is logged without changing the sync's result.
            auto uploading = _uploadFunc(_cloudSaveClient, token);
            co_await uploading;
            LogInfo(_logger, "Game save successfully uploaded after sync.");
        } catch (...) {
            const std::exception_ptr upload = std::current_exception();
            LogWarning(_logger,
                       IsCancellation(upload) ? "Uploading game save after sync canceled."
                                              : "Failed to upload game save after sync.",
                       upload);
        }
    }
    // Every sync that gets this far, even a failed one, pushes the periodic upload back by a whole
    // period: 600 seconds for the default of 10 minutes.
    _nextUploadTime = Now() + static_cast<float>(_autouploadPeriod.TotalSeconds());
    if (!failure) {
        LogInfo(_logger,
                "Game save sync completed with result '" + Runtime::EnumName(result) + "'.");
    }
    _inProgress = false;
    // The sync may have changed _uploadAllowed, and this is where the periodic upload starts or
    // stops accordingly. It follows the clearing of the busy flag and precedes the event, so
    // handlers find the service in its final state.
    UpdateState();
    Raise(_syncGameSaveCompleted, result);
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return result;
}

// A refusal, a cancellation and an error all look like Failed here; a caller that must tell them
// apart needs SyncGameSaveAsync.
Runtime::Task<SyncGameSaveResult> CloudSaveService::TrySyncGameSaveAsync(CancellationToken token) {
    const auto self = shared_from_this();
    try {
        co_return co_await SyncGameSaveAsync(token);
    } catch (...) {
        co_return SyncGameSaveResult::Failed;
    }
}

Runtime::Task<> CloudSaveService::DeleteAllCloudSavesAsync(CancellationToken token) {
    ThrowIfNotReady();
    const auto self = shared_from_this();
    co_await _cloudSaveClient->DeleteAllCloudSavesAsync(token);
}

Runtime::Task<std::exception_ptr>
CloudSaveService::RunStorageMigrationsAsync(CancellationToken token) {
    if (_storageMigrations.empty()) {
        co_return nullptr;
    }
    const auto self = shared_from_this();
    std::shared_ptr<CloudSaveServiceData> data = _dataProvider->Data();
    if (!data) {
        data = std::make_shared<CloudSaveServiceData>();
        _dataProvider->SetData(data);
    }
    std::exception_ptr failure;
    bool save = false;
    for (const std::shared_ptr<IStorageMigration>& migration : _storageMigrations) {
        const std::string id = migration->Id();
        // Any state other than 0 counts as done. A migration without an entry has not run yet.
        if (const auto state = data->StorageMigrationStates.find(id);
            state != data->StorageMigrationStates.end() && state->second != 0) {
            continue;
        }
        Raise(_storageMigrationStarting, id);
        try {
            auto migrating = migration->DoMigrationAsync(_client, _logger, token);
            co_await migrating;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) {
            data->StorageMigrationStates[id] = 1;
            save = true;
            Raise(_storageMigrationCompleted, true, id, std::exception_ptr());
            continue;
        }
        if (IsCancellation(failure)) {
            LogInfo(_logger, "Storage migration cancelled.");
        } else {
            LogError(_logger, "Failed to do storage migration with id " + id, failure);
            // Switching the service off makes UpdateState cancel both cycles. If autosync started
            // this migration, its token is now cancelled, so that cycle ends instead of retrying.
            // A mere cancellation leaves the service enabled.
            SetEnabled(false);
        }
        Raise(_storageMigrationCompleted, false, id, failure);
        break;
    }
    // Saves once after the loop, also when a later migration failed. If the first of three
    // succeeds and the second fails, the first is stored as 1, the third is not started, and a
    // later sync resumes with the second.
    if (save) {
        _dataProvider->Save();
    }
    co_return failure;
}

void CloudSaveService::StartAutoupload() {
    if (_autouploadSource) {
        _autouploadSource->Cancel();
    }
    _autouploadSource = CycleSource();
    // The first periodic upload comes one whole period after the start, not at once.
    _nextUploadTime = Now() + static_cast<float>(_autouploadPeriod.TotalSeconds());
    const Runtime::Task<> cycle = AutouploadCycleAsync(_autouploadSource->Token());
    // Observed here: a cancellation ends the cycle quietly, anything else is an error.
    [[maybe_unused]] const Runtime::Task<> observed = [](Runtime::Task<> task) -> Runtime::Task<> {
        // The task comes in as a parameter, which is kept in the coroutine's frame. A capture
        // would belong to the temporary lambda and be gone once this statement ends.
        try {
            co_await task;
        } catch (const Runtime::OperationCanceledException&) {
        } catch (...) {
            Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
        }
    }(cycle);
}

Runtime::Task<> CloudSaveService::AutouploadCycleAsync(CancellationToken token) {
    const auto self = shared_from_this();
    for (;;) {
        // Waits in short steps because a sync can move _nextUploadTime while the cycle sleeps; one
        // long delay would miss the new time. A busy service also holds the upload back.
        while (_inProgress || Now() < _nextUploadTime) {
            co_await Runtime::Delay(kAutouploadPollMilliseconds, token);
        }
        // Needed when the upload is already due and the loop above did not wait, so that no delay
        // has looked at the token.
        token.ThrowIfCancellationRequested();
        try {
            co_await UploadGameSaveAsync(token);
        } catch (...) {
            // Logged and reported by the upload; the cycle goes on.
        }
        if (token.IsCancellationRequested()) {
            co_return;
        }
        // Set after failures too, so a failed upload is tried again after a full period, not at
        // the next poll.
        _nextUploadTime = Now() + static_cast<float>(_autouploadPeriod.TotalSeconds());
    }
}

void CloudSaveService::StartAutosync() {
    if (_autosyncSource) {
        _autosyncSource->Cancel();
    }
    _autosyncSource = CycleSource();
    // Nobody observes the cycle: it logs its own failures.
    [[maybe_unused]] const Runtime::Task<> cycle = AutosyncCycleAsync(_autosyncSource);
}

// Takes the source itself, not just its token, so that the end of the cycle can tell whether the
// service still refers to this cycle or to a newer one.
Runtime::Task<>
CloudSaveService::AutosyncCycleAsync(std::shared_ptr<Runtime::CancellationTokenSource> source) {
    const auto self = shared_from_this();
    const CancellationToken token = source->Token();
    int delay = kFirstAutosyncRetryMilliseconds;
    for (;;) {
        try {
            // Any result but Failed ends the cycle, InvalidData included. Failed falls through to
            // the delay, as an exception does.
            if (co_await SyncGameSaveAsync(token) != SyncGameSaveResult::Failed) {
                break;
            }
        } catch (...) {
            // Asks the cycle's own token, not the exception's type: a cancellation that came from
            // elsewhere counts as a failure and is retried.
            if (token.IsCancellationRequested()) {
                LogWarning(_logger, "Autosync cancelled.", std::current_exception());
                break;
            }
            LogWarning(_logger, "Autosync failed.", std::current_exception());
        }
        LogInfo(_logger, "Retry autoasync in " + std::to_string(delay / 1000) + " s.");
        try {
            co_await Runtime::Delay(delay, token);
        } catch (...) {
            co_return;
        }
        // Doubles from 1 second up to 512; the next step would be 1024 and is cut to 600, where it
        // stays.
        delay = std::min(delay * 2, kMaxAutosyncRetryMilliseconds);
    }
    source->Cancel();
    // Leaves the source of a newer cycle alone. _canAutosync stays true, so UpdateState starts no
    // further autosync until the connection or a switch has gone off and on again.
    if (_autosyncSource == source) {
        _autosyncSource.reset();
    }
}

}  // namespace Loomwork::Nakama::CloudSave
