/*
 * Builds, orders, pads and stores a page of leaderboard records held by shared pointer. Server
 * pages, stored text and synthetic boards all end up in the same vector, which the lookups scan in
 * order. Only a synthetic board also remembers its owner's record, and that pointer is the same
 * object as the one in the vector, so a new place set by sorting shows through both. The searches
 * and the sort dereference every entry they visit, so the list must not hold null pointers.
 */
#include "social/leaderboards/leaderboard_records_list.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/random.h"
#include "platform/gameserver/api_leaderboard.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/guid.h"
#include "social/leaderboards/leaderboard_record_metadata.h"
#include "social/leaderboards/test_names_collection.h"

namespace Game::Leaderboards {

namespace {

// Uniform in [low, high], both ends included.
int RecordsListDrawInclusive(int low, int high) {
    if (high <= low) {
        return low;
    }
    // The engine's range leaves out its upper end, so the usual call asks for high + 1. That would
    // overflow at the largest int, so the window is drawn one lower and the result moved up by
    // one.
    if (high == std::numeric_limits<int>::max()) {
        return Engine::Random::Range(low - 1, high) + 1;
    }
    return Engine::Random::Range(low, high + 1);
}

std::vector<int> RecordsListScoresHighFirst(int count, int low, int high) {
    std::vector<int> scores;
    // A negative count must become 0 before the cast, or it would turn into a huge unsigned size
    // and reserve would throw.
    scores.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        scores.push_back(RecordsListDrawInclusive(low, high));
    }
    std::ranges::sort(scores, std::greater<>());
    return scores;
}

}  // namespace

LeaderboardRecordsList::LeaderboardRecordsList(const Nakama::ApiLeaderboardRecordList& serverPage,
                                               OwnerType ownerType, int minCount)
    : _ownerType(ownerType)
    , _nextCursor(serverPage.nextCursor)
    , _prevCursor(serverPage.prevCursor) {
    _recordsList.reserve(serverPage.records.size());
    for (const Nakama::ApiLeaderboardRecord& record : serverPage.records) {
        _recordsList.push_back(std::make_shared<LeaderboardRecord>(record));
    }
    // The size is cast to int because comparing an unsigned size with a signed count would convert
    // the count. With 7 server records and a minimum of 10, three empty records are added.
    if (minCount >= 1 && int(_recordsList.size()) < minCount) {
        AddEmptyRecords(minCount - int(_recordsList.size()));
    }
}

LeaderboardRecordsList::LeaderboardRecordsList(std::vector<Record> records, OwnerType ownerType,
                                               std::string nextCursor, std::string prevCursor)
    : _recordsList(std::move(records))
    , _ownerType(ownerType)
    , _nextCursor(std::move(nextCursor))
    , _prevCursor(std::move(prevCursor)) {}

// The order of steps matters: the limits are settled first, then the owner's place and score, and
// these two split the board into scores at or above the owner's and scores at or below it. For 4
// records, 9 zeroed, scores 900 to 10 and an owner score of 5000, the limits become 900 and 901,
// three records are zeroed and the owner gets 901.
LeaderboardRecordsList LeaderboardRecordsList::Synthetic(const SyntheticBoardOptions& options) {
    // Hostile or careless inputs are held to a board that can be drawn.
    const int count = std::clamp(options.numberOfRecords, 1, 10000);
    const int minScore = std::max(options.minScore, 0);
    const int maxScore = std::max(options.maxScore, minScore + 1);
    // Stopping at count - 1 keeps the first index out of the zeroed tail, even on a board of one
    // record.
    const int zeroed = std::clamp(options.zeroedRecords, 0, count - 1);
    // Exactly -1 asks for a random place; another value below 1, such as -7, becomes place 1. The
    // score below treats -1 the same way.
    const int place = options.ownerPlace == -1 ? RecordsListDrawInclusive(1, count)
                                               : std::clamp(options.ownerPlace, 1, count);
    const int score = options.ownerScore == -1 ? RecordsListDrawInclusive(minScore, maxScore - 1)
                                               : std::clamp(options.ownerScore, minScore, maxScore);

    const Runtime::DateTime created = Runtime::DateTime::UtcNow();
    const Runtime::DateTime expires = created.AddMonths(1);
    LeaderboardRecordsList list;
    list._ownerType = options.ownerType;
    list._ownerRecord = std::make_shared<LeaderboardRecord>(
        options.leaderboardName, options.ownerId, options.ownerName, place, score, created, expires,
        LeaderboardClanRecordMetadata(options.ownerFlag).ToString());

    const auto madeUp = [&](int rank, int recordScore) {
        // Calling an empty std::function throws, so a board without a flag source gets an empty
        // flag text instead.
        const std::string flag = options.randomFlag ? options.randomFlag() : std::string();
        return std::make_shared<LeaderboardRecord>(
            options.leaderboardName, Runtime::Guid::NewGuid().ToString(),
            TestNamesCollection::GetRandomClanName(), rank, recordScore, created, expires,
            LeaderboardClanRecordMetadata(flag).ToString());
    };
    // Covers the last indexes of the board. With 24 records and 2 zeroed these are 22 and 23. The
    // owner's own index is never tested, so the owner keeps its score there.
    const auto zeroedIndex = [&](int index) {
        return index >= count - zeroed;
    };
    const std::vector<int> above = RecordsListScoresHighFirst(place - 1, score, maxScore);
    for (int i = 0; i < place - 1; ++i) {
        list._recordsList.push_back(madeUp(i + 1, zeroedIndex(i) ? 0 : above[std::size_t(i)]));
    }
    list._recordsList.push_back(list._ownerRecord);
    const std::vector<int> below = RecordsListScoresHighFirst(count - place, minScore, score);
    for (int j = 0; j < count - place; ++j) {
        // The owner sits at index place - 1, so the records after it start at index place, with
        // rank place + 1.
        const int index = place + j;
        list._recordsList.push_back(
            madeUp(index + 1, zeroedIndex(index) ? 0 : below[std::size_t(j)]));
    }
    return list;
}

