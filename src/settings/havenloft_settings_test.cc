/*
 * Checks how flag parts are looked up in two catalogues, one for islands and one for clans, and
 * how an emblem decides whether it is visible. The fixture fills a GameSettings object from JSON
 * and registers it as the settings asset before a test body runs. The lookup tests read that
 * object through a const reference, so what they expect follows from the JSON text: which parts it
 * lists, in what order, and which it leaves out. The emblem test builds its own emblem and drives
 * it through resolved references and the fake progress.
 */
#include "settings/havenloft_settings.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using DataType = HavenloftSettingsDataType;

class HavenloftSettingsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The settings member is already constructed when this body runs, so it can be filled in
    // place. The JSON leaves Texture5, Outline3 and Background3 out of the island lists and gives
    // Red twice; the fallback and first-match checks depend on those gaps and on that order.
    HavenloftSettingsTest() {
        Runtime::PopulateFromJsonText(R"({
            "_havenloftSettings": {
                "_havenloftColors": [{"_type": "Red"}, {"_type": "Green", "_sprite": "green"},
                                     {"_type": "White"}, {"_type": "Red", "_sprite": "second"}],
                "_havenloftEmblems": [{"_type": "Emblem_0"}, {"_type": "Emblem_3",
                                       "_visibilityConditions": [null]}],
                "_havenloftPatterns": [{"_type": "Pattern2"}],
                "_havenloftBorders": [{"_type": "Outline0", "_view": "o0"}],
                "_havenloftBackgrounds": [{"_type": "Background1"}],
                "_premiumHavenloftColors": ["Red"], "_premiumHavenloftPatterns": ["Pattern2"],
                "_customFlags": [{"_islandName": "Isle_B", "_emblem": "isle_b_emblem"}]},
            "_clansSettings": {
                "_havenloftColors": [{"_type": "Green", "_sprite": "clan_green"}],
                "_havenloftEmblems": [{"_type": "Emblem_5"}],
                "_clanFlagFoundation": [
                    {"Border": {"_type": "Outline2"}, "Background": {"_type": "Background2", "_view": "bg2"}},
                    {"Border": {"_type": "Outline4"}, "Background": {"_type": "Background4"}}]}})",
                                      settings->AsRecord());
        // The callback captures this and hands out the shared pointer held by the fixture, so it
        // may be called only while the fixture is alive.
        Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                    [this] { return settings; });
    }

    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    Testing::FakeIslandProgress progress;
};

TEST_F(HavenloftSettingsTest, IslandPartsFallBackToTheirSlotDefaults) {
    const GameSettings& s = *settings;
    // Texture5 is not in the island list, so these three lookups show the default for their slot:
    // Green for the flag colour, White for the pattern and the emblem colour.
    EXPECT_EQ(s.GetHavenloftColorOrDefault(HavenloftColorType::Texture5, DataType::Island)->Type(),
              HavenloftColorType::Green);
    EXPECT_EQ(s.GetHavenloftColorOrPatternDefault(HavenloftColorType::Texture5)->Type(),
              HavenloftColorType::White);
    EXPECT_EQ(s.GetHavenloftColorOrEmblemDefault(HavenloftColorType::Texture5)->Type(),
              HavenloftColorType::White);
    EXPECT_EQ(
        s.GetHavenloftColorOrDefault(HavenloftColorType::Red, DataType::Island)->Sprite().Name(),
        "");  // the first of two
    EXPECT_EQ(s.GetFlagEmblemOrDefault(HavenloftEmblemType::Xmas_24, DataType::Island)->Type(),
              HavenloftEmblemType::Emblem_0);
    // A pattern of None falls back to the default None: the flag has no pattern.
    EXPECT_EQ(s.GetHavenloftPatternOrDefault(HavenloftPatternType::None, DataType::Island),
              nullptr);
    // Outline3 is missing and the lookup lands on Outline0, whereas the missing Background3 below
    // gives null: island backgrounds have no default.
    EXPECT_EQ(s.GetHavenloftBorderOrDefault(HavenloftBorderType::Outline3, DataType::Island)
                  ->View()
                  .Name(),
              "o0");
    EXPECT_EQ(
        s.GetHavenloftBackgroundOrDefault(HavenloftBackgroundType::Background3, DataType::Island),
        nullptr);
    EXPECT_NE(
        s.GetHavenloftBackgroundOrDefault(HavenloftBackgroundType::Background1, DataType::Island),
        nullptr);

    // The four listed colours come first, in authored order with the repeated Red kept, and the
    // premium list adds one more Red, which makes five.
    EXPECT_THAT(s.GetAllHavenloftColors(),
                ElementsAre(HavenloftColorType::Red, HavenloftColorType::Green,
                            HavenloftColorType::White, HavenloftColorType::Red,
                            HavenloftColorType::Red));
    EXPECT_THAT(s.GetAllHavenloftPatterns(),
                ElementsAre(HavenloftPatternType::Pattern2, HavenloftPatternType::Pattern2));
    EXPECT_TRUE(s.IsColorPremium(HavenloftColorType::Red, DataType::Island));
    EXPECT_FALSE(s.IsColorPremium(HavenloftColorType::Green, DataType::Island));
    // One null entry in the condition list is enough to make Emblem_3 conditional; Emblem_9, which
    // the catalogue lacks, counts as unconditional.
    EXPECT_TRUE(s.IsEmblemConditional(HavenloftEmblemType::Emblem_3, DataType::Island));
    EXPECT_FALSE(s.IsEmblemConditional(HavenloftEmblemType::Emblem_0, DataType::Island));
    EXPECT_FALSE(s.IsEmblemConditional(HavenloftEmblemType::Emblem_9, DataType::Island));

    EXPECT_EQ(s.GetCustomFlagData("Isle_B")->Emblem().Name(), "isle_b_emblem");
    // Names match by exact case, so Isle_B is found and isle_b is not.
    EXPECT_EQ(s.GetCustomFlagData("isle_b"), nullptr);
    EXPECT_EQ(GameSettings().GetCustomFlagData("Level"), nullptr);
    const GameSettings::CustomFlagData authored;
    EXPECT_EQ(authored.EmplemColor().a, 1);
    EXPECT_EQ(authored.FlagColor().a, 0);
}

