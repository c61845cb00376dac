/*
 * These tests run a ClansManager against a scripted game and a scripted server, so that a test
 * decides when a request is answered and with what. A request is written to a list and its
 * callback is kept in a slot; the test calls that slot to move the manager on, then compares the
 * call list, the log of the services, the raised events and the tracked analytics. The fixture
 * owns the settings, the clock and the services and creates the manager, but leaves starting it to
 * the test. A usual test runs StartSignedIn, then AnswerStartup, then the operation under test.
 * The order matters, because a slot is filled only after the manager has made the matching
 * request.
 */
#include "clans/clans_manager.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/client/account.h"
#include "backend/publisher/group_models.h"
#include "clans/chat_message.h"
#include "clans/chat_message_content.h"
#include "clans/clan.h"
#include "clans/clan_cache_data.h"
#include "clans/clan_data_cache.h"
#include "clans/clan_user.h"
#include "clans/clan_user_info.h"
#include "clans/clans_analytics.h"
#include "clans/clans_services.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/gameserver/api_account.h"
#include "platform/gameserver/api_group.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit_test_support.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "settings/clans_settings.h"

namespace Game::Clans {
namespace {

using Sunmeadow::Nakama::NakamaResultCode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

Status ManagerOk() {
    return Status(NakamaResultCode::Success, "", "test");
}

// The tests that use this status look at its code, which arrives as 500 in the error event; the
// text is only filler.
Status ManagerFailed() {
    return Status(NakamaResultCode::ServerError, "down", "test");
}

// The group's EdgeCount is fixed at 2, whatever members a test later loads. That lets a test tell
// whether a reported member count came from the group or from the clanmates list.
std::shared_ptr<Clan> ManagerClan(const std::string& id, bool open = true) {
    Nakama::GroupModel group;
    group.Id = id;
    group.Name = "Pirates " + id;
    group.Description = "arr";
    group.LangTag = "en";
    group.EdgeCount = 2;
    group.MaxCount = 30;
    group.Open = open;
    return std::make_shared<Clan>(group);
}

// The states are the raw server numbers. As the reported roles show, 0 is a Superadmin, 1 an Admin
// and 2 a Member, so {"me", 2} is the player as an ordinary member.
std::shared_ptr<::Nakama::ApiGroupUserList>
ManagerMembers(std::vector<std::pair<std::string, int>> users) {
    auto list = std::make_shared<::Nakama::ApiGroupUserList>();
    for (auto& [id, state] : users) {
        ::Nakama::ApiGroupUser entry;
        entry.user.id = id;
        entry.user.username = "name-" + id;
        entry.state = state;
        list->groupUsers.push_back(entry);
    }
    return list;
}

// Builds a member directly, without a server list, for tests that hand clanmates or targets to the
// manager themselves.
std::shared_ptr<ClanUser> ManagerMember(const std::string& id, GroupUserState state) {
    auto data = std::make_shared<ClanUserData>();
    data->Id = id;
    data->Username = "name-" + id;
    return std::make_shared<ClanUser>(state, data, 0);
}

// Records every call by name and keeps its answer until the test gives it.
class ScriptedClansDataProvider final : public IClansDataProvider {
public:
    // The requests in the order they were made, as text with their main arguments. Tests compare
    // whole strings and also the size, so an extra or missing request shows up.
    std::vector<std::string> calls;
    // Each slot holds one callback, and a later request of the same kind replaces the earlier one.
    // Calling this slot before the manager has asked for the clan would throw
    // std::bad_function_call.
    std::function<void(const Status&, std::shared_ptr<Clan>)> userClan;
    std::function<void(const Status&, std::optional<GroupUserState>)> role;
    // Shared by GetClanmates and GetJoinRequests, so it answers whichever of the two was asked
    // last.
    Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> users;
    // Shared by both GetClans overloads, the search by name and the filtered list.
    Answer<std::shared_ptr<ClansList>> clans;
    Answer<std::shared_ptr<Clan>> created;
    // Shared by the operations that go through Record, which answer with a status and no data.
    Done done;
    // Differs on purpose from the "en" the manager falls back to, so a test can tell the two
    // sources apart.
    std::string language = "ar";

    std::string DefaultLanguage() const override { return language; }

    // The cursor is added only when there is one: a first page for "pir" is recorded as "GetClans
    // pir", a later one as "GetClans pir" followed by a space and the cursor.
    void GetClans(Answer<std::shared_ptr<ClansList>> callback, std::string name,
                  std::optional<std::string> cursor) override {
        calls.push_back("GetClans " + name + (cursor ? " " + *cursor : ""));
        clans = std::move(callback);
    }

    // The filters are not recorded, only the cursor, as in "GetClans filtered page2".
    void GetClans(Answer<std::shared_ptr<ClansList>> callback, std::optional<std::string> cursor,
                  std::optional<bool>, std::optional<bool>, std::optional<bool>, std::optional<int>,
                  std::optional<std::string>) override {
        calls.push_back("GetClans filtered" + (cursor ? " " + *cursor : std::string()));
        clans = std::move(callback);
    }

    // The cursor is dropped, so a first page and a later page look the same in the call list.
    void GetClanmates(std::string clanId,
                      Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> answer,
                      std::optional<std::string>) override {
        calls.push_back("GetClanmates " + clanId);
        users = std::move(answer);
    }

    void GetJoinRequests(std::string clanId,
                         Answer<std::shared_ptr<::Nakama::ApiGroupUserList>> answer,
                         std::optional<std::string>) override {
        calls.push_back("GetJoinRequests " + clanId);
        users = std::move(answer);
    }

    void GetUserClan(Answer<std::shared_ptr<Clan>> callback) override {
        calls.push_back("GetUserClan");
        userClan = std::move(callback);
    }

    // The user id is recorded next to the clan id, which lets a test see for whom the role was
    // asked, as in "GetUserClanRole g1 me".
    void GetUserClanRole(std::string clanId, std::string userId,
                         Answer<std::optional<GroupUserState>> callback) override {
        calls.push_back("GetUserClanRole " + clanId + " " + userId);
        role = std::move(callback);
    }

