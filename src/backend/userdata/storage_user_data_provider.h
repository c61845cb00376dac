#pragma once

// Uploads a snapshot of the player's data as one storage object owned by the player, so that the
// server can aim offers and letters at the player's progress. An upload whose snapshot has the
// fingerprint of the last one uploaded writes nothing; uploads asked for while one runs share it.
// The fingerprint lives in memory only, so the first upload of a run always writes.
//
// Main thread only. A running upload holds what it works on, so it may outlive its provider.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/client/i_nakama_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama {

class IUserDataProvider {
public:
    virtual ~IUserDataProvider() = default;

    // `senderId` names the caller (a provider's id).
    virtual Runtime::Task<> WriteAsync(std::string senderId, Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> DeleteAsync(std::string senderId, Runtime::CancellationToken token) = 0;
};

class StorageUserDataProvider final : public IUserDataProvider {
public:
    static constexpr const char* DefaultCollection = "Offers";
    static constexpr const char* DefaultObjectKey = "userdata";

    // The snapshot's JSON text for a sender; none when there is nothing to upload.
    using DataFactory = std::function<std::optional<std::string>(const std::string& senderId)>;
    // The registered client; none before it is.
    using ClientSource = std::function<std::shared_ptr<INakamaClient>()>;

    // Argument-null "dataFactory" without a factory.
    StorageUserDataProvider(std::string collection, std::string objectKey, ClientSource client,
                            DataFactory dataFactory);

    StorageUserDataProvider(ClientSource client, DataFactory dataFactory)
        : StorageUserDataProvider(DefaultCollection, DefaultObjectKey, std::move(client),
                                  std::move(dataFactory)) {}

    // A factory of records, written as JSON; enumerations held as NamedEnum go by name.
    template <Runtime::Record T>
    static DataFactory RecordFactory(std::function<std::optional<T>(const std::string&)> make) {
        return [make = std::move(make)](const std::string& sender) -> std::optional<std::string> {
            std::optional<T> snapshot = make(sender);
            if (!snapshot) {
                return std::nullopt;
            }
            return Runtime::ToJsonText(Runtime::ConstRecordRef(*snapshot));
        };
    }

    const std::string& Collection() const { return _state->collection; }

    const std::string& ObjectKey() const { return _state->objectKey; }

    // The running upload when there is one (this call's sender and token unused), else a new
    // one. Without a snapshot it fails with "No data to upload." at Warning level; a failed
    // upload leaves the fingerprint, so the same snapshot is written next time.
    Runtime::Task<> WriteAsync(std::string senderId, Runtime::CancellationToken token) override;
    // Forgets the fingerprint and deletes the object.
    Runtime::Task<> DeleteAsync(std::string senderId, Runtime::CancellationToken token) override;

private:
    struct State {
        DataFactory dataFactory;
        ClientSource client;
        // The fingerprint of the last snapshot uploaded.
        std::optional<std::string> lastHash;
        std::string collection;
        std::string objectKey;

        std::shared_ptr<INakamaClient> Client() const;
    };

    static Runtime::Task<> UploadAsync(std::shared_ptr<State> state, std::string senderId,
                                       Runtime::CancellationToken token);

    std::shared_ptr<State> _state;
    Runtime::Task<> _writeTask;
};

}  // namespace Loomwork::Nakama
