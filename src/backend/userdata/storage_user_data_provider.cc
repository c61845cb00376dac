#include "backend/userdata/storage_user_data_provider.h"

#include <utility>

#include "extensions/scene/md5_hash_utils.h"
#include "host/framework/logger_extensions.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama {

StorageUserDataProvider::StorageUserDataProvider(std::string collection, std::string objectKey,
                                                 ClientSource client, DataFactory dataFactory)
    : _dataFactory(std::move(dataFactory))
    , _client(std::move(client))
    , _collection(std::move(collection))
    , _objectKey(std::move(objectKey)) {
    if (!_dataFactory) {
        throw Runtime::ArgumentNullException("dataFactory");
    }
}

std::shared_ptr<INakamaClient> StorageUserDataProvider::Client() const {
    std::shared_ptr<INakamaClient> client = _client ? _client() : nullptr;
    if (!client) {
        throw Runtime::InvalidOperationException("Service not ready.");
    }
    return client;
}

Runtime::Task<> StorageUserDataProvider::WriteAsync(std::string senderId,
                                                    Runtime::CancellationToken token) {
    if (_writeTask && !_writeTask.IsCompleted()) {
        return _writeTask;
    }
    _writeTask = UploadAsync(std::move(senderId), token);
    return _writeTask;
}

Runtime::Task<> StorageUserDataProvider::UploadAsync(std::string senderId,
                                                     Runtime::CancellationToken token) {
    const std::optional<std::string> snapshot = _dataFactory(senderId);
    if (!snapshot) {
        throw Loggers::SetLogLevel(Runtime::InvalidOperationException("No data to upload."),
                                   Loggers::LogLevel::Warning);
    }
    std::string hash = MD5HashUtils::CalculateHash(*snapshot);
    if (hash != _lastHash) {
        co_await Client()->WriteStorageObjectAsync(_collection, _objectKey, *snapshot,
                                                   ReadPermissions::Owner, WritePermissions::Owner,
                                                   token);
    }
    _lastHash = std::move(hash);
}

Runtime::Task<> StorageUserDataProvider::DeleteAsync(std::string,
                                                     Runtime::CancellationToken token) {
    _lastHash.reset();
    co_await Client()->DeleteStorageObjectAsync(_collection, _objectKey, token);
}

}  // namespace Loomwork::Nakama
