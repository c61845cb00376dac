/*
 * Checks records, pages, metadata texts, synthetic boards and the name tables through their public
 * functions. Tests that draw random values hold a guard object that installs a seeded generator as
 * the engine's source and withdraws it at the end of the scope. Their expectations are ranges,
 * counts and identities, because the standard leaves the exact output of its distributions to each
 * library. Many checks run over tables of inputs and expected results, and print the input when
 * one fails.
 */
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/random.h"
#include "platform/gameserver/api_leaderboard.h"
#include "platform/runtime/date_time.h"
#include "settings/seeded_random.h"
#include "social/leaderboards/leaderboard_record.h"
#include "social/leaderboards/leaderboard_record_metadata.h"
#include "social/leaderboards/leaderboard_records_list.h"
#include "social/leaderboards/test_names_collection.h"

namespace Game::Leaderboards {
namespace {

// The engine's shared random source, seeded for one test.
class SeededRandom {
public:
    // Must be created before the first draw of a test and live until the last one. Each guard
    // makes a new generator, so every test using it starts from the same seed.
    SeededRandom() { Engine::Random::SetGenerator(std::make_shared<Generator>()); }

    // Withdraws the seeded generator even when a fatal assertion returns from the test early.
    ~SeededRandom() { Engine::Random::SetGenerator(nullptr); }

private:
    class Generator final : public Engine::RandomGenerator {
    public:
        float Range(float low, float high) override {
            return std::uniform_real_distribution<float>(low, high)(_engine);
        }

        int Range(int low, int high) override {
            // The standard distribution includes both ends, so high - 1 gives the half-open range
            // that the list code counts on when it asks for high + 1. The guard is needed because
            // the distribution has undefined behaviour when its lower bound is above its upper
            // one.
            return high <= low ? low : std::uniform_int_distribution<int>(low, high - 1)(_engine);
        }

