#pragma once

// The clans without a server, for development builds: every clan and member operation answers
// after a short random wait with clans and users the test-data generator makes up, most of them
// failing one time in six, so that the clan screens, their paging and their error banners can be
// tried offline. Nothing is remembered: pages never end and changes are not kept. The chat
// answers at once with nothing, and resource requests always fail. The waits observe the
// provider's own cancellation source, which is never renewed: once cancelled, every operation
// that waits ends without an answer.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "clans/i_clans_data_provider.h"
#include "clans/test_clans_data_generator.h"
#include "platform/runtime/cancellation.h"

namespace Game::Clans {

class TestClansDataProvider final : public IClansDataProvider {
public:
    static constexpr const char* kResourceRequestMessage =
        "Resource requests are not implemented in TestClansDataProvider";
    static constexpr const char* kSuccessMessage = "Test Message: Success!";
    static constexpr const char* kErrorMessage = "Test Message: Error!";
    static constexpr const char* kLocalPlayerName = "The Player";

    // The player's own public profile; none while it cannot be built yet.
    struct LocalProfile {
        std::string FlagData;
        UserMetadata Metadata;
    };

    // What the provider reads of the game around it.
    struct Sources {
        std::function<std::optional<std::string>()> AccountUserId;
        std::function<std::string()> PlayerName;
        std::function<std::optional<LocalProfile>()> Profile;
        int ElementsPerPage = 20;
    };

    TestClansDataProvider(Sources sources, TestClansPools pools);
    // Cancels what is pending.
    ~TestClansDataProvider() override;
    TestClansDataProvider(const TestClansDataProvider&) = delete;
    TestClansDataProvider& operator=(const TestClansDataProvider&) = delete;

    // The role the last `GetUserClanRole` drew, shared by every provider, member at first; the
    // local player's in clanmate pages.
    [[nodiscard]] static GroupUserState LastUserState();

    std::string DefaultLanguage() const override { return "en"; }

    void GetClans(Answer<std::shared_ptr<ClansList>> callback, std::string nameFilter,
                  std::optional<std::string> cursor) override;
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
    void GetUserClan(Answer<std::shared_ptr<Clan>> callback) override;
    void GetUserClanRole(std::string clanId, std::string userId,
                         Answer<std::optional<GroupUserState>> callback) override;
    void AddUserToClan(std::string clanId, std::string userId, Done callback) override;
    void TransferClanOwnership(std::string clanId, std::string userId, Done callback) override;
    void PromoteUserToAdmin(std::string clanId, std::string userId, Done callback) override;
    void DemoteUserToMember(std::string clanId, std::string userId, Done callback) override;
    void KickUser(std::string clanId, std::string userId, Done callback) override;
    void BanUser(std::string clanId, std::string userId, Done callback) override;
    void CreateClan(std::string name, std::string description, std::string language,
                    std::string flag, bool isOpen, int maxMembers, std::optional<int> requiredLevel,
                    const ClanMetadata& metadata, Answer<std::shared_ptr<Clan>> callback) override;
    void EditClan(std::string clanId, std::string name, std::string description,
                  std::string language, std::string flag, bool isOpen,
                  std::optional<int> requiredLevel, const ClanMetadata& metadata,
                  Done callback) override;
    void JoinClan(std::string clanId, Done callback) override;
    void LeaveClan(std::string clanId, Done callback) override;
    void DeleteClan(std::string clanId, Done callback) override;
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
    void CancelAllOperations() override;

    // What the operations share with their waits, which may outlive the provider.
    struct Shared;

private:
    void UsersPage(bool joinRequests, Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> callback,
                   std::optional<std::string> cursor);
    void ClansPage(Answer<std::shared_ptr<ClansList>> callback, std::optional<std::string> name,
                   std::optional<bool> isFull, std::optional<int> requiredLevel,
                   std::optional<std::string> cursor, std::optional<std::string> language,
                   std::optional<bool> isOpen);
    // Waits, then answers success five times in six.
    void MostlySucceeds(int minMs, int maxMs, std::string source, Done callback);

    std::shared_ptr<Shared> _shared;
    Runtime::CancellationTokenSource _cancellation;
};

}  // namespace Game::Clans
