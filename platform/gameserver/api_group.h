#pragma once

// The protocol's groups and their members as the server lists them, and the answers of its other
// calls that the client core passes on: records written and remote procedure results.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameserver/api_account.h"

namespace Nakama {

// The group membership states, passed to the server as their numbers.
enum class GroupUserState : std::int32_t {
    Superadmin = 0,
    Admin = 1,
    Member = 2,
    JoinRequest = 3,
    Banned = 4,
};

struct ApiGroup {
    std::string id;
    std::string creatorId;
    std::string name;
    std::string description;
    std::string langTag;
    // JSON object text; empty when absent.
    std::string metadata;
    std::string avatarUrl;
    bool open = false;
    int edgeCount = 0;
    int maxCount = 0;
    std::string createTime;
    std::string updateTime;
};

struct ApiGroupList {
    std::vector<ApiGroup> groups;
    std::string cursor;
};

struct ApiGroupUser {
    ApiUser user;
    // The membership state's number (0 superadmin ... 4 banned).
    int state = 0;
};

struct ApiGroupUserList {
    std::vector<ApiGroupUser> groupUsers;
    std::string cursor;
};

struct ApiUserGroup {
    ApiGroup group;
    int state = 0;
};

struct ApiUserGroupList {
    std::vector<ApiUserGroup> userGroups;
    std::string cursor;
};

// A group's new values; absent ones stay as they are.
struct ApiGroupUpdate {
    std::string name;
    bool open = true;
    std::optional<std::string> description = {};
    std::optional<std::string> avatarUrl = {};
    std::optional<std::string> langTag = {};
};

struct ApiRpc {
    std::string id;
    std::string payload;
};

// The group-user list of an answer body, as the protocol writes it; an unreadable body gives an
// empty list.
ApiGroupUserList ReadGroupUserList(const std::string& body);

}  // namespace Nakama
