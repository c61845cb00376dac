/*
 * Stores each save as numbered blocks plus one header object in a single storage collection, and
 * finds them again by listing that collection and parsing the keys. An upload encodes the text,
 * writes blocks and header together and then clears surplus blocks; a download reads the header
 * first, since it names the encoder and the block count, and then the blocks. The set of keys
 * being written is shared between uploads and the two delete operations. Account changes arrive
 * through a subscription and drive a separate connected flag, which the operations do not consult.
 */
#include "backend/cloudsave/qbs_cloud_save_client.h"

#include <algorithm>
#include <utility>

#include "backend/client/account.h"
#include "backend/client/backend_exceptions.h"
#include "backend/cloudsave/blocks_encoder.h"
#include "backend/cloudsave/cloud_save_service_utils.h"
#include "backend/services/quillbay_services_client.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Nakama::CloudSave {

namespace {

using Declaration = Quillbay::Services::ApiStorageDeclaration;
using Utils = CloudSaveServiceUtils;

constexpr const char* kCollection = CloudSaveServiceUtils::StorageCollection;

// The save time of a listed object: its update time when later than its create time.
std::optional<Runtime::DateTime> SaveTime(const Declaration& declaration) {
    // An object with only an update time yields that one, and an object with neither time yields
    // none. Both are turned into universal time so that callers can compare them.
    if (declaration.UpdateTime
        && (!declaration.CreateTime || *declaration.UpdateTime > *declaration.CreateTime)) {
        return declaration.UpdateTime->ToUniversalTime();
    }
    return declaration.CreateTime ? std::optional(declaration.CreateTime->ToUniversalTime())
                                  : std::nullopt;
}

std::string MissingOrBroken(int slot) {
    return "Save in slot '" + std::to_string(slot) + "' is missing or broken.";
}

}  // namespace

std::shared_ptr<QBSCloudSaveClient>
QBSCloudSaveClient::Create(std::shared_ptr<QuillbayServicesClient> client, int blockSize,
                           LoggerPtr logger) {
    if (!client) {
        throw Runtime::ArgumentNullException("client");
    }
    std::shared_ptr<QBSCloudSaveClient> created(
        new QBSCloudSaveClient(std::move(client), blockSize, std::move(logger)));
    // Subscribing comes before the current account is applied, so a change between the two steps
    // is not lost. Seeing the same state twice is harmless because ApplyAccount ignores repeats.
    created->_accountChanged = created->_client->AccountChanged().Subscribe(
        created.get(), &QBSCloudSaveClient::ApplyAccount);
    created->ApplyAccount(created->_client->Account());
    return created;
}

QBSCloudSaveClient::QBSCloudSaveClient(std::shared_ptr<QuillbayServicesClient> client,
                                       int blockSize, LoggerPtr logger)
    : _client(std::move(client))
    , _blockSize(blockSize)
    , _logger(std::move(logger)) {
    if (_blockSize < 1024) {
        LogWarning(_logger, "Block size cannot be less than 1024 bytes.");
        _blockSize = CloudSaveServiceUtils::DefaultBlockSize;
    }
}

void QBSCloudSaveClient::ApplyAccount(std::shared_ptr<IAccount> account) {
    const bool connected = account != nullptr;
    if (connected == _connected) {
        return;
    }
    // The flag is set before the event is raised, so a handler that asks Connected() sees the new
    // state. A call that does not change the state has already returned and neither logs nor
    // raises.
    _connected = connected;
    LogInfo(_logger, connected
                         ? "Connected to account with Nakama User ID = '" + account->UserId() + "'"
                         : std::string("Disconnected from Nakama account"));
    _connectionStatusChanged.Raise(connected);
}

// Looks at the live connection status of the services client and not at _connected, which only
// tells whether there is an account.
void QBSCloudSaveClient::ThrowIfNotOpen() const {
    if (_client->GetConnectionStatus() != ConnectionStatus::Open) {
        throw Runtime::InvalidOperationException("Connection closed.");
    }
}