    void AddUserToClan(std::string clanId, std::string userId, Done callback) override {
        Record("AddUserToClan " + clanId + " " + userId, std::move(callback));
    }

    void TransferClanOwnership(std::string clanId, std::string userId, Done callback) override {
        Record("TransferClanOwnership " + clanId + " " + userId, std::move(callback));
    }

    void PromoteUserToAdmin(std::string clanId, std::string userId, Done callback) override {
        Record("PromoteUserToAdmin " + clanId + " " + userId, std::move(callback));
    }

    void DemoteUserToMember(std::string clanId, std::string userId, Done callback) override {
        Record("DemoteUserToMember " + clanId + " " + userId, std::move(callback));
    }

    void KickUser(std::string clanId, std::string userId, Done callback) override {
        Record("KickUser " + clanId + " " + userId, std::move(callback));
    }

    void BanUser(std::string clanId, std::string userId, Done callback) override {
        Record("BanUser " + clanId + " " + userId, std::move(callback));
    }

    // Only the name is recorded. The answer has its own slot because it carries the new clan and
    // not just a status.
    void CreateClan(std::string name, std::string, std::string, std::string, bool, int,
                    std::optional<int>, const ClanMetadata&,
                    Answer<std::shared_ptr<Clan>> callback) override {
        calls.push_back("CreateClan " + name);
        created = std::move(callback);
    }

    void EditClan(std::string clanId, std::string, std::string, std::string, std::string, bool,
                  std::optional<int>, const ClanMetadata&, Done callback) override {
        Record("EditClan " + clanId, std::move(callback));
    }

    void JoinClan(std::string clanId, Done callback) override {
        Record("JoinClan " + clanId, std::move(callback));
    }

    void LeaveClan(std::string clanId, Done callback) override {
        Record("LeaveClan " + clanId, std::move(callback));
    }

    void DeleteClan(std::string clanId, Done callback) override {
        Record("DeleteClan " + clanId, std::move(callback));
    }

    // The chat calls are recorded but their callbacks are dropped, so the chat gets no answers in
    // these tests.
    void JoinChat(std::string clanId, Answer<std::shared_ptr<ChatJoin>>) override {
        calls.push_back("JoinChat " + clanId);
    }

    void LeaveChat(std::string channelId, Done) override {
        calls.push_back("LeaveChat " + channelId);
    }

    void GetChatHistory(std::string channelId,
                        Answer<std::shared_ptr<::Nakama::ApiChannelMessageList>>, bool,
                        std::optional<std::string>) override {
        calls.push_back("GetChatHistory " + channelId);
    }

    // The chat asks for it once it has the provider; its own tests follow it.
    void GetResourceRequestConfig(
        Answer<std::shared_ptr<Quillbay::Services::ResourceRequestConfig>>) override {}

    void
    GetMyResourceRequest(Answer<std::optional<Quillbay::Services::ResourceRequestData>>) override {
        calls.push_back("GetMyResourceRequest");
    }

    void CloseMyResourceRequest(
        Answer<std::optional<Quillbay::Services::ResourceRequestData>>) override {
        calls.push_back("CloseMyResourceRequest");
    }

    void CreateResourceRequest(std::string channelId, ResourceType, Done) override {
        calls.push_back("CreateResourceRequest " + channelId);
    }

    void RespondToResourceRequest(
        std::string channelId, std::string, ResourceType, int,
        Answer<std::optional<Quillbay::Services::SendRequestedResourceResult>>) override {
        calls.push_back("RespondToResourceRequest " + channelId);
    }

    // Cancelling is only noted. The kept callbacks stay in their slots and could still be called
    // afterwards.
    void CancelAllOperations() override { calls.push_back("CancelAllOperations"); }

private:
    // Keeps a single callback: when two such operations are started in a row, done answers the
    // second one.
    void Record(std::string call, Done callback) {
        calls.push_back(std::move(call));
        done = std::move(callback);
    }
};

// The game as the clans see it, switched by the test.
class ScriptedClansServices final : public ClansServices {
public:
    // Starts as false, like the missing account and the empty set of missions, so a manager that
    // is initialised without further setup stays in its waiting state.
    bool gameReady = false;
    std::set<std::string> completed;
    std::optional<std::string> currentMission;
    std::shared_ptr<Loomwork::Nakama::IAccount> account;
    Runtime::Event<const std::shared_ptr<Loomwork::Nakama::IAccount>&> accountChanged;
    // One provider serves the whole test, even when the manager is restarted or replaced. Its call
    // list therefore keeps growing, while its slots move on to the newest manager's requests.
    std::shared_ptr<ScriptedClansDataProvider> provider =
        std::make_shared<ScriptedClansDataProvider>();
    // What the manager asked of the game, in order. It is separate from the provider's calls, so
    // the order between the two lists can't be read from them.
    std::vector<std::string> log;
    // Holds the latest content wait. The test calls it with true when the content has arrived and
    // with false when it hasn't.
    std::function<void(bool)> contentDone;
    bool racing = false;

    bool IsGameReady() override { return gameReady; }

    bool IsMissionCompleted(const std::string& id) override { return completed.contains(id); }

    std::optional<std::string> CurrentMissionId() override { return currentMission; }

    std::shared_ptr<Loomwork::Nakama::IAccount> SignedInAccount() override { return account; }

    Runtime::ScopedSubscription SubscribeAccountChanged(AccountHandler handler) override {
        return accountChanged.Subscribe(std::move(handler));
    }

    // The log entry shows when the manager asks for a provider; the object handed out is the same
    // each time.
    std::shared_ptr<IClansDataProvider> CreateDataProvider() override {
        log.push_back("provider");
        return provider;
    }

    void DownloadContentInBackground(const std::string& content) override {
        log.push_back("download " + content);
    }

    void WaitForContent(const std::string& content, std::function<void(bool)> done) override {
        log.push_back("wait " + content);
        contentDone = std::move(done);
    }

