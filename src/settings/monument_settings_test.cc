/*
 * Checks how authored monument data turns into rewards, boosts, prices, crafts, upgrades and
 * fossil drops. The plain tests fill settings from JSON text and query them directly. The fixture
 * tests put fakes in place of the save, stock, missions and services: a test sets stock and
 * levels, calls a craft, an upgrade or a drop, then reads the result. For crafts and upgrades it
 * also compares the text lines gathered in `save.calls` and `services.calls`. Those lists keep
 * call order, so a reordered effect fails a test just as a wrong one does.
 */
#include "settings/monument_settings.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/big_monument_reward_settings.h"
#include "settings/game_settings_fwd.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keys left out of the JSON keep the defaults of the settings class, which lets each test author
// just the fields it needs.
std::shared_ptr<MonumentSettings> AuthoredMonuments(const char* json) {
    auto settings = Engine::ScriptableObject::CreateInstance<MonumentSettings>();
    Runtime::PopulateFromJsonText(json, *settings);
    return settings;
}

// Rewards carry their own index as count, so the expected list reads as the indices chosen. With
// five rewards and a loop of 2, indices 5 and 6 give 3 and 4, and 7 and 8 give them again.
TEST(MonumentSettingsTest, TheRecyclingLadderRepeatsItsLastRewards) {
    auto settings = AuthoredMonuments(R"({"_fossilRecycleRewards": [{"_count": 0}, {"_count": 1},
        {"_count": 2}, {"_count": 3}, {"_count": 4}], "_fossilRecycleRewardsLoop": 2})");
    std::vector<int> counts;
    for (int index = 0; index < 9; ++index) {
        counts.push_back(settings->GetFossilRecycleReward(index)->Count());
    }
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4, 3, 4, 3, 4));
    EXPECT_EQ(AuthoredMonuments(R"({"_fossilRecycleRewards": [{"_count": 7}]})")
                  ->GetFossilRecycleReward(5)
                  ->Count(),
              7);  // the default loop of 1

    // A loop of 0, a loop longer than the list and an empty list each yield null. The capture
    // starts after the good lookups, so the three entries expected below belong to these three
    // calls.
    Runtime::ConsoleCapture console;
    for (const char* json :
         {R"({"_fossilRecycleRewards": [{}], "_fossilRecycleRewardsLoop": 0})",
          R"({"_fossilRecycleRewards": [{}], "_fossilRecycleRewardsLoop": 2})", R"({})"}) {
        EXPECT_EQ(AuthoredMonuments(json)->GetFossilRecycleReward(3), nullptr) << json;
    }
    EXPECT_EQ(console.Entries().size(), 3u);
    // The same fault is also found by checking the data, without a reward lookup: a loop of 2 over
    // one reward is one problem.
    std::vector<std::string> problems;
    AuthoredMonuments(R"({"_fossilRecycleRewards": [{}], "_fossilRecycleRewardsLoop": 2})")
        ->CollectDataProblems(problems);
    EXPECT_EQ(problems.size(), 1u);
}

