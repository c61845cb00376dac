/*
 * Checks the provider and the random generator behind it by stepping simulated frames until the
 * callbacks have run. The fixture owns the account and profile that the provider reads through its
 * sources, so a test changes the player by assigning to them. Since answers are random, tests
 * retry until a page comes, compare against ranges, or use pools so small that just one value can
 * be drawn.
 */
#include "clans/test_clans_data_provider.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/publisher/publisher_web_calls.h"
#include "clans/clan.h"
#include "clans/clan_user.h"
#include "platform/engine/random_seed.h"
#include "platform/engine/scene_test_support.h"
#include "platform/gameserver/api_group.h"
#include "platform/runtime/console.h"
#include "resources/resource_type.h"
#include "save/save_test_support.h"

namespace Game::Clans::TestProvider {

using Sunmeadow::Nakama::NakamaResultCode;
using Users = std::shared_ptr<::Nakama::ApiGroupUserList>;

// Pools with a single nickname, sword and backpack make those values certain, and two levels leave
// two possible results. "ww" is there to show that it is never drawn as a clan's language. Only
// the first equipment pool is filled.
TestClansPools Pools() {
    TestClansPools pools;
    pools.MaxPeopleInClan = 30;
    pools.ClanLevels = {5, 10};
    pools.Languages = {"ww", "en", "de"};
    pools.Nicknames = {"Wren"};
    pools.Equipment[0] = {"sword"};
    pools.Backpacks = {"bag_blue"};
    return pools;
}

class TestClansDataProviderTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    TestClansDataProviderTest() {
        Game::Testing::InstallSettings("{}");
        // Members are constructed before this body runs, but the provider's constructor draws
        // nothing, so the seed is in place before its first draw.
        Engine::SeedRandom(7);
    }

    // Steps at most 100 frames of 0.1 s, ten simulated seconds, and gives up without failing, so
    // callers must check the outcome themselves. A page of 20 has 21 waits, each under 0.2 s,
    // which fits well within that.
    static void StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 100 && !done(); ++frame)
            StepFrame(0.1f);
    }

    // Answers of `load` until one succeeds with a list (a page fails one time in six).
    template <class T>
    std::pair<Status, T> FirstListed(const std::function<void(Answer<T>)>& load) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            std::optional<std::pair<Status, T>> answer;
            load([&](const Status& status, T value) { answer.emplace(status, value); });
            StepUntil([&] { return answer.has_value(); });
            // Silence is not the random failure this loop retries: a page that never answers ends
            // the search and fails the test.
            if (!answer)
                break;
            // The value is tested rather than the status, because a clan page without a list still
            // reports success.
            if (answer->second)
                return *answer;
        }
        ADD_FAILURE() << "no page came";
        // The empty pair lets the caller's `ASSERT_TRUE` on the value stop the test before it
        // follows a null pointer.
        return {};
    }

    // This and `profile` are declared before `provider`, whose sources read them through `this`;
    // they are therefore constructed first and destroyed last.
    std::optional<std::string> account;
    std::optional<TestClansDataProvider::LocalProfile> profile =
        TestClansDataProvider::LocalProfile{"{\"fl\":\"1 2 3 4 5 6\"}", UserMetadata::Default()};
    // The player name is empty on purpose, which makes the provider fall back to "The Player".
    TestClansDataProvider provider{
        {[this] { return account; }, [] { return std::string(); }, [this] { return profile; }, 20},
        Pools()};
};