    // The close callback is ignored, so in these tests the clans screen doesn't report that it was
    // closed.
    void OpenClansScreen(bool openChat, std::function<void()>) override {
        log.push_back(openChat ? "open chat" : "open clans");
    }

    // Reads the id through input.UserData, so the input must carry user data. The closed callback
    // is kept, and the test calls it to play the closing of the screen.
    void OpenClanUserInfoScreen(const ClanUserInfoInput& input,
                                std::function<void(const ClanUserInfoResult&)> closed,
                                std::function<void()>) override {
        log.push_back("open profile " + input.UserData->Id);
        profileClosed = std::move(closed);
    }

    bool IsParticipatingInRegatta() override { return racing; }

    void ValidateMyCloudProfile() override { log.push_back("validate profile"); }

    std::function<void(const ClanUserInfoResult&)> profileClosed;
};

std::shared_ptr<Loomwork::Nakama::IAccount> ManagerAccount(const std::string& userId) {
    ::Nakama::ApiAccount record;
    record.user.id = userId;
    record.user.username = "name-" + userId;
    return Loomwork::Nakama::Account::Create({}, record, nullptr, {});
}

// The data folder comes first: the scene layer's reset keeps it.
struct ClansManagerFolders {
    Engine::ScopedTestFolders folders;
};

// Base classes are built in the order listed and destroyed in reverse, so the folders exist before
// the scene layer starts and are still there while it shuts down. Swapping the two bases would
// break that.
class ClansManagerTest : public ::testing::Test,
                         protected ClansManagerFolders,
                         public Engine::Testing::SceneTest {
protected:
    // The services are installed before the component is added, so the manager finds them from its
    // first moment. It is only created here, not initialised, so that a test can first set up the
    // state it wants to start from.
    ClansManagerTest() {
        QuillKitInternal::Testing::StartQuillKit();
        // "Unlock" is the mission id the tests use later, as a completed mission in StartSignedIn
        // or as the current one in the start-up test.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(R"({"_unlockMissionId": "Unlock"})",
                                                  Runtime::RecordRef(settings)));
        ClansServices::SetCurrent(services);
        manager = Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
    }

    // The body runs before the fixture's members are destroyed, so Deinit can still reach the
    // services and the provider. The global pointer is cleared after that, so the next test
    // doesn't inherit it. Some tests have called Deinit already, so a second call must do no harm.
    ~ClansManagerTest() override {
        manager->Deinit();
        ClansServices::SetCurrent(nullptr);
    }

    // The clock is a lambda that reads the fixture's now on each call, so changing now would
    // change the manager's time at once. It captures this and must not be called after the fixture
    // is gone.
    void Init() {
        manager->Init(settings, [this] { return now; });
    }

    // Signed in, the clans unlocked, the start-up through its load of the clan.
    void StartSignedIn() {
        // The conditions are set before Init, so the start-up doesn't have to wait: the clan has
        // already been requested when Init returns, and a test can call AnswerStartup without
        // stepping a frame.
        services->gameReady = true;
        services->account = ManagerAccount("me");
        services->completed.insert("Unlock");
        Init();
    }

    // Answers the start-up's loads: the clan (none for an empty id), the role, the clanmates.
    void AnswerStartup(const std::string& clanId) {
        // The clan must be answered first, because that answer makes the manager ask for the
        // clanmates and the role and so fills the other two slots. Without a clan neither is
        // requested, so there is nothing more to answer.
        provider().userClan(ManagerOk(), clanId.empty() ? nullptr : ManagerClan(clanId));
        if (!clanId.empty()) {
            provider().role(ManagerOk(), GroupUserState::Member);
            // The player is a Member (2) and u2 the Superadmin (0). The list has two entries, the
            // same number as the EdgeCount of ManagerClan.
            provider().users(ManagerOk(), ManagerMembers({{"me", 2}, {"u2", 0}}));
        }
    }

    ScriptedClansDataProvider& provider() { return *services->provider; }

    // Keeps only the names that begin with "clan", so other tracked events can't disturb a
    // comparison of the whole list.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : QuillKitInternal::Testing::TrackedEvents()) {
            if (event.name.starts_with("clan")) {
                names.push_back(event.name);
            }
        }
        return names;
    }

    // Takes the latest event of that name, since events add up during a test. If there was none it
    // returns a JSON null, whose fields match no expected value.
    static nlohmann::ordered_json Extra(const std::string& name) {
        const auto events = QuillKitInternal::Testing::TrackedEvents(name);
        return events.empty() ? nlohmann::ordered_json()
                              : nlohmann::ordered_json::parse(events.back().extra1);
    }

    ClansSettings settings;
    Runtime::DateTime now = Runtime::DateTime(2026, 12, 31, 10, 0, 0);
    std::shared_ptr<ScriptedClansServices> services = std::make_shared<ScriptedClansServices>();
    Engine::Ref<ClansManager> manager;
    // Catches console messages from before the constructor's body runs, so those of the set-up are
    // included too.
    Runtime::ConsoleCapture console;
};

