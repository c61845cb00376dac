#pragma once

// The publisher's clan groups as its web calls give them: the protocol's group members plus
// numeric filter fields, rating, experience, level and leaderboard positions; and the builders
// of the filter fields for creating, updating and searching groups.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/gameserver/api_group.h"

namespace Nakama {

enum class ComparisonOperation : std::int32_t {
    Equal = 1,
    NotEqual = 2,
    GreaterOrEqual = 3,
    LessOrEqual = 4,
    Greater = 5,
    Less = 6,
};

struct GroupFiltersModel {
    std::optional<int> Filter1;
    std::optional<int> Filter2;
    std::optional<int> Filter3;
    std::optional<int> Filter4;
    std::string Filter5;
};

struct GroupLeaderboardPlace {
    int Place = 0;
    int Count = 0;
};

struct GroupLeaderboardItemModel {
    // Smallest place first.
    std::vector<GroupLeaderboardPlace> Places;
};

struct GroupModel {
    std::string AvatarUrl;
    std::string CreateTime;
    std::string CreatorId;
    std::string Description;
    int EdgeCount = 0;
    std::string Id;
    std::string LangTag;
    int MaxCount = 0;
    std::string Metadata;
    std::string Name;
    bool Open = false;
    std::string UpdateTime;
    GroupFiltersModel Filters;
    std::int64_t Rating = 0;
    std::int64_t Experience = 0;
    std::int64_t Level = 0;
    // By leaderboard name; none when the group names no positions.
    std::optional<std::map<std::string, GroupLeaderboardItemModel>> Leaderboards;
};

struct ListGroupsResultModel {
    std::vector<GroupModel> Groups;
    std::string Cursor;
};

struct UserGroupModel {
    GroupModel Group;
    GroupUserState State = GroupUserState::Member;
};

struct ListUserGroupsModel {
    std::vector<UserGroupModel> UserGroups;
    std::string Cursor;
};

struct AddGroupUsersExclusivelyResult {
    // Error text by user id, as answered.
    std::map<std::string, std::string> Errors;

    bool IsUserAdded(const std::string& userId) const { return !Errors.contains(userId); }
};

// The filter fields (1 to 5) a create or update sets, and those an update removes: setting a
// field takes it off the removed ones, resetting does the opposite.
class GroupFiltersModifier {
public:
    GroupFiltersModifier& SetFilter(int id, int value);
    GroupFiltersModifier& SetFilter(int id, const std::string& value);

    GroupFiltersModifier& SetFilter1(int value) { return SetFilter(1, value); }

    GroupFiltersModifier& ResetFilter(int id);

    GroupFiltersModifier& ResetFilter1() { return ResetFilter(1); }

    // JSON object text keyed by field number; none when nothing was ever set.
    std::optional<std::string> GetFilters() const;
    // JSON array text of field numbers; none when nothing was ever reset.
    std::optional<std::string> GetRemovedFilters() const;

private:
    // JSON value texts by field number.
    std::optional<std::map<int, std::string>> _filters;
    std::optional<std::set<int>> _removedFilters;
};

// The filter fields a search compares.
class GroupFiltersQuery {
public:
    GroupFiltersQuery& SetFilter(int id, ComparisonOperation operation, int value);

    GroupFiltersQuery& SetFilter1(ComparisonOperation operation, int value) {
        return SetFilter(1, operation, value);
    }

    // One JSON object text per filter: {"Id":…,"Operation":…,"Value":…}, by field number.
    std::vector<std::string> GetSerializedFilters() const;

private:
    struct Filter {
        ComparisonOperation operation;
        int value;
    };

    std::map<int, Filter> _filters;
};

}  // namespace Nakama
