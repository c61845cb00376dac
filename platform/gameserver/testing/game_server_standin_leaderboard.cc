// The stand-in's leaderboard records: best first with their ranks, pages by limit and cursor,
// the named owners' records beside them; 64-bit numbers as JSON strings, as the server writes.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gameserver/testing/game_server_standin.h"

namespace Nakama::Testing {

namespace {

using Json = nlohmann::json;

}  // namespace

void GameServerStandin::AddLeaderboardRoutes() {
    AddRoute("GET", "/v2/leaderboard/",
             [](GameServerStandin& server, const LoggedRequest& request) {
                 return server.ListLeaderboardRecords(request);
             });
}

// Keeps the owner's highest score. The first call creates the board and the entry at 0, so a score
// below 0 is kept as 0; after 40, 70 and 55 the record stands at 70.
void GameServerStandin::AddLeaderboardRecord(const std::string& leaderboardId,
                                             const std::string& ownerId, std::int64_t score) {
    std::lock_guard lock(_mutex);
    std::int64_t& best = _leaderboards[leaderboardId][ownerId];
    best = std::max(best, score);
}

GameServerStandin::Answer GameServerStandin::ListLeaderboardRecords(const LoggedRequest& request) {
    // Only the sign-in itself counts here: the user found is not used further, so the answer does
    // not depend on who asks.
    auto signedIn = BearerUser(request);
    if (auto* error = std::get_if<Answer>(&signedIn)) {
        return *error;
    }
    std::string id = request.path.substr(std::string("/v2/leaderboard/").size());
    // "<board>/owner/<owner>": the page around the owner's record.
    std::string aroundOwner;
    // For "/v2/leaderboard/race/owner/u1" the id becomes "race" and the owner "u1"; 7 is the
    // length of "/owner/". With nothing after the mark, the plain page is served.
    if (const std::size_t mark = id.find("/owner/"); mark != std::string::npos) {
        aroundOwner = id.substr(mark + 7);
        id.resize(mark);
    }
    auto board = _leaderboards.find(id);
    if (board == _leaderboards.end()) {
        return ErrorAnswer(404, "Leaderboard not found.");
    }
    // Text that holds no number reads as 0, which the range check below refuses.
    const long limit = std::strtol(request.QueryValue("limit").value_or("10").c_str(), nullptr, 10);
    if (limit < 1 || limit > 100) {
        return ErrorAnswer(400, "Invalid limit - limit must be between 1 and 100.");
    }
    std::vector<std::pair<std::string, std::int64_t>> ranked(board->second.begin(),
                                                             board->second.end());
    // Equal scores keep the order the board held them in and still get separate ranks: 50, 50 and
    // 30 rank 1, 2 and 3.
    std::ranges::stable_sort(ranked,
                             [](const auto& a, const auto& b) { return a.second > b.second; });
    // A seeded record's owner has no account here: its id stands for its name.
    const auto username = [this](const std::string& owner) {
        const auto user =
            std::ranges::find_if(_users, [&owner](const User& each) { return each.id == owner; });
        return user != _users.end() ? user->username : owner;
    };
    // Takes a position in the whole ranking, not in the page, so ranks stay right on later pages
    // and for the named owners.
    const auto record = [&](std::size_t index) {
        return Json{{"leaderboard_id", id},
                    {"owner_id", ranked[index].first},
                    {"username", username(ranked[index].first)},
                    {"score", std::to_string(ranked[index].second)},
                    {"rank", std::to_string(index + 1)}};
    };
    std::size_t start =
        std::strtoul(request.QueryValue("cursor").value_or("0").c_str(), nullptr, 10);
    if (!aroundOwner.empty()) {
        auto owner = std::ranges::find_if(
            ranked, [&](const auto& entry) { return entry.first == aroundOwner; });
        const std::size_t index = static_cast<std::size_t>(owner - ranked.begin());
        // Replaces the cursor's start. Position 7 with limit 4 starts at 5; position 1 with limit
        // 10 starts at 0, the min keeping the unsigned subtraction from wrapping. An owner without
        // a record starts past the end, which yields neither records nor a cursor.
        start =
            owner == ranked.end() ? ranked.size() : index - std::min<std::size_t>(index, limit / 2);
    }
    Json answer = Json::object();
    Json records = Json::array();
    for (std::size_t i = start; i < ranked.size() && records.size() < std::size_t(limit); ++i) {
        records.push_back(record(i));
    }
    if (!records.empty()) {
        answer["records"] = records;
    }
    // The cursor is the next page's first position: 25 records by 10 give "10", then "20", then
    // none, as the third page ends at 25.
    if (start + records.size() < ranked.size()) {
        answer["next_cursor"] = std::to_string(start + records.size());
    }
    Json owners = Json::array();
    // Neither limit nor cursor bounds these. An owner without a record adds nothing, and one named
    // twice appears twice.
    for (const auto& [key, value] : request.query) {
        if (key != "owner_ids") {
            continue;
        }
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            if (ranked[i].first == value) {
                owners.push_back(record(i));
            }
        }
    }
    if (!owners.empty()) {
        answer["owner_records"] = owners;
    }
    return {200, answer.dump()};
}

}  // namespace Nakama::Testing
