/*
 * Exercises the damage rule, debuffs, flashes, healing and attacker ids by acting on live
 * components and then reading back health, raised events and what the fixture's `services`
 * recorded. Chance is scripted: a test queues the draws in the order the code takes them, before
 * the call that takes them. Time moves by explicit frame steps, and the length of the frame in
 * which a blow falls already counts towards its debuffs and flash. Fighter gathers one character's
 * events, while numbers, effects and shakes are read from `services`.
 */
#include "player/character_health.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/mesh_renderer.h"
#include "platform/engine/object.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/shader.h"
#include "platform/runtime/console.h"
#include "player/player_test_support.h"
#include "save/save_test_support.h"
#include "world/location.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A character at (2, 0, 0) on an object of its own with 100 of 100 health.
Engine::Ref<CharacterHealth> NewCharacter(const std::string& name, const std::string& id) {
    // Standing away from the origin makes placement visible: numbers and effects are expected at
    // (2, 1, 0), one unit above the character, which a position left at the origin could not
    // match.
    auto object = Engine::SceneObject::Create(name);
    object->Transform().SetPosition({2, 0, 0});
    auto health = object->AddComponent<CharacterHealth>();
    // The id selects the rules that apply to the character: the blow table expects different
    // results for "Player", "Enemy" and "Animal" under the same switches.
    health->SetId(id);
    health->SetParameters(100);
    return health;
}

// A new character that records its announcements.
struct Fighter {
    // The handlers capture `this`, so a Fighter has to stay where it was constructed and must
    // outlive the events it listens to. Its members are all initialised before the body
    // subscribes, so an early event finds valid lists.
    Fighter(const std::string& name, const std::string& id) : health(NewCharacter(name, id)) {
        health->Attacked.Add(
            [this](const auto&, DamageSourceType, bool blocked) { attacked.push_back(blocked); });
        health->Killed.Add([this](const auto&, bool) { ++killed; });
        // Starts and completions go into one list, so that a test can check their order as well as
        // their number.
        health->DebufStarted.Add(
            [this](const auto&, DamageType type) { debufs.push_back("Started " + Name(type)); });
        health->DebufCompleted.Add(
            [this](DamageType type) { debufs.push_back("Completed " + Name(type)); });
    }

    static std::string Name(DamageType type) { return Runtime::EnumName(type); }

    Engine::Ref<CharacterHealth> health;
    // Holds one blocked flag per Attacked event. An empty list means the event was not raised, as
    // after a dodge, while {false} means it was raised for an unblocked blow.
    std::vector<bool> attacked;
    int killed = 0;
    std::vector<std::string> debufs;
};

class CharacterHealthTest : public Testing::PlayerTest {
protected:
    // Lists the shown damage numbers in the order they appeared. Damage is negative, so a blow of
    // 10 gives -10, and a dodge gives 0.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const auto& counter : services->counters) {
            counts.push_back(counter.count);
        }
        return counts;
    }

    // Draws are handed out in the order they were queued. A test that calls Restart installs a new
    // source and stores it here, so that later draws are queued on the one in use.
    std::shared_ptr<Engine::Testing::ScriptedRandom> random =
        Engine::Testing::ScriptedRandom::Install();
};

// None passes an empty reference, Dead a character that still exists with 0 health, and Destroyed
// a reference whose object is gone. Dead and Destroyed must stay apart: the first loses its blow,
// the second still lands it.
enum class Attacker {
    None,
    Alive,
    Dead,
    Destroyed,
};