    private:
        std::mt19937 _engine{7};
    };
};

// Sets only the owner and the score, so a place seen later in a test comes from the sort.
LeaderboardRecordsList::Record Scored(std::string owner, std::int64_t score) {
    auto record = std::make_shared<LeaderboardRecord>();
    record->SetOwnerId(std::move(owner));
    record->SetScoreNum(score);
    return record;
}

// The arguments are all plain ints, so their order matters: owner score, owner place, record
// count, zeroed records, lowest score, highest score. The owner's id, name and flag stay empty and
// the board type stays at its default.
SyntheticBoardOptions Board(int score, int place, int count, int zeroed, int low, int high) {
    SyntheticBoardOptions options;
    options.ownerScore = score;
    options.ownerPlace = place;
    options.numberOfRecords = count;
    options.zeroedRecords = zeroed;
    options.minScore = low;
    options.maxScore = high;
    return options;
}

TEST(LeaderboardRecordTest, SeenScoresDecideWhereAViewStartsCounting) {
    // (seen, score) -> unseen changes, initial score.
    const std::vector<std::tuple<int, int, bool, int>> cases = {
        {-1, 0, false, 0}, {-1, 5, true, 0}, {5, 5, false, 5}, {3, 5, true, 3}};
    for (const auto& [seen, score, unseen, initial] : cases) {
        LeaderboardRecord record;
        record.SetScoreSeen(seen);
        record.AddScore(score);
        EXPECT_EQ(record.HasUnseenScoreChanges(), unseen) << seen << " " << score;
        EXPECT_EQ(record.InitialScore(), initial) << seen << " " << score;
    }
    LeaderboardRecord huge;
    huge.AddScore(std::numeric_limits<std::int64_t>::max());
    // Adding to the largest 64-bit score must leave it there and not wrap to a negative number.
    huge.AddScore(5);
    EXPECT_EQ(huge.ScoreNum(), std::numeric_limits<std::int64_t>::max());
    huge.SetScoreSeen(std::numeric_limits<int>::max());
    EXPECT_EQ(huge.InitialScore(), std::numeric_limits<int>::max());
}

TEST(LeaderboardRecordTest, TheStoredFormRebuildsTextsAndForgetsWhatIsNotStored) {
    const Runtime::DateTime created(2026, 7, 1, 9, 5, 3, Runtime::DateTimeKind::Utc);
    LeaderboardRecord record("cup", "owner-1", "Ann", 4, 120, created, created.AddMonths(1),
                             R"({"display_name":"Annie"})", 3);
    record.SetScoreSeen(100);
    // The texts put the month first, so 07/01 is the first of July and one month later is 08/01 at
    // the same time of day.
    EXPECT_EQ(record.CreateTime(), "07/01/2026 09:05:03");
    EXPECT_EQ(record.ExpiryTime(), "08/01/2026 09:05:03");
    EXPECT_EQ(record.UpdateTime(), record.CreateTime());
    EXPECT_EQ(record.ToString(), "4. Ann - 120 (100)");

    const LeaderboardRecord back = LeaderboardRecord::FromJson(record.ToJson());
    EXPECT_EQ(back.Rank(), "4");
    EXPECT_EQ(back.Score(), "120");
    EXPECT_EQ(back.OwnerId(), "owner-1");
    EXPECT_EQ(back.CreateTime(), record.CreateTime());
    EXPECT_EQ(back.ExpiryTime(), record.ExpiryTime());
    EXPECT_EQ(back.Metadata(), record.Metadata());
    // The seen score of 100 and the leaderboard id "cup" are not part of the stored text, so they
    // come back as -1 and empty, and the subscore comes back as 0.
    EXPECT_EQ(back.ScoreSeen(), -1);
    EXPECT_EQ(back.LeaderboardId(), "");
    EXPECT_EQ(back.SubscoreNum(), 0);
    // Compares what two calls return, so both must give the same shared instance.
    EXPECT_EQ(LeaderboardRecord::Empty(), LeaderboardRecord::Empty());
    EXPECT_TRUE(LeaderboardRecord::Empty()->IsEmpty());
}

TEST(LeaderboardRecordsListTest, PagesArePaddedSortedSearchedAndStored) {
    Nakama::ApiLeaderboardRecordList page;
    for (int i = 0; i < 7; ++i) {
        // Record i has score 70 - i and place i + 1, so the later checks can be worked out: "u3"
        // holds 67, and index 2 holds 68.
        page.records.push_back({"cup", "u" + std::to_string(i), "", 70 - i, 0, i + 1, ""});
    }
    page.nextCursor = "next";
    const LeaderboardRecordsList padded(page, OwnerType::User, 10);
    ASSERT_EQ(padded.RecordsTyped().size(), 10u);
    for (int i = 7; i < 10; ++i) {
        EXPECT_TRUE(padded.GetRecordAt(i)->IsEmpty());
        EXPECT_EQ(padded.GetRecordAt(i)->RankNum(), i + 1);
    }
    EXPECT_EQ(padded.GetRecordAt(10), nullptr);
    EXPECT_EQ(padded.GetRecordAt(-1), nullptr);
    EXPECT_EQ(padded.GetOwnerRecord("u3")->ScoreNum(), 67);
    EXPECT_EQ(padded.GetOwnerRecord(""), nullptr);

    LeaderboardRecordsList empty(std::vector<LeaderboardRecordsList::Record>(), OwnerType::User);
    // A negative count must add nothing; the list still has to be empty before two records are
    // added.
    empty.AddEmptyRecords(-3);
    EXPECT_TRUE(empty.IsEmpty());
    empty.AddEmptyRecords(2);
    EXPECT_EQ(empty.GetRecordAt(1)->RankNum(), 2);
    EXPECT_TRUE(empty.IsEmptyOrAllZero());

    LeaderboardRecordsList list({Scored("A", 5), Scored("B", 9), Scored("C", 5)}, OwnerType::Clan);
    list.SortLeaderboard();
    std::vector<std::string> order;
    for (const auto& record : list.RecordsTyped()) {
        order.push_back(record->OwnerId() + record->Rank());
    }
    // A and C tie at 5, so they keep their given order behind B, and the places are numbered again
    // from 1.
    EXPECT_EQ(order, (std::vector<std::string>{"B1", "A2", "C3"}));

    const LeaderboardRecordsList back = LeaderboardRecordsList::FromJson(padded.ToJson());
    EXPECT_EQ(back.RecordsTyped().size(), 10u);
    EXPECT_EQ(back.NextCursor(), "next");
    EXPECT_EQ(back.GetRecordAt(2)->Score(), "68");
    // The clan type differs from the default type, so this shows that the type is really read
    // back.
    EXPECT_EQ(LeaderboardRecordsList::FromJson(list.ToJson()).RecordsOwnerType(), OwnerType::Clan);
}

TEST(LeaderboardRecordMetadataTest, FlagTextsAndNamesFallBackOnHostileMetadata) {
    using Parts = std::optional<std::vector<std::string>>;
    // "word" has a single part and so gives an empty list, while the JSON text without the key
    // gives none. The double space in the last text leaves an empty middle part.
    const std::vector<std::pair<std::string, Parts>> flags = {
        {"1 2 3 4 5 6", std::vector<std::string>{"1", "2", "3", "4", "5", "6"}},
        {R"({"fl": "1 2 3 4 5 6"})", std::vector<std::string>{"1", "2", "3", "4", "5", "6"}},
        {R"({"fly": "1 2"})", std::nullopt},
        {"word", std::vector<std::string>()},
        {"", std::vector<std::string>()},
        {"1  2", std::vector<std::string>{"1", "", "2"}}};
    for (const auto& [text, parts] : flags) {
        EXPECT_EQ(LeaderboardRecordMetadata::TryToExtractFlagData(text), parts) << text;
    }
    // nlohmann's default object keeps its keys sorted, so the text can be compared literally.
    EXPECT_EQ(LeaderboardUserRecordMetadata("1 2", "Zed").ToString(),
              R"({"avatar_url":"1 2","display_name":"Zed"})");

    // (metadata, name shown, flag parts shown)
    const std::vector<std::tuple<std::string, std::string, std::size_t>> rows = {
        {R"({"display_name":"Zed","avatar_url":"{\"fl\":\"1 2 3 4 5 6\"}"})", "Zed", 6},
        {R"({"display_name":"","avatar_url":"1 2"})", "user", 2},
        {"", "user", 0},
        {"not json fl", "user", 0},
        {R"({"avatar_url":"{fl broken"})", "user", 0}};
    for (const auto& [metadata, name, parts] : rows) {
        LeaderboardRecord record;
        record.SetUsername("user");
        record.SetMetadata(metadata);
        const LeaderboardDisplayData shown = GetBaseUserData(record);
        EXPECT_EQ(shown.name, name) << metadata;
        EXPECT_EQ(shown.flag.size(), parts) << metadata;
        EXPECT_EQ(GetUserDisplayName(record), name) << metadata;
    }
    EXPECT_EQ(GetOwnUserData("Me", "1 2 3").flag.size(), 3u);
}

TEST(LeaderboardRecordsListTest, SyntheticBoardsKeepTheirRangesWhateverTheyAreGiven) {
    SeededRandom seeded;
    // With 24 records, place 23 puts the owner at index 22, and the two zeroed indexes are 22 and
    // 23. That leaves indexes 0 to 21 for made-up scores from 400 to 1000.
    SyntheticBoardOptions options = Board(400, 23, 24, 2, 0, 1000);
    options.ownerId = "mine";
    options.randomFlag = [] {
        return std::string("1 2 3 4 5 6");
    };
    const LeaderboardRecordsList board = LeaderboardRecordsList::Synthetic(options);
    ASSERT_EQ(board.RecordsTyped().size(), 24u);
    // The empty id shows that a synthetic board returns its remembered owner without searching.
    EXPECT_EQ(board.GetOwnerRecord("")->OwnerId(), "mine");
    EXPECT_EQ(board.GetRecordAt(22)->OwnerId(), "mine");
    EXPECT_EQ(board.GetRecordAt(23)->ScoreNum(), 0);
    // The second zeroed index is the owner's own: the owner keeps its score.
    EXPECT_EQ(board.GetRecordAt(22)->ScoreNum(), 400);
    for (int i = 0; i < 22; ++i) {
        EXPECT_GE(board.GetRecordAt(i)->ScoreNum(), 400) << i;
        EXPECT_LE(board.GetRecordAt(i)->ScoreNum(), 1000) << i;
        EXPECT_EQ(board.GetRecordAt(i)->RankNum(), i + 1);
        EXPECT_NE(board.GetRecordAt(i)->Metadata().find("1 2 3 4 5 6"), std::string::npos);
    }

    // Nonsense ranges are clamped: one record at least, the owner on the board, scores in range.
    const std::vector<SyntheticBoardOptions> hostile = {
        Board(-1, 50, 5, 0, 0, 1000), Board(-1, -7, 0, 0, 0, 1000), Board(5000, -1, 4, 9, 900, 10)};
    for (const SyntheticBoardOptions& input : hostile) {
        const LeaderboardRecordsList clamped = LeaderboardRecordsList::Synthetic(input);
        ASSERT_FALSE(clamped.IsEmpty());
        const auto owner = clamped.GetOwnerRecord("");
        EXPECT_GE(owner->RankNum(), 1);
        EXPECT_LE(owner->RankNum(), int(clamped.RecordsTyped().size()));
        // Compares pointers: the record at the owner's place must be the very object the board
        // remembers.
        EXPECT_EQ(clamped.GetRecordAt(owner->RankNum() - 1), owner);
    }
}

TEST(TestNamesCollectionTest, ListsAreDistinctAndPicksFollowTheDuplicatesRule) {
    SeededRandom seeded;
    for (const auto* list : {&TestNamesCollection::Nicknames, &TestNamesCollection::ClanNames}) {
        EXPECT_EQ(std::set(list->begin(), list->end()).size(), 100u);
    }
    const std::vector<std::string> distinct = TestNamesCollection::GetRandomNicknames(150);
    // Asking for 150 of 100 names without duplicates gives each name once and stops at 100.
    EXPECT_EQ(std::set(distinct.begin(), distinct.end()).size(), 100u);
    EXPECT_EQ(distinct.size(), 100u);

    const std::vector<std::string> withCopies = TestNamesCollection::GetRandomClanNames(150, true);
    // A fatal check, because the loop below indexes the result and must not run on a shorter one.
    ASSERT_EQ(withCopies.size(), 150u);
    // With duplicates allowed, the whole table comes first in its own order. The other 50 are
    // drawn from it again, without repeats among themselves.
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(withCopies[i], TestNamesCollection::ClanNames[i]);
    }
    EXPECT_EQ(std::set(withCopies.begin() + 100, withCopies.end()).size(), 50u);
    EXPECT_FALSE(TestNamesCollection::GetRandomNickname().empty());
}

}  // namespace
}  // namespace Game::Leaderboards
