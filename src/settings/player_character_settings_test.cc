/*
 * Checks the hero's settings by filling them from small JSON texts and reading them back through
 * the lookups, with the focus on what comes back when an entry is absent. The reward test replaces
 * the random generator and the animal test installs a current hero query. Both are global state,
 * so each test resets its own before it ends.
 */
#include "settings/player_character_settings.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Compares type and amount together, so ElementsAre can check a reward list entry by entry, in
// order.
MATCHER_P2(IsCharacterPrice, type, amount, "") {
    return arg.Type() == type && arg.Amount() == amount;
}

// Fields the JSON leaves out keep their defaults, which is what the fallback checks rely on; "{}"
// gives settings with nothing authored.
std::shared_ptr<PlayerCharacterSettings> AuthoredCharacter(const char* json) {
    auto settings = Engine::ScriptableObject::CreateInstance<PlayerCharacterSettings>();
    Runtime::PopulateFromJsonText(json, *settings);
    return settings;
}

TEST(PlayerCharacterSettingsTest, ReviveRulesFallBackPerArea) {
    auto settings = AuthoredCharacter(R"({"_allowRevive": [false, true], "_reviveTimer": [3, 4],
                                 "_reviveResourceButtonPrice": [{"_type": "Gold", "_count": 7}]})");
    EXPECT_FALSE(settings->IsReviveAllowed(BattleAreaType::Dungeon));
    // The area's number is the list index. HeroRaid is 2 and the list has two entries, so the
    // answer is the fallback, true, and not an authored value.
    EXPECT_TRUE(settings->IsReviveAllowed(BattleAreaType::HeroRaid));
    EXPECT_EQ(settings->GetReviveTimer(BattleAreaType::Raid), 4.0f);
    // Index 2 lies past [3, 4], so the default of 5 seconds applies; the last entry is not reused.
    EXPECT_EQ(settings->GetReviveTimer(BattleAreaType::HeroRaid), 5.0f);
    EXPECT_TRUE(settings->IsReviveAdsButtonEnabled(BattleAreaType::Dungeon));
    EXPECT_TRUE(settings->IsReviveResourceButtonEnabled(BattleAreaType::Raid));
    EXPECT_EQ(settings->GetReviveResourceButtonPrice(BattleAreaType::Dungeon).Count(), 7);
    const ResourceSet fallback = settings->GetReviveResourceButtonPrice(BattleAreaType::Raid);
    EXPECT_EQ(fallback.Type(), ResourceType::Money);
    EXPECT_EQ(fallback.Count(), 2500);
}

TEST(PlayerCharacterSettingsTest, LookupsWithDefaults) {
    auto settings = AuthoredCharacter(R"({
        "_weaponDescriptors": [{"_id": "wooden_sword_new", "_weaponType": "Sword"}],
        "_weaponActionDescriptors": [{"_action": "UseSword", "_attackAngle": 90}],
        "_damageTypeDescriptors": [{"_damageType": "Fire", "_color": {"r": 255, "g": 0, "b": 51, "a": 255}}],
        "_backpackFilters": [{"_type": "Special", "_resources": ["Ruby"]}, {"_type": "Fossils"}]})");
    EXPECT_EQ(settings->GetWeaponDescriptor("wooden_sword_new")->WeaponType(), WeaponType::Sword);
    // Ids are matched case-sensitively: a capital W is enough to miss.
    EXPECT_EQ(settings->GetWeaponDescriptor("Wooden_sword_new"), nullptr);
    EXPECT_EQ(settings->GetWeaponDescriptor("wooden_sword_new")->AttackRadius(), 1.5f);
    EXPECT_EQ(settings->GetWeaponAttackAngle(CharacterAction::UseSword), 90.0f);
    EXPECT_EQ(settings->GetWeaponAttackAngle(CharacterAction::UseBow), 45.0f);
    // Colour bytes are scaled to the range 0 to 1, so the authored 51 becomes 51 / 255 = 0.2.
    EXPECT_EQ(settings->GetDamageColor(DamageType::Fire), (Engine::Color{1, 0, 0.2f, 1}));
    EXPECT_FALSE(settings->GetDamageColor(DamageType::Ice));
    EXPECT_THAT(settings->GetBackpackFilterResources(BackpackFilterType::Special),
                ElementsAre(ResourceType::Ruby));
    EXPECT_TRUE(settings->GetBackpackFilterResources(BackpackFilterType::Fossils).empty());
    // A tab without a filter entry reads the same as Fossils, which has an entry but lists no
    // resources: both give an empty list.
    EXPECT_TRUE(settings->GetBackpackFilterResources(BackpackFilterType::Common).empty());
    EXPECT_EQ(settings->GetAbilityDescriptor(AbilityAttackType::FireRing), nullptr);
}

