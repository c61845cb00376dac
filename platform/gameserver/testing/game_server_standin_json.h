#pragma once

// The stand-in's JSON forms shared by its route files.

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"

namespace Nakama::Testing {

// The user as the protocol writes it: empty members are left out.
nlohmann::json UserRecord(const GameServerStandin::User& user);

}  // namespace Nakama::Testing
