#include "backend/publisher/nakama_offers_mail_extensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/publisher/publisher_test_support.h"
#include "extensions/scene/md5_hash_utils.h"
#include "platform/net/testing/await_task.h"

namespace Quillbay::Services {
namespace {

using Net::Testing::Await;
using Testing::FailedArgument;
using Json = nlohmann::json;

class NakamaOffersMailExtensionsTest : public Testing::PublisherCallsTest {};

TEST_F(NakamaOffersMailExtensionsTest, TheQueriesCarryTheVersionsAndTheSettingsIds) {
    Await(NakamaOffersExtensions::FetchOffersAsync(client, session, std::vector{1, 2}, "group b"));
    EXPECT_EQ(Last().target, Path("/v1/offers/generate")
                                 + "?version=1&version=2&deviceId=device-0001&idfa=idfa-1"
                                   "&abGroup=group%20b");
    Await(NakamaOffersExtensions::FetchOffersAsync(client, session, std::vector<int>{}, ""));
    EXPECT_EQ(Last().target, Path("/v1/offers/generate") + "?deviceId=device-0001&idfa=idfa-1");

    Await(NakamaMailExtensions::FetchLettersAsync(client, session, std::vector{1, 2}, true));
    EXPECT_EQ(Last().target, Path("/v1/mails/list")
                                 + "?version=1&version=2&versions=1&versions=2&force_locale=true");
    Await(NakamaMailExtensions::FetchLettersAsync(client, session, std::vector{3}, std::nullopt));
    EXPECT_EQ(Last().target, Path("/v1/mails/list") + "?version=3&versions=3");

    EXPECT_EQ(
        FailedArgument(NakamaOffersExtensions::FetchOffersAsync(client, session, std::nullopt, "")),
        "versions");
    EXPECT_EQ(FailedArgument(
                  NakamaMailExtensions::FetchLettersAsync(client, session, std::nullopt, true)),
              "versions");
    EXPECT_EQ(FailedArgument(NakamaMailExtensions::ReadLetterAsync(client, session, "")), "id");
    EXPECT_EQ(FailedArgument(NakamaMailExtensions::ClaimLetterAsync(client, session, "")), "id");
}

TEST_F(NakamaOffersMailExtensionsTest, OffersKeepTheirHashOrGetTheFingerprintOfTheirText) {
    const std::string answer = R"([
        {"id": "s1", "hash": "own", "uniqueId": "pack", "offerType": 2, "version": 1,
         "start": 1767225600, "expireAt": "1767312000", "productId": "p.pack",
         "discountValue": 50, "extra": "track", "loot": {"Coins": 5}},
        {"id": "s2", "uniqueId": "chest", "priority": 3}])";
    server.SetOffers(answer);
    const Offers::FetchOffersResult first =
        Await(NakamaOffersExtensions::FetchOffersAsync(client, session, std::vector{1}, ""));
    EXPECT_EQ(first.Hash, Loomwork::MD5HashUtils::CalculateHash(answer));
    ASSERT_EQ(first.Offers.size(), 2u);
    const Offers::OfferModel& pack = first.Offers[0];
    EXPECT_EQ(pack.Hash, "own");
    EXPECT_EQ(pack.PublicationId, "pack");
    EXPECT_EQ(pack.OfferType, 2);
    EXPECT_EQ(pack.StartAt, Runtime::FromUnixTimeSeconds(1767225600));
    EXPECT_EQ(pack.ExpireAt, Runtime::FromUnixTimeSeconds(1767312000));
    EXPECT_EQ(pack.DiscountValue, "50");
    EXPECT_EQ(pack.TrackingPayload, "track");
    EXPECT_EQ(Json::parse(pack.Loot), Json({{"Coins", 5}}));
    EXPECT_TRUE(pack.CustomData.empty());
    const Offers::OfferModel& chest = first.Offers[1];
    EXPECT_EQ(chest.Hash, Loomwork::MD5HashUtils::CalculateHash(Json::parse(answer)[1].dump(4)));
    EXPECT_FALSE(chest.OfferType);
    EXPECT_EQ(chest.Priority, 3);
    // The same element hashes the same in the next answer.
    const auto again =
        Await(NakamaOffersExtensions::FetchOffersAsync(client, session, std::vector{1}, ""));
    EXPECT_EQ(again.Offers[1].Hash, chest.Hash);

    const Offers::FetchOffersResult empty = NakamaOffersExtensions::ReadOffers("[]");
    EXPECT_TRUE(empty.Offers.empty());
    EXPECT_EQ(empty.Hash, Loomwork::MD5HashUtils::CalculateHash("[]"));
    for (const std::string broken : {"{}", "[1]", R"([{"start": "soon"}])", "not json"}) {
        EXPECT_THROW(static_cast<void>(NakamaOffersExtensions::ReadOffers(broken)),
                     Runtime::InvalidDataException)
            << broken;
    }
}

TEST_F(NakamaOffersMailExtensionsTest, LettersTheirPayloadExpiryAndReports) {
    server.SetLetters(R"([
        {"id": "a/b c", "title": "Hi", "description": "Body", "expired_at": "2099-01-01T00:00:00Z",
         "extra": {"campaign": "x", "n": 1}, "attachment": {"Coins": 3}, "code": 4},
        {"id": "l2", "title": "No expiry"}])");
    const Mail::FetchLettersResult letters =
        Await(NakamaMailExtensions::FetchLettersAsync(client, session, std::vector{1}, true));
    ASSERT_EQ(letters.Letters.size(), 2u);
    const Mail::LetterModel& first = letters.Letters[0];
    EXPECT_EQ(first.TrackingPayload(), R"({"campaign":"x","n":1})");
    EXPECT_EQ(first.ExpiredAt.Year(), 2099);
    EXPECT_EQ(first.Code, 4);
    EXPECT_EQ(first.Description, "Body");
    EXPECT_TRUE(letters.Letters[1].TrackingPayload().empty());
    EXPECT_EQ(letters.Letters[1].ExpiredAt, Runtime::DateTime::MinValue());

    Await(NakamaMailExtensions::ReadLetterAsync(client, session, "a/b c"));
    EXPECT_EQ(Last().method, "PUT");
    EXPECT_EQ(Last().target, Path("/v1/mails/a%2Fb%20c/read"));
    Await(NakamaMailExtensions::ClaimLetterAsync(client, session, "a/b c"));
    EXPECT_EQ(Last().target, Path("/v1/mails/a%2Fb%20c/claimed"));
    const auto reread =
        Await(NakamaMailExtensions::FetchLettersAsync(client, session, std::vector{1}, true));
    EXPECT_TRUE(reread.Letters[0].Read);
    EXPECT_TRUE(reread.Letters[0].Claimed);
    Await(NakamaMailExtensions::ResetDevLettersAsync(client, session));
    Await(NakamaOffersExtensions::ResetDevOffersAsync(client, session));
    EXPECT_EQ(Last().path, Path("/v1/offers/reset"));
}

}  // namespace
}  // namespace Quillbay::Services