TEST(PlayerCharacterSettingsTest, LevelUpRewardsWithRunes) {
    auto settings = AuthoredCharacter(R"({"_levelUpRewards": [
        {"_level": 3, "_rewards": [{"_type": "Gold", "_amount": 1}]},
        {"_level": 10, "_runes": 2, "_rewards": [{"_type": "Gold", "_amount": 5}]}]})");
    auto random = Engine::Testing::ScriptedRandom::Install();
    // The row for level 10 grants two runes, so two draws are scripted. The draw of 9 comes first,
    // yet its rune is listed last: the result does not follow draw order.
    random->Ints({9, 0});
    // Level 5 lies between the rows for 3 and 10 and takes the higher one. Level 12, past the
    // table, stays on the row for 10, and level 2 takes the row for 3.
    const std::vector<ResourcePrice> rewards = settings->GetLevelUpRewards(5);
    EXPECT_THAT(rewards, ElementsAre(IsCharacterPrice(ResourceType::Gold, 5),
                                     IsCharacterPrice(ResourceType::RuneHelmet, 1),
                                     IsCharacterPrice(ResourceType::RuneWeaponArrow, 1)));
    // Two equal draws merge into one entry with amount 2.
    random->Ints({1, 1});
    EXPECT_THAT(settings->GetLevelUpRewards(12),
                ElementsAre(IsCharacterPrice(ResourceType::Gold, 5),
                            IsCharacterPrice(ResourceType::RuneArmor, 2)));
    EXPECT_THAT(settings->GetLevelUpRewards(2),
                ElementsAre(IsCharacterPrice(ResourceType::Gold, 1)));
    Engine::Random::SetGenerator(nullptr);
    EXPECT_TRUE(AuthoredCharacter("{}")->GetLevelUpRewards(1).empty());
}

class FakeHero final : public IHeroStateQuery {
public:
    bool IsHoldingAnimal() const override { return holding; }

    bool holding = false;
};

// The descriptor depends on the farm flag and on the current hero at the moment it is fetched, so
// each case sets both and fetches it again.
TEST(PlayerCharacterSettingsTest, HoldingAnAnimalSlowsTheHeroWhenTheFarmsSaySo) {
    GameSettings settings;
    Runtime::PopulateFromJsonText(
        R"({"_farmSettings": {"_holdingAnimalSpeedReductionPercent": 20}})", settings.AsRecord());
    Runtime::PopulateFromJsonText(R"({"_playerSpeed": 6, "_petSpeed": 10, "_rollTime": 2})",
                                  settings.EditPlayerCharacterDescriptor());
    FakeHero hero;
    IHeroStateQuery::SetCurrent(&hero);

    struct Case {
        bool allowed;
        bool holding;
        float speed;
        float rollTime;
    };

    // Only the case with both flags set changes anything: 20 percent off a speed of 6 gives 4.8,
    // and the roll time drops from 2 to 0.5.
    const Case cases[] = {{false, true, 6, 2}, {true, false, 6, 2}, {true, true, 4.8f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.allowed << c.holding);
        // Only the flag is written here. The 20 percent set before the loop has to survive this
        // second populate, or the last case could not reach 4.8.
        Runtime::PopulateFromJsonText(
            std::string(R"({"_farmSettings": {"_allowHoldingAnimalsModifySpeed": )")
                + (c.allowed ? "true" : "false") + "}}",
            settings.AsRecord());
        hero.holding = c.holding;
        const PlayerCharacterDescriptor descriptor = settings.GetPlayerCharacterDescriptor();
        EXPECT_FLOAT_EQ(descriptor.GetPlayerSpeed(false, false), c.speed);
        EXPECT_FLOAT_EQ(descriptor.RollTime(), c.rollTime);
    }
    // The query holds the address of a local hero, so it must be cleared before the test returns.
    // Clearing it also sets up the last check: the flag is still on from the final case, and with
    // no hero to ask the fetch throws.
    IHeroStateQuery::SetCurrent(nullptr);
    EXPECT_THROW(settings.GetPlayerCharacterDescriptor(), Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Game