// Walks through the gates one at a time: the game, then the account, then the unlock mission. The
// status text names the gate the start-up is waiting at.
TEST_F(ClansManagerTest, TheStartUpWaitsForTheGameTheAccountAndTheUnlockThenLoadsOnce) {
    Init();
    EXPECT_EQ(manager->GetInitializationStatus(), InitializationStatus::Initializing);
    EXPECT_EQ(manager->StatusText(), "Initializing: waiting for the save and the missions");
    services->gameReady = true;
    // Half a second isn't enough for the manager to notice that the game is ready. After the
    // second half step, one second in total, the status has moved on.
    StepFrame(0.5f);
    EXPECT_EQ(manager->StatusText(), "Initializing: waiting for the save and the missions");
    StepFrame(0.5f);
    EXPECT_EQ(manager->StatusText(), "Initializing: waiting for a signed-in account");
    services->account = ManagerAccount("me");
    StepFrame(1);
    EXPECT_EQ(manager->StatusText(), "Initializing: waiting for the clans' unlock mission");
    // Another current mission: the clans never start, nothing is asked of the server.
    services->currentMission = "Other";
    StepFrames(8, 1);
    EXPECT_EQ(manager->GetInitializationStatus(), InitializationStatus::Initializing);
    EXPECT_THAT(services->log, IsEmpty());
    // The unlock mission as the current one: checked on the five-second beat.
    services->currentMission = "Unlock";
    // The new current mission isn't noticed at once: after four one-second frames the manager is
    // still waiting, and within two more it has started.
    StepFrames(4, 1);
    EXPECT_EQ(manager->GetInitializationStatus(), InitializationStatus::Initializing);
    StepFrames(2, 1);
    EXPECT_THAT(services->log, ElementsAre("provider", "validate profile", "download ClansScreen"));
    EXPECT_THAT(provider().calls, ElementsAre("GetUserClan"));
    // Asking for the clan doesn't finish the start-up. The manager counts as initialised only
    // after the answers below.
    EXPECT_FALSE(manager->IsInited());
    AnswerStartup("g1");
    // Both requests follow from the clan's answer, the clanmates before the role. The role is
    // asked for the account's own id, "me".
    EXPECT_THAT(provider().calls,
                ElementsAre("GetUserClan", "GetClanmates g1", "GetUserClanRole g1 me"));
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->GetClan()->Id(), "g1");
    EXPECT_EQ(manager->GetClan()->EdgeCount(), 2);
    EXPECT_EQ(manager->MyselfRole(), GroupUserState::Member);
    ASSERT_TRUE(manager->MyselfClanUser());
    EXPECT_EQ(manager->MyselfClanUser()->UserData()->Id, "me");
    // A second Init changes nothing; a null account is ignored, a new one taken.
    Init();
    EXPECT_EQ(provider().calls.size(), 3u);
    services->accountChanged.Raise(nullptr);
    EXPECT_EQ(manager->MyUserId(), "me");
    services->accountChanged.Raise(ManagerAccount("me2"));
    EXPECT_EQ(manager->MyUserId(), "me2");
}

// The language is read from the provider on each call and not remembered, so the change to "de"
// shows at once.
TEST_F(ClansManagerTest, NewClansAreMadeInTheProvidersLanguageElseInEnglish) {
    EXPECT_EQ(manager->DefaultLanguage(), "en") << "no provider before the start-up";
    StartSignedIn();
    StepFrames(2, 1);
    ASSERT_TRUE(manager->HasDataProvider());
    EXPECT_EQ(manager->DefaultLanguage(), "ar");
    provider().language = "de";
    EXPECT_EQ(manager->DefaultLanguage(), "de");
}

// The clan, the role and the player's own entry stay readable after Deinit, while the account, the
// provider and the event handlers are gone. That the cache was written is shown by the next test,
// which starts from it.
TEST_F(ClansManagerTest, DeinitClearsTheEventsKeepsTheClanAndSavesTheCache) {
    StartSignedIn();
    AnswerStartup("g1");
    int raised = 0;
    // Both handlers count into raised, which must still be 0 at the end. Deinit has to clear them
    // without raising them, and the refused operations after it must not reach them.
    manager->ClanChanged.Add([&](const auto&, const auto&) { ++raised; });
    manager->LocalErrorHandled.Add([&](const std::string&) { ++raised; });
    manager->Deinit();
    EXPECT_EQ(manager->GetInitializationStatus(), InitializationStatus::NotInitialized);
    EXPECT_THAT(provider().calls.back(), "CancelAllOperations");
    EXPECT_TRUE(manager->ClanChanged.Empty());
    EXPECT_TRUE(manager->LocalErrorHandled.Empty());
    EXPECT_FALSE(manager->HasActiveAccount());
    EXPECT_EQ(manager->GetClan()->Id(), "g1");
    EXPECT_EQ(manager->MyselfRole(), GroupUserState::Member);
    EXPECT_TRUE(manager->MyselfClanUser());
    // Without a provider every operation answers false at once.
    std::vector<bool> answers;
    // The callbacks run before the calls return, so the answers can be compared right away in the
    // order of the calls.
    manager->JoinClan("g2", [&](bool ok) { answers.push_back(ok); });
    manager->LeaveClan([&](bool ok) { answers.push_back(ok); });
    manager->CreateClan(
        "n", "d", "en", "", true, 30, std::nullopt, [&](bool ok) { answers.push_back(ok); },
        nullptr);
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_EQ(raised, 0);
}

// Two managers run one after the other on the same data folder. The second has its clan and role
// before the server has answered, and a successful answer without a clan then counts as the loss
// of that clan.
TEST_F(ClansManagerTest, ACachedClanAnswersFirstAndItsLossOnTheServerIsAKick) {
    StartSignedIn();
    AnswerStartup("g1");
    // Deinit must come before the new manager starts, because it writes the cache file that the
    // second start reads.
    manager->Deinit();
    // The next run reads the clan from the file before the server answers.
    manager = Engine::SceneObject::Create("ClansManager2")->AddComponent<ClansManager>();
    StartSignedIn();
    EXPECT_TRUE(manager->HasActiveClan());
    EXPECT_EQ(manager->GetClan()->Id(), "g1");
    EXPECT_EQ(manager->MyselfRole(), GroupUserState::Member);
    std::vector<std::string> changes;
    // Added after the start-up, so taking the clan from the cache isn't counted, only the change
    // caused by the server's answer.
    manager->ClanChanged.Add(
        [&](const std::shared_ptr<Clan>& was, const std::shared_ptr<Clan>& is) {
            changes.push_back((was ? was->Id() : "none") + " -> " + (is ? is->Id() : "none"));
        });
    provider().userClan(ManagerOk(), nullptr);
    EXPECT_THAT(changes, ElementsAre("g1 -> none"));
    EXPECT_FALSE(manager->HasActiveClan());
    const nlohmann::ordered_json leave = Extra("clan_leave");
    // Type 2 marks a clan lost on the server; a leave by the player is reported as 1 in the
    // leaving test. The role 2 is the Member role known from the cache.
    EXPECT_EQ(leave["type_clan_leave"], 2);
    EXPECT_EQ(leave["clan_role_type"], 2);
    EXPECT_EQ(leave["is_regatta_active"], false);
}