TEST_F(TestClansDataProviderTest, PagesHoldAPageOfClansClanmatesWithThePlayerFirstAndRequests) {
    // Cursor "40" makes the page start at index 40, so its first clan is number 040 and, with 20
    // to a page, the next cursor is "60".
    const auto clans = FirstListed<std::shared_ptr<ClansList>>(
        [&](auto done) { provider.GetClans(done, "Reef", std::string("40")); });
    ASSERT_TRUE(clans.second);
    EXPECT_EQ(clans.first.message, "Test Message: Success!");
    EXPECT_EQ(clans.first.source, "GenerateClans");
    ASSERT_EQ(clans.second->Clans.size(), 20u);
    EXPECT_EQ(clans.second->Cursor, "60");
    EXPECT_EQ(clans.second->Clans[0]->Name(), "Reef 040");
    EXPECT_EQ(clans.second->Clans[0]->Description(), "Clan 040 Description");
    for (const auto& clan : clans.second->Clans) {
        EXPECT_LE(clan->EdgeCount(), 28) << "a search asks for clans that are not full";
        EXPECT_NE(clan->LangTag(), "ww");
        EXPECT_TRUE(clan->RequiredLevel() == 5 || clan->RequiredLevel() == 10);
    }

    const auto clanmates = FirstListed<Users>(
        [&](auto done) { provider.GetClanmates("c", done, std::string("abc")); });
    ASSERT_TRUE(clanmates.second);
    // The player plus 20 drawn members make 21 entries, while the cursor advances by 20 alone.
    ASSERT_EQ(clanmates.second->groupUsers.size(), 21u);
    EXPECT_EQ(clanmates.second->cursor, "20") << "a cursor that is no number is the first page";
    const ::Nakama::ApiGroupUser& me = clanmates.second->groupUsers[0];
    EXPECT_EQ(me.user.username, "The Player");
    EXPECT_EQ(me.state, 0) << "without an account the player owns the clan";
    EXPECT_EQ(me.user.avatarUrl, "{\"fl\":\"1 2 3 4 5 6\"}");
    EXPECT_EQ(clanmates.second->groupUsers[1].user.username, "Wren");
    const auto again =
        FirstListed<Users>([&](auto done) { provider.GetClanmates("c", done, std::nullopt); });
    ASSERT_TRUE(again.second);
    EXPECT_NE(again.second->groupUsers[0].user.id, me.user.id) << "a fresh id without an account";

    const auto requests =
        FirstListed<Users>([&](auto done) { provider.GetJoinRequests("c", done, std::nullopt); });
    ASSERT_TRUE(requests.second);
    // The player is not added to join requests, so the page has exactly 20 entries, and state 3
    // marks each as a request.
    ASSERT_EQ(requests.second->groupUsers.size(), 20u);
    for (const auto& request : requests.second->groupUsers)
        EXPECT_EQ(request.state, 3);
}

TEST_F(TestClansDataProviderTest, TheSignedInPlayerHasTheRoleLastDrawnAndNoProfileFailsThePage) {
    // Set after the provider was built: the source is read anew for each page, so the change takes
    // effect.
    account = "me";
    std::optional<GroupUserState> role;
    provider.GetUserClanRole(
        "c", "me", [&](const Status&, std::optional<GroupUserState> state) { role = state; });
    StepUntil([&] { return role.has_value(); });
    ASSERT_TRUE(role);
    EXPECT_EQ(*role, TestClansDataProvider::LastUserState());
    // Retrying the page does not draw a new role, so the one received above must still be the
    // player's.
    const auto clanmates =
        FirstListed<Users>([&](auto done) { provider.GetClanmates("c", done, std::nullopt); });
    ASSERT_TRUE(clanmates.second);
    EXPECT_EQ(clanmates.second->groupUsers[0].user.id, "me");
    EXPECT_EQ(clanmates.second->groupUsers[0].state, static_cast<int>(*role));

    // Without a profile a won throw fails just like a lost one, so all six answers are errors and
    // no retry is needed.
    profile.reset();
    int answers = 0;
    for (int i = 0; i < 6; ++i)
        provider.GetClanmates(
            "c",
            [&](const Status& status, Users users) {
                ++answers;
                EXPECT_EQ(status.code, NakamaResultCode::ServerError);
                EXPECT_FALSE(users);
            },
            std::nullopt);
    StepUntil([&] { return answers == 6; });
    EXPECT_EQ(answers, 6) << "every page answers, an error without the player's profile";
}

// About 60 / 6 = 10 pages should come without a list. The bounds accept 3 to 24, wide enough for
// chance yet narrow enough to notice pages that always or never fail.
TEST_F(TestClansDataProviderTest, OneClanPageInSixComesWithoutAList) {
    int empty = 0;
    int answers = 0;
    for (int i = 0; i < 60; ++i)
        provider.GetClans(
            [&](const Status& status, std::shared_ptr<ClansList> clans) {
                ++answers;
                EXPECT_EQ(status.code, NakamaResultCode::Success);
                empty += clans ? 0 : 1;
            },
            std::nullopt, std::nullopt, true, std::nullopt, std::nullopt, std::nullopt);
    // All 60 requests wait side by side in the same frames, so they need no more frames than a
    // single page.
    StepUntil([&] { return answers == 60; });
    EXPECT_EQ(answers, 60);
    EXPECT_GT(empty, 2);
    EXPECT_LT(empty, 25);
}

