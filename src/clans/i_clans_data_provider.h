/*
 * Lets callers list and change clans, memberships, chat and resource requests without knowing the
 * server client behind them. A clan id leads to the membership calls and to JoinChat; the channel
 * in JoinChat's answer then gives the id needed to read the history, leave the chat, and create or
 * answer a resource request. Results arrive only in callbacks, apart from DefaultLanguage, so
 * steps that depend on one another must be chained from callback to callback.
 */
#pragma once

// The one seam between the clan feature and the game server: every clan and clan-chat operation
// that needs the server goes through it, and every answer comes back through a callback with a
// status first and the result second (empty when the call failed). Callbacks run on the main
// thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/results/nakama_operation_status.h"
#include "clans/clan_role.h"
#include "clans/user_profile_records.h"

namespace Nakama {
struct ApiGroupUserList;
struct ApiChannelMessageList;
struct Channel;
}  // namespace Nakama

namespace Loomwork::Nakama {
class IChatSocket;
}

namespace Quillbay::Services {
struct ResourceRequestConfig;
struct ResourceRequestData;
struct SendRequestedResourceResult;
}  // namespace Quillbay::Services

namespace Game {
// The underlying type is given so that the enum can be passed by value here; it must match the
// full definition.
enum class ResourceType : std::int32_t;
}

namespace Game::Clans {

class Clan;
struct ClansList;
struct ClanMetadata;

using Status = Sunmeadow::Nakama::NakamaOperationStatus;
template <class T>
using Answer = std::function<void(const Status&, T)>;
using Done = std::function<void(const Status&)>;
using ChatJoin = std::pair<::Nakama::Channel, std::shared_ptr<Loomwork::Nakama::IChatSocket>>;

// Cancelling is final for a provider object, because its later calls carry the cancelled token;
// further work needs another object.
class IClansDataProvider {
public:
    virtual ~IClansDataProvider() = default;

    // The language new clans are made in: the two-letter name of the game's current language.
    virtual std::string DefaultLanguage() const = 0;
    // No parameter has a default, so the two forms are told apart by their count of arguments, 3
    // against 7, and a missing cursor or filter is passed as an explicit std::nullopt.
    virtual void GetClans(Answer<std::shared_ptr<ClansList>> callback, std::string nameFilter,
                          std::optional<std::string> cursor) = 0;
    virtual void GetClans(Answer<std::shared_ptr<ClansList>> callback,
                          std::optional<std::string> cursor, std::optional<bool> isOpen,
                          std::optional<bool> isFull, std::optional<bool> includeWithoutFilters,
                          std::optional<int> requiredLevel,
                          std::optional<std::string> languageFilter) = 0;
    virtual void GetClanmates(std::string clanId,
                              Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> callback,
                              std::optional<std::string> cursor) = 0;
    virtual void GetJoinRequests(std::string clanId,
                                 Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> callback,
                                 std::optional<std::string> cursor) = 0;
    // ClansTask passes an empty result on with a success status, so a null clan alone does not
    // prove a failure; read the status first.
    virtual void GetUserClan(Answer<std::shared_ptr<Clan>> callback) = 0;
    virtual void GetUserClanRole(std::string clanId, std::string userId,
                                 Answer<std::optional<GroupUserState>> callback) = 0;
    // Both ids are plain strings, clan first and user second; swapping them compiles.
    virtual void AddUserToClan(std::string clanId, std::string userId, Done callback) = 0;
    virtual void TransferClanOwnership(std::string clanId, std::string userId, Done callback) = 0;
    virtual void PromoteUserToAdmin(std::string clanId, std::string userId, Done callback) = 0;
    virtual void DemoteUserToMember(std::string clanId, std::string userId, Done callback) = 0;
    virtual void KickUser(std::string clanId, std::string userId, Done callback) = 0;
    virtual void BanUser(std::string clanId, std::string userId, Done callback) = 0;
    // `metadata` is a reference while the other arguments come by value, so an implementation that
    // needs it after its first wait must copy it before.
    virtual void CreateClan(std::string name, std::string description, std::string language,
                            std::string flag, bool isOpen, int maxMembers,
                            std::optional<int> requiredLevel, const ClanMetadata& metadata,
                            Answer<std::shared_ptr<Clan>> callback) = 0;
    // There is no maxMembers here, unlike in CreateClan, and only requiredLevel is optional, so a
    // caller changing one field still supplies the others.
    virtual void EditClan(std::string clanId, std::string name, std::string description,
                          std::string language, std::string flag, bool isOpen,
                          std::optional<int> requiredLevel, const ClanMetadata& metadata,
                          Done callback) = 0;
    virtual void JoinClan(std::string clanId, Done callback) = 0;
    virtual void LeaveClan(std::string clanId, Done callback) = 0;
    virtual void DeleteClan(std::string clanId, Done callback) = 0;
    // The socket comes with the channel as a shared pointer, so it lives at least as long as the
    // receiver holds it.
    virtual void JoinChat(std::string clanId, Answer<std::shared_ptr<ChatJoin>> callback) = 0;
    virtual void LeaveChat(std::string channelId, Done callback) = 0;
    virtual void GetChatHistory(std::string channelId,
                                Answer<std::shared_ptr<::Nakama::ApiChannelMessageList>> callback,
                                bool forward, std::optional<std::string> cursor) = 0;
    virtual void GetResourceRequestConfig(
        Answer<std::shared_ptr<Quillbay::Services::ResourceRequestConfig>> callback) = 0;
    virtual void GetMyResourceRequest(
        Answer<std::optional<Quillbay::Services::ResourceRequestData>> callback) = 0;
    // Answers with request data like GetMyResourceRequest; an empty optional may come from a
    // failure, so the status decides.
    virtual void CloseMyResourceRequest(
        Answer<std::optional<Quillbay::Services::ResourceRequestData>> callback) = 0;
    virtual void CreateResourceRequest(std::string channelId, ResourceType resource,
                                       Done callback) = 0;
    virtual void RespondToResourceRequest(
        std::string channelId, std::string userId, ResourceType resource, int amount,
        Answer<std::optional<Quillbay::Services::SendRequestedResourceResult>> callback) = 0;
    // Pending calls end with 499; the provider's later calls carry the cancelled token too.
    virtual void CancelAllOperations() = 0;
};

}  // namespace Game::Clans
