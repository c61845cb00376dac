/*
 * Builds letter models from JSON text, passes them through FromServer or FromLocal and checks the
 * kind, the leaderboard facts and the gifts of the letter that comes out. Two tables drive the
 * server side, one for attachments that read and one for those that do not; the second also
 * captures the console, as a log entry is the one trace a dropped part leaves.
 */
#include "game/liveops/game_letter.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"

namespace Game {
namespace {

// A model with that title and message whose attachment is the JSON text (none when empty).
Loomwork::Mail::LetterModel Model(const std::string& attachment, const std::string& title = "T",
                                  const std::string& message = "") {
    Loomwork::Mail::LetterModel model;
    model.Id = "letter";
    model.Title = title;
    model.Message = message;
    // An empty text leaves the model without an attachment value, which differs from "{}", an
    // attachment with nothing in it.
    if (!attachment.empty()) {
        model.Attachment = Runtime::ToRawValue(Runtime::ParseJson(attachment));
    }
    return model;
}

// Returns the first resource's amount. 0 stands both for no gifts and for an empty bundle, and the
// letter must have an attachment, so callers check that first.
int MoneyOf(const GameLetter& letter) {
    const auto& rewards = letter.Attachment()->GetRewards();
    return rewards && !rewards->Resources().empty() ? rewards->Resources().front().Value() : 0;
}

TEST(GameLetterTest, TheServersCodeAndTheAttachmentsKeysDecideTheKind) {
    struct Case {
        const char* name;
        std::optional<int> code;
        std::string attachment;
        bool developmentBuild;
        GameLetterType type;
        std::optional<int> place;
        std::optional<int> score;
        int money;
    };

    // The amounts differ so that the result tells which bundle was kept: 5 is the attachment's
    // own, 9 the leaderboard payload's.
    const std::string outer = R"("Rewards": {"Resources": [{"Type": "Money", "Value": 5}]})";
    const std::string inner = R"("Rewards": {"Resources": [{"Type": "Money", "Value": 9}]})";
    // Code 7 matches neither reward code, so a nested payload with a place is ignored and the
    // outer 5 stays; the legacy place carries the same code and still counts, because that form
    // does not depend on it. "no code, a place" ends with 0, as its payload has no gifts. The type
    // override works without a leaderboard name in development and has no effect in release.
    const std::vector<Case> cases = {
        {"score code, no place", -1021,
         R"({"LBName": "cup", "Attachment": {"Score": 40, )" + inner + "}}", false,
         GameLetterType::LeaderboardScoreReward, std::nullopt, 40, 9},
        {"place code with a place", -1020,
         R"({"LBName": "cup", "Attachment": {"Place": 3, )" + inner + "}}", false,
         GameLetterType::LeaderboardPlaceReward, 3, std::nullopt, 9},
        {"another code", 7, R"({"LBName": "cup", "Attachment": {"Place": 3}, )" + outer + "}",
         false, GameLetterType::Common, std::nullopt, std::nullopt, 5},
        {"no code, a place", std::nullopt, R"({"LBName": "cup", "Attachment": {"Place": 2}})",
         false, GameLetterType::LeaderboardPlaceReward, 2, std::nullopt, 0},
        {"legacy place", 7, R"({"LBName": "cup", "Place": 4, )" + outer + "}", false,
         GameLetterType::LeaderboardPlaceReward, 4, std::nullopt, 5},
        {"blank name", std::nullopt, R"({"LBName": " ", "Attachment": {"Score": 1}})", false,
         GameLetterType::Common, std::nullopt, std::nullopt, 0},
        {"override in release", std::nullopt, R"({"LetterType": 2, )" + outer + "}", false,
         GameLetterType::Common, std::nullopt, std::nullopt, 5},
        {"override in development", 7, R"({"LetterType": 2, "Attachment": {"Score": 6}})", true,
         GameLetterType::LeaderboardScoreReward, std::nullopt, 6, 0},
        {"gifts only", std::nullopt, "{" + outer + "}", false, GameLetterType::Common, std::nullopt,
         std::nullopt, 5},
    };
    for (const Case& each : cases) {
        const auto letter =
            GameLetter::FromServer(Model(each.attachment), each.code, each.developmentBuild);
        // An assertion rather than an expectation, because the checks below dereference the
        // attachment.
        ASSERT_TRUE(letter->Attachment()) << each.name;
        EXPECT_EQ(letter->LetterType(), each.type) << each.name;
        EXPECT_EQ(letter->Attachment()->LeaderboardPlace(), each.place) << each.name;
        EXPECT_EQ(letter->Attachment()->LeaderboardScore(), each.score) << each.name;
        EXPECT_EQ(MoneyOf(*letter), each.money) << each.name;
    }
}

TEST(GameLetterTest, ALetterIsEmptyWithoutTextsAndGiftsAndLocalLettersAreCommon) {
    // The title here is a single space, which counts as no title.
    EXPECT_TRUE(GameLetter::FromLocal(Model("", " ", ""))->IsEmpty());
    // An empty bundle is still a bundle: the letter has gifts and so is not empty, though both
    // texts are.
    const auto gifts = GameLetter::FromLocal(Model(R"({"Rewards": {}})", "", ""));
    EXPECT_TRUE(gifts->HasRewards());
    EXPECT_FALSE(gifts->IsEmpty());
    EXPECT_FALSE(GameLetter::FromLocal(Model("", "", "News"))->IsEmpty());
    // From the server this same attachment would be a place reward for place 1; a local letter is
    // not decoded and stays Common.
    const auto local = GameLetter::FromLocal(Model(R"({"LBName": "cup", "Place": 1})"));
    EXPECT_EQ(local->LetterType(), GameLetterType::Common);
}

// Hostile attachments: the letter is still made, as a Common letter without the part that
// does not read, and the failure is logged.
TEST(GameLetterTest, AnAttachmentThatDoesNotReadLeavesACommonLetter) {
    struct Case {
        const char* name;
        std::string attachment;
        bool keepsAttachment;
        const char* logged;
    };

    // The first two rows fail while the attachment's members are read, the third when Decode meets
    // the payload 5, and all three lose the attachment. In the last row 1e40 is a float, so just
    // the place is dropped: the attachment stays, and so does the place kind that code -1020
    // selects.
    const std::vector<Case> cases = {
        {"not an object", "[1, 2]", false, "its attachment does not read"},
        {"a bad gift amount", R"({"Rewards": {"Resources": [{"Type": "Money", "Value": "x"}]}})",
         false, "its attachment does not read"},
        {"a payload that is not an object", R"({"LBName": "cup", "Attachment": 5})", false,
         "its attachment does not read"},
        {"a place out of range", R"({"LBName": "cup", "Attachment": {"Place": 1e40}})", true,
         "Failed to deserialize property Place in letter attachment at path 'Attachment'"},
    };
    for (const Case& each : cases) {
        // Made anew for each row and before the letter, so the entries searched below come from
        // this row's attachment.
        Runtime::ConsoleCapture console;
        // The place code is given to all rows so that the last one gets as far as reading "Place".
        const auto letter = GameLetter::FromServer(Model(each.attachment), -1020, false);
        EXPECT_EQ(letter->Attachment().has_value(), each.keepsAttachment) << each.name;
        EXPECT_FALSE(letter->HasRewards()) << each.name;
        EXPECT_EQ(letter->Title(), "T") << each.name;
        bool logged = false;
        for (const auto& entry : console.Entries()) {
            // One matching entry is enough; other messages in the log do not fail the test.
            logged = logged || entry.message.find(each.logged) != std::string::npos;
        }
        EXPECT_TRUE(logged) << each.name;
    }
}

}  // namespace
}  // namespace Game
