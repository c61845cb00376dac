#pragma once

// What a leaderboard record says about its owner, kept as JSON in the record's metadata: the
// owner's flag ("avatar_url") and, for players, the chosen display name ("display_name"); and the
// display data a row shows, which never fails on another player's malformed metadata.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Leaderboards {

class LeaderboardRecord;

class LeaderboardRecordMetadata {
public:
    static constexpr std::string_view FlagDataKey = "avatar_url";

    explicit LeaderboardRecordMetadata(std::string avatarUrl = {})
        : _avatarUrl(std::move(avatarUrl)) {}

    const std::string& AvatarUrl() const { return _avatarUrl; }

    // The flag's parts: six numbers bare ("1 2 3 4 5 6") or under "fl" of a JSON object. Empty
    // for an empty text or fewer than two bare parts; none for a JSON text without "fl". A text
    // naming "fl" that is not JSON throws the reader's error.
    static std::optional<std::vector<std::string>> TryToExtractFlagData(std::string_view text);

    std::optional<std::vector<std::string>> FlagData() const {
        return TryToExtractFlagData(_avatarUrl);
    }

protected:
    std::string _avatarUrl;
};

class LeaderboardClanRecordMetadata : public LeaderboardRecordMetadata {
public:
    using LeaderboardRecordMetadata::LeaderboardRecordMetadata;

    std::string ToString() const;
};

class LeaderboardUserRecordMetadata : public LeaderboardRecordMetadata {
public:
    static constexpr std::string_view DisplayNameKey = "display_name";

    explicit LeaderboardUserRecordMetadata(std::string avatarUrl = {}, std::string displayName = {})
        : LeaderboardRecordMetadata(std::move(avatarUrl))
        , _displayName(std::move(displayName)) {}

    const std::string& DisplayName() const { return _displayName; }

    std::string GetDisplayName(const std::string& defaultName) const {
        return _displayName.empty() ? defaultName : _displayName;
    }

    std::string ToString() const;

    // None without metadata; throws the reader's error on malformed JSON.
    static std::optional<LeaderboardUserRecordMetadata> FromRecord(const LeaderboardRecord& record);

private:
    std::string _displayName;
};

// A row's name and flag parts.
struct LeaderboardDisplayData {
    std::string name;
    std::vector<std::string> flag;
};

// Another player's row: the metadata's display name (else the record's user name) and flag.
// Malformed metadata gives the user name and no flag, with one warning per call.
LeaderboardDisplayData GetBaseUserData(const LeaderboardRecord& record);
// The player's own row: the account's name and flag text.
LeaderboardDisplayData GetOwnUserData(const std::string& displayName, const std::string& avatarUrl);
// The metadata's "display_name", else the user name; malformed metadata gives the user name.
std::string GetUserDisplayName(const LeaderboardRecord& record);

}  // namespace Game::Leaderboards
