/*
 * Drives the hero's attack through real weapons, tools and the trigger zone, stepping frames by
 * hand so that wind-ups and waits fall on countable frames. The fixture wires one hero the way the
 * game parts expect, and each case selects a weapon, places dummies and reads the outcome from
 * lost health, the component's fields or the recorded service calls. Selecting a weapon writes its
 * numbers into the attack, so cases that want other values set them afterwards.
 */
#include "player/player_character_attack.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/animator.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "player/character_animator.h"
#include "player/character_tool.h"
#include "player/character_weapon.h"
#include "player/player_character.h"
#include "player/player_test_support.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The first draw as given, every later one 0.9.
class FirstDrawRandom final : public Engine::RandomGenerator {
public:
    explicit FirstDrawRandom(float first) : _first(first) {}

    // Counts only the float draws; the integer overload leaves it alone.
    int draws = 0;

    float Range(float minInclusive, float maxInclusive) override {
        (void)minInclusive;
        (void)maxInclusive;
        // The count is compared before it goes up, so the first call alone returns the given
        // value.
        return draws++ == 0 ? _first : 0.9f;
    }

    int Range(int minInclusive, int) override { return minInclusive; }

private:
    float _first;
};

// A hero at the origin facing +z with its attack zone, a sword tool and a sword weapon, and
// training dummies (id "Enemy") placed by the cases.
class PlayerCharacterAttackTest : public Testing::PlayerTest {
protected:
    PlayerCharacterAttackTest() {
        Testing::InstallSaveProvider(provider);
        hero = Engine::SceneObject::Create("Hero");
        // Kept inactive while the parts are put together, so the components are first enabled when
        // everything they refer to is in place.
        hero->SetActive(false);
        hero->SetLayer(Engine::Layers::NameToLayer("Player"));
        hero->AddComponent<Engine::CapsuleCollider>();
        health = hero->AddComponent<CharacterHealth>();
        health->SetParameters(100);
        animator = hero->AddComponent<CharacterAnimator>();
        animator->ReplaceAnimator(Engine::SceneObject::Create("Model", hero->Transform())
                                      ->AddComponent<Engine::Animator>());
        attack = hero->AddComponent<PlayerCharacterAttack>();
        // The same text as the id given to every dummy; the two must stay equal for the dummies to
        // count as enemies.
        attack->SetEnemyMask("Enemy");

        auto zone = Engine::SceneObject::Create("AttackZone", hero->Transform());
        zone->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto capsule = zone->AddComponent<Engine::CapsuleCollider>();
        capsule->SetIsTrigger(true);
        trigger = zone->AddComponent<PlayerAttackTrigger>();
        trigger->SetTrigger(capsule);
        trigger->SetTarget(attack);
        ring = Engine::SceneObject::Create("Ring", zone->Transform())->AddComponent<TriggerBound>();
        trigger->SetTriggerBound(ring);

        tools = hero->AddComponent<CharacterToolController>();
        sword =
            Engine::SceneObject::Create("Sword", hero->Transform())->AddComponent<CharacterTool>();
        sword->SetActions(CharacterAction::UseSword);
        sword->SetCharacterActionTime(0.6f);
        sword->SetCharacterAttack(attack);
        tools->SetParts({sword}, animator, trigger, {});
        attack->SetParts(health, animator, tools);
        weapon = hero->AddComponent<CharacterWeapon>();
        // The 3 is the number of swing variants, which selecting the weapon copies to
        // ToolActionCount.
        weapon->SetParts({"wooden_sword_new", "steel_sword_new", "wooden_bow"}, tools,
                         CharacterAction::UseSword, 3, attack, sword);
        // The weapon models need a view factory, which the cases do not look at.
        weapon->SetDisableView(true);
        hero->SetActive(true);
    }

