/*
 * Plays the hero's deaths, revives, fake deaths, knock-backs and freezes frame by frame against
 * fake services that log what the hero asks of them. The fixture builds a level and a hero, and
 * the tests that go through a table of cases rebuild both for each case. Time moves only through
 * Run, in steps of 0.02 seconds, so the checks sit just before and just after the moment a wait
 * should end. The last tests cover the hook that drags the hero, a repeated Initialize and the
 * hero's sound listener.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extensions/sound/sound_tarnger.h"
#include "platform/engine/animator.h"
#include "platform/engine/audio_listener.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/json_codec.h"
#include "player/player_character.h"
#include "player/player_character_spawn_point.h"
#include "player/player_hook_target.h"
#include "player/player_listener_controller.h"
#include "player/player_test_support.h"
#include "settings/save_queries_test_support.h"
#include "world/location.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

constexpr float kStep = 0.02f;

// A hero with 100 health on the walkable ground, in a level that is an arena or not, with the
// revive allowed in dungeons or not.
class PlayerCharacterDeathTest : public Testing::PlayerTest {
protected:
    PlayerCharacterDeathTest() { Begin(); }

    // Level and hero are both built inactive and switched on only after their parts are set, so
    // that their start-up code finds the arena flag and the frozen effect in place.
    void Begin(bool arena = false, bool reviveAllowed = false) {
        AddGroundAndCamera();
        // Only the first flag, the one for dungeons, varies; the other two stay true, so an arena
        // offers a revive whatever reviveAllowed says.
        ApplySettings(std::string(R"({"_playerCharacterSettings": {"_allowRevive": [)")
                      + (reviveAllowed ? "true" : "false") + ", true, true]}}");
        auto level = Engine::SceneObject::Create("Level");
        level->SetActive(false);
        level->AddComponent<Location>()->SetIsArena(arena);
        level->SetActive(true);
        hero = NewInactiveHero();
        hero->Health()->SetActiveInDeath(true);
        frozen = Engine::SceneObject::Create("Ice", hero->Transform());
        frozen->SetActive(false);
        // The attack trigger stays empty, so these tests also run the hero's code without one.
        hero->SetDeathParts({}, frozen);
        hero->SceneObject()->SetActive(true);
        hero->Initialize();
        hero->Health()->SetParameters(100);
        hero->Health()->SetDamageImmune(DamageSourceType::None);
    }

    // Drops the scene that the constructor or the previous case built and sets up a new one, with
    // logs and counters starting from nothing.
    void Restart(bool arena = false, bool reviveAllowed = false) {
        Testing::PlayerTest::Restart();
        Begin(arena, reviveAllowed);
    }

    // Steps of the fixed step for `seconds`.
    static void Run(float seconds) {
        // The small tolerance absorbs float error in the sum: Run(0.1f) must take 5 steps, and a
        // sum that ends a hair below 0.1 would otherwise add a sixth.
        for (float done = 0; done < seconds - 1e-4f; done += kStep) {
            StepFrame(kStep);
        }
    }

    // An attacker object named `name` (kept alive or destroyed by the end of the frame).
    static Engine::Ref<DamageSource> Attacker(const std::string& name, bool destroyed) {
        auto attacker = Engine::SceneObject::Create(name)->AddComponent<DamageSource>();
        attacker->SetAttackerId(name + "_id");
        if (destroyed) {
            // The object goes away during the next frame, hence the step. The returned reference
            // then tests as null, which is what the hero sees of a killer that is gone.
            Engine::Object::Destroy(attacker->SceneObject().Get());
            StepFrame(kStep);
        }
        return attacker;
    }

    void Kill(const Engine::Ref<DamageSource>& attacker, bool respawnAtNearestPoint = false) {
        hero->Health()->TakeDamage(attacker, DamageSourceType::Melee, CharacterHealth::KillValue,
                                   false, nullptr, respawnAtNearestPoint);
    }

    // Deals zero damage, so only the debuff acts on the hero; without a source a hard blow has no
    // direction to push in.
    void Debuf(DamageType type, float seconds, const Engine::Ref<DamageSource>& source = {}) {
        const DebufDescriptor debuf = DebufDescriptor::Create(type, seconds, 0);
        hero->Health()->TakeDamage(source, DamageSourceType::Other, 0, false, &debuf);
    }

    // Whether every part of a standing hero is switched on.
    bool Standing() const {
        // The last report to the collecting service counts, and it must be true. With no report at
        // all the answer is false, and the empty check keeps back() off an empty list.
        return !hero->IsFakeDeath() && !hero->IsDead() && !hero->IsMovementBlocked()
               && hero->Agent()->Enabled() && hero->Health()->Enabled()
               && hero->SceneObject()->GetComponent<Engine::CapsuleCollider>()->Enabled()
               && !services->readyToCollect.empty() && services->readyToCollect.back();
    }

    Testing::FakeHeroState heroState;
    Engine::Ref<PlayerCharacter> hero;
    Engine::Ref<Engine::SceneObject> frozen;
};

// With the kill at 0, the log holds only the kill at 1.46 seconds, everything up to Killed at
// 1.56, nothing more at 3.42 and the restart at 3.62.
TEST_F(PlayerCharacterDeathTest,
       WithoutARevivePlayedKilledComesAfterOneAndAHalfSecondsAndTheRestartTwoLater) {
    struct Case {
        const char* name;
        bool arena;
        bool reviveAllowed;
        const char* attacker;
        bool attackerDestroyed;
        std::vector<std::string> log;  // up to Killed
        const char* restart;
    };

    // The cases differ in who is told what: a destroyed killer is logged as unknown and never as a
    // boss, the revive screen appears only where it is allowed, and raid lines appear only in an
    // arena.
    const Case cases[] = {
        {"a destroyed killer in a dungeon without revives",
         false,
         false,
         "Trap",
         true,
         {"kill unknown_killer", "cave enemies", "cave emitters", "Killed"},
         "restart default"},
        {"a revive screen that is declined or cannot open",
         false,
         true,
         "Trap",
         false,
         {"kill Trap_id", "revive screen Dungeon", "cave enemies", "cave emitters", "Killed"},
         "restart default"},
        {"a boss in an arena",
         true,
         true,
         "Boss",
         false,
         {"kill Boss_id", "revive screen Raid", "raid failed", "boss failed Boss_id",
          "cave enemies", "cave emitters", "Killed"},
         "restart raid"},
        {"a boss that is gone by then",
         true,
         true,
         "Boss",
         true,
         {"kill unknown_killer", "revive screen Raid", "raid failed", "cave enemies",
          "cave emitters", "Killed"},
         "restart raid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(c.arena, c.reviveAllowed);
        // This is the name of the attacker's object; its attacker id would be Boss_id.
        services->bosses = {"Boss"};
        // Written into the same log as the service calls, so that the order between them and the
        // event is checked too.
        hero->Killed.Add([this] { services->deathLog.emplace_back("Killed"); });
        Kill(Attacker(c.attacker, c.attackerDestroyed));
        EXPECT_TRUE(hero->IsDead());
        EXPECT_TRUE(hero->IsFakeDeath());
        EXPECT_FALSE(hero->Agent()->Enabled());
        EXPECT_FALSE(hero->Health()->Enabled());
        EXPECT_EQ(services->deathSounds, 1);
        // Each wait ends in the first frame after its time.
        Run(1.46f);
        EXPECT_EQ(services->deathLog.size(), 1u);
        Run(0.1f);
        EXPECT_EQ(services->deathLog, c.log);
        Run(1.86f);
        EXPECT_EQ(services->deathLog.size(), c.log.size());
        Run(0.2f);
        ASSERT_EQ(services->deathLog.size(), c.log.size() + 1);
        EXPECT_EQ(services->deathLog.back(), c.restart);
        // The fake only logs the restart, so the hero is still there and must still be dead.
        EXPECT_TRUE(hero->IsDead());
    }
}

TEST_F(PlayerCharacterDeathTest, ASecondKillIsIgnoredAndAnOpenReviveScreenKeepsTheHeroLying) {
    Restart(false, true);
    // With no answer set the fake screen stays open, and the hero's routine keeps waiting.
    services->reviveAnswer.reset();
    Kill(Attacker("Trap", false));
    // Raises the event directly instead of dealing damage, so that only the hero's own check for
    // being dead can stop the second kill.
    hero->Health()->Killed.Raise(Attacker("Trap", false), false);
    // Far beyond the 3.5 seconds after which a declined revive would have restarted the level.
    Run(10);
    EXPECT_THAT(services->deathLog, ElementsAre("kill Trap_id", "revive screen Dungeon"));
    EXPECT_TRUE(hero->IsDead());
    // A late answer after the hero went away reaches nobody.
    Engine::Object::Destroy(hero->SceneObject().Get());
    StepFrame(kStep);
    // The routine that waited for this answer went with the hero, but the callback still shares
    // ownership of the flag it writes to.
    services->reviveClosed(true);
    StepFrame(kStep);
}

TEST_F(PlayerCharacterDeathTest,
       ATakenReviveHealsAtTheNearestRespawnPointOrInPlaceAndStandsHalfASecondLater) {
    struct Case {
        const char* name;
        bool respawnAtNearestPoint;
        bool points;
        Engine::Vector3 expected;
    };

    const Case cases[] = {
        {"the nearest of two points", true, true, {4, 0, 0}},
        {"no respawn point: in place", true, false, {0, 0, 0}},
        {"a kill that does not ask for a point", false, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(true, true);
        services->reviveAnswer = true;
        if (c.points) {
            // The farther point is made first, so taking simply the first registered one would
            // fail the case.
            for (const float x : {-9.0f, 4.0f}) {
                auto point = Engine::SceneObject::Create("Respawn");
                point->Transform().SetPosition({x, 0, 0});
                point->AddComponent<PlayerCharacterRespawnPoint>();
            }
        }
        // Puts the hero at the origin, so the two points are 9 and 4 units away and "in place"
        // means (0, 0, 0).
        hero->Warp({0, 0, 0});
        int revived = 0;
        hero->Revived.Add([&] { ++revived; });
        Kill(Attacker("Trap", false), c.respawnAtNearestPoint);
        Run(1.46f);
        EXPECT_EQ(revived, 0);
        Run(0.1f);
        EXPECT_EQ(revived, 1);
        EXPECT_THAT(services->deathLog,
                    ElementsAre("kill Trap_id", "revive screen Raid", "raid revive"));
        EXPECT_NEAR((hero->Transform().Position() - c.expected).Magnitude(), 0, 1e-3);
        EXPECT_FLOAT_EQ(hero->Health()->Value(), 100);
        // Revived has been raised and the health is full, yet the hero is still lying: the
        // half-second rise is under way.
        EXPECT_TRUE(hero->IsFakeDeath());
        Run(0.52f);
        EXPECT_TRUE(Standing());
        // Long enough for the restart to show up in the log if the death had gone on beside the
        // revive.
        Run(5);
        EXPECT_EQ(services->deathLog.size(), 3u);
    }
}

TEST_F(PlayerCharacterDeathTest, AHeroKilledWhileFrozenIsRevivedThawed) {
    Restart(false, true);
    services->reviveAnswer = true;
    // Ten seconds outlast the whole test, so only the revive can be what thaws the hero.
    Debuf(DamageType::Ice, 10);
    ASSERT_TRUE(hero->IsFrozen());
    EXPECT_TRUE(frozen->ActiveSelf());
    EXPECT_FLOAT_EQ(hero->Animator()->GetAnimator()->Speed(), 0);
    Kill(Attacker("Trap", false));
    // 1.5 seconds until the offer and 0.5 for the rise make 2, plus a few frames of margin.
    Run(2.1f);
    EXPECT_TRUE(Standing());
    EXPECT_FALSE(hero->IsFrozen());
    EXPECT_FALSE(frozen->ActiveSelf());
    EXPECT_FLOAT_EQ(hero->Animator()->GetAnimator()->Speed(), 1);
}

// Tries the other ways of standing up one after another on a dead hero: the fake revive, the fake
// death with its rise, unblocking, and the hook's lock, drag and release.
TEST_F(PlayerCharacterDeathTest, OnlyTheReviveStandsADeadHeroUp) {
    services->reviveAnswer.reset();
    Kill(Attacker("Trap", false));
    hero->FakeRevive();
    hero->FakeDeathAndAlive();
    hero->BlockMovement(true);
    hero->BlockMovement(false);
    PlayerHookTarget* hook = hero->SceneObject()->AddComponent<PlayerHookTarget>().Get();
    hook->LockMovement();
    hook->SetPosition({5, 0, 5});
    hook->UnlockMovement();
    // Longer than the 3 seconds a fake death and rise would take, so a rise started by one of
    // these calls would have finished.
    Run(4);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_TRUE(hero->IsFakeDeath());
    EXPECT_FALSE(hero->IsMovementBlocked());
    EXPECT_FALSE(hero->Agent()->Enabled());
    // The drag to (5, 0, 5) must not have moved the body either.
    EXPECT_NEAR(hero->Transform().Position().Magnitude(), 0, 1e-3);
}

TEST_F(PlayerCharacterDeathTest, BlockingThenUnblockingLeavesTheHeroFullyActive) {
    hero->BlockMovement(true);
    EXPECT_TRUE(hero->IsMovementBlocked());
    EXPECT_FALSE(hero->IsFakeDeath());
    EXPECT_TRUE(hero->Agent()->Enabled());
    // One report only: the block switches collecting off once and leaves the hero not lying.
    EXPECT_THAT(services->readyToCollect, ElementsAre(false));
    // A fake death while blocked still lies the hero down.
    hero->FakeDeath(true, false, true, CharacterAction::Death);
    EXPECT_TRUE(hero->IsFakeDeath());
    Run(0.6f);
    // Sounds at about 0, 0.25 and 0.5 seconds.
    EXPECT_EQ(services->deathLoops, 3);
    // One unblock undoes both the block and the fake death laid over it, and silences the death
    // loop.
    hero->BlockMovement(false);
    EXPECT_TRUE(Standing());
    Run(1);
    EXPECT_EQ(services->deathLoops, 3);
}

TEST_F(PlayerCharacterDeathTest, AFakeDeathAndAliveLiesOneSecondThenRisesForTwo) {
    hero->FakeDeathAndAlive();
    EXPECT_TRUE(hero->IsFakeDeath());
    EXPECT_TRUE(hero->Health()->Enabled());
    EXPECT_FALSE(hero->Agent()->Enabled());
    // Just short of the 3 seconds made up of 1 lying and 2 rising; the next run passes them.
    Run(2.96f);
    EXPECT_TRUE(hero->IsFakeDeath());
    Run(0.1f);
    EXPECT_TRUE(Standing());
}

// The blow's debuff lasts 1 second. The hero is pushed for the first half, lies until the debuff
// ends and needs 0.5 more to rise, so it still lies at 0.6 and stands at 1.6.
TEST_F(PlayerCharacterDeathTest, HardBlowsKnockTheHeroAboutFiveUnitsAwayOrSidewaysThenItRises) {
    struct Case {
        const char* name;
        DamageType type;
        float sign;  // the draw of the side
        Engine::Vector3 expected;
    };

    // The source stands at -z: straight back pushes along +z, sideways along x.
    const Case cases[] = {
        {"straight away", DamageType::HardAttack, 0.0f, {0, 0, 5}},
        {"to one side", DamageType::SideHardAttack, 0.9f, {5, 0, 0}},
        {"to the other side", DamageType::SideHardAttack, 0.1f, {-5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        hero->Warp({0, 0, 0});
        auto source = Engine::SceneObject::Create("Brute")->AddComponent<DamageSource>();
        source->Transform().SetPosition({0, 0, -3});
        auto random = Engine::Testing::ScriptedRandom::Install();
        // The dodge draw, then the side's when there is one.
        if (c.type == DamageType::SideHardAttack) {
            // The draws are used up in this order, so the dodge value must come first. A side draw
            // of 0.9 gives the positive side and 0.1 the negative.
            random->Floats({0.5f, c.sign});
        } else {
            random->Floats({0.5f});
        }
        Debuf(c.type, 1, source);
        // Already true without a step, because the knock-back routine runs up to its first wait as
        // soon as it is started.
        EXPECT_TRUE(hero->IsFakeDeath());
        Run(0.6f);
        // One frame of push covers 10 * 0.02 = 0.2 units, so the tolerance allows for a single
        // frame more or less.
        EXPECT_NEAR((hero->Transform().Position() - c.expected).Magnitude(), 0, 0.25f);
        EXPECT_TRUE(hero->IsFakeDeath());
        Run(1);
        EXPECT_TRUE(Standing());
    }
}

TEST_F(PlayerCharacterDeathTest, IceStopsAnimationAndMovementUntilItEnds) {
    hero->Warp({0, 0, 0});
    Debuf(DamageType::Ice, 1);
    // The direction is given while the hero is frozen and is not given again; the movement after
    // the thaw shows that it was kept.
    hero->OnDirectionUpdated({0, 1});
    Run(0.5f);
    EXPECT_NEAR(hero->Transform().Position().z, 0, 1e-4);
    EXPECT_FALSE(hero->CanAttack());
    EXPECT_FLOAT_EQ(hero->Animator()->GetAnimator()->Speed(), 0);
    Run(0.6f);
    EXPECT_FALSE(hero->IsFrozen());
    EXPECT_FLOAT_EQ(hero->Animator()->GetAnimator()->Speed(), 1);
    // Read after the thaw, since the hero may already have walked a few frames by now.
    const float z = hero->Transform().Position().z;
    Run(0.2f);
    EXPECT_GT(hero->Transform().Position().z, z);
}

TEST_F(PlayerCharacterDeathTest, TheHookLocksDragsAlongTheGroundAndReleasesTheHero) {
    hero->Warp({0, 0, 0});
    auto object = hero->SceneObject();
    // Switched off while the hook is added and its fields are filled, so the hook wakes with its
    // effect and offset set.
    object->SetActive(false);
    auto hook = object->AddComponent<PlayerHookTarget>();
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_hookStunVfx": "FxStun", "_offset": {"x": 0, "y": 2, "z": 0}})", *hook));
    object->SetActive(true);
    hook->LockMovement();
    EXPECT_TRUE(hero->IsMovementBlocked());
    ASSERT_EQ(services->attachedVfx.size(), 1u);
    EXPECT_EQ(services->attachedVfx[0]->Transform().Position(), Engine::Vector3(0, 2, 0));
    hook->SetPosition({3, 7, 4});
    // The target's height of 7 is dropped: the hero is dragged along the ground to (3, 0, 4).
    EXPECT_NEAR((hero->Transform().Position() - Engine::Vector3(3, 0, 4)).Magnitude(), 0, 1e-3);
    hook->UnlockMovement();
    EXPECT_EQ(services->returnedVfx, 1);
    EXPECT_TRUE(Standing());
}

// Starts from the two states at once, frozen for 10 seconds and lying with the death loop playing,
// and expects a second Initialize to clear both without any time passing.
TEST_F(PlayerCharacterDeathTest, InitializeStandsAHeroThatWasLyingOrFrozenUpAgain) {
    Debuf(DamageType::Ice, 10);
    hero->FakeDeath(false, false, true, CharacterAction::Death);
    hero->Initialize();
    EXPECT_TRUE(Standing());
    EXPECT_FALSE(hero->IsFrozen());
    EXPECT_FALSE(frozen->ActiveSelf());
    EXPECT_FLOAT_EQ(hero->Animator()->GetAnimator()->Speed(), 1);
    const int loops = services->deathLoops;
    Run(1);
    // A loop still running would have played about four more times in that second.
    EXPECT_EQ(services->deathLoops, loops);
}

TEST_F(PlayerCharacterDeathTest, TheHerosListenerStandsInForTheSoundManagersWhileItIsOn) {
    auto sound = Engine::SceneObject::Create("SoundTarnger");
    // Kept inactive until the template has handed over its listener.
    sound->SetActive(false);
    auto managerListener = sound->AddComponent<Engine::AudioListener>();
    sound->AddComponent<Tarn::SoundTarnger::SoundTarnger>()->SetTemplate({}, managerListener, {});
    sound->SetActive(true);
    auto ears = Engine::SceneObject::Create("Listener", hero->Transform());
    ears->AddComponent<PlayerListenerController>();
    // The swap happens as soon as the controller is added, with no frame in between.
    EXPECT_FALSE(managerListener->Enabled());
    // The hero turns; its ears keep facing the world's forward.
    hero->Transform().SetForward({1, 0, 0});
    StepFrame(kStep);
    EXPECT_EQ(ears->Transform().Forward(), Engine::Vector3(0, 0, 1));
    // The ears are a child of the hero, so switching the hero off switches them off too and gives
    // the manager its listener back.
    hero->SceneObject()->SetActive(false);
    EXPECT_TRUE(managerListener->Enabled());
}

}  // namespace
}  // namespace Game
