#include "social/profile/user_profile_cloud_sync_manager.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/client/account.h"
#include "backend/services/quillbay_services_client.h"
#include "backend/services/services_client_test_support.h"
#include "host/framework/logger_test_support.h"
#include "platform/engine/scene_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/system_info.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/main_thread_context.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/save_test_support.h"
#include "social/profile/user_profile_sources.h"

namespace Game {
namespace {

using Loomwork::Nakama::QuillbayServicesClient;
using ::Nakama::Testing::GameServerStandin;
using Net::Testing::PumpUntil;
using Json = nlohmann::json;

// Returns its public fields, so a test can switch a service on or off while the manager is already
// running.
class FakeProfileSources final : public UserProfileSources {
public:
    std::shared_ptr<QuillbayServicesClient> Client() override { return client; }

    bool AreManagersReady() override { return managersReady; }

    bool IsClanFeatureActive() override { return clansActive; }

    bool IsLeaderboardJoined() override { return joined; }

    std::shared_ptr<GameSaveData> Save() override { return save; }

    std::optional<HeroValues> Hero() override { return hero; }

    std::optional<std::vector<std::string>> FeaturedMedals() override { return medals; }

    bool IsPremium() override { return premium; }

    // Null until SignIn, which keeps a validation started earlier waiting for the services.
    std::shared_ptr<QuillbayServicesClient> client;
    bool managersReady = true;
    bool clansActive = false;
    // Makes the sync active by default even though the clans are off; one of the two is enough.
    bool joined = true;
    std::shared_ptr<GameSaveData> save;
    // Fractions on purpose: they must be published truncated, as 87 and 12.
    std::optional<HeroValues> hero = HeroValues{87.9f, 12.2f};
    std::optional<std::vector<std::string>> medals = std::vector<std::string>{"gold_cup 2 0"};
    bool premium = true;
};

// A helmet worn and owned, and a worn armour the inventory no longer holds.
constexpr const char* kSave = R"({
    "PlayerName": "Ada", "_clanmatesHelpedCount": 4, "_xp": 250,
    "_activePlayerBackpack": "backpack_2",
    "_inventory": [{"_id": "helmet_1", "_rarity": 2, "_level": 3, "_isNew": false,
                    "_key": {"$binary": {"base64": "AAECAwQFBgcICQoLDA0ODw==", "subType": "04"}}}],
    "_equipment": {
        "Helmet": {"$binary": {"base64": "AAECAwQFBgcICQoLDA0ODw==", "subType": "04"}},
        "Armor": {"$binary": {"base64": "DwAAAAAAAAAAAAAAAAAAAA==", "subType": "04"}}}
})";

