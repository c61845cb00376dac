#pragma once

// Leaderboard records as the server lists them; its 64-bit numbers travel as JSON strings.

#include <cstdint>
#include <string>
#include <vector>

namespace Nakama {

struct ApiLeaderboardRecord {
    std::string leaderboardId;
    std::string ownerId;
    std::string username;
    std::int64_t score = 0;
    std::int64_t subscore = 0;
    std::int64_t rank = 0;
    // JSON object text; empty when absent.
    std::string metadata;
};

struct ApiLeaderboardRecordList {
    std::vector<ApiLeaderboardRecord> records;
    std::vector<ApiLeaderboardRecord> ownerRecords;
    std::string nextCursor;
    std::string prevCursor;
};

}  // namespace Nakama