bool LeaderboardRecordsList::IsEmptyOrAllZero() const {
    // all_of is true for an empty range, which covers the empty list without a separate test.
    return std::ranges::all_of(_recordsList,
                               [](const Record& record) { return record->ScoreNum() == 0; });
}

LeaderboardRecordsList::Record LeaderboardRecordsList::GetRecordAt(int index) const {
    return index < 0 || index >= int(_recordsList.size()) ? nullptr
                                                          : _recordsList[std::size_t(index)];
}

LeaderboardRecordsList::Record
LeaderboardRecordsList::GetRecordByOwnerId(std::string_view ownerId) const {
    auto found = std::ranges::find_if(
        _recordsList, [&](const Record& record) { return record->OwnerId() == ownerId; });
    return found == _recordsList.end() ? nullptr : *found;
}

LeaderboardRecordsList::Record
LeaderboardRecordsList::GetOwnerRecord(std::string_view ownerId) const {
    // On a synthetic board the given id is ignored, even when it is empty. Elsewhere an empty id
    // is refused before the search, so it cannot match a record whose owner id is empty.
    if (_ownerRecord) {
        return _ownerRecord;
    }
    return ownerId.empty() ? nullptr : GetRecordByOwnerId(ownerId);
}

void LeaderboardRecordsList::SortLeaderboard(bool syncPlaces) {
    std::vector<Record> sorted = _recordsList;
    std::ranges::stable_sort(
        sorted, [](const Record& a, const Record& b) { return a->ScoreNum() > b->ScoreNum(); });
    // Only pointers are reordered, but the vector's storage is replaced, so iterators taken from
    // RecordsTyped() before the sort are no longer valid.
    _recordsList = std::move(sorted);
    if (syncPlaces) {
        for (std::size_t i = 0; i < _recordsList.size(); ++i) {
            _recordsList[i]->SetRank(int(i) + 1);
        }
    }
}

void LeaderboardRecordsList::AddEmptyRecords(int count) {
    AddEmptyRecords(_recordsList, count);
}

void LeaderboardRecordsList::AddEmptyRecords(std::vector<Record>& records, int count) {
    // The length is read once, before the loop makes the list grow. From 7 records, the added
    // places are 8, 9 and 10.
    const int first = int(records.size());
    for (int i = 1; i <= count; ++i) {
        records.push_back(std::make_shared<LeaderboardRecord>(first + i));
    }
}

std::string LeaderboardRecordsList::ToJson() const {
    nlohmann::json records = nlohmann::json::array();
    for (const Record& record : _recordsList) {
        // Each record's text is parsed again so that it nests as an object and not as an escaped
        // string. The remembered owner record is not written, so a list read back finds its owner
        // by id only.
        records.push_back(nlohmann::json::parse(record->ToJson()));
    }
    return nlohmann::json{{"Records", records},
                          {"RecordsOwnerType", int(_ownerType)},
                          {"NextCursor", _nextCursor},
                          {"PrevCursor", _prevCursor}}
        .dump();
}

LeaderboardRecordsList LeaderboardRecordsList::FromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    LeaderboardRecordsList list;
    if (auto records = json.find("Records"); records != json.end() && records->is_array()) {
        for (const nlohmann::json& record : *records) {
            list._recordsList.push_back(
                std::make_shared<LeaderboardRecord>(LeaderboardRecord::FromJson(record.dump())));
        }
    }
    // Any number other than 1 reads as a user board, as does a missing key. If the text is valid
    // JSON but not an object, value() throws here.
    list._ownerType = json.value("RecordsOwnerType", 0) == 1 ? OwnerType::Clan : OwnerType::User;
    const auto cursor = [&](const char* key) {
        // A cursor that is missing, null or not a string reads as empty.
        auto found = json.find(key);
        return found != json.end() && found->is_string() ? found->get<std::string>()
                                                         : std::string();
    };
    list._nextCursor = cursor("NextCursor");
    list._prevCursor = cursor("PrevCursor");
    return list;
}

}  // namespace Game::Leaderboards