// The manager over a services client signed in to the project's own game server.
class UserProfileCloudSyncManagerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    UserProfileCloudSyncManagerTest() {
        // Comes first so that the waits of the manager's routine advance with the stepped frames
        // and not with real time.
        Runtime::Clock::UseManualTime();
        Engine::SceneLoop::Install();
        // The same identifier as in SignIn's user, so that signing in lands on the prepared
        // account.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
        // Against these thresholds the save's 250 experience reads as level 2.
        Testing::InstallSettings(R"({"_xpSettings": {"_levelProgressDescriptor": [0, 100, 200]}})");
        sources->save = Testing::Read(Testing::BsonFrom(kSave));
        // The scene object owns the component; the fixture keeps only a plain pointer to it.
        manager = Engine::SceneObject::Create("UserProfileCloudSyncManager")
                      ->AddComponent<UserProfileCloudSyncManager>()
                      .Get();
    }

    ~UserProfileCloudSyncManagerTest() override {
        // The manager lets go before its client is closed. After a test that has already called
        // Deinit this does nothing.
        manager->Deinit();
        Loomwork::Nakama::Testing::CloseServicesClient(sources->client);
    }

    // Signs in as a player whose account already holds `metadata`, `avatar` and `name`.
    void SignIn(const std::string& metadata = "", const std::string& avatar = "",
                const std::string& name = "") {
        GameServerStandin::User user;
        user.devices = {"device-of-the-test"};
        user.username = "ada";
        user.metadata = metadata;
        user.avatarUrl = avatar;
        user.displayName = name;
        // Kept so that Stored can look the same user up after the manager has written to it.
        userId = server.AddUser(user);
        sources->client = Loomwork::Nakama::Testing::SignedInServicesClient(server, log);
    }

    // Bodies of the profile record writes in the order the server received them. The flag and name
    // travel by the account's own update, so they are not counted here.
    std::vector<std::string> MetadataWrites() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests()) {
            if (request.method == "PUT" && request.path.ends_with("/v1/user")) {
                bodies.push_back(request.body);
            }
        }
        return bodies;
    }

    int AccountUpdates() const {
        int count = 0;
        for (const auto& request : server.Requests()) {
            count += request.method == "PUT" && request.path == "/v2/account";
        }
        return count;
    }

    // A copy of the user as it is now, so call it again after further writes. Needs SignIn first,
    // since the lookup's result is dereferenced.
    GameServerStandin::User Stored() const { return *server.FindUser(userId); }

    // Steps frames until the validation ends and the account's update has been sent.
    void Validate() {
        const auto frame = [] {
            // Continuations of finished calls are run before the frame, so the step already sees
            // their effect.
            Runtime::MainThreadContext::RunPending();
            // A quarter of a second a frame: four frames cover one of the manager's one-second
            // waits.
            StepFrame(0.25f);
        };
        // Covers the record only. The flag and name are set on the account without the validation
        // waiting for them, which is why the account's update is awaited separately below.
        ASSERT_TRUE(PumpUntil([this] { return !manager->IsSyncing(); }, frame));
        // Waits for an update in flight, or sends the same values again.
        const auto account = sources->client->Account();
        ASSERT_TRUE(account);
        const Runtime::Task<> update = account->UpdateAccountAsync();
        ASSERT_TRUE(PumpUntil([&] { return update.IsCompleted(); }, frame));
    }

    // The bare flag string, as the manager puts it in its flag record; used to build an avatar in
    // the older form.
    std::string LocalFlag() {
        return AreaOf<IslandsArea>(*sources->save).GetIslandFlagData("Level").ToString();
    }

    Engine::ScopedTestFolders folders;
    // Declared before the log and the sources, so it is destroyed after them and is still there
    // when the destructor closes the client.
    GameServerStandin server;
    std::shared_ptr<Loomwork::Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loomwork::Loggers::Testing::RecordingLogger>();
    std::string userId;
    std::shared_ptr<FakeProfileSources> sources = std::make_shared<FakeProfileSources>();
    UserProfileCloudSyncManager* manager = nullptr;
    Runtime::ConsoleCapture console;
};

// No frame is stepped here, so the record comes straight from GenerateUserMetadata and not from a
// validation.
TEST_F(UserProfileCloudSyncManagerTest, TheRecordIsBuiltFromTheLocalState) {
    SignIn();
    manager->Init(sources);
    const std::optional<Clans::UserMetadata> record = manager->GenerateUserMetadata();
    ASSERT_TRUE(record);
    const Json json = Json::parse(record->ToString());
    // From 250 experience and the thresholds 0, 100 and 200.
    EXPECT_EQ(json["lvl"], 2);
    EXPECT_EQ(json["hlp"], 4);
    EXPECT_EQ(json["prm"], true);
    // The armour the inventory does not hold is left out; no outfit gives null.
    EXPECT_EQ(json["eqp"], Json::parse(R"([{"id": "helmet_1", "lv": 3, "rr": 2}])"));
    EXPECT_TRUE(json["wdb"].is_null());
    EXPECT_EQ(json["bkp"], "backpack_2");
    // 87.9 loses its fraction and is not rounded up to 88.
    EXPECT_EQ(json["hpv"], 87);
    EXPECT_EQ(json["atv"], 12);
    EXPECT_EQ(json["mdl"], Json::parse(R"(["gold_cup 2 0"])"));

    // Values that are not finite publish 0; a missing medal collection gives no record.
    sources->hero = UserProfileSources::HeroValues{std::numeric_limits<float>::quiet_NaN(), 1e30f};
    const Json odd = Json::parse(manager->GenerateUserMetadata()->ToString());
    EXPECT_EQ(odd["hpv"], 0);
    // 1e30 is finite but far beyond int, so it saturates instead of becoming 0.
    EXPECT_EQ(odd["atv"], std::numeric_limits<int>::max());
    sources->medals.reset();
    EXPECT_FALSE(manager->GenerateUserMetadata());
    // Starts without a value, so comparing it with false also proves that the callback ran, and
    // did so before the call returned.
    std::optional<bool> written;
    // Forcing skips only the activity check; without medals there is still no record to send.
    manager->SyncUserMetadata(
        std::nullopt, [&](bool ok) { written = ok; }, true);
    EXPECT_EQ(written, false);
}

