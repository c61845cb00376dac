#pragma once

// The stand-in's JSON forms shared by its route files.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"

namespace Nakama::Testing {

// The protocol's states of a group's members.
inline constexpr int kGroupSuperadmin = 0;
inline constexpr int kGroupAdmin = 1;
inline constexpr int kGroupMember = 2;
inline constexpr int kGroupJoinRequest = 3;
inline constexpr int kGroupBanned = 4;

// ASCII lower case, as the server compares group names and remote procedure ids.
std::string LowerAsciiText(std::string text);

// The user as the protocol writes it: empty members are left out.
nlohmann::json UserRecord(const GameServerStandin::User& user);

}  // namespace Nakama::Testing
