/*
 * Turns a snapshot from the data factory into a storage write, skipped when its MD5 equals that of
 * the last one written. WriteAsync guards against overlapping uploads, UploadAsync does the work,
 * and both it and DeleteAsync work on the shared State rather than on the provider.
 */
#include "backend/userdata/storage_user_data_provider.h"

#include <utility>

#include "extensions/scene/md5_hash_utils.h"
#include "host/framework/logger_extensions.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

StorageUserDataProvider::StorageUserDataProvider(std::string collection, std::string objectKey,
                                                 ClientSource client, DataFactory dataFactory)
    : _state(std::make_shared<State>(State{std::move(dataFactory), std::move(client), std::nullopt,
                                           std::move(collection), std::move(objectKey)})) {
    // Checks the stored factory, as the parameter has been moved from by now.
    if (!_state->dataFactory) {
        throw Runtime::ArgumentNullException("dataFactory");
    }
}

std::shared_ptr<INakamaClient> StorageUserDataProvider::State::Client() const {
    // Asked anew on each call, so a client registered after construction is found; an empty source
    // counts as not ready.
    std::shared_ptr<INakamaClient> source = client ? client() : nullptr;
    if (!source) {
        throw Runtime::InvalidOperationException("Service not ready.");
    }
    return source;
}

Runtime::Task<> StorageUserDataProvider::WriteAsync(std::string senderId,
                                                    Runtime::CancellationToken token) {
    if (_writeTask && !_writeTask.IsCompleted()) {
        return _writeTask;
    }
    _writeTask = UploadAsync(_state, std::move(senderId), token);
    return _writeTask;
}

Runtime::Task<> StorageUserDataProvider::UploadAsync(std::shared_ptr<State> state,
                                                     std::string senderId,
                                                     Runtime::CancellationToken token) {
    const std::optional<std::string> snapshot = state->dataFactory(senderId);
    if (!snapshot) {
        throw Loggers::SetLogLevel(Runtime::InvalidOperationException("No data to upload."),
                                   Loggers::LogLevel::Warning);
    }
    std::string hash = MD5HashUtils::CalculateHash(*snapshot);
    // An empty lastHash equals no hash, so the first upload writes. The client is fetched only
    // inside this branch, so an unchanged snapshot needs none.
    if (hash != state->lastHash) {
        co_await state->Client()->WriteStorageObjectAsync(state->collection, state->objectKey,
                                                          *snapshot, ReadPermissions::Owner,
                                                          WritePermissions::Owner, token);
    }
    // Reached only without an exception, so a failed write is tried again.
    state->lastHash = std::move(hash);
}

Runtime::Task<> StorageUserDataProvider::DeleteAsync(std::string,
                                                     Runtime::CancellationToken token) {
    const std::shared_ptr<State> state = _state;
    // Cleared before the request, so even a failed delete makes the next upload write.
    state->lastHash.reset();
    co_await state->Client()->DeleteStorageObjectAsync(state->collection, state->objectKey, token);
}

}  // namespace Loomwork::Nakama