Runtime::Task<std::vector<Declaration>> QBSCloudSaveClient::ListSlotObjectsAsync(Token token) {
    // Holds the client alive while the coroutine is suspended, even if the caller drops its last
    // reference. The other coroutines here do the same.
    const auto self = shared_from_this();
    std::vector<Declaration> slotObjects;
    std::optional<std::string> cursor;
    std::set<std::string> seenCursors;
    for (int page = 0;; ++page) {
        // The check precedes the request, so 1000 pages of 100 entries are read at most and the
        // failure comes when a further page would be needed.
        if (page == MaxPages) {
            throw Runtime::InvalidDataException("The storage listing has more than "
                                                + std::to_string(MaxPages) + " pages.");
        }
        auto listing = _client->ListUsersStorageDeclarationsAsync(PageSize, cursor, token);
        Quillbay::Services::ApiStorageDeclarationsList list = co_await listing;
        for (Declaration& declaration : list.Declarations) {
            // The listing covers the user's objects in all collections, so the filter has to be
            // applied here.
            if (declaration.Collection == kCollection) {
                slotObjects.push_back(std::move(declaration));
            }
        }
        if (list.Cursor.empty()) {
            break;
        }
        // Catches a listing that runs in a circle: with the cursors A, B, A it fails after the
        // third page instead of running on to the page limit. The insert must come before the
        // cursor is moved out below.
        if (!seenCursors.insert(list.Cursor).second) {
            throw Runtime::InvalidDataException("The storage listing repeats the cursor '"
                                                + list.Cursor + "'.");
        }
        cursor = std::move(list.Cursor);
    }
    co_return slotObjects;
}

Runtime::Task<std::vector<::Nakama::ApiStorageObject>>
QBSCloudSaveClient::ListCloudSaveHeaderObjectsAsync(Token token) {
    ThrowIfNotOpen();
    const auto self = shared_from_this();
    const std::vector<Declaration> slotObjects = co_await ListSlotObjectsAsync(token);
    // The listing is used only to find the header keys; the header contents come from a second
    // read of exactly those keys.
    std::vector<std::string> keys;
    for (const Declaration& declaration : slotObjects) {
        if (Utils::IsSaveHeaderKey(declaration.Key)) {
            keys.push_back(declaration.Key);
        }
    }
    // Built apart from the co_await: this compiler mishandles temporaries inside one.
    auto read = _client->ReadStorageObjectsAsync(kCollection, std::move(keys), token);
    co_return co_await read;
}

// This is a plain function and not a coroutine, so a closed connection throws at the call itself
// and not when the task is awaited.
Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
QBSCloudSaveClient::GetCloudSaveHeaderObjectAsync(int slot, Token token) {
    ThrowIfNotOpen();
    return _client->ReadStorageObjectAsync(kCollection, Utils::GetSaveHeaderKey(slot), token);
}

Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
QBSCloudSaveClient::GetLastCloudSaveHeaderObjectAsync(Token token) {
    ThrowIfNotOpen();
    const auto self = shared_from_this();
    const std::vector<Declaration> slotObjects = co_await ListSlotObjectsAsync(token);
    // Points into slotObjects, which therefore has to stay unchanged until the key has been used
    // for the read below.
    const Declaration* chosen = nullptr;
    std::optional<Runtime::DateTime> chosenTime;
    for (const Declaration& declaration : slotObjects) {
        if (!Utils::IsSaveHeaderKey(declaration.Key)) {
            continue;
        }
        const std::optional<Runtime::DateTime> time = SaveTime(declaration);
        // The first header is taken even without a time, and any header with a time then beats it.
        // The comparison is strict: for the times none, 10, 10, 12 the choice moves to the first
        // 10, stays there, then moves to 12.
        if (!chosen || (time && (!chosenTime || *time > *chosenTime))) {
            chosen = &declaration;
            chosenTime = time;
        }
    }
    if (!chosen) {
        co_return std::nullopt;
    }
    auto read = _client->ReadStorageObjectAsync(kCollection, chosen->Key, token);
    co_return co_await read;
}