TEST(MonumentSettingsTest, LookupsAndClampedLevels) {
    auto settings = AuthoredMonuments(R"({
        "_productBoosts": [{"_type": "Timber", "_id": "Monument_Timber",
            "_upgrades": [{"_upgradePrice": {"_type": "Gold", "_count": 3}}, {}],
            "_boosts": [{"_boostType": "WoodBonus"}, {"_boostType": "ToolBonus"}, {"_boostType": "DropChance"}]}],
        "_monumentIdToOwnerTile": [{"_type": "Timber", "_ownerTileId": "tile_7"}, {"_type": "Sun"}]})");
    // The ASSERT stops the test on null, as the lines below dereference the pointer.
    const MonumentDescriptor* timber = settings->GetMonumentDescriptor(MonumentType::Timber);
    ASSERT_NE(timber, nullptr);
    EXPECT_EQ(settings->GetMonumentDescriptor("Monument_Timber"), timber);  // the old key reads
    // Ids are matched by case.
    EXPECT_FALSE(settings->HasMonumentDescriptor("monument_timber"));
    EXPECT_EQ(timber->BoostType(), StatType::WoodBonus);
    // Boost indices clamp to the list: with three boosts, 7 reads the last one and -1 the first.
    EXPECT_EQ(timber->GetBoost(7)->Stat(), StatType::DropChance);
    EXPECT_EQ(timber->GetBoost(-1)->Stat(), StatType::WoodBonus);
    // Comparing addresses shows that the clamped lookup returns the descriptor's own element, here
    // index 1 of two, and not a copy.
    EXPECT_EQ(timber->GetMonumentUpgradeDescriptor(5), &timber->Upgrades()[1]);
    // The craft price is the price of the first upgrade.
    EXPECT_EQ(timber->GetCraftPrice()->Count(), 3);
    // A descriptor without boosts or upgrades has nothing to clamp to, so it answers with None and
    // an empty price.
    EXPECT_EQ(MonumentDescriptor().BoostType(), StatType::None);
    EXPECT_FALSE(MonumentDescriptor().GetCraftPrice());

    EXPECT_EQ(settings->GetTileOwnerIdForMonument(MonumentType::Timber), "tile_7");
    Runtime::ConsoleCapture console;
    // Sun has an entry without a tile id and Cow has no entry; both end in nullopt and the same
    // message.
    EXPECT_EQ(settings->GetTileOwnerIdForMonument(MonumentType::Sun), std::nullopt);
    EXPECT_EQ(settings->GetTileOwnerIdForMonument(MonumentType::Cow), std::nullopt);
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{
                  "Can't find mapped tile for monument of type: Sun or tile id is empty",
                  "Can't find mapped tile for monument of type: Cow or tile id is empty"}));

    // The float is a multiplier: 1.25 prints as +25% and is returned as 0.25, the part above 1.
    const auto percent = SettingsRecords::Boost::Create(StatType::DropChance, 0, 1.25f);
    EXPECT_EQ(percent.ToString(), "+25%");
    EXPECT_FLOAT_EQ(percent.GetValue(ItemRarity::Mythic, 9, false), 0.25f);
    EXPECT_EQ(SettingsRecords::Boost::FormatAdditionalValue(0.005f, StatType::WoodBonus), "");

    BigMonumentRewardSettings big;
    Runtime::PopulateFromJsonText(
        R"({"_bigMonumentRewardDescriptors": [{"_monumentProductId": "Big_1",
        "_rewards": [{"_resourceSet": {"_type": "Gold", "_count": 5}, "_stage": 2}]}]})",
        big);
    EXPECT_EQ(big.GetRewards("Big_1")->front().Stage(), 2);
    // An unknown product id gives null, so a caller has to test the pointer before reading
    // rewards.
    EXPECT_EQ(big.GetRewards("Big_2"), nullptr);
}

// A monument, its save, stock and services, with the clock stopped.
class MonumentProgressTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // Turns each service call into one line of text. The fixture's event handlers append to the
    // same list, which puts calls and events in one sequence.
    class RecordingServices final : public IMonumentServices {
    public:
        // Records the call, then runs the first and the second callback.
        void NotEnoughSomething(ResourceType resource, int amount, const Callback& first,
                                const Callback& second, std::string_view source) override {
            calls.push_back(Runtime::Format("not enough {0} {1} {2}", Runtime::EnumName(resource),
                                            amount, source));
            // Both callbacks run with true, in parameter order, and an empty one is skipped
            // because calling an empty function would throw. Pointers spare a copy of each
            // callback.
            for (const Callback* callback : {&first, &second}) {
                if (*callback) {
                    (*callback)(true);
                }
            }
        }

        void LogDevEvent(std::string_view eventName, std::string_view value) override {
            calls.push_back(std::string(eventName) + " " + std::string(value));
        }

        void TrackMonumentBlueprintPurchase(
            std::string_view id, const std::vector<std::pair<ResourceType, int>>& price) override {
            std::string line = "purchase " + std::string(id);
            for (const auto& [type, count] : price) {
                line += Runtime::Format(" {0}:{1}", Runtime::EnumName(type), count);
            }
            calls.push_back(line);
        }

        void TrackMonumentBuildOrUpgrade(std::string_view id, int level, std::string_view source,
                                         bool built, int sinceLast, int sinceAvailable,
                                         int sinceAny) override {
            calls.push_back(Runtime::Format("build {0} {1} {2} {3} {4} {5} {6}", id, level, source,
                                            built, sinceLast, sinceAvailable, sinceAny));
        }

        std::vector<std::string> calls;
    };

    MonumentProgressTest() {
        // With the clock stopped, the time differences in the upgrade test come out exact.
        Runtime::Clock::UseManualTime();
        IMonumentServices::SetCurrent(&services);
        // Timber has two levels: the first costs 10 Gold, 2 FossilArmor1 and 1 FossilArmor2, the
        // second 20 Gold and 3 FossilArmor1. Sun stays locked until its mission is completed.
        // Timber and FossilArmor2 leave their drop weights out and so weigh 1, which the drop test
        // counts on.
        monuments =
            AuthoredMonuments(R"({"_monumentDescriptors": [{"_type": "Timber", "_id": "Timber_1",
            "_fossilsToBuild": [{"_fossilType": "FossilArmor1", "_dropWeight": 3}, {"_fossilType": "FossilArmor2"}],
            "_upgrades": [
                {"_upgradePrice": {"_type": "Gold", "_count": 10},
                 "_requiredFossils": {"_price": [{"_type": "FossilArmor1", "_count": 2}, {"_type": "FossilArmor2", "_count": 1}]}},
                {"_upgradePrice": {"_type": "Gold", "_count": 20},
                 "_requiredFossils": {"_price": [{"_type": "FossilArmor1", "_count": 3}]}}],
            "_boosts": [{}, {}]},
            {"_type": "Sun", "_id": "Sun_1", "_missionLock": "Level_Raise_Monument", "_monumentDropWeight": 5,
             "_fossilsToBuild": [{"_fossilType": "FossilDagger1"}], "_upgrades": [{}], "_boosts": [{}]}]})");
        // The events are reached through static functions, and the handlers capture `this`, so the
        // subscriptions are kept in the fixture.
        crafted = MonumentDescriptor::MonumentCrafted().Add([this](MonumentType type) {
            services.calls.push_back("crafted " + Runtime::EnumName(type));
        });
        upgraded = MonumentDescriptor::MonumentUpgraded().Add([this](MonumentType type) {
            services.calls.push_back("upgraded " + Runtime::EnumName(type));
        });
    }

    // The body runs before the members are destroyed, so the global services pointer is cleared
    // while `services` still exists.
    ~MonumentProgressTest() override {
        IMonumentServices::SetCurrent(nullptr);
        Runtime::Clock::UseSystemTime();
    }

    // Sets the amount and does not add to it; a later call for the same type replaces the earlier
    // count.
    void Stock(ResourceType type, int count) { stock.amounts[{"PlayerStorage", type}] = count; }

    const MonumentDescriptor& Timber() const { return monuments->MonumentDescriptors()[0]; }

    Testing::FakeResourceAmounts stock;
    // Built from `stock`, which therefore has to be declared before it.
    Testing::FakeMonumentSave save{stock};
    Testing::FakeMissionProgress missions;
    RecordingServices services;
    std::shared_ptr<MonumentSettings> monuments;
    // Declared after `services`, so both subscriptions are destroyed before the list their
    // handlers write to.
    Runtime::EventSubscription crafted;
    Runtime::EventSubscription upgraded;
};

