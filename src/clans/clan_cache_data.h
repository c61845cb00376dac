#pragma once

// The clan cache's record in "clan-cache.json": the player's clan and role, the clanmates, the
// clans asked to join, the resource requests already helped, the last chat message seen, the
// display names of users (to name chat senders no longer in the clan) and whether the clans
// screen was ever shown. Two flags of running processes are kept in memory only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "clans/clan.h"
#include "clans/clan_role.h"
#include "clans/clan_user.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_set.h"

namespace Game::Clans {

struct ClanCacheUserData {
    template <class Self = ClanCacheUserData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("DisplayName", &Self::DisplayName)};
    }

    std::string DisplayName;
};

class ClanCacheData {
public:
    template <class Self = ClanCacheData>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Property;
        return std::tuple{
            Field("Clan", &Self::Clan),
            Property("UserRole", &Self::UserRoleNumber, &Self::ReadUserRole),
            Field("Clanmates", &Self::Clanmates, Runtime::kReplace),
            Field("HelpRequests", &Self::HelpedRequests, Runtime::kReplace),
            Field("LastSeenMessageId", &Self::LastSeenMessageId),
            Field("JoinRequests", &Self::UserJoinRequests, Runtime::kReplace),
            Field("UserData", &Self::UserData, Runtime::kReplace),
            Field("ClanScreenWasShown", &Self::ClanScreenWasShown),
        };
    }

    std::shared_ptr<Clans::Clan> Clan;
    std::optional<GroupUserState> UserRole;
    std::vector<std::shared_ptr<ClanUser>> Clanmates;
    Runtime::OrderedSet<std::string> HelpedRequests;
    std::optional<std::string> LastSeenMessageId;
    std::vector<std::string> UserJoinRequests;
    std::map<std::string, ClanCacheUserData> UserData;
    bool ClanScreenWasShown = false;
    bool ClanCreationInitiated = false;
    bool ClanLeaveInitiated = false;

private:
    // The role is stored as its number, or null.
    std::optional<int> UserRoleNumber() const {
        if (!UserRole)
            return std::nullopt;
        return static_cast<int>(*UserRole);
    }

    void ReadUserRole(std::optional<int> role) {
        UserRole = role ? std::optional(static_cast<GroupUserState>(*role)) : std::nullopt;
    }
};

}  // namespace Game::Clans