// Contrast with the test above: a missing clan ends the membership only when the status is a
// success. With a failed status the clan stays, because the answer says nothing about it.
TEST_F(ClansManagerTest, AFailedLoadKeepsTheClanAndReportsTheError) {
    StartSignedIn();
    AnswerStartup("g1");
    std::vector<int> errors;
    manager->NakamaErrorHandled.Add(
        [&](const Status& status) { errors.push_back(static_cast<int>(status.code)); });
    // Starts as true, so the false checked below proves that the callback ran.
    bool answer = true;
    manager->LoadUserClan([&](bool ok) { answer = ok; }, false);
    provider().userClan(ManagerFailed(), nullptr);
    EXPECT_FALSE(answer);
    EXPECT_THAT(errors, ElementsAre(500));
    EXPECT_EQ(manager->GetClan()->Id(), "g1");
    // The role is forgotten, also in the cache's record.
    EXPECT_FALSE(manager->HasClanRole());
    EXPECT_FALSE(manager->DataCache()->IsValidFor(CacheType::ClanData));
}

// Both calls answer at once, with a null list and the caller's cursor handed back unchanged. The
// call list still holds only the start-up's request, so the server wasn't asked.
TEST_F(ClansManagerTest, ListsWithoutAClanAnswerEmptyAndSayWhy) {
    StartSignedIn();
    AnswerStartup("");
    std::vector<std::string> local;
    manager->LocalErrorHandled.Add([&](const std::string& key) { local.push_back(key); });
    std::vector<std::string> answers;
    const auto record = [&](std::shared_ptr<ClansManager::Users> users,
                            std::optional<std::string> cursor, bool ok) {
        answers.push_back(std::string(users ? "users" : "null") + " " + cursor.value_or("-") + " "
                          + (ok ? "ok" : "failed"));
    };
    manager->LoadClanmates(record, true);
    manager->LoadJoinRequests(record, "c7");
    EXPECT_THAT(answers, ElementsAre("null - failed", "null c7 failed"));
    EXPECT_THAT(local, ElementsAre("no_clan_request_key", "no_clan_request_key"));
    EXPECT_THAT(provider().calls, ElementsAre("GetUserClan"));
}

// The wait runs from the first notification and isn't restarted by later ones. Notified at 0 s and
// twice at 1 s, the manager has loaded nothing at 1.5 s and loads once at 2 s. One forced
// notification is enough, even when an unforced one follows it.
TEST_F(ClansManagerTest, MemberNotificationsWithinTwoSecondsRefreshOnce) {
    StartSignedIn();
    AnswerStartup("g1");
    manager->NotifyClanmatesListShouldBeUpdated(false);
    StepFrame(1);
    manager->NotifyClanmatesListShouldBeUpdated(true);
    manager->NotifyClanmatesListShouldBeUpdated(false);
    StepFrame(0.5f);
    // The three calls are those of the start-up: the clan, the clanmates and the role.
    EXPECT_EQ(provider().calls.size(), 3u);
    StepFrame(0.5f);
    EXPECT_EQ(provider().calls.back(), "GetClanmates g1");
    EXPECT_EQ(provider().calls.size(), 4u);
    // An open clans screen hears of it instead; a refresh without the forced flag loads nothing.
    int heard = 0;
    // While someone is subscribed, the manager raises this event in place of its own load, so the
    // number of calls stays at four even for a forced notification.
    auto listener = manager->ClanmatesShouldBeUpdated.Subscribe([&] { ++heard; });
    manager->NotifyClanmatesListShouldBeUpdated(true);
    StepFrames(3, 1);
    EXPECT_EQ(heard, 1);
    // Without the listener the manager is on its own again, which leaves the missing forced flag
    // as the reason that nothing is loaded below.
    listener.Reset();
    manager->NotifyClanmatesListShouldBeUpdated(false);
    StepFrames(3, 1);
    EXPECT_EQ(provider().calls.size(), 4u);
}

// The question changes state: the first call for an id answers true and remembers it, so asking
// twice gives true and then false. The remembered ids must survive Deinit and Init, or a request
// could count as new after a restart.
TEST_F(ClansManagerTest, AHelpedRequestIsUniqueOnceAlsoAfterARestart) {
    StartSignedIn();
    EXPECT_TRUE(manager->IsResourceRequestUnique("r1"));
    EXPECT_FALSE(manager->IsResourceRequestUnique("r1"));
    manager->Deinit();
    manager->Init(settings, [this] { return now; });
    EXPECT_FALSE(manager->IsResourceRequestUnique("r1"));
    EXPECT_TRUE(manager->IsResourceRequestUnique("r2"));
}

TEST_F(ClansManagerTest, TheRegattaTotalOfTheClanmatesSaturates) {
    StartSignedIn();
    EXPECT_EQ(manager->GetTotalRegattaScore(), 0);
    const auto first = ManagerMember("a", GroupUserState::Member);
    const auto second = ManagerMember("b", GroupUserState::Admin);
    // The largest value less 1, plus 5, would be 4 above what 32 bits can hold. The total must
    // stop at the maximum, since a plain signed addition would overflow.
    first->RegattaScore = std::numeric_limits<std::int32_t>::max() - 1;
    second->RegattaScore = 5;
    manager->SetClanmates({first, second});
    EXPECT_EQ(manager->GetTotalRegattaScore(), std::numeric_limits<std::int32_t>::max());
}

