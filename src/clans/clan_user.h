#pragma once

// A clan member as the game server lists it: the role, the account data and the regatta score,
// with the member's public profile parsed once from the account's avatar URL and metadata.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "clans/clan_role.h"
#include "clans/user_profile_records.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Nakama {
struct ApiUser;
struct ApiGroupUser;
}  // namespace Nakama

namespace Game::Clans {

class Clan;

// A member's account data, stored as the server gives it.
struct ClanUserData {
    template <class Self = ClanUserData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Id", &Self::Id), Field("Username", &Self::Username),
                          Field("DisplayName", &Self::DisplayName),
                          Field("AvatarUrl", &Self::AvatarUrl), Field("Metadata", &Self::Metadata)};
    }

    ClanUserData() = default;
    explicit ClanUserData(const Nakama::ApiUser& user);
    ClanUserData(std::string id, std::string username, std::string displayName,
                 std::string avatarUrl, const UserMetadata& metadata);

    std::string Id;
    std::string Username;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string Metadata;
};

class ClanUser {
public:
    template <class Self = ClanUser>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Property;
        return std::tuple{Property("State", &Self::StateNumber, &Self::ReadState),
                          Field("UserData", &Self::_userData),
                          Field("RegattaScore", &Self::RegattaScore)};
    }

    static constexpr const char* kMissedUserKey = "chat_missed_user_key";

    // The JSON reader's empty member.
    ClanUser() = default;
    ClanUser(const Nakama::ApiGroupUser& entry, int regattaScore);
    ClanUser(GroupUserState state, std::shared_ptr<ClanUserData> userData, int regattaScore);

    // Values only: listeners stay with their member.
    ClanUser(const ClanUser& other) { *this = other; }

    ClanUser& operator=(const ClanUser& other);

    GroupUserState State() const { return _state; }

    // Raises OnStateChanged only on a change.
    void SetState(GroupUserState state);
    Runtime::Event<GroupUserState> OnStateChanged;

    const std::shared_ptr<ClanUserData>& UserData() const { return _userData; }

    int RegattaScore = 0;

    // The override when set, else the account's shown name; without account data, the missed
    // user's key, which the view localizes.
    std::string Name() const;

    void SetUsernameOverride(std::string name) { _usernameOverride = std::move(name); }

    // A blank display name shows the username as it is.
    [[nodiscard]] static std::optional<std::string> TryGetUsername(const ClanUserData* userData);

    const UserFlagData& FlagData() const;

    void SetFlag(UserFlagData flag) { _flag = std::move(flag); }

    // Empty unless the avatar URL holds the older record (it contains "eq").
    const LegacyUserAvatarData& LegacyAvatarDataObject() const;
    // The profile; one published before the attack value existed (attack reads 100) takes its
    // hero from the older record when there is one. The cache keeps the profile as published.
    UserMetadata MetadataObject() const;

    std::string ToString() const;

private:
    // The stored form is the state's number; reading it raises nothing.
    int StateNumber() const { return static_cast<int>(_state); }

    void ReadState(int state) { _state = static_cast<GroupUserState>(state); }

    GroupUserState _state = GroupUserState::Member;
    std::shared_ptr<ClanUserData> _userData;
    std::optional<std::string> _usernameOverride;
    mutable UserFlagData _flag;
    mutable LegacyUserAvatarData _legacyAvatar;
    mutable UserMetadata _metadata;
};

// Where the user of that id stands among `users` (by account id), -1 when nowhere.
[[nodiscard]] int IndexOfClanUser(const std::vector<std::shared_ptr<ClanUser>>& users,
                                  const std::string& userId);

// A page of members, with the server's cursor for the next one.
struct ClanUsersList {
    std::string Cursor;
    std::vector<std::shared_ptr<ClanUser>> Users;
};

// A page of clans, with the server's cursor for the next one.
struct ClansList {
    std::string Cursor;
    std::vector<std::shared_ptr<Clan>> Clans;

    static ClansList CreateEmpty() { return {}; }
};

}  // namespace Game::Clans