// The defaults describe a blow of 10 from nobody on an unprotected hero, and the expected fields
// default to a blow that changes nothing. A case therefore names just what differs, and one
// without expectations asserts that there was no event, damage, number or effect.
struct BlowCase {
    const char* name;
    std::string id = "Player";
    DamageSourceType immune = DamageSourceType::None;
    bool intro = false;
    bool playerGod = false;
    bool enemyGod = false;
    Attacker attacker = Attacker::None;
    float dodge = 0;
    // Lists the draws in the order the rule takes them: dodge first, then vampirism when a live
    // attacker is present. It stays empty when the rule ends before chance is consulted, because
    // unused draws fail the case.
    std::vector<float> draws{};
    float damage = 10;
    bool critical = false;
    // What the blow gives: Attacked's blocked flags, health, damage numbers, hit effects, shakes
    // and the attacker's health (its vampirism).
    std::vector<bool> attacked{};
    float health = 100;
    std::vector<int> counts{};
    int effects = 0;
    int shakes = 0;
    // A live attacker starts at 50, so a higher value is what it drank. The field is compared for
    // Alive and Dead attackers alone.
    float attackerHealth = 50;
};

// The table covers the rule from its early exits to a landed blow. Cases without draws end before
// the dodge roll, and cases with one draw end there or land without vampirism.
TEST_F(CharacterHealthTest, TheDamageRuleDecidesWhetherABlowLandsAndWhatItShows) {
    // Both chances include their bound: a dodge chance of 1 succeeds on a draw of 1.0, and a
    // chance of 0 still succeeds on a draw of 0. Vampirism is measured before the damage: a
    // quarter of 100 is 25, so the attacker goes from 50 to 75. Taken after the blow it would be a
    // quarter of 90, giving 72.5.
    const std::vector<BlowCase> cases = {
        {.name = "a rolling hero blocks", .immune = DamageSourceType::All, .attacked = {true}},
        {.name = "the intro scene spares the hero", .intro = true, .attacked = {false}},
        {.name = "the player's god mode", .playerGod = true, .attacked = {false}},
        {.name = "the enemies' god mode spares the hero nothing",
         .enemyGod = true,
         .draws = {0.5f},
         .attacked = {false},
         .health = 90,
         .counts = {-10},
         .effects = 1},
        {.name = "the enemies' god mode", .id = "Enemy", .enemyGod = true, .attacked = {false}},
        {.name = "an enemy immune to melee",
         .id = "Enemy",
         .immune = DamageSourceType::Melee,
         .attacked = {true}},
        {.name = "an animal is never immune",
         .id = "Animal",
         .immune = DamageSourceType::All,
         .playerGod = true,
         .enemyGod = true,
         .draws = {0.5f},
         .attacked = {false},
         .health = 90,
         .counts = {-10},
         .effects = 1},
        {.name = "a dead attacker's blow is lost", .attacker = Attacker::Dead, .attackerHealth = 0},
        {.name = "a live attacker drinks a quarter of the health before the blow",
         .attacker = Attacker::Alive,
         .draws = {0.5f, 1.0f},
         .attacked = {false},
         .health = 90,
         .counts = {-10},
         .effects = 1,
         .attackerHealth = 75},
        {.name = "a destroyed attacker's blow lands without vampirism",
         .attacker = Attacker::Destroyed,
         .draws = {0.5f},
         .attacked = {false},
         .health = 90,
         .counts = {-10},
         .effects = 1},
        {.name = "a sure dodge shows a 0", .dodge = 1, .draws = {1.0f}, .counts = {0}},
        {.name = "no dodge chance still dodges a draw of 0", .draws = {0.0f}, .counts = {0}},
        {.name = "a blow of 1 shows no number",
         .draws = {0.5f},
         .damage = 1,
         .attacked = {false},
         .health = 99,
         .effects = 1},
        {.name = "a blow of the kill value shows no number and kills",
         .draws = {0.5f},
         .damage = CharacterHealth::KillValue,
         .attacked = {false},
         .health = 0,
         .effects = 1},
        {.name = "a critical blow shakes the camera",
         .draws = {0.5f},
         .critical = true,
         .attacked = {false},
         .health = 90,
         .counts = {-10},
         .effects = 1,
         .shakes = 1},
    };
    for (const BlowCase& blow : cases) {
        SCOPED_TRACE(blow.name);
        // The checks below compare whole lists and read their first entries, so each case has to
        // begin with nothing recorded by the one before.
        Restart();
        random = Engine::Testing::ScriptedRandom::Install();
        if (blow.intro) {
            Engine::SceneObject::Create("Level")->AddComponent<Location>()->SetIntroScene(true);
        }
        // The god modes are static and shared by all characters, so each case writes both,
        // including false, to keep one case's switch out of the next.
        CharacterHealth::SetPlayerGodMode(blow.playerGod);
        CharacterHealth::SetEnemyGodMode(blow.enemyGod);
        Fighter target("Target", blow.id);
        target.health->SetDamageImmune(blow.immune);
        target.health->SetDodgeChance(blow.dodge);
        Engine::Ref<CharacterHealth> attacker;
        if (blow.attacker != Attacker::None) {
            attacker = NewCharacter("Attacker", "Enemy");
            attacker->SetVampirismChance(1);
            attacker->SetValue(blow.attacker == Attacker::Dead ? 0 : 50);
            // The extra frame lets the destruction take effect, so the blow receives a reference
            // to an object that no longer exists.
            if (blow.attacker == Attacker::Destroyed) {
                Engine::Object::Destroy(attacker->SceneObject().Get());
                StepFrame();
            }
        }
        for (float draw : blow.draws) {
            random->Floats({draw});
        }

        target.health->TakeDamage(attacker, DamageSourceType::Melee, blow.damage, blow.critical);

        EXPECT_EQ(target.attacked, blow.attacked);
        EXPECT_EQ(target.health->Value(), blow.health);
        // Death is expected exactly when the expected health is 0, and then it is announced once.
        EXPECT_EQ(target.killed, blow.health == 0 ? 1 : 0);
        EXPECT_EQ(Counts(), blow.counts);
        if (!services->counters.empty()) {
            EXPECT_EQ(services->counters[0].color,
                      blow.critical ? Engine::Color::Red() : Engine::Color::White());
            EXPECT_EQ(services->counters[0].position, Engine::Vector3(2, 1, 0));
        }
        // ASSERT is used because entry 0 is read next. A mismatch ends the whole test, including
        // the cases still to come.
        ASSERT_EQ(services->vfx.size(), static_cast<std::size_t>(blow.effects));
        if (blow.effects > 0) {
            EXPECT_EQ(services->vfx[0].type, CustomVfxType::FxHit);
            EXPECT_EQ(services->vfx[0].position, Engine::Vector3(2, 1, 0));
        }
        ASSERT_EQ(services->shakes.size(), static_cast<std::size_t>(blow.shakes));
        if (blow.shakes > 0) {
            EXPECT_EQ(services->shakes[0].type, ShakeType::Default);
            EXPECT_EQ(services->shakes[0].power, 1);
        }
        // An empty or destroyed attacker has no health to read, so those two kinds are skipped.
        if (blow.attacker == Attacker::Alive || blow.attacker == Attacker::Dead) {
            EXPECT_EQ(attacker->Value(), blow.attackerHealth);
        }
        // A leftover draw means the rule ended earlier than the case describes, even if the
        // visible result happens to match.
        EXPECT_EQ(random->Remaining(), 0u);
    }
}