TEST_F(HavenloftSettingsTest, ClanCatalogueAndTheDataTypes) {
    const GameSettings& s = *settings;
    // Comparing addresses proves that the lookup returns the section's own list and not a copy.
    EXPECT_EQ(&s.GetFlagColors(DataType::Clan), &s.ClansSettings().GetColors());
    EXPECT_EQ(&s.GetFlagColors(DataType::Island), &s.GetHavenloftSettings().GetHavenloftColors());
    EXPECT_EQ(
        s.GetHavenloftColorOrDefault(HavenloftColorType::Red, DataType::Clan)->Sprite().Name(),
        "clan_green");
    // The clan list holds just Emblem_5, and a missing emblem gives null instead of that entry,
    // unlike the missing Red above.
    EXPECT_EQ(s.GetFlagEmblemOrDefault(HavenloftEmblemType::Emblem_1, DataType::Clan), nullptr);
    EXPECT_EQ(
        s.GetHavenloftBackgroundOrDefault(HavenloftBackgroundType::Background2, DataType::Clan)
            ->View()
            .Name(),
        "bg2");
    EXPECT_EQ(s.GetHavenloftBorderOrDefault(HavenloftBorderType::Outline4, DataType::Clan)->Type(),
              HavenloftBorderType::Outline4);
    EXPECT_EQ(s.GetHavenloftBorderOrDefault(HavenloftBorderType::Outline1, DataType::Clan),
              nullptr);
    // Clan borders and backgrounds are authored in pairs, so a border leads to its background:
    // Outline2 to Background2.
    EXPECT_EQ(s.GetClanFlagFoundationForBorder(HavenloftBorderType::Outline2)->Background.Type(),
              HavenloftBackgroundType::Background2);
    EXPECT_THAT(s.ClansSettings().GetAllBorders(),
                ElementsAre(HavenloftBorderType::Outline2, HavenloftBorderType::Outline4));
    EXPECT_EQ(s.GetBorders(DataType::Clan).size(), 2u);

    // Turns the expected exception into text that can be compared. If the call does not throw, the
    // result is "no error", which fails the match; other exception types pass through.
    const auto unsupported = [](auto call) {
        try {
            call();
        } catch (const Runtime::ArgumentOutOfRangeException& error) {
            return error.ParamName() + ": " + error.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(unsupported([&] {
                  (void)s.IsPatternPremium(HavenloftPatternType::Pattern1, DataType::Clan);
              }),
              "dataType: is not supported Actual value was 1. (Parameter 'dataType')");
    EXPECT_THAT(unsupported([&] { (void)s.GetPatterns(static_cast<DataType>(7)); }),
                ::testing::HasSubstr("is not supported Actual value was 7."));
    EXPECT_THAT(unsupported([&] { (void)s.GetFlagColors(static_cast<DataType>(2)); }),
                ::testing::HasSubstr("out of the range of valid values. Actual value was 2."));
}

class CountingCondition final : public ScriptableCondition {
public:
    bool IsMet() const override { return met; }

    bool met = true;
};

// Counts its runs, so a test can tell one execution from none or several.
class CountingAction final : public ScriptableAction {
public:
    void Execute() override { ++runs; }

    int runs = 0;
};

TEST_F(HavenloftSettingsTest, EmblemVisibility) {
    GameSettings::HavenloftEmblem emblem;
    EXPECT_TRUE(emblem.IsVisible());  // no conditions
    emblem.ExecuteLockActionIfAny();  // none: nothing runs

    Runtime::PopulateFromJsonText(
        R"({"_type": "Emblem_3", "_visibilityConditions": ["met", null], "_lockAction": "buy"})",
        emblem);
    auto condition = std::make_shared<CountingCondition>();
    // Only slot 0 is resolved; slot 1 stays empty until the same condition is put there further
    // down.
    emblem.EditVisibilityConditions()[0].Resolve(condition);
    EXPECT_FALSE(emblem.IsVisible());  // a missing condition is not met
    // An unlocked emblem is visible even though a condition is not met, and clearing the set again
    // lets the conditions decide in the checks that follow.
    progress.unlockedEmblems = {HavenloftEmblemType::Emblem_3};
    EXPECT_TRUE(emblem.IsVisible());
    progress.unlockedEmblems.clear();

    emblem.EditVisibilityConditions()[1].Resolve(condition);
    EXPECT_TRUE(emblem.IsVisible());
    // The answer is worked out on each call, so flipping the shared condition shows at once.
    condition->met = false;
    EXPECT_FALSE(emblem.IsVisible());

    auto action = std::make_shared<CountingAction>();
    emblem.EditLockAction().Resolve(action);
    emblem.ExecuteLockActionIfAny();
    EXPECT_EQ(action->runs, 1);
}

}  // namespace
}  // namespace Game
