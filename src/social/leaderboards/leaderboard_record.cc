/*
 * Builds leaderboard records from a server record, local values or stored JSON, and tracks which
 * score the player has seen. Rank and score are each kept as a number and as decimal text, so code
 * that changes one form must update the other; SetRank and AddScore do both, while the header's
 * plain setters touch a single form. The seen score, -1 until set, decides whether changes are
 * waiting and where a view's count starts.
 */
#include "social/leaderboards/leaderboard_record.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/gameserver/api_leaderboard.h"
#include "platform/runtime/date_time.h"

namespace Game::Leaderboards {

namespace {

int LeaderboardRecordClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

LeaderboardRecord::LeaderboardRecord(int rank) {
    SetRank(rank);
}

// The rank's text is made from the server's value before clamping and its number after, so the two
// differ for a rank outside the int range. The three times stay empty.
LeaderboardRecord::LeaderboardRecord(const Nakama::ApiLeaderboardRecord& serverRecord)
    : _leaderboardId(serverRecord.leaderboardId)
    , _ownerId(serverRecord.ownerId)
    , _username(serverRecord.username)
    , _rank(std::to_string(serverRecord.rank))
    , _rankNum(LeaderboardRecordClampToInt(serverRecord.rank))
    , _score(std::to_string(serverRecord.score))
    , _scoreNum(serverRecord.score)
    , _subscore(std::to_string(serverRecord.subscore))
    , _subscoreNum(serverRecord.subscore)
    , _metadata(serverRecord.metadata) {}

// _updateTime copies the member _createTime, which works only because _createTime is declared
// earlier in the class; swapping the two would read a string not yet constructed.
LeaderboardRecord::LeaderboardRecord(std::string leaderboardId, std::string ownerId,
                                     std::string username, int rank, std::int64_t score,
                                     const Runtime::DateTime& createTime,
                                     const Runtime::DateTime& expiryTime, std::string metadata,
                                     std::int64_t subscore)
    : _leaderboardId(std::move(leaderboardId))
    , _ownerId(std::move(ownerId))
    , _username(std::move(username))
    , _subscore(std::to_string(subscore))
    , _subscoreNum(subscore)
    , _createTime(createTime.ToString())
    , _expiryTime(expiryTime.ToString())
    , _updateTime(_createTime)
    , _metadata(std::move(metadata)) {
    SetRank(rank);
    _scoreNum = score;
    _score = std::to_string(score);
}

const std::shared_ptr<LeaderboardRecord>& LeaderboardRecord::Empty() {
    // Created on first use and shared by all callers. The record is not const, so a change made
    // through one pointer shows for every holder.
    static const auto empty = std::make_shared<LeaderboardRecord>();
    return empty;
}

bool LeaderboardRecord::HasUnseenScoreChanges() const {
    // For a record never seen, only a positive score counts as a change. Once seen, any difference
    // does, a drop included.
    return _scoreSeen < 0 ? _scoreNum > 0 : _scoreSeen != _scoreNum;
}

int LeaderboardRecord::InitialScore() const {
    // With 100 seen and a score of 250 the count starts at 100; never seen, it starts at 0; with
    // 250 seen, at 250.
    return HasUnseenScoreChanges() ? std::max(_scoreSeen, 0)
                                   : LeaderboardRecordClampToInt(_scoreNum);
}

void LeaderboardRecord::AddScore(std::int64_t score) {
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    // Tests the room left before adding, since the sum itself could overflow. The subtraction
    // cannot, because score is positive here; the negative branch mirrors it. The score then stops
    // at the limit.
    if (score > 0 && _scoreNum > limit - score) {
        _scoreNum = limit;
    } else if (score < 0 && _scoreNum < std::numeric_limits<std::int64_t>::min() - score) {
        _scoreNum = std::numeric_limits<std::int64_t>::min();
    } else {
        _scoreNum += score;
    }
    _score = std::to_string(_scoreNum);
}

void LeaderboardRecord::SetRank(int rank) {
    _rankNum = rank;
    _rank = std::to_string(rank);
}

std::string LeaderboardRecord::ToString() const {
    return fmt::format("{0}. {1} - {2} ({3})", _rank, _username, _score, _scoreSeen);
}

std::string LeaderboardRecord::ToJson() const {
    // The leaderboard id and the subscore are not written, so a record read back has an empty id
    // and subscore 0 until a caller sets the id again.
    const nlohmann::json json = {{"OwnerId", _ownerId},       {"Username", _username},
                                 {"RankNum", _rankNum},       {"ScoreNum", _scoreNum},
                                 {"CreateTime", _createTime}, {"ExpiryTime", _expiryTime},
                                 {"UpdateTime", _updateTime}, {"Metadata", _metadata}};
    return json.dump();
}

LeaderboardRecord LeaderboardRecord::FromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    // A missing key or a value of another type reads as empty text here, and as 0 in numberOf, so
    // only text that is not JSON throws.
    const auto textOf = [&](const char* key) {
        auto found = json.find(key);
        return found != json.end() && found->is_string() ? found->get<std::string>()
                                                         : std::string();
    };
    const auto numberOf = [&](const char* key) -> std::int64_t {
        auto found = json.find(key);
        return found != json.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
    };
    LeaderboardRecord record;
    record._ownerId = textOf("OwnerId");
    record._username = textOf("Username");
    record.SetRank(LeaderboardRecordClampToInt(numberOf("RankNum")));
    record._scoreNum = numberOf("ScoreNum");
    record._score = std::to_string(record._scoreNum);
    record._createTime = textOf("CreateTime");
    record._expiryTime = textOf("ExpiryTime");
    record._updateTime = textOf("UpdateTime");
    record._metadata = textOf("Metadata");
    return record;
}

}  // namespace Game::Leaderboards