TEST_F(CharacterHealthTest, KillsAreAnnouncedOnceAndForceAndFakeKillsShowNoNumber) {
    Fighter boss("Boss", "Enemy");
    // Staying active in death lets the later calls reach a character that is dead but not switched
    // off, which is the situation under test.
    boss.health->SetActiveInDeath(true);
    random->Floats({0.5f, 0.5f});  // dodge, then its own vampirism
    boss.health->ForceKill();
    boss.health->FakeKill();
    boss.health->TakeDamage({}, DamageSourceType::Melee, 10, false);
    // Three calls, one announcement: the kill is raised when health falls from above 0, and the
    // later blows find it already at 0. The blow of 10 on the dead boss shows no number either.
    EXPECT_EQ(boss.killed, 1);
    EXPECT_TRUE(boss.health->SceneObject()->ActiveSelf());
    EXPECT_FALSE(boss.health->Alive());
    EXPECT_THAT(Counts(), IsEmpty());

    // The hero keeps the default, so death deactivates its object, unlike the boss.
    Fighter hero("Hero", "Player");
    random->Floats({0.5f, 0.5f});
    hero.health->FakeKill();
    EXPECT_EQ(hero.killed, 1);
    EXPECT_FALSE(hero.health->SceneObject()->ActiveSelf());
}

