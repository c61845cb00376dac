#pragma once

// What the member profile screen is opened with and answers: the player shown (the account data
// when it is known, else an id to load), how the screen may act on them and, at its close, the
// text of its name field (the player's possibly edited name on their own profile).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Game::Clans {

class ClanUser;
struct ClanUserData;

enum class ClanUserInfoMode : std::int32_t {
    // A member of the player's clan.
    Player = 0,
    // A player asking to join.
    Request = 1,
    // Any player, no actions.
    ViewOnly = 2
};

struct ClanUserInfoInput {
    ClanUserInfoInput() = default;

    // A known player, from a list cell's member when there is one.
    ClanUserInfoInput(std::shared_ptr<ClanUserData> userData, ClanUserInfoMode mode,
                      bool hasAdminAccess, std::shared_ptr<ClanUser> member = nullptr)
        : UserData(std::move(userData))
        , ScreenMode(mode)
        , HasAdminAccess(hasAdminAccess)
        , Member(std::move(member)) {}

    // A player loaded from the game server by id, view only.
    ClanUserInfoInput(std::string userId, std::string userName)
        : UserId(std::move(userId))
        , UserName(std::move(userName)) {}

    std::shared_ptr<ClanUserData> UserData;
    ClanUserInfoMode ScreenMode = ClanUserInfoMode::ViewOnly;
    bool HasAdminAccess = false;
    // The member of the list cell the screen was opened from, none without a cell.
    std::shared_ptr<ClanUser> Member;
    std::string UserId;
    // The caller's name for the player to load; the screen shows the loaded name.
    std::string UserName;
};

struct ClanUserInfoResult {
    std::string NewPlayerName;
};

}  // namespace Game::Clans
