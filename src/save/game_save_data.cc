/*
 * Runs the life of the player's save: creating it, migrating it after a load, and writing it at
 * once or after a delay. Writes asked for here go through SaveSafely, which turns an exception
 * into false and a log entry; the deferred form waits in the SaveAfter coroutine and then calls
 * it. Around the save base's own hooks, OnAfterLoad migrates the data before building the run-time
 * storages, and OnBeforeSave brings those storages back into the stored ones.
 */
#include "save/game_save_data.h"

#include <exception>

#include "extensions/core/numeric_extensions.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/task.h"
#include "save/current_save_queries.h"
#include "save/game_save_services.h"

namespace Game {

namespace {

Runtime::Task<> SaveAfter(float delay, bool ignoreLastTimestamp, Runtime::CancellationToken token) {
    if (delay > 0) {
        int milliseconds = Tarn::Extensions::NumericExtensions::SecondsToMilliseconds(delay);
        bool canceled = false;
        try {
            co_await Runtime::Delay(milliseconds, token);
        } catch (const Runtime::OperationCanceledException&) {
            // Cancelling the wait is a normal end: the flag leads to co_return, so SaveSafely is
            // not reached.
            canceled = true;
        }
        if (canceled) {
            co_return;
        }
    }
    GameSaveData::SaveSafely(ignoreLastTimestamp);
}

}  // namespace

RUNTIME_RECORD_CONVERSIONS(GameSaveData)

GameSaveData::GameSaveData()
    : ResourceStorageArea(static_cast<LoomGameSaveData&>(*this))
    , LiveFeaturesArea(static_cast<const PurchasesArea&>(*this)) {
    // Bases are built in the order the class lists them, so the save base and PurchasesArea exist
    // before the two areas given a reference to them; listing either after its user would break
    // that.
    AfkPatrol().AttachTo(*this);
}

GameSaveData::~GameSaveData() = default;

std::shared_ptr<GameSaveData> GameSaveData::Instance() {
    return std::dynamic_pointer_cast<GameSaveData>(LoomGameSaveData::Instance());
}

std::shared_ptr<Halden::Storage::JsonFileProvider<GameSaveData>>
GameSaveData::CreateDataProvider() {
    RegisterCurrentSaveQueries();
    return std::make_shared<Halden::Storage::JsonFileProvider<GameSaveData>>(
        std::string(kFileName), Halden::Storage::RuntimeMode::Disabled,
        Halden::Storage::RuntimeMode::Player);
}

Runtime::RecordRef GameSaveData::AsRecord() {
    return Runtime::RecordRef(*this);
}

Runtime::ConstRecordRef GameSaveData::AsRecord() const {
    return Runtime::ConstRecordRef(*this);
}

bool GameSaveData::SaveSafely(bool ignoreLastTimestamp) {
    try {
        return LoomGameSaveData::Save(ignoreLastTimestamp);
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        GameSaveServices& services = GameSaveServices::Current();
        if (services.IsPublisherSdkInitialized()) {
            services.TrackEvent("save_failed", Runtime::ExceptionMessage(error),
                                Runtime::ExceptionText(error));
        }
        Runtime::Console::LogException(error);
        return false;
    }
}

void GameSaveData::DeferredSaveSafely(float delay, bool ignoreLastTimestamp) {
    DeferredSaveSafely(delay, ignoreLastTimestamp,
                       Halden::Threading::EngineCancellationTokenSource::GlobalToken());
}

void GameSaveData::DeferredSaveSafely(float delay, bool ignoreLastTimestamp,
                                      Runtime::CancellationToken token) {
    // The task finishes on its own; it never faults (SaveSafely does not throw).
    static_cast<void>(SaveAfter(delay, ignoreLastTimestamp, std::move(token)));
}

void GameSaveData::OnAfterLoad() {
    LoomGameSaveData::OnAfterLoad();
    // The live events migrate their own record from the version the save was written with.
    GetGameEventsData().DataVersion = DataVersion();
    // Runs after the version is copied above, because the migrations bring an older document up to
    // StructureVersion.
    DoMigrations();
    // Comes last, so the map is built from storages the migrations have already changed.
    RebuildGameplayStorages();
}

void GameSaveData::OnBeforeSave() {
    Saving.Raise();
    LoomGameSaveData::OnBeforeSave();
    // Runs after Saving is raised, so storages changed by its handlers are in this write; the
    // predicate picks out the ids of purchased products, which are not stored.
    SyncStoredStorages([this](const std::string& id) { return IsProductPurchased(id); });
}

}  // namespace Game