TEST_F(CharacterHealthTest, DebuffsMergeTickOnWholeSecondsAndRunOut) {
    Fighter target("Target", "Enemy");
    const auto poison = DebufDescriptor::Create(DamageType::Poison, 3, 10);
    const auto weakerPoison = DebufDescriptor::Create(DamageType::Poison, 5, 4);
    // One dodge draw for each of the two blows; without an attacker there is no vampirism draw.
    random->Floats({0.5f, 0.5f});
    // Gives the blow's frame a length of 0.25 s. With two more frames 0.75 s has gathered and
    // nothing ticks; the next one reaches 1 s and takes 10. Quarters are exact in binary, so the
    // sums hit whole seconds precisely.
    StepFrame(0.25f);
    target.health->TakeDamage({}, DamageSourceType::Ranged, 0, false, &poison);
    // The merge keeps the larger of each value, 5 s from this one and 10 per second from the
    // first, and raises no second start.
    target.health->TakeDamage({}, DamageSourceType::Ranged, 0, false, &weakerPoison);
    EXPECT_THAT(target.debufs, ElementsAre("Started Poison"));

    // The blow's frame counts: the first tick comes when a second has gathered.
    StepFrames(2, 0.25f);
    EXPECT_EQ(target.health->Value(), 100);
    StepFrame(0.25f);
    EXPECT_EQ(target.health->Value(), 90);
    // Five more seconds pass, 6 s in all, but the merged debuff lasts 5 s. Four further ticks take
    // 90 to 50, and the spare second shows that no sixth tick follows.
    StepFrames(20, 0.25f);
    EXPECT_EQ(target.health->Value(), 50);
    EXPECT_THAT(Counts(), ElementsAre(-10, -10, -10, -10, -10));
    EXPECT_EQ(services->counters[0].color, target.health->GetHitColor(DamageType::Poison));
    // White is the default hit colour, so this rules out that the tick merely fell back to it.
    EXPECT_NE(services->counters[0].color, Engine::Color::White());
    EXPECT_THAT(target.debufs, ElementsAre("Started Poison", "Completed Poison"));
}

TEST_F(CharacterHealthTest, DebuffsWithoutDamageRunTheirTimeAndResistedOnesNever) {
    Fighter target("Target", "Enemy");
    const auto ice = DebufDescriptor::Create(DamageType::Ice, 1, 0);
    random->Floats({0.5f});
    // The debuff lasts 1 s: 0.25 s from the blow's frame and two steps make 0.75 s, still running,
    // and the next step completes it.
    StepFrame(0.25f);
    target.health->TakeDamage({}, DamageSourceType::Ranged, 0, false, &ice);
    StepFrames(2, 0.25f);
    EXPECT_THAT(target.debufs, ElementsAre("Started Ice"));
    StepFrame(0.25f);
    EXPECT_THAT(target.debufs, ElementsAre("Started Ice", "Completed Ice"));
    EXPECT_EQ(target.health->Value(), 100);
    EXPECT_THAT(Counts(), IsEmpty());

    target.health->SetResistDebuf(true);
    // The dodge is rolled before resistance matters, so a resisted debuff still uses a draw.
    random->Floats({0.5f});
    target.health->TakeDamage({}, DamageSourceType::Ranged, 0, false, &ice);
    EXPECT_EQ(target.debufs.size(), 2u);
}