TEST_F(MonumentProgressTest, CraftingTakesFossilsAndPriceOrOpensTheNotEnoughFlow) {
    const auto start = [this](bool) {
        services.calls.push_back("start");
    };
    const auto hint = [this](bool) {
        services.calls.push_back("hint");
    };
    // Fossils are checked before the price: with one of two FossilArmor1 the fossil is reported
    // and Gold is not mentioned.
    Stock(ResourceType::FossilArmor1, 1);
    EXPECT_FALSE(Timber().TryCraftBlueprint(start, hint));
    Stock(ResourceType::FossilArmor1, 2);
    Stock(ResourceType::FossilArmor2, 1);
    // Now the fossils suffice and Gold falls short. The report names the full price of 10, while
    // the fossil report above carried 1 and not the 2 required.
    Stock(ResourceType::Gold, 4);
    EXPECT_FALSE(Timber().TryCraftBlueprint(start, hint));
    EXPECT_THAT(services.calls, ElementsAre("not enough FossilArmor1 1 Monument", "start", "hint",
                                            "not enough Gold 10 Monument", "start", "hint"));
    // A refused craft leaves the save untouched.
    EXPECT_THAT(save.calls, IsEmpty());

    services.calls.clear();
    // Stock equal to the price is enough.
    Stock(ResourceType::Gold, 10);
    EXPECT_TRUE(Timber().TryCraftBlueprint(start, hint));
    // The price goes first, then each fossil is removed and marked used in turn; the blueprint and
    // the level follow once all is paid.
    EXPECT_THAT(save.calls,
                ElementsAre("remove 10 Gold monument_blueprint_craft",
                            "remove 2 FossilArmor1 monument_blueprint_craft", "used FossilArmor1",
                            "remove 1 FossilArmor2 monument_blueprint_craft", "used FossilArmor2",
                            "blueprint Timber_1", "upgrade Timber_1"));
    // Neither callback runs on success, and the crafted event comes last, after the tracking
    // calls.
    EXPECT_THAT(services.calls,
                ElementsAre("FossilBlueprintPurchase Timber_1",
                            "purchase Timber_1 Gold:10 FossilArmor1:2 FossilArmor2:1",
                            "crafted Timber"));
    EXPECT_EQ(Timber().Level(), 1);
}