// The first request has a name and no cursor and is reported with its results. The second has a
// cursor, and no event may come from it.
TEST_F(ClansManagerTest, OnlyAFirstSearchPageIsReported) {
    StartSignedIn();
    AnswerStartup("");
    auto list = std::make_shared<ClansList>();
    list->Clans = {ManagerClan("a"), ManagerClan("b")};
    bool answered = false;
    manager->LoadClans([&](std::shared_ptr<ClansList> clans,
                           bool ok) { answered = ok && clans->Clans.size() == 2; },
                       "pir", std::nullopt);
    provider().clans(ManagerOk(), list);
    EXPECT_TRUE(answered);
    // Also covers a null callback together with a successful answer that has no list; the manager
    // must get through both.
    manager->LoadClans(nullptr, std::optional<std::string>("page2"), true, false, true, 0, "en");
    provider().clans(ManagerOk(), nullptr);
    EXPECT_THAT(EventNames(), ElementsAre("clan_search"));
    // The found clans are sent as a string that contains JSON, not as a nested array, so the text
    // has to match character by character. The 2 is the EdgeCount from ManagerClan.
    EXPECT_EQ(Extra("clan_search")["list_found_clan"],
              R"([{"clan_id":"a","clan_name":"Pirates a","clan_users":2},)"
              R"({"clan_id":"b","clan_name":"Pirates b","clan_users":2}])");
}

// Creating has two steps: the server's answer runs the created callback, and then the manager
// loads the player's clan again. The final callback and the events wait for that load.
TEST_F(ClansManagerTest, CreatingLoadsTheNewClanAndReportsCreateJoinStats) {
    StartSignedIn();
    AnswerStartup("");
    // Marks a creation as under way, so the check further down can show that success clears the
    // mark.
    manager->DataCache()->InitiateClanCreationProcess();
    std::vector<std::string> order;
    manager->CreateClan(
        "Crew", "d", "en", "", true, 30, std::nullopt,
        [&](bool ok) { order.push_back(ok ? "done" : "failed"); },
        [&] { order.push_back("created " + std::to_string(provider().calls.size())); });
    provider().created(ManagerOk(), ManagerClan("new"));
    EXPECT_THAT(order, ElementsAre("created 2"));
    provider().userClan(ManagerOk(), ManagerClan("new"));
    EXPECT_THAT(order, ElementsAre("created 2", "done"));
    // The events are there although neither a role nor a clanmates list has been answered. A
    // created clan doesn't wait for them, unlike the joins in the next test.
    EXPECT_THAT(EventNames(), ElementsAre("clan_create", "clan_join", "clan_stats"));
    const nlohmann::ordered_json join = Extra("clan_join");
    // The creator is reported as Superadmin (0) even though no role has come from the server.
    EXPECT_EQ(join["clan_role_type"], 0);
    EXPECT_EQ(join["type_clan_join"], 4);
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("clan_stats").back().param1, 1);
    EXPECT_FALSE(manager->DataCache()->ClanCreationInitiated());
    EXPECT_FALSE(manager->DataCache()->ClanLeaveInitiated());
    // An answer without a clan fails, reporting its success status.
    std::vector<int> errors;
    manager->NakamaErrorHandled.Add(
        [&](const Status& status) { errors.push_back(static_cast<int>(status.code)); });
    manager->CreateClan(
        "Crew2", "d", "en", "", true, 30, std::nullopt,
        [&](bool ok) { order.push_back(ok ? "done" : "failed"); }, nullptr);
    // A success status with a null clan can't be used, so the callback gets false. The error event
    // passes on the status as it came, which is why the code is 200.
    provider().created(ManagerOk(), nullptr);
    EXPECT_EQ(order.back(), "failed");
    EXPECT_THAT(errors, ElementsAre(200));
}

// A join is reported once the new clan's first clanmates list and the player's role have both
// come from the server, in either order: the stats carry the role loaded (a member), not the one
// known before it arrived.
TEST_F(ClansManagerTest, JoinsAreReportedAfterTheFirstClanmatesListAndTheRole) {
    // One run of the loop: whether a join request was sent earlier, which of the two answers comes
    // first, and the join type expected in the event.
    struct Case {
        bool requested;
        bool roleFirst;
        int joinType;
    };

    // The four cases combine both orders with both kinds of join. The type depends only on the
    // earlier request, 3 with one and 5 without, and not on the order of the answers.
    for (const Case& c :
         {Case{true, true, 3}, Case{false, true, 5}, Case{false, false, 5}, Case{true, false, 3}}) {
        SCOPED_TRACE(std::to_string(c.joinType) + (c.roleFirst ? " role first" : " list first"));
        manager->Deinit();
        // Must come after Deinit, which writes the cache. With the file left in place, the next
        // manager could start with g9 from the case before, and its load would then be no join.
        std::filesystem::remove(
            std::filesystem::path(Engine::ApplicationPaths::PersistentDataPath())
            / ClanDataCache::kFileName);
        manager = Engine::SceneObject::Create("ClansManager")->AddComponent<ClansManager>();
        StartSignedIn();
        AnswerStartup("");
        if (c.requested) {
            // Notes a request to a closed clan with the same id that is loaded below, which turns
            // the join into type 3.
            manager->Analytics()->TrackJoinRequestSent(ManagerClan("g9", false));
        }
        // Tracked events add up over the cases, so each case compares with the counts taken here
        // and not with fixed numbers.
        const std::size_t joins = QuillKitInternal::Testing::TrackedEvents("clan_join").size();
        const std::size_t stats = QuillKitInternal::Testing::TrackedEvents("clan_stats").size();
        manager->LoadFullUserClanData(true, nullptr);
        provider().userClan(ManagerOk(), ManagerClan("g9"));
        const auto answerRole = [&] {
            provider().role(ManagerOk(), GroupUserState::Member);
        };
        const auto answerList = [&] {
            // Three members, while the group itself says 2. The 3 expected in the events therefore
            // has to come from this list.
            provider().users(ManagerOk(), ManagerMembers({{"me", 2}, {"u2", 0}, {"u3", 2}}));
        };
        if (c.roleFirst) {
            answerRole();
        } else {
            answerList();
        }
        // With only one of the two answers in, nothing may be reported yet.
        EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("clan_join").size(), joins);
        EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("clan_stats").size(), stats);
        if (c.roleFirst) {
            answerList();
        } else {
            answerRole();
        }
        ASSERT_EQ(QuillKitInternal::Testing::TrackedEvents("clan_join").size(), joins + 1);
        EXPECT_EQ(Extra("clan_join")["type_clan_join"], c.joinType);
        // The join event carries the member count as the string "3", while the stats event carries
        // the number 3.
        EXPECT_EQ(Extra("clan_join")["clan_users"], "3");
        EXPECT_EQ(Extra("clan_stats")["clan_role_type"], 2);
        EXPECT_EQ(Extra("clan_stats")["clan_users"], 3);
        // Once the join is reported, the noted request must be gone, or it could affect how a
        // later join is classed.
        EXPECT_THAT(manager->DataCache()->UserJoinRequests(), IsEmpty());
    }
}

