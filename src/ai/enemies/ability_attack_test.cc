/*
 * Checks the ability attack from its creation to its return to the factory, and how the hero's
 * hits charge the ability. The fixture builds the hero and an in-memory save; a test adds the
 * factory through AddFactory and targets through Dummy as it needs them. Attacks then run by
 * stepping frames, and the results are read from the targets' health, the Struck event, the
 * recorded sounds and the hero's list of running attacks. The charge test makes no attack at all:
 * it deals damage directly and reads the save's boosts.
 */
#include "ai/enemies/ability_attack.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/enemies/enemy_component_types.h"
#include "ai/enemies/enemy_dummy.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "player/character_health.h"
#include "player/player_test_support.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"

namespace Game {
namespace ability_attack_test {

using ::testing::ElementsAre;

// The hero at the origin, a save in memory, and a factory with a frost and a fire template under
// an inactive templates object; the shipped settings give the frost ability a radius of 4 m, a
// time of 2 s and a damage of 12, and the fire ring none.
class AbilityAttackTest : public Testing::PlayerTest {
protected:
    // The component types are registered before any object is made. The factory is left out here
    // so that a test can also see what happens without one.
    AbilityAttackTest() {
        RegisterEnemyComponentTypes();
        provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        hero = Engine::SceneObject::Create("Hero");
        heroHealth = hero->AddComponent<CharacterHealth>();
        heroHealth->SetId("Player");
        heroHealth->SetParameters(100);
    }

    // The templates sit under an inactive parent, so they are not active attacks themselves. Only
    // the frost and the fire ring get one, which leaves Spikes as a type without a template.
    void AddFactory() {
        auto templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        std::vector<Engine::Ref<AbilityAttack>> attacks;
        for (AbilityAttackType type : {AbilityAttackType::Frozen, AbilityAttackType::FireRing}) {
            auto attack =
                Engine::SceneObject::Create(Runtime::EnumName(type), templates->Transform())
                    ->AddComponent<AbilityAttack>();
            attack->SetType(type);
            attacks.push_back(attack);
        }
        Engine::SceneObject::Create("Abilities")
            ->AddComponent<AbilityAttackFactory>()
            ->SetTemplates(attacks);
    }

    // A dummy of 100 health at (x, 0, z) whose health has the id.
    Engine::Ref<CharacterHealth> Dummy(const char* name, float x, float z,
                                       const char* id = "Enemy") {
        auto object = Engine::SceneObject::Create(name);
        // The object stays inactive until its id, place and parts are set, so the dummy is first
        // enabled with its health already in hand.
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, z});
        auto health = object->AddComponent<CharacterHealth>();
        health->SetId(id);
        object->AddComponent<EnemyDummy>()->SetParts(health, 100);
        object->SetActive(true);
        return health;
    }

    std::shared_ptr<Testing::RecordingProvider> provider;
    Engine::Ref<Engine::SceneObject> hero;
    Engine::Ref<CharacterHealth> heroHealth;
};

// One frost strike of 12 takes 100 down to 88. It reaches the dummy 3 m away and the one exactly 4
// m away, since the radius is inclusive, but not the one at (4, 4), which is about 5.66 m off. The
// pet stands in reach and is spared for its id alone, so the strike reports 2 targets.
TEST_F(AbilityAttackTest, ItStrikesTheEnemiesInItsRadiusPlaysItsSoundAndEndsWithItsTime) {
    AddFactory();
    const auto near = Dummy("Near", 3, 0);
    const auto edge = Dummy("Edge", 0, -4);
    const auto far = Dummy("Far", 4, 4);
    const auto friendly = Dummy("Pet", 1, 0, "Player");
    std::vector<int> strikes;
    const auto heard = AbilityAttack::Struck().Subscribe(
        [&strikes](AbilityAttack&, int struck) { strikes.push_back(struck); });

    const auto attack = AbilityAttack::Create(AbilityAttackType::Frozen, heroHealth);
    ASSERT_TRUE(attack);
    StepFrame(0.1f);
    EXPECT_EQ(near->Value(), 88);
    EXPECT_EQ(edge->Value(), 88);
    EXPECT_EQ(far->Value(), 100) << "5.7 m away";
    EXPECT_EQ(friendly->Value(), 100);
    EXPECT_THAT(strikes, ElementsAre(2));
    EXPECT_THAT(services->abilitySounds, ElementsAre(AbilityAttackType::Frozen));
    // The type is listed while the attack lasts, although its only strike is already over.
    EXPECT_THAT(heroHealth->ActiveAbilityAttacks(), ElementsAre(AbilityAttackType::Frozen));

    StepFrames(9);  // past its 2 s
    EXPECT_THAT(strikes, ElementsAre(2)) << "one strike of a count of 1";
    EXPECT_TRUE(heroHealth->ActiveAbilityAttacks().empty());
    EXPECT_FALSE(attack->SceneObject()->ActiveInHierarchy()) << "back in its factory";
}

