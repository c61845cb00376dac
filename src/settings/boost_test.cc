/*
 * Checks the arithmetic and the texts of boosts, and the ability damage texts that build on them.
 * The plain tests need no services, while the per-second texts need a localization service, which
 * a fixture starts over one in-memory string. Multiplier values are chosen to be exact in binary,
 * so they can be compared for equality.
 */
#include "settings/boost.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"
#include "settings/player_character_settings.h"
#include "settings/rarity_boost.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"
#include "ui/widgets/localization/localization_test_support.h"

namespace Game {
namespace {

using Boost = SettingsRecords::Boost;

TEST(BoostTest, PartsAndTheirTexts) {
    // A multiplier part of 1 is neutral: only a value above 1 turns the boost into a multiplier.
    Boost additive = Boost::Create(StatType::WoodBonus, 2.5f, 1);
    EXPECT_FALSE(additive.IsMultiplier());
    EXPECT_EQ(additive.GetMultiplier(), 0.0f);
    Boost multiplier = Boost::Create(StatType::DropChance, 0, 1.25f);
    EXPECT_TRUE(multiplier.IsMultiplier());
    EXPECT_EQ(multiplier.GetMultiplier(), 0.25f);
    // Adds to the factor and does not multiply it: 1.25 + 0.5 = 1.75.
    multiplier.AddMultiplier(0.5f);
    additive.AddBonusValue(1);
    EXPECT_EQ(multiplier.ValueToMul(), 1.75f);
    EXPECT_EQ(additive.ValueToAdd(), 3.5f);
    EXPECT_EQ(Boost().ValueToMul(), 1.0f);
    EXPECT_EQ(Boost(StatType::PetBonus).Stat(), StatType::PetBonus);

    // The percentage switch has no setter and is not a parameter of Create, so it is set through
    // the data.
    Boost percent;
    Runtime::PopulateFromJsonText(R"({"_boostType": "ToolBonus", "_showAsPercentageValue": true})",
                                  percent);
    EXPECT_FALSE(percent.Clone().ShowAsPercentageValue());
    EXPECT_EQ(percent.Clone().Stat(), StatType::ToolBonus);

    struct Case {
        std::string text;
        std::string expected;
    };

    // The cases cover both sides of each choice: 0.005 and 0.00009 lie just under their limits,
    // and the percent boost has a neutral multiplier, so only its switch can produce "+50%".
    const Case cases[] = {
        {Boost::FormatValue(additive, 3.5f), "3.5"},
        {Boost::FormatValue(additive, 0.005f), ""},
        {Boost::FormatValue(multiplier, 0.125f), "+12.5%"},
        {Boost::FormatValue(percent, 0.5f), "+50%"},
        {Boost::FormatPercentageValue(0.00009f, StatType::ToolBonus), ""},
        {Boost::FormatAdditionalValue(2.0f / 3, StatType::ToolBonus), "0.67"},
        {Boost::FormatPlusCountValue(3), "+3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

// The localization service over a strings table in memory.
class LocalizedBoostTest : public Loomwork::Localization::Testing::LocalizationTest {
protected:
    // The string is in the provider before the host runs, so it is there when the first per-second
    // text asks for it.
    LocalizedBoostTest() {
        namespace Localization = Loomwork::Localization;
        auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
        provider->SetLocalizedStrings("en-US", {{"per_seconds_key", "{0}/s"}});
        auto config = std::make_shared<Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(provider);
        RunHost([config](Halden::IAppHostBuilder& builder) {
            Localization::LocalizationServiceModuleExtensions::AddLocalizationService(builder,
                                                                                      config);
        });
    }
};

TEST_F(LocalizedBoostTest, AbilityDamageTexts) {
    // This stat alone sends additive text through the localized pattern; the same value for
    // another stat would read "1.5".
    EXPECT_EQ(Boost::FormatAdditionalValue(1.5f, StatType::HealthRestoreBonus), "1.5/s");

    std::vector<SettingsRecords::RarityBoost> stats(3);
    for (SettingsRecords::RarityBoost& stat : stats) {
        stat.EditBoost() = Boost::Create(StatType::AbilityAttackPowerBonus, 1, 1.5f);
    }
    // The expected texts leave this boost out. The two matching ones add 1 + 1 and raise the
    // factor by 0.5 + 0.5, so damage 4 gives (4 + 2) * 2 = 12, and damage 2.5 below gives (2.5 +
    // 2) * 2 = 9.
    stats[2].EditBoost() = Boost::Create(StatType::AttackPowerBonus, 10, 3);  // another stat
    AbilityAttackDescriptor ability;                                          // damage 4
    EXPECT_EQ(ability.GetDamageString(stats), "12");
    EXPECT_EQ(ability.GetDamageString({}), "4");
    // Changes the damage and the per-second switch together, so the same stats now also show the
    // "/s" pattern.
    Runtime::PopulateFromJsonText(R"({"_damage": 2.5, "_isDamagePerSecond": true})", ability);
    EXPECT_EQ(ability.GetDamageString(stats), "9/s");
    EXPECT_EQ(ability.GetDamageString({}), "2.5/s");
}

}  // namespace
}  // namespace Game
