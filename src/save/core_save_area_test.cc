/*
 * Checks the core area of a save: names, helped clanmates, values made on first read, social
 * rewards, level-ups and, apart from the save itself, the JSON of the cloud header. A fake of the
 * save's services is current while a test body runs and appends what the save tells it to one
 * list, so a test can check both which calls were made and in what order.
 */
#include "save/core_save_area.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/guid.h"
#include "platform/runtime/json_codec.h"
#include "save/game_save_data.h"
#include "save/game_save_metadata.h"
#include "save/game_save_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AccountAndClans : public GameSaveServices {
public:
    bool HasServicesAccount() const override { return account; }

    void SetAccountDisplayName(const std::string& name) override {
        calls.push_back("account " + name);
    }

    bool HasClansManager() const override { return clans; }

    void UpdateMyClanName(const std::string& name) override { calls.push_back("clan " + name); }

    bool IsResourceRequestUnique(const std::string& requestId) override {
        // Records the id while answering: insert reports true the first time an id is seen and
        // false after that, so asking twice about one id gives two different answers.
        return helped.insert(requestId).second;
    }

    void SyncUserMetadata() override { calls.push_back("sync"); }

    void LevelUp() override { calls.push_back("level up"); }

    // Both switches start off, so a test sees the save without an account or clans until it turns
    // them on.
    bool account = false;
    bool clans = false;
    std::set<std::string> helped;
    std::vector<std::string> calls;
};

class CoreSaveAreaTest : public ::testing::Test {
protected:
    // The body runs after the members are initialized: _services is already set, and _save is
    // built before this fake becomes current.
    CoreSaveAreaTest() { GameSaveServices::SetCurrent(_services); }

    // Runs before the members are destroyed, so the fake is no longer current when _save goes
    // away.
    ~CoreSaveAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<AccountAndClans> _services = std::make_shared<AccountAndClans>();
    GameSaveData _save;
};

TEST_F(CoreSaveAreaTest, AChangedNameReachesTheAccountAndTheClan) {
    _save.SetPlayerName("Ada");  // no account: only stored
    _services->account = true;
    _save.SetPlayerName("Ada");  // unchanged
    _save.SetPlayerName("Bea");
    _services->clans = true;
    _save.SetPlayerName("Cy");
    EXPECT_EQ(_save.PlayerName(), "Cy");
    EXPECT_THAT(_services->calls, ElementsAre("account Bea", "account Cy", "clan Cy"));
}

TEST_F(CoreSaveAreaTest, AHelpedRequestCountsOnceAndOnlyWithAClansManager) {
    int raised = 0;
    _save.UserClanmatesHelpedCountChanged.Add([&] { ++raised; });
    // Must not use up the id: had r1 been recorded here, the next call would be a duplicate and
    // the total would be 1 instead of 2.
    _save.TrackClanmatesHelped("r1");  // no clans manager
    _services->clans = true;
    _save.TrackClanmatesHelped("r1");
    _save.TrackClanmatesHelped("r1");
    _save.TrackClanmatesHelped("r2");
    EXPECT_EQ(_save.ClanmatesHelpedCount(), 2);
    EXPECT_EQ(raised, 2);
    EXPECT_THAT(_services->calls, ElementsAre("sync", "sync"));
}

TEST_F(CoreSaveAreaTest, LazyValuesAreMadeOnTheFirstReadAndNotByWriting) {
    nlohmann::ordered_json before = Runtime::ToJson(_save);
    // The two unread values are written differently: the id as a null member, the timestamp as no
    // member at all.
    EXPECT_TRUE(before["_cloudSaveInstanceId"].is_null());
    EXPECT_FALSE(before.contains("dtts"));
    EXPECT_EQ(Runtime::ToJson(_save), before);  // writing changes nothing

    std::string id = _save.CloudSaveInstanceId();
    EXPECT_TRUE(Runtime::Guid::TryParse(id));
    EXPECT_EQ(_save.CloudSaveInstanceId(), id);
    EXPECT_EQ(_save.LastDailyTicketsTimestamp(), -2147483648);

    nlohmann::ordered_json after = Runtime::ToJson(_save);
    EXPECT_EQ(after["_cloudSaveInstanceId"], id);
    EXPECT_EQ(after["dtts"], -2147483648);
    _save.SetLastDailyTicketsTimestamp(1700000000);
    EXPECT_EQ(_save.LastDailyTicketsTimestamp(), 1700000000);
}

TEST_F(CoreSaveAreaTest, SocialRewardsAndTheLevelUpBackup) {
    EXPECT_TRUE(_save.IsSocialNotificationBagdeEnabled());
    _save.SetDiscordSocialRewardReceived();
    // One of the two rewards is not enough; the badge goes off once both were received.
    EXPECT_TRUE(_save.IsSocialNotificationBagdeEnabled());
    _save.SetFacebookSocialRewardReceived();
    EXPECT_FALSE(_save.IsSocialNotificationBagdeEnabled());

    _save.BackupLevelUpRewards({ResourcePrice(ResourceType::Wood, 3)});
    EXPECT_EQ(_save.GetLevelUpRewardsBackup().size(), 1u);
    _save.ClearLevelUpRewardsBackup();
    EXPECT_THAT(_save.GetLevelUpRewardsBackup(), IsEmpty());

    _save.SetLevelIndex(4);
    _save.SetLevelIndex(4);  // unchanged: no level-up
    // The index counts from 0 and the number from 1, so index 4 is level 5.
    EXPECT_EQ(_save.LevelNumber(), 5);
    EXPECT_EQ(_services->calls, std::vector<std::string>{"level up"});
}

TEST_F(CoreSaveAreaTest, TheCloudHeaderStoresEverythingButItsId) {
    GameSaveMetadata metadata;
    metadata.SetId("local");
    metadata.SetCloudSaveInstanceId("6f1c2a4e-8b1d-4c5e-9f00-1a2b3c4d5e6f");
    metadata.SetCloudSaveTime(Runtime::FromUnixTimeSeconds(1767225600));
    metadata.SetGameVersion("1.4.2 (310)");
    metadata.SetIslandLevel(17);
    // ordered_json compares its members in order, so this checks the order of the keys too. The id
    // "local" must not appear, and 1767225600 seconds must come out as the start of 2026 in UTC
    // with seven decimals.
    EXPECT_EQ(Runtime::ToJson(metadata), nlohmann::ordered_json::parse(R"json({
        "CloudSaveInstanceId": "6f1c2a4e-8b1d-4c5e-9f00-1a2b3c4d5e6f",
        "CloudSaveTime": "2026-01-01T00:00:00.0000000Z", "GameVersion": "1.4.2 (310)",
        "IslandLevel": 17})json"));
}

}  // namespace
}  // namespace Game