TEST_F(UserProfileCloudSyncManagerTest, UnforcedWritesWaitForTheProfileToBeShown) {
    // With the clans off as well, neither reason to show the profile holds.
    sources->joined = false;
    SignIn();
    manager->Init(sources);
    Validate();  // inactive: ends at once without a read
    EXPECT_TRUE(MetadataWrites().empty());

    std::optional<bool> written;
    // The account is signed in and the manager inited, so the inactive sync alone is what refuses
    // this unforced call.
    manager->SyncUserMetadata(std::nullopt, [&](bool ok) { written = ok; });
    EXPECT_EQ(written, false);
    EXPECT_TRUE(MetadataWrites().empty());

    // Once the clans are reached, an empty given record is replaced by the one built now.
    sources->clansActive = true;
    Clans::UserMetadata empty;
    manager->SyncUserMetadata(empty, [&](bool ok) { written = ok; });
    // The value was false from the refused call, so the wait ends only when the second call has
    // succeeded.
    ASSERT_TRUE(PumpUntil([&] { return written == true; }));
    ASSERT_EQ(MetadataWrites().size(), 1u);
    // The save's count of 4 shows that the built record was sent and not the empty one.
    EXPECT_EQ(Json::parse(Stored().metadata)["hlp"], 4);
}

TEST_F(UserProfileCloudSyncManagerTest, OneWriteIsInFlightAndTheLatestWaitingOneFollows) {
    SignIn();
    manager->Init(sources);
    // Lets the validation's own write finish; otherwise it would be in flight and the first record
    // below would have to queue.
    Validate();
    // Drops that write from the log, so only the three calls below are counted.
    server.ClearRequests();
    std::vector<bool> answers;
    // 5 is sent at once, 6 waits, and 7 takes the place of 6 while keeping its caller.
    for (int helped : {5, 6, 7}) {
        Clans::UserMetadata record = *manager->GenerateUserMetadata();
        record.HelpRequestsResponded = helped;
        manager->SyncUserMetadata(record, [&](bool ok) { answers.push_back(ok); });
    }
    // Three answers for two writes: the callers of 6 and 7 are both answered by the second.
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 3; }));
    const std::vector<std::string> writes = MetadataWrites();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(Json::parse(writes[0])["hlp"], 5);
    EXPECT_EQ(Json::parse(writes[1])["hlp"], 7);
    EXPECT_EQ(Json::parse(Stored().metadata)["hlp"], 7);
    EXPECT_EQ(answers, std::vector<bool>({true, true, true}));
}

// What the account holds before the validation, what it writes and the avatar it leaves.
struct PublishedProfileCase {
    // Also the suffix of the generated test name, so it must be unique and made of characters
    // googletest accepts.
    const char* name;
    // "=" stands for the local record or flag, "legacy" for the older form with the local flag.
    std::string metadata;
    std::string avatar;
    std::string displayName;
    // Whether the validation is expected to send the profile record; the flag and name are judged
    // by what the server stores.
    bool writesRecord;
    // Uses the same placeholders as the values above.
    std::string avatarAfter;
};

class PublishedProfileTest : public UserProfileCloudSyncManagerTest,
                             public ::testing::WithParamInterface<PublishedProfileCase> {};

