/*
 * Adapts the game-server client's calls to simpler forms: a storage value as plain text, and group
 * membership changes for a single user. The two text reads build on each other, the throwing one
 * turning the other's empty result into an exception, and the header's typed reads parse what they
 * return. Nothing is kept between calls.
 */
#include "backend/userdata/nakama_client_extensions.h"

namespace Loomwork::Nakama {

Runtime::Task<std::optional<std::string>> NakamaClientExtensions::TryReadStorageObjectTextAsync(
    ClientPtr client, std::string collection, std::string key, Runtime::CancellationToken token) {
    const std::optional<::Nakama::ApiStorageObject> object =
        co_await client->ReadStorageObjectAsync(std::move(collection), std::move(key), token);
    // An object that exists with an empty value counts as missing, so callers get either no text
    // or at least one character.
    if (!object || object->value.empty()) {
        co_return std::nullopt;
    }
    co_return object->value;
}

Runtime::Task<std::string> NakamaClientExtensions::ReadStorageObjectTextAsync(
    ClientPtr client, std::string collection, std::string key, Runtime::CancellationToken token) {
    std::optional<std::string> text =
        co_await TryReadStorageObjectTextAsync(std::move(client), collection, key, token);
    if (!text) {
        throw StorageObjectNotFoundException(collection, key);
    }
    co_return std::move(*text);
}

// Not a coroutine: the client's own task is handed back, so its completion and failure reach the
// caller unwrapped.
Runtime::Task<> NakamaClientExtensions::WriteStorageObjectAsync(ClientPtr client,
                                                                std::string collection,
                                                                std::string key, std::string value,
                                                                Runtime::CancellationToken token) {
    return client->WriteStorageObjectAsync(std::move(collection), std::move(key), std::move(value),
                                           ReadPermissions::Owner, WritePermissions::Owner, token);
}

Runtime::Task<> NakamaClientExtensions::AddGroupUserAsync(ClientPtr client, std::string groupId,
                                                          std::string userId,
                                                          Runtime::CancellationToken token) {
    // The braces make a list of one, which goes out as a single user_ids query entry.
    return client->AddGroupUsersAsync(std::move(groupId), {std::move(userId)}, token);
}

Runtime::Task<> NakamaClientExtensions::BanGroupUserAsync(ClientPtr client, std::string groupId,
                                                          std::string userId,
                                                          Runtime::CancellationToken token) {
    return client->BanGroupUsersAsync(std::move(groupId), {std::move(userId)}, token);
}

Runtime::Task<> NakamaClientExtensions::KickGroupUserAsync(ClientPtr client, std::string groupId,
                                                           std::string userId,
                                                           Runtime::CancellationToken token) {
    return client->KickGroupUsersAsync(std::move(groupId), {std::move(userId)}, token);
}

Runtime::Task<> NakamaClientExtensions::PromoteGroupUserAsync(ClientPtr client, std::string groupId,
                                                              std::string userId,
                                                              Runtime::CancellationToken token) {
    // In the test this takes a member from state 2 to state 1, and the demotion below takes it
    // back to 2.
    return client->PromoteGroupUsersAsync(std::move(groupId), {std::move(userId)}, token);
}

Runtime::Task<> NakamaClientExtensions::DemoteGroupUserAsync(ClientPtr client, std::string groupId,
                                                             std::string userId,
                                                             Runtime::CancellationToken token) {
    return client->DemoteGroupUsersAsync(std::move(groupId), {std::move(userId)}, token);
}

}  // namespace Loomwork::Nakama