Runtime::Task<> QBSCloudSaveClient::UploadCloudSaveAsync(int slot, std::optional<std::string> save,
                                                         std::optional<std::string> metadata,
                                                         Token token) {
    ThrowIfNotOpen();
    if (!save) {
        co_return;
    }
    const auto self = shared_from_this();
    const std::shared_ptr<IBlocksEncoder> encoder =
        Utils::GetBlocksEncoder(GZipBase64BlocksEncoder::EncoderId, _blockSize);
    auto encoding = encoder->EncodeAsync(std::move(save), token);
    const std::optional<Blocks> blocks = co_await encoding;
    // Without blocks no header is written either, so whatever the slot held before stays as it
    // was.
    if (!blocks || blocks->empty()) {
        co_return;
    }
    const int count = static_cast<int>(blocks->size());
    std::vector<::Nakama::ApiWriteStorageObject> writes;
    for (int index = 0; index < count; ++index) {
        writes.push_back({kCollection, Utils::GetSaveBlockKey(slot, index), (*blocks)[index],
                          std::nullopt, 1, 1});
    }
    // The header carries the block count that a download relies on, so it travels in the same call
    // as the blocks. A save of two blocks in slot 1 writes s1-block0, s1-block1 and s1-header.
    writes.push_back(
        {kCollection, Utils::GetSaveHeaderKey(slot),
         CloudSaveHeaderBase::ToValue(count, GZipBase64BlocksEncoder::EncoderId, metadata),
         std::nullopt, 1, 1});
    // The keys are noted before the write starts and before the list is moved away, so that a
    // delete running during the await leaves them alone.
    for (const auto& write : writes) {
        _uploadInFlight.insert(write.key);
    }
    // The exception is kept for a moment so that the keys are released on failure as well as on
    // success, before the caller sees the error.
    std::exception_ptr failure;
    try {
        auto writing = _client->WriteStorageObjectsAsync(std::move(writes), token);
        co_await writing;
    } catch (...) {
        failure = std::current_exception();
    }
    _uploadInFlight.clear();
    if (failure) {
        std::rethrow_exception(failure);
    }
    try {
        // Runs only after the write has succeeded. Every exception is swallowed, including a
        // cancellation during the clean-up, so the upload still completes normally.
        co_await RemoveLeftOverBlocksAsync(slot, count, token);
    } catch (...) {
        // The save is stored; a left-over block only wastes room until the next upload.
    }
}

Runtime::Task<> QBSCloudSaveClient::RemoveLeftOverBlocksAsync(int slot, int blocksCount,
                                                              Token token) {
    const auto self = shared_from_this();
    const std::vector<Declaration> slotObjects = co_await ListSlotObjectsAsync(token);
    // The server's newest time, not the device clock: a clock running ahead must not make
    // another device's fresh blocks look old.
    std::optional<Runtime::DateTime> now;
    // All slots take part in the search for the newest time, not just the one being cleaned.
    for (const Declaration& declaration : slotObjects) {
        if (const std::optional<Runtime::DateTime> time = SaveTime(declaration);
            time && (!now || *time > *now)) {
            now = time;
        }
    }
    // With a newest time of 12:00 the limit is 11:55: a block updated at 11:54 goes, one updated
    // at exactly 11:55 stays. The device clock is used only when no object has a time, and then
    // nothing below qualifies for deletion.
    const Runtime::DateTime oldest =
        now.value_or(Runtime::DateTime::UtcNow()) - Runtime::TimeSpan::FromMinutes(5);
    std::vector<std::string> keys;
    for (const Declaration& declaration : slotObjects) {
        int parsedSlot = 0;
        int index = 0;
        StorageObjectType type{};
        // Only blocks of this slot outside the new range go on. After an upload of two blocks,
        // indexes 0 and 1 are skipped and 2 and 3 are candidates.
        if (!Utils::TryParseStorageKey(declaration.Key, parsedSlot, type, index)
            || type != StorageObjectType::Block || parsedSlot != slot
            || (index >= 0 && index < blocksCount)) {
            continue;
        }
        const std::optional<Runtime::DateTime> updated =
            declaration.UpdateTime ? std::optional(declaration.UpdateTime->ToUniversalTime())
                                   : std::nullopt;
        // A block without an update time is kept, since its age is unknown; the create time is not
        // consulted here.
        if (updated && *updated < oldest) {
            keys.push_back(declaration.Key);
        }
    }
    if (!keys.empty()) {
        auto deleting = _client->DeleteStorageObjectsAsync(kCollection, std::move(keys), token);
        co_await deleting;
    }
}