    // Starts each dummy at 100 health, the figure Lost subtracts from.
    static Engine::Ref<CharacterHealth> Dummy(const std::string& name,
                                              const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 2, 0.4f});
        auto dummy = object->AddComponent<CharacterHealth>();
        dummy->SetId("Enemy");
        dummy->SetParameters(100);
        return dummy;
    }

    static float Lost(const Engine::Ref<CharacterHealth>& dummy) { return 100 - dummy->Value(); }

    // Initialised here because member initialisers run before the constructor's body, which
    // already installs the provider.
    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
    Engine::Ref<Engine::SceneObject> hero;
    Engine::Ref<CharacterHealth> health;
    Engine::Ref<CharacterAnimator> animator;
    Engine::Ref<PlayerCharacterAttack> attack;
    Engine::Ref<PlayerAttackTrigger> trigger;
    Engine::Ref<TriggerBound> ring;
    Engine::Ref<CharacterToolController> tools;
    Engine::Ref<CharacterTool> sword;
    Engine::Ref<CharacterWeapon> weapon;
};

TEST_F(PlayerCharacterAttackTest, AWeaponWritesItsNumbersAndOnlyAPositiveOverrideSetsTheDamage) {
    // Differs from the default of 1, so the rows expecting 7 prove that the hero's own damage came
    // back.
    attack->SetHeroDamage(7);
    weapon->Select("wooden_sword_new");
    EXPECT_TRUE(trigger->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(trigger->Radius(), 1.5f);
    EXPECT_EQ(attack->ProjectileDescriptor->Type(), BulletType::MeleeAttack);
    EXPECT_FLOAT_EQ(attack->AttackAngle, 60);
    EXPECT_EQ(attack->CurrentWeaponType, WeaponType::Sword);
    EXPECT_EQ(attack->ToolAction, CharacterAction::UseSword);
    EXPECT_EQ(attack->ToolActionCount, 3);
    EXPECT_FLOAT_EQ(attack->ToolStartActionTime, 0.6f);

    // The rows run on one weapon, and what a row sets carries over into the next. Overrides of 0
    // and -1 count as none and give 7, while 25 replaces the hero's damage.
    struct Case {
        const char* id;
        float override;
        float damage;
    };

    // The last row: a weapon without override gives the hero's own damage back.
    for (const Case& c : {Case{"wooden_sword_new", 0, 7}, Case{"steel_sword_new", 25, 25},
                          Case{"wooden_sword_new", -1, 7}}) {
        SCOPED_TRACE(c.override);
        weapon->SetDamageOverride(c.override);
        weapon->Select(c.id);
        EXPECT_EQ(attack->Damage, c.damage);
    }
    // The same component takes on another id: the kind changes to an arrow and the reach grows
    // from 1.5 to 6.
    weapon->Select("wooden_bow");
    EXPECT_EQ(attack->ProjectileDescriptor->Type(), BulletType::Arrow);
    EXPECT_FLOAT_EQ(trigger->Radius(), 6);
}

TEST_F(PlayerCharacterAttackTest, AWeaponWithoutDescriptorOrAttackIsReportedForTheHeroOnly) {
    for (bool isHero : {true, false}) {
        SCOPED_TRACE(isHero);
        auto other = Engine::SceneObject::Create("Other")->AddComponent<CharacterToolController>();
        // The only difference between the two passes is whether the controller belongs to a hero,
        // so the messages must depend on that alone.
        other->SetParts({}, {}, {}, isHero ? NewInactiveHero() : Engine::Ref<PlayerCharacter>());
        auto noAttack = Engine::SceneObject::Create("Weapon")->AddComponent<CharacterWeapon>();
        noAttack->SetParts({"wooden_sword_new"}, other, CharacterAction::UseSword, 1, {});
        noAttack->SetDisableView(true);
        // Opened after the setup, so only what the two selections print is captured.
        Runtime::ConsoleCapture console;
        // The unknown id stops at the missing descriptor; the known one gets past that and stops
        // at the missing attack. The matcher demands exactly these two messages in this order.
        noAttack->Select("nope");
        noAttack->Select("wooden_sword_new");
        if (isHero) {
            EXPECT_THAT(console.Messages(),
                        ElementsAre(HasSubstr("Weapon nope has no descriptor"),
                                    HasSubstr("Weapon wooden_sword_new has no attack")));
        } else {
            EXPECT_TRUE(console.Messages().empty());
        }
    }
}

// A weapon switched off leaves the hero unarmed (no attack zone, nothing to attack with) unless
// another weapon has taken the attack over, whichever order the weapons are switched in: the paws
// of an animal form taken off with no weapon equipped leave nothing behind.
TEST_F(PlayerCharacterAttackTest, AWeaponSwitchedOffLeavesTheHeroUnarmedUnlessAnotherTookOver) {
    // Shares the tools and the attack with the fixture's weapon, so both write to the same zone
    // and the same fields.
    auto paws = hero->AddComponent<CharacterWeapon>();
    paws->SetParts({"animal_form"}, tools, CharacterAction::UseSword, 3, attack);
    paws->SetDisableView(true);
    // The order matters because the weapon going off may be handled after the one coming on. With
    // the paws first, putting on the animal form lets the paws take over, and the bow's switching
    // off must then leave their settings alone.
    for (const bool pawsFirst : {true, false}) {
        SCOPED_TRACE(pawsFirst);
        const auto wear = [&](const std::string& id) {
            for (const auto& item :
                 pawsFirst ? std::vector{paws, weapon} : std::vector{weapon, paws}) {
                item->SwitchActive(id);
            }
        };
        wear("wooden_bow");
        EXPECT_EQ(trigger->Weapon(), weapon);
        EXPECT_EQ(attack->ProjectileDescriptor->Type(), BulletType::Arrow);
        wear("animal_form");
        EXPECT_EQ(trigger->Weapon(), paws);
        EXPECT_EQ(attack->ProjectileDescriptor->Type(), BulletType::MeleeAttack);
        EXPECT_FLOAT_EQ(attack->AttackPeriod, 0.8f);
        wear("");
        // With neither weapon worn, the zone, the descriptor and the tool action must all be
        // cleared, not just the weapon reference.
        EXPECT_FALSE(trigger->Weapon());
        EXPECT_FALSE(trigger->SceneObject()->ActiveSelf());
        EXPECT_FALSE(attack->ProjectileDescriptor);
        EXPECT_EQ(attack->ToolAction, CharacterAction::Empty);
    }
}

TEST_F(PlayerCharacterAttackTest, TheRingShowsOnlyForARingToolWhileAnEnemyIsActive) {
    struct Case {
        bool useRing;
        bool enemy;
    };

    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.useRing) + std::to_string(c.enemy));
        sword->SetUseTriggerBound(c.useRing);
        services->anyActiveEnemy = c.enemy;
        // Selecting the tool again makes the trigger read both conditions anew; changing them
        // beforehand does not move the ring by itself.
        tools->SelectTool(CharacterAction::UseSword);
        EXPECT_EQ(ring->SceneObject()->ActiveSelf(), c.useRing && c.enemy);
    }
    sword->SetUseTriggerBound(true);
    tools->SelectTool(CharacterAction::UseSword);
    ASSERT_TRUE(ring->SceneObject()->ActiveSelf());
    services->anyActiveEnemy = false;
    // The flag alone changes nothing on screen. Raising the event reaches the trigger's
    // subscription, which hides the ring without a new tool selection.
    PlayerServices::EnemyCountChanged().Raise();
    EXPECT_FALSE(ring->SceneObject()->ActiveSelf());
}