TEST_F(CharacterHealthTest, ATickThatKillsAnnouncesItOnceAndLaterTicksDoNothing) {
    Fighter boss("Boss", "Enemy");
    boss.health->SetActiveInDeath(true);
    boss.health->SetValue(15);
    const auto fire = DebufDescriptor::Create(DamageType::Fire, 5, 10);
    random->Floats({0.5f});
    StepFrame(0.5f);
    boss.health->TakeDamage({}, DamageSourceType::Ranged, 0, false, &fire);
    // With the blow's frame 2.5 s have gathered, so two ticks land: 15 falls to 5, then to 0. The
    // second number still reads -10, the full tick and not the 5 that were left.
    StepFrames(4, 0.5f);
    EXPECT_EQ(boss.health->Value(), 0);
    EXPECT_EQ(boss.killed, 1);
    // Three more seconds make 5.5 s, past the 5 s duration: the record completes on the dead boss
    // without another number or kill.
    StepFrames(6, 0.5f);
    EXPECT_EQ(boss.killed, 1);
    EXPECT_THAT(Counts(), ElementsAre(-10, -10));
    EXPECT_THAT(boss.debufs, ElementsAre("Started Fire", "Completed Fire"));
}

TEST_F(CharacterHealthTest, ADamageTypeWithoutAColourFlashesInTheHitColourWithOneError) {
    // Only Fire gets a colour here, so Poison takes the fallback path. Channels run from 0 to 255,
    // which makes 255 full red.
    Testing::InstallSettings(R"({"_playerCharacterSettings": {"_damageTypeDescriptors": [
        {"_damageType": "Fire", "_color": {"r": 255, "g": 0, "b": 0, "a": 255}}]}})");
    auto target = NewCharacter("Target", "Enemy");
    target->SetHitColor(Engine::Color::Blue());
    Runtime::ConsoleCapture console;
    EXPECT_EQ(target->GetHitColor(DamageType::Fire), Engine::Color::Red());
    EXPECT_EQ(target->GetHitColor(DamageType::Poison), Engine::Color::Blue());
    // The repeated lookup is deliberate: it returns the same fallback but must not log a second
    // error.
    EXPECT_EQ(target->GetHitColor(DamageType::Poison), Engine::Color::Blue());
    EXPECT_EQ(console.Entries().size(), 1u);
}

// Renderers with two materials each, and the amounts and colours written into them.
struct FlashCase {
    const char* name;
    bool perMaterial;
};

TEST_F(CharacterHealthTest, TheFlashTintsEveryMaterialOrEachSlotThroughABlock) {
    for (const FlashCase& flash : {FlashCase{"per material", true}, FlashCase{"by block", false}}) {
        SCOPED_TRACE(flash.name);
        Restart();
        random = Engine::Testing::ScriptedRandom::Install();
        auto object = Engine::SceneObject::Create("Target");
        // The character is put together while inactive and activated once its renderers, flash
        // mode and hit colour are set. It is given no renderer list, yet the flash is expected to
        // reach its children.
        object->SetActive(false);
        auto body = Engine::SceneObject::Create("Body", object->Transform());
        auto renderer = body->AddComponent<Engine::MeshRenderer>();
        const auto skin = Engine::Material::Create("Skin");
        renderer->SetSharedMaterials({skin, Engine::Material::Create("Eyes")});
        // An inactive child separates the two modes: the per-material flash writes to its material
        // too, while the block flash passes it by.
        auto hidden = Engine::SceneObject::Create("Hidden", object->Transform());
        hidden->SetActive(false);
        auto hiddenRenderer = hidden->AddComponent<Engine::MeshRenderer>();
        hiddenRenderer->SetSharedMaterials({Engine::Material::Create("Cloak")});
        auto health = object->AddComponent<CharacterHealth>();
        health->SetPerMaterialFlash(flash.perMaterial);
        health->SetHitColor(Engine::Color::Red());
        object->SetActive(true);
        health->SetParameters(100);

        const int colorId = Engine::Shader::PropertyToID("_ColorToLerp");
        const int amountId = Engine::Shader::PropertyToID("_LerpValue");
        // Reads the amount from wherever the current mode writes it, the renderer's own material
        // copies or the slot's property block, so both modes share the checks below.
        auto amountOf = [&](int slot) {
            return flash.perMaterial ? renderer->Materials()[slot]->GetFloat(amountId)
                                     : renderer->GetPropertyBlock(slot).GetFloat(amountId);
        };
        auto colorOf = [&](int slot) {
            return flash.perMaterial ? renderer->Materials()[slot]->GetColor(colorId)
                                     : renderer->GetPropertyBlock(slot).GetColor(colorId);
        };

        // The blow's frame supplies the first 0.01 s, so four more steps reach 0.05 s. The amount
        // peaks there and is back at 0 by 0.1 s, halfway through the flash. Hundredths are inexact
        // in binary, hence the tolerances.
        StepFrame(0.01f);
        random->Floats({0.5f});
        health->TakeDamage({}, DamageSourceType::Melee, 10, false);
        StepFrames(4, 0.01f);  // 0.05 s
        EXPECT_NEAR(amountOf(0), 1, 1e-6);
        EXPECT_NEAR(amountOf(1), 1, 1e-6);
        EXPECT_EQ(colorOf(1), Engine::Color::Red());
        StepFrames(5, 0.01f);  // 0.1 s
        EXPECT_NEAR(amountOf(0), 0, 1e-5);
        StepFrames(11, 0.01f);  // 0.2 s and the frame after
        EXPECT_NEAR(amountOf(0), 0, 1e-5);
        EXPECT_NEAR(amountOf(1), 0, 1e-5);

        // The shared material stays as it was; an inactive renderer gets no block.
        EXPECT_FALSE(skin->HasFloat(amountId));
        EXPECT_TRUE(hiddenRenderer->GetPropertyBlock(0).IsEmpty());
        EXPECT_EQ(hiddenRenderer->Materials()[0]->HasFloat(amountId), flash.perMaterial);
    }
}