Runtime::Task<std::string> QBSCloudSaveClient::DownloadCloudSaveAsync(int slot, Token token) {
    ThrowIfNotOpen();
    const auto self = shared_from_this();
    const std::string headerKey = Utils::GetSaveHeaderKey(slot);
    auto headerRead = _client->ReadStorageObjectAsync(kCollection, headerKey, token);
    const std::optional<::Nakama::ApiStorageObject> headerObject = co_await headerRead;
    // A header object with an empty value is treated like an absent one.
    if (!headerObject || headerObject->value.empty()) {
        throw StorageObjectNotFoundException(kCollection, headerKey);
    }
    const CloudSaveHeader header = CloudSaveHeader::Create(*headerObject);
    // The header decides the encoder. An unsupported name fails here, before the count is checked
    // or a block is read.
    const std::shared_ptr<IBlocksEncoder> encoder =
        Utils::GetBlocksEncoder(header.Encoder(), _blockSize);
    const int count = header.BlocksCount();
    // Bounds the count before any key is built. With blocks of 524288 the limit of 64 Mi allows
    // 128 blocks and refuses 129. The product is taken in 64 bits because a large count would
    // overflow an int.
    if (count < 1 || static_cast<std::int64_t>(count) * _blockSize > MaxSaveCharacters) {
        throw DataConsistencyException(MissingOrBroken(slot));
    }
    std::vector<std::string> keys;
    for (int index = 0; index < count; ++index) {
        keys.push_back(Utils::GetSaveBlockKey(slot, index));
    }
    auto blocksRead = _client->ReadStorageObjectsAsync(kCollection, std::move(keys), token);
    std::vector<::Nakama::ApiStorageObject> objects = co_await blocksRead;
    if (objects.size() != static_cast<std::size_t>(count)) {
        throw DataConsistencyException(MissingOrBroken(slot));
    }
    // The server does not promise the order of a multi-key read.
    std::vector<std::optional<std::string>> ordered(static_cast<std::size_t>(count));
    for (::Nakama::ApiStorageObject& object : objects) {
        int parsedSlot = 0;
        int index = 0;
        StorageObjectType type{};
        // Each object must be a block of this slot with an index in range that has not been seen
        // yet. Together with the size check above, this means that every entry is filled, which
        // the dereference in the next loop depends on.
        if (!Utils::TryParseStorageKey(object.key, parsedSlot, type, index) || parsedSlot != slot
            || type != StorageObjectType::Block || index < 0 || index >= count
            || ordered[static_cast<std::size_t>(index)]) {
            throw DataConsistencyException(MissingOrBroken(slot));
        }
        ordered[static_cast<std::size_t>(index)] = std::move(object.value);
    }
    Blocks blocks;
    for (std::optional<std::string>& block : ordered) {
        blocks.push_back(std::move(*block));
    }
    auto decoding = encoder->DecodeAsync(std::move(blocks), token);
    const std::optional<std::string> text = co_await decoding;
    co_return text.value_or(std::string());
}

Runtime::Task<bool> QBSCloudSaveClient::DeleteCloudSaveAsync(int slot, Token token) {
    ThrowIfNotOpen();
    const auto self = shared_from_this();
    const std::vector<Declaration> slotObjects = co_await ListSlotObjectsAsync(token);
    std::vector<std::string> keys;
    for (const Declaration& declaration : slotObjects) {
        // Takes the header and the blocks of this slot. The set is consulted after the listing has
        // returned, so it reflects the upload running at that moment.
        if (Utils::IsSaveKey(declaration.Key, slot) && !_uploadInFlight.contains(declaration.Key)) {
            keys.push_back(declaration.Key);
        }
    }
    if (keys.empty()) {
        co_return false;
    }
    auto deleting = _client->DeleteStorageObjectsAsync(kCollection, std::move(keys), token);
    co_await deleting;
    co_return true;
}

Runtime::Task<> QBSCloudSaveClient::DeleteAllCloudSavesAsync(Token token) {
    ThrowIfNotOpen();
    const auto self = shared_from_this();
    const std::vector<Declaration> slotObjects = co_await ListSlotObjectsAsync(token);
    std::vector<std::string> keys;
    for (const Declaration& declaration : slotObjects) {
        // No key shape is checked: everything in the collection goes, including objects that
        // belong to no slot, except what is being uploaded.
        if (!_uploadInFlight.contains(declaration.Key)) {
            keys.push_back(declaration.Key);
        }
    }
    if (!keys.empty()) {
        auto deleting = _client->DeleteStorageObjectsAsync(kCollection, std::move(keys), token);
        co_await deleting;
    }
}

}  // namespace Loomwork::Nakama::CloudSave