TEST_F(TestClansDataProviderTest, AfterCancellingWaitingCallsNeverAnswerWhileTheChatDoes) {
    bool clanmatesAnswered = false;
    provider.GetClanmates(
        "c", [&](const Status&, Users) { clanmatesAnswered = true; }, std::nullopt);
    // No frame has been stepped yet, so the clanmates call is still in its first wait. The call
    // after this one covers the other case, an operation begun when the provider is already
    // cancelled.
    provider.CancelAllOperations();
    provider.GetUserClan([&](const Status&, std::shared_ptr<Clan>) { clanmatesAnswered = true; });
    // Three simulated seconds, longer than either call could take: at most 499 ms for the clan and
    // about 2.2 s for the page.
    for (int frame = 0; frame < 30; ++frame)
        StepFrame(0.1f);
    EXPECT_FALSE(clanmatesAnswered);

    std::optional<Status> joined;
    provider.JoinChat("c", [&](const Status& status, std::shared_ptr<ChatJoin> join) {
        joined = status;
        EXPECT_FALSE(join);
    });
    // No frame is stepped first, because the chat answers within the call.
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->code, NakamaResultCode::Success);
}

TEST_F(TestClansDataProviderTest, EveryRequestOperationLogsAndAnswersAnError) {
    Runtime::ConsoleCapture console;
    std::vector<Status> answers;
    // The second parameter is `auto` because the operations answer with different value types.
    // `CreateResourceRequest` passes a status alone and needs its own closure.
    auto record = [&](const Status& status, auto) {
        answers.push_back(status);
    };
    provider.GetResourceRequestConfig(record);
    provider.GetMyResourceRequest(record);
    provider.CloseMyResourceRequest(record);
    provider.CreateResourceRequest("ch", ResourceType::Wood,
                                   [&](const Status& status) { answers.push_back(status); });
    provider.RespondToResourceRequest("ch", "u", ResourceType::Wood, 3, record);
    const std::vector<std::string> sources = {"GetResourceRequestConfig", "GetMyResourceRequest",
                                              "CloseMyResourceRequest", "CreateResourceRequest",
                                              "RespondToResourceRequest"};
    // The answers arrive during the calls, in call order, so they can be compared with `sources`
    // by index.
    ASSERT_EQ(answers.size(), sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        EXPECT_EQ(answers[i].code, NakamaResultCode::ServerError);
        EXPECT_EQ(answers[i].message, "Test Message: Error!");
        EXPECT_EQ(answers[i].source, sources[i]);
    }
    EXPECT_EQ(console.Messages(),
              std::vector<std::string>(
                  5, "Resource requests are not implemented in TestClansDataProvider"));
}

// Runs without the fixture and sets no seed of its own, so each expectation has to hold for
// whatever is drawn.
TEST(TestClansDataGeneratorTest, ClansAreNamedByIndexSizedByFullnessAndNeverSpeakEveryLanguage) {
    Engine::Testing::SceneTest scene;
    Game::Testing::InstallSettings("{}");
    const TestClansPools pools = Pools();
    const auto clan = TestClansDataGenerator::GetRandomClan(pools, 5);
    EXPECT_EQ(clan->Name(), "Awesome Clan 005");
    EXPECT_EQ(clan->Description(), "Clan 005 Description");
    EXPECT_EQ(clan->AvatarData()->size(), 6u);
    // Repeated 50 times because a single draw could meet these limits by luck.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(TestClansDataGenerator::GetRandomClan(pools, i, {}, true)->EdgeCount(), 30);
        EXPECT_LE(TestClansDataGenerator::GetRandomClan(pools, i, {}, false)->EdgeCount(), 28);
        EXPECT_NE(TestClansDataGenerator::GetRandomLanguage(pools), "ww");
    }
    // With "ww" left out nothing remains to choose from, and the result is no language at all.
    TestClansPools onlyEveryLanguage;
    onlyEveryLanguage.Languages = {"ww"};
    EXPECT_EQ(TestClansDataGenerator::GetRandomLanguage(onlyEveryLanguage), std::nullopt);

    const ::Nakama::ApiGroupUser member = TestClansDataGenerator::GetRandomClanUser(pools, false);
    EXPECT_LE(member.state, 2);
    EXPECT_EQ(member.user.username, "Wren");
    EXPECT_EQ(UserFlagData::FromJson(member.user.avatarUrl).Flag().size(), 6u);
    const UserMetadata profile = UserMetadata::FromJson(member.user.metadata);
    EXPECT_GE(profile.Level(), 20);
    EXPECT_LE(profile.Level(), 399);
    ASSERT_TRUE(profile.Equipment);
    // There are six entries even though only the first equipment pool has anything in it.
    ASSERT_EQ(profile.Equipment->size(), 6u);
    EXPECT_EQ((*profile.Equipment)[0].ID, "sword");
    EXPECT_EQ(profile.Backpack, "bag_blue");
    EXPECT_EQ(TestClansDataGenerator::GetRandomClanUser(pools, true).state, 3);
}

}  // namespace Game::Clans::TestProvider