TEST_F(MonumentProgressTest, UpgradingReportsTheTimesSinceEarlierUpgrades) {
    const auto hint = [this](bool) {
        services.calls.push_back("hint");
    };
    // At level 1 the next upgrade is the second entry, so 3 FossilArmor1 and 20 Gold are due; 19
    // Gold is one short.
    save.levels["Timber_1"] = 1;
    Stock(ResourceType::FossilArmor1, 3);
    Stock(ResourceType::Gold, 19);
    EXPECT_FALSE(Timber().TryUpgrade(hint, hint, "museum"));
    Stock(ResourceType::Gold, 20);
    const Runtime::DateTime now = Runtime::DateTime::UtcNow();
    save.available["Timber_1"] = now - Runtime::TimeSpan::FromSeconds(90.7);
    save.lastUpgrade["Sun_1"] = now - Runtime::TimeSpan::FromSeconds(30);
    EXPECT_TRUE(Timber().TryUpgrade(hint, hint, "museum"));
    // The new level is 2. Timber_1 has no earlier upgrade, hence -1; the 90.7 seconds since it
    // became available drop their fraction; 30 comes from Sun_1, since the last figure covers
    // upgrades of other monuments too.
    EXPECT_THAT(services.calls,
                ElementsAre("not enough Gold 20 museum", "hint", "hint",
                            "build Timber_1 2 museum True -1 90 30", "upgraded Timber"));
    EXPECT_THAT(save.calls,
                ElementsAre("remove 20 Gold monument_blueprint_craft",
                            "remove 3 FossilArmor1 monument_blueprint_craft", "used FossilArmor1",
                            "time Timber_1", "upgrade Timber_1", "boost Timber_1"));
    // Two upgrades are authored, so level 2 is the top and a further attempt is refused.
    EXPECT_TRUE(Timber().IsMaxLevel());
    EXPECT_FALSE(Timber().IsEnoughParts());
    EXPECT_FALSE(Timber().TryUpgrade(hint, hint, "museum"));
}

TEST_F(MonumentProgressTest, FossilsSpentOnEarlierLevelsCountAsDropped) {
    save.levels["Timber_1"] = 1;
    Stock(ResourceType::FossilArmor1, 3);  // 2 spent on the craft + 3 = 5 needed
    Stock(ResourceType::FossilArmor2, 0);  // 1 spent, 1 needed
    EXPECT_TRUE(Timber().IsAllFossilsDroped());
    EXPECT_TRUE(Timber().IsEnoughFossilsForUpgrade());
    // One fewer in stock makes 2 spent + 2 = 4 of the 5 needed, and also misses the 3 that the
    // next upgrade takes.
    Stock(ResourceType::FossilArmor1, 2);
    EXPECT_FALSE(Timber().IsAllFossilsDroped());
    EXPECT_TRUE(Timber().HasAnyFossils());
    EXPECT_FALSE(Timber().IsEnoughFossilsForUpgrade());
}

TEST_F(MonumentProgressTest, FossilDropsDrawAvailableMonumentsThenTheirFossils) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // Sun is locked: Timber is the only candidate (weight 1), then FossilArmor2 (r 3.5 of 4).
    random->Floats({0.5f, 3.5f});
    // The monument draw of 0.5 falls within Timber's weight of 1. In the fossil draw, 3.5 lies
    // past the 3 of FossilArmor1 and lands on FossilArmor2.
    EXPECT_EQ(monuments->GetAvailableFossilForDrop(), ResourceType::FossilArmor2);
    // Completing Sun's mission adds its weight of 5 to Timber's 1, so the monument draw is now out
    // of 6.
    missions.completed.insert("Level_Raise_Monument");
    random->Floats({1.2f, 0.0f});  // r 1.2 of 6 falls to Sun
    EXPECT_EQ(monuments->GetAvailableFossilForDrop(), ResourceType::FossilDagger1);
    // Two drops used up four numbers: one for the monument and one for the fossil each time.
    EXPECT_EQ(random->Remaining(), 0u);
    Engine::Random::SetGenerator(nullptr);

    missions.completed.clear();
    auto locked = AuthoredMonuments(
        R"({"_monumentDescriptors": [{"_id": "m", "_missionLock": "x", "_fossilsToBuild": [{}]}]})");
    Runtime::ConsoleCapture console;
    // Three fossils are asked for, but the first failed draw ends the loop, so one message is
    // logged and not three.
    EXPECT_THAT(locked->GetAvailableFossilSetForDrop(3), IsEmpty());
    EXPECT_EQ(console.Entries().size(), 1u);  // one draw, which finds nothing
}

}  // namespace
}  // namespace Game