TEST_F(ClansManagerTest, LeavingCallsBackFirstThenRoleThenClanAndEmptiesTheRecord) {
    StartSignedIn();
    AnswerStartup("g1");
    // Set so that its clearing can be seen: the flag belongs to the clan being left and must not
    // carry over.
    manager->DataCache()->SetClanScreenWasShown(true);
    manager->DataCache()->InitiateClanLeaveProcess();
    // The race's last status still has the player racing for the clan being left.
    services->racing = true;
    std::vector<std::string> order;
    manager->UserRoleChanged.Add([&](std::optional<GroupUserState>) { order.push_back("role"); });
    manager->ClanChanged.Add([&](const auto&, const auto&) { order.push_back("clan"); });
    manager->LeaveClan([&](bool ok) { order.push_back(ok ? "left" : "failed"); });
    EXPECT_EQ(provider().calls.back(), "LeaveClan g1");
    provider().done(ManagerOk());
    // The caller's callback comes before both events, so code in it runs before the listeners hear
    // of the change.
    EXPECT_THAT(order, ElementsAre("left", "role", "clan"));
    EXPECT_FALSE(manager->HasActiveClan());
    EXPECT_FALSE(manager->HasClanRole());
    EXPECT_FALSE(manager->MyselfClanUser());
    EXPECT_FALSE(manager->DataCache()->ClanScreenWasShown());
    // A voluntary leave keeps the last role the player had.
    EXPECT_EQ(Extra("clan_leave")["type_clan_leave"], 1);
    EXPECT_EQ(Extra("clan_leave")["clan_role_type"], 2);
    EXPECT_EQ(Extra("clan_leave")["is_regatta_active"], true);
    // Joining answers false while in a clan, without a call.
    manager->SetClan(ManagerClan("g2"));
    const std::size_t calls = provider().calls.size();
    bool joined = true;
    manager->JoinClan("g3", [&](bool ok) { joined = ok; });
    EXPECT_FALSE(joined);
    EXPECT_EQ(provider().calls.size(), calls);
}

TEST_F(ClansManagerTest, MemberOperationsReportTheirOwnEvents) {
    StartSignedIn();
    AnswerStartup("g1");
    manager->SetMyselfRole(GroupUserState::Superadmin);
    const auto requester = ManagerMember("r1", GroupUserState::JoinRequest);
    // Kicking someone who is still a join request means turning the request down. It uses the same
    // server call as a kick but is reported as a reply with param1 0, and not as clan_kick. The
    // null callback is allowed.
    manager->KickUser(requester, nullptr);
    EXPECT_EQ(provider().calls.back(), "KickUser g1 r1");
    provider().done(ManagerOk());
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("clan_join_request_reply").back().param1, 0);
    EXPECT_TRUE(QuillKitInternal::Testing::TrackedEvents("clan_kick").empty());

    const auto admin = ManagerMember("u2", GroupUserState::Admin);
    // The callback changes both roles before the events are built. For the events to be right, the
    // old roles must be taken before it runs and the new ones after it: u2 goes from 1 to 0 and
    // the player from 0 to 1.
    manager->TransferClanOwnership(admin, [&](bool) {
        admin->SetState(GroupUserState::Superadmin);
        manager->SetMyselfRole(GroupUserState::Admin);
    });
    provider().done(ManagerOk());
    const auto changes = QuillKitInternal::Testing::TrackedEvents("clan_change_role_type");
    // A transfer gives two events, first for the new owner and then for the player. ASSERT stops
    // here if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(changes.size(), 2u);
    const auto first = nlohmann::ordered_json::parse(changes[0].extra1);
    const auto second = nlohmann::ordered_json::parse(changes[1].extra1);
    EXPECT_EQ(first["user_id"], "u2");
    EXPECT_EQ(first["clan_role_type_old"], 1);
    EXPECT_EQ(first["clan_role_type_new"], 0);
    // The changer's role is the one after the transfer: the player is an Admin (1) by then, no
    // longer the Superadmin.
    EXPECT_EQ(first["changer_clan_role_type"], 1);
    EXPECT_EQ(second["user_id"], "me");
    EXPECT_EQ(second["clan_role_type_old"], 0);
    EXPECT_EQ(second["clan_role_type_new"], 1);
    // Keys in the catalogue's order.
    std::vector<std::string> keys;
    // ordered_json keeps the keys in the order of the text, so the sequence can be checked; the
    // library's default json type would sort them by name.
    for (const auto& item : first.items()) {
        keys.push_back(item.key());
    }
    EXPECT_THAT(keys,
                ElementsAre("clan_id", "clan_level", "clan_users", "user_id",
                            "changer_clan_role_type", "clan_role_type_old", "clan_role_type_new"));
}

// A posted resource request goes with the clan, the player's role, the request's id, the
// resource's name and the amount, keys in the catalogue's order.
TEST_F(ClansManagerTest, APostedResourceRequestIsReportedWithItsClan) {
    StartSignedIn();
    AnswerStartup("g1");
    // The start-up made the player a Member (2), so the 1 expected below shows that the event uses
    // the current role.
    manager->SetMyselfRole(GroupUserState::Admin);
    manager->Analytics()->TrackResourceRequestSent("m7", ResourceType::Wood, 20);
    const auto events = QuillKitInternal::Testing::TrackedEvents("clan_resource_help_request");
    ASSERT_EQ(events.size(), 1u);
    const auto json = nlohmann::ordered_json::parse(events[0].extra1);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) {
        keys.push_back(item.key());
    }
    EXPECT_THAT(keys,
                ElementsAre("clan_id", "clan_level", "clan_users", "clan_role_type", "clan_name",
                            "clan_resource_help_request_id", "resource_type", "amount"));
    EXPECT_EQ(json["clan_id"], "g1");
    EXPECT_EQ(json["clan_role_type"], 1);
    EXPECT_EQ(json["clan_resource_help_request_id"], "m7");
    // The resource is sent by its name and not by its enum number.
    EXPECT_EQ(json["resource_type"], "Wood");
    EXPECT_EQ(json["amount"], 20);
}

