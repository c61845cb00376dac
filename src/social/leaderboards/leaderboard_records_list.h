#pragma once

// One page of leaderboard records, from a server page, a stored list or a synthetic board for
// offline play: sorted by score, padded with empty places, searched for an owner, stored as JSON.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "social/leaderboards/leaderboard_record.h"

namespace Nakama {
struct ApiLeaderboardRecordList;
}

namespace Game::Leaderboards {

enum class OwnerType : std::int32_t {
    User = 0,
    Clan = 1,
};

// The inputs of a synthetic board; out-of-range values are clamped before drawing.
struct SyntheticBoardOptions {
    std::string leaderboardName;
    OwnerType ownerType = OwnerType::Clan;
    std::string ownerId;
    std::string ownerName;
    // The owner's flag text; empty for none.
    std::string ownerFlag;
    int ownerScore = -1;
    int ownerPlace = -1;
    int numberOfRecords = 30;
    int zeroedRecords = 0;
    int minScore = 0;
    int maxScore = 1000;
    // A random flag text for each made-up record; none for no flag.
    std::function<std::string()> randomFlag;
};

class LeaderboardRecordsList {
public:
    using Record = std::shared_ptr<LeaderboardRecord>;

    LeaderboardRecordsList() = default;
    // Padded with empty records up to `minCount` when it is at least 1.
    LeaderboardRecordsList(const Nakama::ApiLeaderboardRecordList& serverPage, OwnerType ownerType,
                           int minCount = -1);
    LeaderboardRecordsList(std::vector<Record> records, OwnerType ownerType,
                           std::string nextCursor = {}, std::string prevCursor = {});

    static LeaderboardRecordsList Synthetic(const SyntheticBoardOptions& options);

    const std::vector<Record>& RecordsTyped() const { return _recordsList; }

    OwnerType RecordsOwnerType() const { return _ownerType; }

    const std::string& NextCursor() const { return _nextCursor; }

    const std::string& PrevCursor() const { return _prevCursor; }

    bool IsEmpty() const { return _recordsList.empty(); }

    bool IsEmptyOrAllZero() const;

    // None outside the list.
    Record GetRecordAt(int index) const;
    Record GetRecordByOwnerId(std::string_view ownerId) const;
    // The synthetic board's owner record, else the record of `ownerId` (the account's user id
    // on user boards, the player's clan id on clan boards); none for an empty id.
    Record GetOwnerRecord(std::string_view ownerId) const;

    // Highest score first, equal scores in their previous order; places renumbered from 1.
    void SortLeaderboard(bool syncPlaces = true);

    // Empty records whose places continue the list; nothing for a count below 1.
    void AddEmptyRecords(int count);
    static void AddEmptyRecords(std::vector<Record>& records, int count);

    std::string ToJson() const;
    // Throws the JSON reader's error on malformed text.
    static LeaderboardRecordsList FromJson(const std::string& text);

private:
    std::vector<Record> _recordsList;
    OwnerType _ownerType = OwnerType::User;
    std::string _nextCursor;
    std::string _prevCursor;
    Record _ownerRecord;
};

}  // namespace Game::Leaderboards
