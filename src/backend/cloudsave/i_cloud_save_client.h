#pragma once

// The save slots of the signed-in player: list, read, write and delete them in the layout of
// CloudSaveServiceUtils. Every operation passes its token on to each server call.

#include <optional>
#include <string>
#include <vector>

#include "backend/cloudsave/cloud_save_header.h"
#include "platform/gameserver/api_storage.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama::CloudSave {

class ICloudSaveClient {
public:
    using Token = Runtime::CancellationToken;

    virtual ~ICloudSaveClient() = default;

    // The header objects of every slot, in the order the server gave them.
    [[nodiscard]] virtual Runtime::Task<std::vector<::Nakama::ApiStorageObject>>
    ListCloudSaveHeaderObjectsAsync(Token token = {}) = 0;
    // The slot's header object; none when the slot has none.
    [[nodiscard]] virtual Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
    GetCloudSaveHeaderObjectAsync(int slot, Token token = {}) = 0;
    // The header object saved last (update time, else create time; the first of equals).
    [[nodiscard]] virtual Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
    GetLastCloudSaveHeaderObjectAsync(Token token = {}) = 0;
    // A save text goes in unchanged; none or an empty text writes nothing. The metadata is JSON
    // text, none for no metadata.
    [[nodiscard]] virtual Runtime::Task<> UploadCloudSaveAsync(int slot,
                                                               std::optional<std::string> save,
                                                               std::optional<std::string> metadata,
                                                               Token token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<std::string> DownloadCloudSaveAsync(int slot,
                                                                            Token token = {}) = 0;
    // False, without a server call, when the slot holds nothing to delete.
    [[nodiscard]] virtual Runtime::Task<bool> DeleteCloudSaveAsync(int slot, Token token = {}) = 0;
    [[nodiscard]] virtual Runtime::Task<> DeleteAllCloudSavesAsync(Token token = {}) = 0;

    [[nodiscard]] Runtime::Task<std::vector<CloudSaveHeader>>
    ListCloudSaveHeadersAsync(Token token = {}) {
        const std::vector<::Nakama::ApiStorageObject> objects =
            co_await ListCloudSaveHeaderObjectsAsync(token);
        std::vector<CloudSaveHeader> headers;
        for (const ::Nakama::ApiStorageObject& object : objects) {
            headers.push_back(CloudSaveHeader::Create(object));
        }
        co_return headers;
    }

    template <Runtime::Record T>
    [[nodiscard]] Runtime::Task<std::vector<TypedCloudSaveHeader<T>>>
    ListCloudSaveHeadersAsync(Token token = {}) {
        const std::vector<::Nakama::ApiStorageObject> objects =
            co_await ListCloudSaveHeaderObjectsAsync(token);
        std::vector<TypedCloudSaveHeader<T>> headers;
        for (const ::Nakama::ApiStorageObject& object : objects) {
            headers.push_back(TypedCloudSaveHeader<T>::Create(object));
        }
        co_return headers;
    }

    template <Runtime::Record T>
    [[nodiscard]] Runtime::Task<std::optional<TypedCloudSaveHeader<T>>>
    GetCloudSaveHeaderAsync(int slot, Token token = {}) {
        const std::optional<::Nakama::ApiStorageObject> object =
            co_await GetCloudSaveHeaderObjectAsync(slot, token);
        co_return object ? std::optional(TypedCloudSaveHeader<T>::Create(*object)) : std::nullopt;
    }

    template <Runtime::Record T>
    [[nodiscard]] Runtime::Task<std::optional<TypedCloudSaveHeader<T>>>
    GetLastCloudSaveHeaderAsync(Token token = {}) {
        const std::optional<::Nakama::ApiStorageObject> object =
            co_await GetLastCloudSaveHeaderObjectAsync(token);
        co_return object ? std::optional(TypedCloudSaveHeader<T>::Create(*object)) : std::nullopt;
    }

    template <Runtime::Record T>
    [[nodiscard]] Runtime::Task<T> DownloadCloudSaveAsync(int slot, Token token = {}) {
        const std::string text = co_await DownloadCloudSaveAsync(slot, token);
        T value{};
        Runtime::PopulateFromJsonText(text, Runtime::RecordRef(value));
        co_return value;
    }
};

// The client as the service holds it: it also follows whether an account is signed in.
class ICloudSaveInternalClient : public ICloudSaveClient {
public:
    virtual Runtime::Event<bool>& ConnectionStatusChanged() = 0;
    virtual bool Connected() const = 0;
};

}  // namespace Loomwork::Nakama::CloudSave