// An answer to a clanmate's request goes with what the request still lacks, what the player
// owned and gave, and the player's count of clanmates helped from the save.
TEST_F(ClansManagerTest, AHelpAttemptIsReportedWithWhatTheRequestLacked) {
    StartSignedIn();
    AnswerStartup("g1");
    // The attempt event reads a count from the save, so settings and a loaded save have to be in
    // place before it is tracked. The local provider is the save's and hides the fixture's
    // provider() from here on.
    Game::Testing::InstallSettings("{}");
    auto provider = std::make_shared<Game::Testing::RecordingProvider>();
    provider->LoadOrCreate();
    Game::Testing::InstallSaveProvider(provider);
    // The count goes straight into the save area and comes back as param2 of the event.
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_clanmatesHelpedCount": 3})", Runtime::RecordRef(*CurrentSaveArea<CoreSaveArea>())));
    const ResourceRequestChatMessage request(
        nullptr, nullptr,
        ResourceRequestMessageContent::Read(
            R"({"resource": "Stone", "itemCount": 6, "maxCount": 15})"),
        false);
    manager->Analytics()->TrackResourceRequestHelpAttempt(HelpAttemptAction::LowResourcesSent,
                                                          request, 4, 4);

    const auto events =
        QuillKitInternal::Testing::TrackedEvents("clan_resource_help_request_attempt");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].param1, 5);
    EXPECT_EQ(events[0].param2, 3);
    const auto json = nlohmann::ordered_json::parse(events[0].extra1);
    EXPECT_EQ(json["clan_id"], "g1");
    EXPECT_EQ(json["resource_type"], "Stone");
    EXPECT_EQ(json["amount"], 9);
    EXPECT_EQ(json["amount_available"], 4);
    EXPECT_EQ(json["amount_donate"], 4);
}

// The first call wins: it asked for the clans and the second for the chat, and the screen opens
// without the chat. Only one content wait is logged.
TEST_F(ClansManagerTest, ASecondOpeningDuringTheContentWaitIsIgnored) {
    StartSignedIn();
    manager->TryOpenClansScreen(false, nullptr);
    manager->TryOpenClansScreen(true, nullptr);
    EXPECT_THAT(services->log, ElementsAre("provider", "download ClansScreen", "wait ClansScreen"));
    services->contentDone(true);
    EXPECT_EQ(services->log.back(), "open clans");
    // The guard covers the wait for the content, not the time the screen is open, so this call
    // starts a new wait. As the content then fails to arrive, the wait stays the last entry and no
    // screen opens.
    manager->TryOpenClansScreen(true, nullptr);
    services->contentDone(false);
    EXPECT_EQ(services->log.back(), "wait ClansScreen");
}

// Uses the id for the names as well, so the log entry of the opened profile shows whose input was
// used.
ClanUserInfoInput ProfileOf(const std::string& userId) {
    return {std::make_shared<ClanUserData>(userId, userId, userId, "", UserMetadata::Default()),
            ClanUserInfoMode::ViewOnly, false};
}

// Here the guard lasts longer than for the clans screen: from the first call, through the wait for
// the content, until the profile is closed.
TEST_F(ClansManagerTest, TheProfileScreenOpensOnceAtATime) {
    StartSignedIn();
    // Drops the start-up's entries, so the comparisons below start from an empty log.
    services->log.clear();
    std::vector<std::string> results;
    const auto keep = [&results](const ClanUserInfoResult& result) {
        results.push_back(result.NewPlayerName);
    };
    manager->TryOpenClanUserInfoScreen(ProfileOf("u1"), keep);
    manager->TryOpenClanUserInfoScreen(ProfileOf("u2"), keep);
    EXPECT_THAT(services->log, ElementsAre("wait ClanUserInfoScreen"));
    services->contentDone(true);
    // Open, a third call is ignored too.
    manager->TryOpenClanUserInfoScreen(ProfileOf("u3"), keep);
    EXPECT_THAT(services->log, ElementsAre("wait ClanUserInfoScreen", "open profile u1"));
    EXPECT_TRUE(manager->IsClanUserInfoScreenActive());
    // Closing passes the result to the caller and frees the guard. Only u1's callback runs,
    // because the calls for u2 and u3 were ignored.
    services->profileClosed({"Renamed"});
    EXPECT_FALSE(manager->IsClanUserInfoScreenActive());
    EXPECT_THAT(results, ElementsAre("Renamed"));
    // Content that never comes frees the next call and answers nothing.
    manager->TryOpenClanUserInfoScreen(ProfileOf("u4"), keep);
    // The guard must be released here too, or one failed download would block the profile screen
    // from then on.
    services->contentDone(false);
    EXPECT_FALSE(manager->IsClanUserInfoScreenActive());
    EXPECT_THAT(results, ElementsAre("Renamed"));
}

TEST_F(ClansManagerTest, StatsWithoutAnyClanLogAndSendNothing) {
    StartSignedIn();
    AnswerStartup("");
    // There is no clan from either side: the start-up found none and the argument is null. The
    // call must then log a message and send no event.
    manager->Analytics()->TrackClanStats(ClansAnalytics::StatSendTrigger::OnClanEdit, nullptr);
    EXPECT_TRUE(QuillKitInternal::Testing::TrackedEvents("clan_stats").empty());
    EXPECT_THAT(console.Messages(),
                ::testing::Contains("Failed to track clan status. Clan is null."));
}

}  // namespace
}  // namespace Game::Clans
