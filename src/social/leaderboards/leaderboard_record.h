#pragma once

// The game's own, storable leaderboard record: built from a server record, at an empty place, or
// locally for offline boards; kept in JSON by the boards' caches. A record whose owner id is
// empty holds a place no one holds.

#include <cstdint>
#include <memory>
#include <string>

namespace Nakama {
struct ApiLeaderboardRecord;
}

namespace Runtime {
class DateTime;
}

namespace Game::Leaderboards {

class LeaderboardRecord {
public:
    LeaderboardRecord() = default;
    // An empty record at a place.
    explicit LeaderboardRecord(int rank);
    explicit LeaderboardRecord(const Nakama::ApiLeaderboardRecord& serverRecord);
    // Created and updated at `createTime`; both times in the invariant general form.
    LeaderboardRecord(std::string leaderboardId, std::string ownerId, std::string username,
                      int rank, std::int64_t score, const Runtime::DateTime& createTime,
                      const Runtime::DateTime& expiryTime, std::string metadata = {},
                      std::int64_t subscore = 0);

    // The one shared empty record.
    static const std::shared_ptr<LeaderboardRecord>& Empty();

    const std::string& LeaderboardId() const { return _leaderboardId; }

    void SetLeaderboardId(std::string value) { _leaderboardId = std::move(value); }

    const std::string& OwnerId() const { return _ownerId; }

    void SetOwnerId(std::string value) { _ownerId = std::move(value); }

    const std::string& Username() const { return _username; }

    void SetUsername(std::string value) { _username = std::move(value); }

    const std::string& Rank() const { return _rank; }

    void SetRankText(std::string value) { _rank = std::move(value); }

    int RankNum() const { return _rankNum; }

    void SetRankNum(int value) { _rankNum = value; }

    const std::string& Score() const { return _score; }

    void SetScoreText(std::string value) { _score = std::move(value); }

    int NumScore() const { return _numScore; }

    void SetNumScore(int value) { _numScore = value; }

    std::int64_t ScoreNum() const { return _scoreNum; }

    void SetScoreNum(std::int64_t value) { _scoreNum = value; }

    const std::string& Subscore() const { return _subscore; }

    std::int64_t SubscoreNum() const { return _subscoreNum; }

    const std::string& CreateTime() const { return _createTime; }

    void SetCreateTime(std::string value) { _createTime = std::move(value); }

    const std::string& ExpiryTime() const { return _expiryTime; }

    void SetExpiryTime(std::string value) { _expiryTime = std::move(value); }

    const std::string& UpdateTime() const { return _updateTime; }

    void SetUpdateTime(std::string value) { _updateTime = std::move(value); }

    const std::string& Metadata() const { return _metadata; }

    void SetMetadata(std::string value) { _metadata = std::move(value); }

    // The score the player last saw here; -1 for never.
    int ScoreSeen() const { return _scoreSeen; }

    void SetScoreSeen(int value) { _scoreSeen = value; }

    bool IsEmpty() const { return _ownerId.empty(); }

    // Never seen with a score, or seen with another one.
    bool HasUnseenScoreChanges() const;
    // Where a view's count starts: the seen score (at least 0) while unseen changes wait, else
    // the score, both held to the int range.
    int InitialScore() const;

    // Both forms of the score and the place move together.
    void AddScore(std::int64_t score);
    void SetRank(int rank);

    // "{rank}. {username} - {score} ({seen})".
    std::string ToString() const;

    // The stored form: owner, name, place, score, times and metadata. Read back, the texts of
    // place and score follow their numbers and the record has not been seen.
    std::string ToJson() const;
    // Throws the JSON reader's error on malformed text.
    static LeaderboardRecord FromJson(const std::string& text);

private:
    std::string _leaderboardId;
    std::string _ownerId;
    std::string _username;
    std::string _rank;
    int _rankNum = 0;
    std::string _score;
    int _numScore = 0;
    std::int64_t _scoreNum = 0;
    std::string _subscore;
    std::int64_t _subscoreNum = 0;
    std::string _createTime;
    std::string _expiryTime;
    std::string _updateTime;
    std::string _metadata;
    int _scoreSeen = -1;
};

}  // namespace Game::Leaderboards