TEST_P(PublishedProfileTest, AValidationRepairsOnlyWhatDiffers) {
    // The local record and flag, built before any account exists.
    manager->Init(sources);
    // Taken as text while no client exists, so the validation that Init started is still waiting
    // and nothing has been sent.
    const std::string record = manager->GenerateUserMetadata()->ToString();
    const std::string flag = manager->GenerateLocalFlagData().ToString();
    // Carries the local flag under "fl" next to other keys. The manager compares the flag alone,
    // so this avatar must survive unchanged.
    const std::string legacy =
        R"({"fl": ")" + LocalFlag() + R"(", "eq": [], "wd": [], "bk": "", "hp": 90, "at": 9})";
    // Stops the waiting validation, so that the second Init starts a fresh one against the
    // prepared account.
    manager->Deinit();
    // Turns a placeholder into its text; other values, the empty one included, pass through as
    // they are.
    const auto text = [&](const std::string& value, const std::string& local) {
        return value == "=" ? local : value == "legacy" ? legacy : value;
    };
    const PublishedProfileCase& test = GetParam();
    SignIn(text(test.metadata, record), text(test.avatar, flag), test.displayName);
    manager->Init(sources);
    Validate();
    EXPECT_EQ(MetadataWrites().size(), test.writesRecord ? 1u : 0u);
    // Compared as parsed JSON, so key order and spacing do not matter. It must hold whether or not
    // a write was needed.
    EXPECT_EQ(Json::parse(Stored().metadata), Json::parse(record));
    EXPECT_EQ(Stored().avatarUrl, text(test.avatarAfter, flag));
    // The save's name ends up published in each case, whether the account had none, "Bob" or "Ada"
    // already.
    EXPECT_EQ(Stored().displayName, "Ada");
}

// The cases vary the three values independently. An empty metadata text reads as the default
// record and "[1, 2]" as none, so both lead to a write. An equal record is not written even when
// the flag and name beside it are replaced, as in AnotherFlag. A picture URL holds no flag and
// gives way to the local one.
INSTANTIATE_TEST_SUITE_P(
    Accounts, PublishedProfileTest,
    ::testing::Values(
        PublishedProfileCase{"NothingPublished", "", "", "", true, "="},
        PublishedProfileCase{"AllEqual", "=", "=", "Ada", false, "="},
        PublishedProfileCase{"NotAFlagRecord", "=", "https://pictures/1.png", "Ada", false, "="},
        PublishedProfileCase{"AnotherFlag", "=", R"({"fl": "1 2 3 4 5 6"})", "Bob", false, "="},
        PublishedProfileCase{"TheOlderForm", "", "legacy", "Ada", true, "legacy"},
        PublishedProfileCase{"ARecordThatDoesNotRead", "[1, 2]", "=", "Ada", true, "="}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserProfileCloudSyncManagerTest, ValidationsRunOnceAtATimeAndOnlyWhileInited) {
    // A blank player name never wipes the published one.
    AreaOf<CoreSaveArea>(*sources->save).SetPlayerName("  ");
    SignIn("", "", "Ada");
    // Before Init this is ignored, so no validation starts.
    manager->ValidateMyCloudProfile();
    EXPECT_FALSE(manager->IsSyncing());
    sources->managersReady = false;
    manager->Init(sources);
    // The repeated Init must not start a second validation; the single write counted below
    // confirms it.
    manager->Init(sources);
    EXPECT_TRUE(manager->IsSyncing());
    // However many frames pass, the validation keeps waiting while the managers are not ready.
    StepFrames(8);
    EXPECT_TRUE(manager->IsSyncing());
    sources->managersReady = true;
    Validate();
    // The account had no record, so the first validation writes one.
    EXPECT_EQ(MetadataWrites().size(), 1u);
    EXPECT_EQ(Stored().displayName, "Ada");

    // Equal now: a new validation reads again and writes nothing.
    manager->ValidateMyCloudProfile();
    EXPECT_TRUE(manager->IsSyncing());
    Validate();
    EXPECT_EQ(MetadataWrites().size(), 1u);

    // Deinit while a validation waits: it never reads, and later calls do nothing.
    sources->hero = UserProfileSources::HeroValues{50, 50};
    sources->managersReady = false;
    // The health of 50 differs from the published 87, so a validation that did go through would
    // show up as a second write.
    manager->ValidateMyCloudProfile();
    manager->Deinit();
    EXPECT_FALSE(manager->IsSyncing());
    // The condition the stopped routine was waiting for now holds, so it would go on if Deinit had
    // left it running.
    sources->managersReady = true;
    manager->ValidateMyCloudProfile();
    EXPECT_FALSE(manager->IsSyncing());
    std::optional<bool> written;
    // Even a forced write is refused after Deinit, and its caller is told at once.
    manager->SyncUserMetadata(
        std::nullopt, [&](bool ok) { written = ok; }, true);
    EXPECT_EQ(written, false);
    // Gives anything left over the frames it would need to act before the writes are counted once
    // more.
    StepFrames(8);
    EXPECT_EQ(MetadataWrites().size(), 1u);
}

}  // namespace
}  // namespace Game
