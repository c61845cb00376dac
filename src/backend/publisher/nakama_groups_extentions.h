#pragma once

// The publisher's extended group calls (clans): search with filter fields, creation (also
// exclusive), update, metadata, joining, adding, promotion and demotion to a state, the groups of
// a user, the transfer of the owner role and kicks. Group ids go into paths as escaped segments
// and user ids into bodies as JSON strings.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/publisher/group_models.h"
#include "platform/gameserver/i_client.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quillbay::Services {

// The search's optional keys; an absent one is left out of the query.
struct ListGroupsExArguments {
    std::optional<std::string> name = std::nullopt;
    std::optional<std::string> subname = std::nullopt;
    std::optional<std::string> langTag = std::nullopt;
    std::optional<int> size = std::nullopt;
    std::optional<bool> open = std::nullopt;
    std::optional<bool> isFull = std::nullopt;
    std::optional<bool> hasFilters = std::nullopt;
    const ::Nakama::GroupFiltersQuery* filters = nullptr;
    // 50 when absent.
    std::optional<int> limit = std::nullopt;
    std::optional<std::string> cursor = std::nullopt;
    std::optional<bool> checkUsersGroups = std::nullopt;
    std::optional<bool> shuffleGroups = std::nullopt;
};

struct GroupDescription {
    std::optional<std::string> name = std::nullopt;
    std::optional<std::string> description = std::nullopt;
    std::optional<std::string> avatarUrl = std::nullopt;
    std::optional<std::string> langTag = std::nullopt;
    std::optional<int> size = std::nullopt;
    std::optional<bool> open = std::nullopt;
    // Text of a JSON object; empty gives none.
    std::optional<std::string> metadata = std::nullopt;
    const ::Nakama::GroupFiltersModifier* filters = nullptr;
};

// The name keeps the library's spelling.
class NakamaGroupsExtentions {
public:
    using ClientPtr = std::shared_ptr<::Nakama::IClient>;
    using SessionPtr = ::Nakama::SessionPtr;

    static Runtime::Task<::Nakama::ListGroupsResultModel>
    ListGroupsExAsync(ClientPtr client, SessionPtr session, ListGroupsExArguments arguments,
                      Runtime::CancellationToken token = {});
    // Raises argument-null "name" for an empty name; `size` defaults to 0 on the wire.
    static Runtime::Task<::Nakama::GroupModel>
    CreateGroupExAsync(ClientPtr client, SessionPtr session, GroupDescription group,
                       std::optional<bool> exclusive, Runtime::CancellationToken token = {});
    static Runtime::Task<::Nakama::GroupModel>
    CreateGroupExclusivelyAsync(ClientPtr client, SessionPtr session, GroupDescription group,
                                Runtime::CancellationToken token = {});
    static Runtime::Task<> UpdateGroupExAsync(ClientPtr client, SessionPtr session,
                                              std::string groupId, GroupDescription group,
                                              Runtime::CancellationToken token = {});
    static Runtime::Task<> WriteGroupMetadataAsync(ClientPtr client, SessionPtr session,
                                                   std::string groupId, std::string metadata,
                                                   Runtime::CancellationToken token = {});
    static Runtime::Task<> JoinGroupExclusivelyAsync(ClientPtr client, SessionPtr session,
                                                     std::string groupId,
                                                     Runtime::CancellationToken token = {});
    // The group's users with their states, as the protocol's own list reads them.
    static Runtime::Task<::Nakama::ApiGroupUserList>
    ListGroupUsersExAsync(ClientPtr client, SessionPtr session, std::string groupId,
                          bool onlyMembers, std::optional<int> state, int limit,
                          std::optional<std::string> cursor, Runtime::CancellationToken token = {});
    // Each user id once.
    static Runtime::Task<::Nakama::AddGroupUsersExclusivelyResult>
    AddGroupUsersExclusivelyAsync(ClientPtr client, SessionPtr session, std::string groupId,
                                  std::optional<std::vector<std::string>> userIds,
                                  Runtime::CancellationToken token = {});
    static Runtime::Task<> PromoteGroupUsersAsync(ClientPtr client, SessionPtr session,
                                                  std::string groupId,
                                                  ::Nakama::GroupUserState state,
                                                  std::optional<std::vector<std::string>> ids,
                                                  Runtime::CancellationToken token = {});
    static Runtime::Task<> DemoteGroupUsersAsync(ClientPtr client, SessionPtr session,
                                                 std::string groupId,
                                                 ::Nakama::GroupUserState state,
                                                 std::optional<std::vector<std::string>> ids,
                                                 Runtime::CancellationToken token = {});
    static Runtime::Task<::Nakama::ListUserGroupsModel>
    ListUserGroupsExAsync(ClientPtr client, SessionPtr session, std::string userId,
                          std::optional<::Nakama::GroupUserState> state, std::optional<int> limit,
                          std::optional<std::string> cursor, Runtime::CancellationToken token = {});
    static Runtime::Task<> TransferSuperadminRightsAsync(ClientPtr client, SessionPtr session,
                                                         std::string groupId, std::string userId,
                                                         Runtime::CancellationToken token = {});
    // On the server's own group path, not under the application key.
    static Runtime::Task<> KickGroupUsersExAsync(ClientPtr client, SessionPtr session,
                                                 std::string groupId,
                                                 std::optional<std::vector<std::string>> userIds,
                                                 std::optional<bool> postMoreInfoToChat,
                                                 Runtime::CancellationToken token = {});

    // The group as an answer gives it; `Leaderboards` from its "leaderboard_positions".
    static ::Nakama::GroupModel ReadGroup(const std::string& json);
};

}  // namespace Quillbay::Services