TEST_F(PlayerCharacterAttackTest, TheSweepHitsTheConeUpToItsAngleWithOneCriticalRoll) {
    weapon->Select("wooden_sword_new");
    attack->SetHeroDamage(10);
    attack->CriticalChance = 0.5f;
    attack->CriticalValue = 3;
    auto random = std::make_shared<FirstDrawRandom>(0.2f);
    // All three stand within the sword's reach of 1.5. Front is the nearest, at distance 1
    // straight ahead, so the hero keeps facing +z and the angles below hold during the strike.
    auto front = Dummy("Front", {0, 0, 1});
    const Engine::Vector3 edgeAt{0.7f, 0, 1.1f};
    auto edge = Dummy("Edge", edgeAt);
    auto beyond = Dummy("Beyond", {1.2f, 0, 0.2f});
    // The limit is computed from Edge's own position, about 32 degrees, so Edge lies exactly on
    // the border and tests that it is included. Beyond lies at about 80 degrees.
    attack->AttackAngle = Engine::Vector3::Angle(edgeAt, Engine::Vector3::Forward());
    // One frame lets the zone collect the dummies.
    StepFrame(0.02f);
    ASSERT_THAT(attack->Targets().size(), 3u);
    // Installed only now, so nothing drawn during the setup can use up the low first value.
    Engine::Random::SetGenerator(random);
    // The wind-up of the built-in sword (0.3 s), then the strike.
    StepFrames(20, 0.02f);
    // The draw of 0.2 is within the chance of 0.5, so 10 times 3 gives 30. A separate roll for the
    // second target would draw 0.9 and take only 10 from it.
    EXPECT_FLOAT_EQ(Lost(front), 30);
    EXPECT_FLOAT_EQ(Lost(edge), 30);
    EXPECT_EQ(Lost(beyond), 0);
    // Two dummies were hit, yet the hit is reported once for the whole sweep.
    EXPECT_EQ(services->hitAttacks, 1);
}

