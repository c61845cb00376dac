/*
 * Builds members from server entries and answers for their name, flag and profile. The account
 * data keeps the avatar URL and metadata as text; the getters parse them on demand into mutable
 * caches, so const calls can write to the member. MetadataObject draws on both texts, since an
 * older profile is completed from the record in the avatar URL.
 */
#include "clans/clan_user.h"

#include "platform/gameserver/api_group.h"
#include "platform/runtime/format.h"

namespace Game::Clans {
namespace {

// Empty text is blank too, because the search then finds nothing.
bool IsBlankName(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

ClanUserData::ClanUserData(const Nakama::ApiUser& user)
    : Id(user.id)
    , Username(user.username)
    , DisplayName(user.displayName)
    , AvatarUrl(user.avatarUrl)
    , Metadata(user.metadata) {}

// The profile is turned back into text, so a member built here goes through the same parsing as
// one from the server.
ClanUserData::ClanUserData(std::string id, std::string username, std::string displayName,
                           std::string avatarUrl, const UserMetadata& metadata)
    : Id(std::move(id))
    , Username(std::move(username))
    , DisplayName(std::move(displayName))
    , AvatarUrl(std::move(avatarUrl))
    , Metadata(metadata.ToString()) {}

ClanUser::ClanUser(const Nakama::ApiGroupUser& entry, int regattaScore)
    : RegattaScore(regattaScore)
    , _state(static_cast<GroupUserState>(entry.state))
    , _userData(std::make_shared<ClanUserData>(entry.user)) {}

ClanUser::ClanUser(GroupUserState state, std::shared_ptr<ClanUserData> userData, int regattaScore)
    : RegattaScore(regattaScore)
    , _state(state)
    , _userData(std::move(userData)) {}

// The copy constructor goes through here too, so a new field must be added to this list or copies
// lose it. OnStateChanged is left out on purpose, and the account data is shared, not cloned.
ClanUser& ClanUser::operator=(const ClanUser& other) {
    RegattaScore = other.RegattaScore;
    _state = other._state;
    _userData = other._userData;
    _usernameOverride = other._usernameOverride;
    _flag = other._flag;
    _legacyAvatar = other._legacyAvatar;
    _metadata = other._metadata;
    return *this;
}

void ClanUser::SetState(GroupUserState state) {
    if (state == _state)
        return;
    // Stored before the event is raised, so a listener that reads State() sees the new role.
    _state = state;
    OnStateChanged(state);
}

std::string ClanUser::Name() const {
    if (_usernameOverride)
        return *_usernameOverride;
    return TryGetUsername(_userData.get()).value_or(kMissedUserKey);
}

// Null entries and members without account data are passed over, and the first match wins.
int IndexOfClanUser(const std::vector<std::shared_ptr<ClanUser>>& users,
                    const std::string& userId) {
    for (std::size_t index = 0; index < users.size(); ++index) {
        if (users[index] && users[index]->UserData() && users[index]->UserData()->Id == userId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

std::optional<std::string> ClanUser::TryGetUsername(const ClanUserData* userData) {
    if (!userData)
        return std::nullopt;
    // No profanity filter runs on this platform: display names are shown as written.
    return IsBlankName(userData->DisplayName) ? userData->Username : userData->DisplayName;
}

const UserFlagData& ClanUser::FlagData() const {
    // A non-empty flag given through SetFlag takes precedence over the account's.
    if (_flag.IsEmpty() && _userData && !_userData->AvatarUrl.empty())
        _flag = UserFlagData::FromJson(_userData->AvatarUrl);
    return _flag;
}

const LegacyUserAvatarData& ClanUser::LegacyAvatarDataObject() const {
    // The text search comes first, so a URL holding only a flag is not parsed as the older record.
    if (_legacyAvatar.IsEmpty() && _userData
        && _userData->AvatarUrl.find(LegacyUserAvatarData::kLegacyDataDetectionKey)
               != std::string::npos)
        _legacyAvatar = LegacyUserAvatarData::FromJson(_userData->AvatarUrl);
    return _legacyAvatar;
}

UserMetadata ClanUser::MetadataObject() const {
    UserMetadata profile;
    if (!_metadata.IsEmpty()) {
        profile = _metadata;
    } else if (_userData && !_userData->Metadata.empty()) {
        _metadata = UserMetadata::FromJson(_userData->Metadata);
        profile = _metadata;
    }
    // An attack other than 100 marks a current profile: 5 returns here, while 0, which reads as
    // 100, goes on to the older record.
    if (profile.AttackValue() != UserMetadata::kDefaultStatValue)
        return profile;
    const LegacyUserAvatarData& legacy = LegacyAvatarDataObject();
    if (legacy.IsEmpty())
        return profile;
    // Fills the local copy only, so the merge is done again on each call.
    profile.InjectLegacyAvatarData(legacy.Equipment, legacy.Wardrobe, legacy.Backpack,
                                   legacy.HealthValue(), legacy.AttackValue());
    return profile;
}

std::string ClanUser::ToString() const {
    return Name() + ", " + Runtime::Format("State: {0}, ", static_cast<int>(_state))
           + Runtime::Format("RegattaScore: {0}, ", RegattaScore)
           + "FlagData: " + FlagData().ToString() + ", Metadata: " + MetadataObject().ToString();
}

}  // namespace Game::Clans
