/*
 * Turns clan, membership, chat and resource request operations into calls on a services client
 * that is fetched through a lookup. Apart from the language name, results come back through
 * callbacks that take a status first, and a value where there is one. All operations share one
 * cancellation source, so cancelling or destroying the provider ends what is pending with an
 * aborted status instead of dropping the callback.
 */
#pragma once

// The clan seam over the game server: clans are the server's groups, members its group users
// and a clan's chat the group's channel. Each operation is one call of the services client,
// looked up at every call (a missing client fails the call like a server error would); each
// carries the provider's own cancellation token.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clans/i_clans_data_provider.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama {
// Declaring the name is enough here, because the class uses the client just through shared_ptr and
// references.
class QuillbayServicesClient;
}

namespace Game::Clans {

// The page sizes the clan settings give.
struct ClansPageSizes {
    // The limit for clan searches and join requests; the clanmates list has its own, larger one.
    int ElementsPerPage = 20;
    int ChatMessagesPerPage = 50;
};

class NakamaClansDataProvider final : public IClansDataProvider {
public:
    // Sent as the limit for clanmates in place of ElementsPerPage.
    static constexpr int kMaxClanmatesToAsk = 100;
    // The limit for finding the user's own clan. That list also holds groups the user has merely
    // asked to join, so it has to be wider than one entry.
    static constexpr int kMaxClansToAsk = 50;
    static constexpr int kMaxUserGroupsToAsk = 10;

    using ClientLookup = std::function<std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient>()>;

    // The lookup may return null when the provider is built; the client is needed once an
    // operation runs.
    NakamaClansDataProvider(ClientLookup client, ClansPageSizes pageSizes);
    // Cancels what is pending.
    ~NakamaClansDataProvider() override;
    NakamaClansDataProvider(const NakamaClansDataProvider&) = delete;
    NakamaClansDataProvider& operator=(const NakamaClansDataProvider&) = delete;

    // The current culture's two-letter language name.
    std::string DefaultLanguage() const override;
    void GetClans(Answer<std::shared_ptr<ClansList>> callback, std::string nameFilter,
                  std::optional<std::string> cursor) override;
    // Passing true for includeWithoutFilters leaves has_filters out of the query, while false
    // sends has_filters=true. A required level travels in filter_fields.
    void GetClans(Answer<std::shared_ptr<ClansList>> callback, std::optional<std::string> cursor,
                  std::optional<bool> isOpen, std::optional<bool> isFull,
                  std::optional<bool> includeWithoutFilters, std::optional<int> requiredLevel,
                  std::optional<std::string> languageFilter) override;
    void GetClanmates(std::string clanId,
                      Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> callback,
                      std::optional<std::string> cursor) override;
    void GetJoinRequests(std::string clanId,
                         Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> callback,
                         std::optional<std::string> cursor) override;
    // Succeeds with a null clan when the list holds no real membership, so check the pointer as
    // well as the status.
    void GetUserClan(Answer<std::shared_ptr<Clan>> callback) override;
    // A user outside the clan gives success with an empty role, not a failure.
    void GetUserClanRole(std::string clanId, std::string userId,
                         Answer<std::optional<GroupUserState>> callback) override;
    // An HTTP 200 can still be a failure: a body that names the user with a reason is reported as
    // ServerError with that reason as the message.
    void AddUserToClan(std::string clanId, std::string userId, Done callback) override;
    void TransferClanOwnership(std::string clanId, std::string userId, Done callback) override;
    void PromoteUserToAdmin(std::string clanId, std::string userId, Done callback) override;
    void DemoteUserToMember(std::string clanId, std::string userId, Done callback) override;
    void KickUser(std::string clanId, std::string userId, Done callback) override;
    void BanUser(std::string clanId, std::string userId, Done callback) override;
    void CreateClan(std::string name, std::string description, std::string language,
                    std::string flag, bool isOpen, int maxMembers, std::optional<int> requiredLevel,
                    const ClanMetadata& metadata, Answer<std::shared_ptr<Clan>> callback) override;
    // An empty requiredLevel removes the stored level filter; it does not leave the old level in
    // place.
    void EditClan(std::string clanId, std::string name, std::string description,
                  std::string language, std::string flag, bool isOpen,
                  std::optional<int> requiredLevel, const ClanMetadata& metadata,
                  Done callback) override;
    void JoinClan(std::string clanId, Done callback) override;
    void LeaveClan(std::string clanId, Done callback) override;
    void DeleteClan(std::string clanId, Done callback) override;
    // The answer's first part carries the channel id that LeaveChat expects, which differs from
    // the clan id.
    void JoinChat(std::string clanId, Answer<std::shared_ptr<ChatJoin>> callback) override;
    void LeaveChat(std::string channelId, Done callback) override;
    void GetChatHistory(std::string channelId,
                        Answer<std::shared_ptr<::Nakama::ApiChannelMessageList>> callback,
                        bool forward, std::optional<std::string> cursor) override;
    void GetResourceRequestConfig(
        Answer<std::shared_ptr<Quillbay::Services::ResourceRequestConfig>> callback) override;
    void GetMyResourceRequest(
        Answer<std::optional<Quillbay::Services::ResourceRequestData>> callback) override;
    void CloseMyResourceRequest(
        Answer<std::optional<Quillbay::Services::ResourceRequestData>> callback) override;
    void CreateResourceRequest(std::string channelId, ResourceType resource,
                               Done callback) override;
    void RespondToResourceRequest(
        std::string channelId, std::string userId, ResourceType resource, int amount,
        Answer<std::optional<Quillbay::Services::SendRequestedResourceResult>> callback) override;
    // This is final for the provider: operations started afterwards end as aborted too.
    void CancelAllOperations() override;

private:
    // The client or a failure the wrapper reports.
    std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> Client() const;
    // The status-only operations of one group and one user.
    void
    RunForUser(std::string clanId, std::string userId, Done callback, const char* source,
               std::function<Runtime::Task<>(Loomwork::Nakama::QuillbayServicesClient&, std::string,
                                             std::vector<std::string>, Runtime::CancellationToken)>
                   call);

    ClientLookup _client;
    ClansPageSizes _pageSizes;
    // Shared by all operations and not renewed after a cancel, so a fresh start takes a new
    // provider.
    Runtime::CancellationTokenSource _cancellation;
};

}  // namespace Game::Clans