TEST_F(PlayerCharacterAttackTest, SwingsCycleTheirVariantsAndFollowEachOtherWhenThePeriodIsShort) {
    // Lifts the cap set by the rarity to the weapon's own 3 variants; a cap of 2 would cycle 0, 1,
    // 0.
    SaveArea<BoostsArea>(provider->Data())->SetCurrentWeaponItemRarityActionCount(3);
    weapon->Select("wooden_sword_new");
    // Set after the selection, which writes the weapon's own period. 0.1 s less the wind-up of 0.3
    // s is negative, so the wait is held at 0.
    attack->AttackPeriod = 0.1f;
    // The index each swing played, read at the start of the next swing.
    std::vector<int> indices;
    std::vector<long long> frames;
    const int index = Engine::Animator::StringToHash("AttackIndex");
    attack->AttackActionStarted.Add([&] {
        indices.push_back(animator->GetAnimator()->GetInteger(index));
        frames.push_back(Engine::Time::FrameCount());
    });
    Dummy("Dummy", {0, 0, 1});
    // 90 frames at no more than 17 a swing leave room for five swings, the number the next check
    // needs.
    StepFrames(90, 0.02f);
    ASSERT_GE(indices.size(), 5u);
    // The first entry was read before any swing had written an index, so it is skipped.
    EXPECT_THAT(std::vector<int>(indices.begin() + 1, indices.begin() + 5),
                ElementsAre(0, 1, 2, 0));
    // Back to back: each swing takes the wind-up of 0.3 s (15 frames) and the frame of its
    // zero wait.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // 15 frames of wind-up and one of waiting make 16; the limit of 17 leaves one frame for
        // rounding in the summed time steps.
        EXPECT_LE(frames[i] - frames[i - 1], 17);
    }
}

TEST_F(PlayerCharacterAttackTest, TheHerosRollStopsTheAttackAndStartsItAgainAfterwards) {
    AddGroundAndCamera();
    auto character = NewInactiveHero();
    // The rolling character is a second object given the fixture's attack, so its roll acts on the
    // routine checked here.
    character->SetAttack(attack);
    character->SceneObject()->SetActive(true);
    weapon->Select("wooden_sword_new");
    Dummy("Dummy", {0, 0, 1});
    StepFrame(0.02f);
    ASSERT_TRUE(attack->IsAttacking());
    // No frame is stepped before the check, so the roll has to stop the attack within the call.
    character->DoRoll();
    EXPECT_FALSE(attack->IsAttacking());
    // The roll (0.5 s) and the pause after it (0.5 s).
    StepFrames(40, 0.02f);
    EXPECT_FALSE(attack->IsAttacking());
    // The first 40 frames make 0.8 s, still inside the 1 s of roll and pause; these 15 bring it to
    // 1.1 s. The dummy is not moved, so no new arrival is needed to start the attack again.
    StepFrames(15, 0.02f);
    EXPECT_TRUE(attack->IsAttacking());
}

}  // namespace
}  // namespace Game
