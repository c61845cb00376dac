#pragma once

// Typed storage objects over the game-server client: a read fails with
// StorageObjectNotFoundException (or gives the default) when the object is missing or its value
// empty, and a write stores a text unchanged or a record as JSON (NamedEnum members by name),
// readable and writable by the owner unless told otherwise.

#include <memory>
#include <string>

#include "backend/client/backend_exceptions.h"
#include "backend/client/i_nakama_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama {

class NakamaClientExtensions {
public:
    using ClientPtr = std::shared_ptr<INakamaClient>;

    // The value's text; StorageObjectNotFoundException when missing or empty.
    static Runtime::Task<std::string>
    ReadStorageObjectTextAsync(ClientPtr client, std::string collection, std::string key,
                               Runtime::CancellationToken token = {});
    // The value's text; none when missing or empty.
    static Runtime::Task<std::optional<std::string>>
    TryReadStorageObjectTextAsync(ClientPtr client, std::string collection, std::string key,
                                  Runtime::CancellationToken token = {});

    template <Runtime::Record T>
    static Runtime::Task<T> ReadStorageObjectAsync(ClientPtr client, std::string collection,
                                                   std::string key,
                                                   Runtime::CancellationToken token = {}) {
        const std::string text = co_await ReadStorageObjectTextAsync(
            std::move(client), std::move(collection), std::move(key), token);
        T value{};
        Runtime::PopulateFromJsonText(text, Runtime::RecordRef(value));
        co_return value;
    }

    template <Runtime::Record T>
    static Runtime::Task<T> ReadStorageObjectAsync(ClientPtr client, std::string collection,
                                                   std::string key, T defaultValue,
                                                   Runtime::CancellationToken token = {}) {
        const std::optional<std::string> text = co_await TryReadStorageObjectTextAsync(
            std::move(client), std::move(collection), std::move(key), token);
        if (!text) {
            co_return defaultValue;
        }
        T value{};
        Runtime::PopulateFromJsonText(*text, Runtime::RecordRef(value));
        co_return value;
    }

    // The group membership calls of the client for one user.
    static Runtime::Task<> AddGroupUserAsync(ClientPtr client, std::string groupId,
                                             std::string userId,
                                             Runtime::CancellationToken token = {});
    static Runtime::Task<> BanGroupUserAsync(ClientPtr client, std::string groupId,
                                             std::string userId,
                                             Runtime::CancellationToken token = {});
    static Runtime::Task<> KickGroupUserAsync(ClientPtr client, std::string groupId,
                                              std::string userId,
                                              Runtime::CancellationToken token = {});
    static Runtime::Task<> PromoteGroupUserAsync(ClientPtr client, std::string groupId,
                                                 std::string userId,
                                                 Runtime::CancellationToken token = {});
    static Runtime::Task<> DemoteGroupUserAsync(ClientPtr client, std::string groupId,
                                                std::string userId,
                                                Runtime::CancellationToken token = {});

    // The text as it is, not as a JSON string.
    static Runtime::Task<> WriteStorageObjectAsync(ClientPtr client, std::string collection,
                                                   std::string key, std::string value,
                                                   Runtime::CancellationToken token = {});

    template <Runtime::Record T>
    static Runtime::Task<>
    WriteStorageObjectAsync(ClientPtr client, std::string collection, std::string key,
                            const T& value, ReadPermissions readPermission = ReadPermissions::Owner,
                            WritePermissions writePermission = WritePermissions::Owner,
                            Runtime::CancellationToken token = {}) {
        return client->WriteStorageObjectAsync(std::move(collection), std::move(key),
                                               Runtime::ToJsonText(Runtime::ConstRecordRef(value)),
                                               readPermission, writePermission, token);
    }
};

}  // namespace Loomwork::Nakama
