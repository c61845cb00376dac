/*
 * Runs the client against a test server that stores objects and counts requests. Put plants
 * objects with chosen ages, and the assertions look at the stored objects, the request counts, the
 * log lines and the failure texts. The cases cover block size limits, upload with clean-up,
 * deletes, damaged saves, the choice of the latest header and signing out and in again.
 */
#include "backend/cloudsave/qbs_cloud_save_client.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/cloudsave/cloud_save_test_support.h"
#include "platform/net/testing/await_task.h"

namespace Loomwork::Nakama::CloudSave {
namespace {

using Net::Testing::Await;
using Net::Testing::PumpUntil;
using Testing::FailureText;
using Testing::UnixNow;

// About `length` bytes once compressed: letters from a seeded generator.
std::string NoisyPayload(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        // Adding 32 turns an upper-case letter into its lower-case form, so the text draws on 52
        // letters and compresses poorly.
        text += static_cast<char>('A' + random() % 26 + (random() % 2 ? 32 : 0));
    }
    return text;
}

using QBSCloudSaveClientTest = Testing::SignedInTest;

TEST_F(QBSCloudSaveClientTest, ABlockSizeBelow1024IsReplacedWithAWarning) {
    // 1023 is the largest size refused, and 1024 below is the smallest accepted. The warning is
    // the first line because the constructor checks the size before Create applies the account.
    for (const int size : {1023, 0, -5}) {
        log->lines.clear();
        EXPECT_EQ(QBSCloudSaveClient::Create(services, size, log)->BlockSize(), 524288);
        EXPECT_EQ(log->lines.front(), "Warning: Block size cannot be less than 1024 bytes.");
    }
    log->lines.clear();
    EXPECT_EQ(QBSCloudSaveClient::Create(services, 1024, log)->BlockSize(), 1024);
    EXPECT_EQ(log->lines, std::vector<std::string>{"Information: Connected to account with Nakama "
                                                   "User ID = '"
                                                   + userId + "'"});
}

TEST_F(QBSCloudSaveClientTest, AnUploadReplacesTheSlotInOneWriteAndDropsOldLeftOvers) {
    const std::int64_t now = UnixNow();
    // Ten minutes old, these blocks are past the five-minute limit. The upload overwrites 0 and 1,
    // and the clean-up must remove 2 and 3.
    for (int index = 0; index < 4; ++index) {
        Put("s1-block" + std::to_string(index), R"({"r":""})", now - 600);
    }
    Put("s2-block5", R"({"r":""})", now - 600);
    Put("s3-block7", R"({"r":""})", now - 60);
    auto client = QBSCloudSaveClient::Create(services, 1024, log);
    // 52 letters carry about 5.7 bits each, so 1800 of them compress to roughly 1283 bytes, or
    // some 1710 characters in base64: two blocks of 1024.
    const std::string save = NoisyPayload(1800, 3);
    server.ClearRequests();
    Await(client->UploadCloudSaveAsync(1, save, R"({"level":4})", {}));
    EXPECT_EQ(server.CountRequests("PUT", "/v2/storage"), 1);
    EXPECT_TRUE(Stored("s1-block0") && Stored("s1-block1") && Stored("s1-header"));
    EXPECT_FALSE(Stored("s1-block2") || Stored("s1-block3"));
    EXPECT_TRUE(Stored("s2-block5")) << "another slot's blocks stay";
    const auto header = server.FindObject(userId, "game_saves", "s1-header");
    EXPECT_EQ(header->value, R"({"BlocksCount":2,"Encoder":"gz.base64","Metadata":{"level":4}})");
    EXPECT_EQ(Await(client->DownloadCloudSaveAsync(1, {})), save);

    // Blocks of the last five minutes stay, whoever wrote them.
    Put("s3-block9", R"({"r":""})", now - 60);
    // One block is enough for this text, so indexes 7 and 9 both lie outside the new range and
    // only their age keeps them.
    Await(client->UploadCloudSaveAsync(3, "small", std::nullopt, {}));
    EXPECT_TRUE(Stored("s3-block7") && Stored("s3-block9"));
}

TEST_F(QBSCloudSaveClientTest, NothingToWriteOrDeleteMakesNoCall) {
    auto client = QBSCloudSaveClient::Create(services, 1024, log);
    server.ClearRequests();
    Await(client->UploadCloudSaveAsync(1, std::string(), std::nullopt, {}));
    Await(client->UploadCloudSaveAsync(1, std::nullopt, std::nullopt, {}));
    // The listing finds no key of slot 1, so the result is false and no delete request is sent.
    EXPECT_FALSE(Await(client->DeleteCloudSaveAsync(1, {})));
    EXPECT_EQ(server.CountRequests("PUT", "/v2/storage"), 0);
    EXPECT_EQ(server.CountRequests("PUT", "/v2/storage/delete"), 0);
    Put("s1-header", R"({"BlocksCount":1,"Encoder":"gz.base64","Metadata":null})", UnixNow());
    Put("s1-block0", R"({"r":""})", UnixNow());
    // This key does not follow the slot layout: deleting slot 1 must leave it, while deleting all
    // saves must take it.
    Put("other", R"({})", UnixNow());
    EXPECT_TRUE(Await(client->DeleteCloudSaveAsync(1, {})));
    EXPECT_FALSE(Stored("s1-header") || Stored("s1-block0"));
    EXPECT_TRUE(Stored("other"));
    Await(client->DeleteAllCloudSavesAsync({}));
    EXPECT_FALSE(Stored("other"));
}

TEST_F(QBSCloudSaveClientTest, ASlotMissingABlockIsBroken) {
    auto client = QBSCloudSaveClient::Create(services, 1024, log);
    Await(client->UploadCloudSaveAsync(1, NoisyPayload(1800, 5), std::nullopt, {}));
    // The header now claims three blocks where the upload made two, so the read returns fewer
    // objects than the count and the size check fails.
    Put("s1-header", R"({"BlocksCount":3,"Encoder":"gz.base64","Metadata":null})", UnixNow());
    EXPECT_EQ(FailureText(client->DownloadCloudSaveAsync(1, {})),
              "Save in slot '1' is missing or broken.");
    // A hostile count builds no keys.
    Put("s1-header", R"({"BlocksCount":2147483647,"Encoder":"gz.base64"})", UnixNow());
    EXPECT_EQ(FailureText(client->DownloadCloudSaveAsync(1, {})),
              "Save in slot '1' is missing or broken.");
    // The encoder is looked up before the count and the blocks, so the message names the encoder
    // and not a broken slot.
    Put("s1-header", R"({"BlocksCount":2,"Encoder":"lz4"})", UnixNow());
    EXPECT_EQ(FailureText(client->DownloadCloudSaveAsync(1, {})),
              "Compression 'lz4' not supported.");
    EXPECT_EQ(FailureText(client->DownloadCloudSaveAsync(4, {})),
              "There is no object with key 's4-header' in collection 'game_saves'.");
}

TEST_F(QBSCloudSaveClientTest, TheLastHeaderIsTheOneSavedLastAndTheFirstOfEquals) {
    const std::int64_t now = UnixNow();
    // More than a page of other objects first: the listing reads every page.
    for (int index = 0; index < 120; ++index) {
        // These sit in another collection, so the client must follow the cursor past its page size
        // of 100 and also filter them out.
        Put("item" + std::to_string(index), R"({})", now, "inventory");
    }
    Put("s1-header", R"({"BlocksCount":1,"Encoder":"gz.base64","Metadata":{"level":1}})", now);
    Put("s2-header", R"({"BlocksCount":1,"Encoder":"gz.base64","Metadata":{"level":2}})", now);
    auto client = QBSCloudSaveClient::Create(services, 1024, log);
    // Both headers have the same time, and a later entry wins only if it is strictly newer, so the
    // first one listed stays.
    EXPECT_EQ(Await(client->GetLastCloudSaveHeaderObjectAsync({}))->key, "s1-header");
    // Storing the second header again five seconds later makes it the newest.
    Put("s2-header", R"({"BlocksCount":1,"Encoder":"gz.base64","Metadata":{"level":2}})", now + 5);
    EXPECT_EQ(Await(client->GetLastCloudSaveHeaderObjectAsync({}))->key, "s2-header");
    EXPECT_EQ(Await(client->ListCloudSaveHeadersAsync({})).size(), 2u);
}

TEST_F(QBSCloudSaveClientTest, SigningOutDisconnectsOnceAndClosedConnectionsRefuse) {
    auto client = QBSCloudSaveClient::Create(services, 1024, log);
    std::vector<bool> changes;
    // The subscription starts after Create has applied the account, so the initial connect is not
    // among the recorded changes.
    auto subscription = client->ConnectionStatusChanged().Subscribe(
        [&](bool connected) { changes.push_back(connected); });
    log->lines.clear();
    Await(services->LogoutAsync());
    EXPECT_TRUE(PumpUntil([&] { return !changes.empty(); }));
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(log->lines,
              std::vector<std::string>{"Information: Disconnected from Nakama account"});
    EXPECT_FALSE(client->Connected());
    // The refusal depends on the connection status and not on the account, so it is checked only
    // if signing out has closed the connection.
    if (services->GetConnectionStatus() != ConnectionStatus::Open) {
        EXPECT_EQ(FailureText(client->DeleteAllCloudSavesAsync({})), "Connection closed.");
    }
    Await(services->LoginAsync());
    EXPECT_TRUE(PumpUntil([&] { return changes.size() == 2; }));
    // Signing in again adds exactly one more change, which shows that repeated account notices
    // raise nothing.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Loomwork::Nakama::CloudSave
