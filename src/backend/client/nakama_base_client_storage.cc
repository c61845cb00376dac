// The base client's storage operations: each checks readiness (and, for the player's own
// objects, the loaded account, whose user id it reads at the call), then runs one server call
// over the connection.

#include <functional>
#include <utility>

#include "backend/client/nakama_base_client.h"

namespace Loomwork::Nakama {

namespace {

// Reads, lists, writes and deletes stored objects by packing the arguments into a lambda that
// ExecuteAsync runs with a client and session. The single-object methods build a one-element list
// and pass it to their list versions, which hold the checks and the server call. Listing and
// reading the player's own objects take the user id from _account, so the account check must come
// before that access. In the list versions an empty list ends the work without a server call, but
// only after the readiness check has passed.
template <class T>
using ValueAction =
    std::function<Runtime::Task<T>(ClientPtr, SessionPtr, Runtime::CancellationToken)>;

}  // namespace

Runtime::Task<::Nakama::ApiStorageObjectList>
NakamaBaseClient::ListStorageObjectsAsync(std::string collection, int limit, std::string cursor,
                                          Runtime::CancellationToken token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    // The account may be dereferenced only because the check above has passed. The user id is read
    // now, before any waiting, and the callee then makes the plain readiness check again.
    co_return co_await ListUsersStorageObjectsAsync(_account->UserId(), std::move(collection),
                                                    limit, std::move(cursor), token);
}

Runtime::Task<::Nakama::ApiStorageObjectList>
NakamaBaseClient::ListUsersStorageObjectsAsync(std::string userId, std::string collection,
                                               int limit, std::string cursor,
                                               Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    ValueAction<::Nakama::ApiStorageObjectList> list =
        [userId = std::move(userId), collection = std::move(collection), limit,
         cursor = std::move(cursor)](ClientPtr client, SessionPtr session,
                                     Runtime::CancellationToken callToken) {
            // The collection comes before the user id here, the reverse of this method's own
            // parameters. Both are strings, so a swap would compile and query the wrong pair.
            return client->ListUsersStorageObjectsAsync(std::move(session), collection, userId,
                                                        limit, cursor, callToken);
        };
    co_return co_await ExecuteAsync(std::move(list), token);
}

// Reads one key through the list version, whose checks and errors apply here too. A result with no
// objects becomes nullopt and does not count as an error.
Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
NakamaBaseClient::ReadStorageObjectAsync(std::string collection, std::string key,
                                         Runtime::CancellationToken token) {
    std::vector<std::string> keys{std::move(key)};
    std::vector<::Nakama::ApiStorageObject> objects =
        co_await ReadStorageObjectsAsync(std::move(collection), std::move(keys), token);
    if (objects.empty()) {
        co_return std::nullopt;
    }
    // The front element is a reference into the local vector, so without the move the object would
    // be copied into the result.
    co_return std::move(objects.front());
}

Runtime::Task<std::vector<::Nakama::ApiStorageObject>>
NakamaBaseClient::ReadStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                                          Runtime::CancellationToken token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    // Placed after the check, so an empty key list still raises an error when the service or the
    // account is not ready.
    if (keys.empty()) {
        co_return std::vector<::Nakama::ApiStorageObject>();
    }
    std::vector<::Nakama::ApiReadStorageObjectId> ids;
    for (std::string& key : keys) {
        // The collection is copied because each id needs its own, while the key is used once and
        // can be moved. For collection "c", keys {"a", "b"} and user "u", the ids are {c, a, u}
        // and {c, b, u}, sent in one call. Duplicate keys are not removed.
        ids.push_back({collection, std::move(key), _account->UserId()});
    }
    ValueAction<std::vector<::Nakama::ApiStorageObject>> read =
        [ids = std::move(ids)](ClientPtr client, SessionPtr session,
                               Runtime::CancellationToken callToken) {
            return client->ReadStorageObjectsAsync(std::move(session), ids, callToken);
        };
    co_return co_await ExecuteAsync(std::move(read), token);
}

Runtime::Task<> NakamaBaseClient::WriteStorageObjectAsync(std::string collection, std::string key,
                                                          std::string value,
                                                          ReadPermissions readPermission,
                                                          WritePermissions writePermission,
                                                          Runtime::CancellationToken token) {
    // The fields are filled by position, with the fourth left unset, and the two permissions go in
    // as the numbers of their enumerators. The double braces make a list holding one object.
    std::vector<::Nakama::ApiWriteStorageObject> objects{
        {std::move(collection), std::move(key), std::move(value), std::nullopt,
         static_cast<int>(readPermission), static_cast<int>(writePermission)}};
    return WriteStorageObjectsAsync(std::move(objects), token);
}

// Needs only the service to be ready, because the objects come complete from the caller and no
// account id is added to them.
Runtime::Task<>
NakamaBaseClient::WriteStorageObjectsAsync(std::vector<::Nakama::ApiWriteStorageObject> objects,
                                           Runtime::CancellationToken token) {
    if (auto error = CheckServiceReady()) {
        std::rethrow_exception(error);
    }
    if (objects.empty()) {
        co_return;
    }
    Connection::ClientAction write =
        [objects = std::move(objects)](ClientPtr client, SessionPtr session,
                                       Runtime::CancellationToken callToken) -> Runtime::Task<> {
        return client->WriteStorageObjectsAsync(std::move(session), objects, callToken);
    };
    co_await ExecuteAsync(std::move(write), token);
}

Runtime::Task<> NakamaBaseClient::DeleteStorageObjectAsync(std::string collection, std::string key,
                                                           Runtime::CancellationToken token) {
    std::vector<std::string> keys{std::move(key)};
    return DeleteStorageObjectsAsync(std::move(collection), std::move(keys), token);
}

// Still requires a loaded account, although the loop below does not read it.
Runtime::Task<> NakamaBaseClient::DeleteStorageObjectsAsync(std::string collection,
                                                            std::vector<std::string> keys,
                                                            Runtime::CancellationToken token) {
    if (auto error = CheckServiceReadyAndAccount()) {
        std::rethrow_exception(error);
    }
    if (keys.empty()) {
        co_return;
    }
    // The owner is the session's user; the account's id is what the ids would name.
    std::vector<::Nakama::ApiDeleteStorageObjectId> ids;
    // Keys are moved out one at a time and the collection is copied for each.
    // ReadStorageObjectsAsync puts the account's user id third in its ids; here the third value is
    // left unset.
    for (std::string& key : keys) {
        ids.push_back({collection, std::move(key), std::nullopt});
    }
    Connection::ClientAction remove = [ids = std::move(ids)](ClientPtr client, SessionPtr session,
                                                             Runtime::CancellationToken callToken) {
        return client->DeleteStorageObjectsAsync(std::move(session), ids, callToken);
    };
    co_await ExecuteAsync(std::move(remove), token);
}

}  // namespace Loomwork::Nakama