TEST_F(CharacterHealthTest, HealingRegenerationAndTheTargetPoint) {
    Fighter hero("Hero", "Player");
    hero.health->SetValue(30);
    // Adds 100 x 1 to 30 and stops at the maximum of 100 instead of reaching 130.
    hero.health->Heal(1);
    EXPECT_EQ(hero.health->Value(), 100);
    EXPECT_EQ(services->heals, 1);
    ASSERT_EQ(services->vfx.size(), 1u);
    EXPECT_EQ(services->vfx[0].type, CustomVfxType::FxHeal);

    auto restore = hero.health->SceneObject()->AddComponent<CharacterHealthRestore>();
    restore->SetHealth(hero.health);
    restore->SetValue(4);
    hero.health->SetValue(50);
    // Half a second at 4 per second adds 2.
    StepFrame(0.5f);
    EXPECT_EQ(hero.health->Value(), 52);
    // Regeneration must leave a dead character at 0; otherwise this step would bring it back with
    // 2.
    hero.health->SetValue(0);
    StepFrame(0.5f);
    EXPECT_EQ(hero.health->Value(), 0);

    auto source = Engine::SceneObject::Create("Source");
    source->Transform().SetPosition({2, 0, 5});
    EXPECT_EQ(hero.health->GetTargetPoint(source->Transform()), Engine::Vector3(2, 0, 1));
    // With no distance between the two there is no direction to move in, so the character's own
    // position is expected.
    source->Transform().SetPosition({2, 0, 0});
    EXPECT_EQ(hero.health->GetTargetPoint(source->Transform()), Engine::Vector3(2, 0, 0));
}

// The object's name is the key for the enemy type. Without an entry the id becomes the unknown
// one, an explicit id takes precedence, and clearing it makes the next read look the type up
// again.
TEST_F(CharacterHealthTest, AnEmptyAttackerIdIsFilledFromTheEnemyTypeOrAsUnknown) {
    auto source = Engine::SceneObject::Create("Orc")->AddComponent<DamageSource>();
    EXPECT_TRUE(source->Alive());
    EXPECT_EQ(source->AttackerId(), "unknown_killer");
    source->SetAttackerId("Skeleton");
    EXPECT_EQ(source->AttackerId(), "Skeleton");
    services->enemyTypes["Orc"] = "Orc";
    source->SetAttackerId("");
    EXPECT_EQ(source->AttackerId(), "Orc");
}

}  // namespace
}  // namespace Game
