#pragma once

// The cloud-save client over the publisher services client, as its current user. It is
// connected while the services client has an account ("Connected to account with Nakama User
// ID = '…'", "Disconnected from Nakama account"). Every public operation but the clean-up first
// needs the connection Open ("Connection closed."). The slot objects are listed in pages of 100
// (a repeated cursor or too many pages fail as invalid data); a download sorts the blocks by
// index and needs exactly 0 to N - 1; an upload writes the blocks and the header in one call and
// then deletes the slot's left-over blocks older than five minutes by the server's own times.
// The deletes never take a key of the upload in flight.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/client/optional_logger.h"
#include "backend/cloudsave/i_cloud_save_client.h"
#include "backend/publisher/publisher_web_calls.h"
#include "platform/runtime/event.h"

namespace Loomwork::Nakama {
class QuillbayServicesClient;
class IAccount;
}  // namespace Loomwork::Nakama

namespace Loomwork::Nakama::CloudSave {

class QBSCloudSaveClient final : public ICloudSaveInternalClient,
                                 public std::enable_shared_from_this<QBSCloudSaveClient> {
public:
    // Past this much save text a header's block count counts as broken.
    static constexpr std::int64_t MaxSaveCharacters = 64ll * 1024 * 1024;
    static constexpr int PageSize = 100;
    static constexpr int MaxPages = 1000;

    // A block size below 1024 is replaced by the default one with a warning.
    [[nodiscard]] static std::shared_ptr<QBSCloudSaveClient>
    Create(std::shared_ptr<QuillbayServicesClient> client, int blockSize,
           LoggerPtr logger = nullptr);

    int BlockSize() const { return _blockSize; }

    Runtime::Event<bool>& ConnectionStatusChanged() override { return _connectionStatusChanged; }

    bool Connected() const override { return _connected; }

    Runtime::Task<std::vector<::Nakama::ApiStorageObject>>
    ListCloudSaveHeaderObjectsAsync(Token token) override;
    Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
    GetCloudSaveHeaderObjectAsync(int slot, Token token) override;
    Runtime::Task<std::optional<::Nakama::ApiStorageObject>>
    GetLastCloudSaveHeaderObjectAsync(Token token) override;
    Runtime::Task<> UploadCloudSaveAsync(int slot, std::optional<std::string> save,
                                         std::optional<std::string> metadata, Token token) override;
    Runtime::Task<std::string> DownloadCloudSaveAsync(int slot, Token token) override;
    Runtime::Task<bool> DeleteCloudSaveAsync(int slot, Token token) override;
    Runtime::Task<> DeleteAllCloudSavesAsync(Token token) override;

    using ICloudSaveClient::DownloadCloudSaveAsync;

private:
    QBSCloudSaveClient(std::shared_ptr<QuillbayServicesClient> client, int blockSize,
                       LoggerPtr logger);

    void ApplyAccount(std::shared_ptr<IAccount> account);
    void ThrowIfNotOpen() const;
    Runtime::Task<std::vector<Quillbay::Services::ApiStorageDeclaration>>
    ListSlotObjectsAsync(Token token);
    Runtime::Task<> RemoveLeftOverBlocksAsync(int slot, int blocksCount, Token token);

    std::shared_ptr<QuillbayServicesClient> _client;
    int _blockSize;
    LoggerPtr _logger;
    bool _connected = false;
    // The keys of the write call that is running.
    std::set<std::string> _uploadInFlight;
    Runtime::Event<bool> _connectionStatusChanged;
    Runtime::ScopedSubscription _accountChanged;
};

}  // namespace Loomwork::Nakama::CloudSave