TEST_F(AbilityAttackTest, ACountOrDamagePerSecondSpreadsItsStrikesOverItsTime) {
    AddFactory();
    // The frost deals 10 * 2 / 4 = 5 at each of four strikes 0.5 s apart, and its 100 health ends
    // at 80. The fire ring uses its count instead: three strikes of the full 5, 3 / 3 = 1 s apart.
    ApplySettings(R"({"_playerCharacterSettings": {"_abilityAttackDescriptors": [
        {"_type": "Frozen", "_radius": 4, "_time": 2, "_damage": 10, "_isDamagePerSecond": true},
        {"_type": "FireRing", "_radius": 4, "_time": 3, "_damage": 5, "_count": 3}]}})");
    const auto frozen = Dummy("Frozen", 1, 0);
    (void)AbilityAttack::Create(AbilityAttackType::Frozen, heroHealth);
    StepFrames(12);
    EXPECT_FLOAT_EQ(frozen->Value(), 80) << "10 a second for 2 s, in four strikes";

    // Made only after the frost has struck its last, so what this dummy loses is the fire's doing
    // alone: 5 at the first strike, 15 after all three.
    const auto burnt = Dummy("Burnt", 1, 0);
    (void)AbilityAttack::Create(AbilityAttackType::FireRing, heroHealth);
    StepFrame(0.1f);
    EXPECT_EQ(burnt->Value(), 95);
    StepFrames(16);
    EXPECT_EQ(burnt->Value(), 85) << "three strikes a second apart";
}

TEST_F(AbilityAttackTest, NoAttackWithoutAFactoryATemplateTheAbilitysSettingsOrAnAttacker) {
    // The frost has its settings at this point, so the missing factory is what stops it.
    EXPECT_FALSE(AbilityAttack::Create(AbilityAttackType::Frozen, heroHealth)) << "no factory";
    AddFactory();
    // The fire ring now has a template and a factory, which leaves its settings as the one thing
    // it lacks.
    EXPECT_FALSE(AbilityAttack::Create(AbilityAttackType::FireRing, heroHealth))
        << "no settings of the fire ring";
    EXPECT_FALSE(AbilityAttack::Create(AbilityAttackType::Spikes, heroHealth)) << "no template";
    EXPECT_FALSE(AbilityAttack::Create(AbilityAttackType::Frozen, {}));
    // Begin plays the sound, so an empty list shows that none of the refused attacks was started.
    EXPECT_TRUE(services->abilitySounds.empty());
}

TEST_F(AbilityAttackTest, TheHerosLandedHitsChargeItsAbilityOnlyWhenNothingElseDoes) {
    const auto boosts = CurrentSaveArea<BoostsArea>();
    // The loop below uses the boosts directly, so the test stops here if the save has no such
    // area.
    ASSERT_TRUE(boosts);
    const auto mummy = Dummy("Mummy", 1, 0);
    auto other = Engine::SceneObject::Create("Orc")->AddComponent<CharacterHealth>();
    other->SetId("Enemy");

    // Each row after the first two changes one condition of the charging case: the kind of damage,
    // the attacker, the chosen ability or the automatic charge. The second row starts at 99.5,
    // where a step of 2 would give 101.5, and expects the charge to stop at 100.
    const struct {
        const char* settings;
        AbilityAttackType ability;
        Engine::Ref<CharacterHealth> attacker;
        DamageSourceType kind;
        float before;
        float after;
    } cases[] = {
        {"false", AbilityAttackType::Frozen, heroHealth, DamageSourceType::Melee, 0, 2},
        {"false", AbilityAttackType::Frozen, heroHealth, DamageSourceType::Ranged, 99.5f, 100},
        {"false", AbilityAttackType::Frozen, heroHealth, DamageSourceType::Other, 0, 0},
        {"false", AbilityAttackType::Frozen, other, DamageSourceType::Melee, 0, 0},
        {"false", AbilityAttackType::None, heroHealth, DamageSourceType::Melee, 0, 0},
        {"true", AbilityAttackType::Frozen, heroHealth, DamageSourceType::Melee, 0, 0},
    };

    for (const auto& each : cases) {
        ApplySettings(std::string(R"({"_playerCharacterSettings": {"_abitityChargeStep": 2,
            "_autoChargeAbitity": )")
                      + each.settings + "}}");
        boosts->SetCurrentAbilityAttackType(each.ability);
        boosts->SetAbilityCharge(each.before);
        // Full health again for each row, so that earlier hits do not add up.
        mummy->SetParameters(100);
        mummy->TakeDamage(each.attacker, each.kind, 1, false);
        EXPECT_FLOAT_EQ(boosts->AbilityCharge(), each.after)
            << each.settings << " " << static_cast<int>(each.kind);
    }
}

}  // namespace ability_attack_test
}  // namespace Game
