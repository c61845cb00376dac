/*
 * Drives the hero through its public inputs, such as the stick, flicks, the gamepad, scripted
 * walks, gameplay values and save events, and checks its movement, health, tool powers, bag limit
 * and effects. NewHero() builds a hero on the fixture's ground, switches it on and initializes it;
 * levels, value tables and save providers that the hero reads at its start have to exist before
 * that. Time moves only when a test steps frames, mostly by 0.02 s, so distances and durations can
 * be computed exactly. What the hero asks of the rest of the game is read from the recording
 * services object, whose lists keep growing until a test clears them.
 */
#include "player/player_character.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extensions/components/vfx.h"
#include "game/play/game_manager.h"
#include "offers/backpack_offer_controllers.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/json_codec.h"
#include "player/player_bag.h"
#include "player/player_character_attack.h"
#include "player/player_fisher.h"
#include "player/player_test_support.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/save_test_support.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"
#include "world/gameplay_data.h"
#include "world/joystick.h"
#include "world/location.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// A hero on the walkable ground under the game camera.
class PlayerCharacterTest : public Testing::PlayerTest {
protected:
    PlayerCharacterTest() { Begin(); }

    // Kept apart from the constructor because the table tests call it again after Restart(), when
    // the ground and camera have to be built anew.
    void Begin() { AddGroundAndCamera(); }

    // The effect objects are attached while the hero is still inactive, so they are in place when
    // it is enabled. Initialize() comes last, on an active hero. The members walk, swim and
    // fishing then refer to the newest hero's children.
    Engine::Ref<PlayerCharacter> NewHero() {
        auto hero = NewInactiveHero();
        const Engine::Ref<Engine::SceneObject> object = hero->SceneObject();
        walk = Engine::SceneObject::Create("Dust", object->Transform());
        swim = Engine::SceneObject::Create("Wake", object->Transform());
        fishing = Engine::SceneObject::Create("FishingTrigger", object->Transform());
        hero->SetEffects(walk, swim, fishing);
        object->SetActive(true);
        hero->Initialize();
        return hero;
    }

    static Engine::Ref<Location> NewLevel(bool battleZone, bool arena = false) {
        auto object = Engine::SceneObject::Create("Level");
        // The flags are set before the level becomes active, so whatever it does on activation
        // already sees them.
        object->SetActive(false);
        auto location = object->AddComponent<Location>();
        location->SetBattleZone(battleZone);
        location->SetIsArena(arena);
        object->SetActive(true);
        return location;
    }

    static float Direct(const PlayerCharacter& hero) {
        return hero.Animator()->GetAnimator()->GetFloat(Hash("Direct"));
    }

    static void Step() { StepFrame(0.02f); }

    Testing::FakeHeroState heroState;
    Engine::Ref<Engine::SceneObject> walk;
    Engine::Ref<Engine::SceneObject> swim;
    Engine::Ref<Engine::SceneObject> fishing;
};

TEST_F(PlayerCharacterTest, TheStickMovesTheHeroAtFixedStepsOnLandAndInTheWater) {
    struct Case {
        const char* name;
        PlayerWalkingState state;
        Engine::Vector2 stick;
        float liquid;
        float distance;  // in one step, in agent speeds x 0.02 s
        float direct;
    };

    const Case cases[] = {
        {"a half tilt on land runs at full speed", PlayerWalkingState::Default, {0, 0.5f}, 1, 1, 1},
        {"a half tilt in the water swims at half speed",
         PlayerWalkingState::Fisher,
         {0, 0.5f},
         1,
         0.5f,
         0.5f},
        {"a liquid halves the speed", PlayerWalkingState::Default, {0, 1}, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Begin();
        auto hero = NewHero();
        hero->SetWalkingState(c.state);
        hero->SetLiquidSpeedMultiplier(c.liquid);
        // A step without input comes first, so that settling after the state change is not counted
        // as movement.
        Step();
        const Engine::Vector3 start = hero->Transform().Position();
        hero->OnDirectionUpdated(c.stick);
        Step();
        const float moved = (hero->Transform().Position() - start).Magnitude();
        EXPECT_NEAR(moved, c.distance * hero->AgentSpeed() * 0.02f, 1e-4);
        EXPECT_NEAR(Direct(*hero), c.direct, 1e-5);
        // The speed factor is the raw tilt: 0.5 on land too, although the hero runs at full speed
        // there.
        EXPECT_NEAR(hero->SpeedFactor(), c.stick.Magnitude(), 1e-6);
        // A pushed stick rules out attacking; the next test shows the attack coming back once the
        // stick is released.
        EXPECT_FALSE(hero->CanAttack());
    }
}

TEST_F(PlayerCharacterTest, OnFootTheHeroFacesTheMoveAtOnceAndInTheWaterTurnsByItsAngularSpeed) {
    auto hero = NewHero();
    // 90 degrees per second give 90 x 0.02 = 1.8 degrees in one step, the angle expected in the
    // water below.
    hero->Agent()->SetAngularSpeed(90);
    hero->OnDirectionUpdated({1, 0});
    Step();
    EXPECT_EQ(hero->Transform().Forward(), Engine::Vector3(1, 0, 0));

    // The stick is released before the hero is turned back by hand, so the turn in the water
    // starts from exactly (0, 0, 1).
    hero->OnDirectionUpdated({0, 0});
    hero->Transform().SetForward({0, 0, 1});
    hero->SetWalkingState(PlayerWalkingState::Fisher);
    hero->OnDirectionUpdated({1, 0});
    Step();
    EXPECT_NEAR(Engine::Vector3::Angle({0, 0, 1}, hero->Transform().Forward()), 1.8f, 1e-3);

    hero->OnDirectionUpdated({0, 0});
    Step();
    EXPECT_TRUE(hero->CanAttack());
}

// An arena is also a battle zone here, and its speed of 8 wins over the cave speed of 4.
TEST_F(PlayerCharacterTest, TheSpeedComesFromTheDescriptorForTheLevel) {
    struct Case {
        const char* name;
        bool location;
        bool battleZone;
        bool arena;
        float speed;
    };

    const Case cases[] = {{"no level", false, false, false, 6},
                          {"an island", true, false, false, 6},
                          {"a cave", true, true, false, 4},
                          {"an arena", true, true, true, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Begin();
        // Installed after the restart and before the hero is created, since the hero takes its
        // speed from the settings without a further call.
        Testing::InstallSettings(R"({"_playerCharacterSettings": {"_playerCharacterDescriptor": {
            "_playerDefaultSpeed": 4, "_playerSpeed": 6, "_playerInCaveSpeed": 4,
            "_playerInArenaSpeed": 8}}})");
        if (c.location) {
            // The level has to exist before the hero, which picks its speed while it is being set
            // up.
            NewLevel(c.battleZone, c.arena);
        }
        auto hero = NewHero();
        EXPECT_EQ(hero->AgentSpeed(), c.speed);
        // The divisor is _playerDefaultSpeed, so the steps keep pace with the ground: 6 / 4 = 1.5
        // on an island, 4 / 4 = 1 in a cave and 8 / 4 = 2 in an arena.
        EXPECT_EQ(hero->Animator()->GetAnimator()->GetFloat(Hash("WalkingAnimationMultiplier")),
                  c.speed / 4);
    }
}

// Each refused case changes one condition of the first, accepted one. The limits themselves are
// not pinned down: the length needed lies somewhere between 0.4 and 0.6, and the longest time
// between 0.3 and 0.6. A special boss zone allows rolls even where the level is no battle zone.
TEST_F(PlayerCharacterTest, ARollNeedsAQuickLongFlickInABattleZoneOnFoot) {
    struct Case {
        const char* name;
        bool battleZone;
        bool specialBossZone;
        PlayerWalkingState state;
        Engine::Vector2 flick;
        float time;
        bool rolls;
    };

    const Case cases[] = {
        {"a flick in a cave", true, false, PlayerWalkingState::Default, {0, 0.6f}, 0.3f, true},
        {"a flick in a special boss zone",
         false,
         true,
         PlayerWalkingState::Default,
         {0, 0.6f},
         0.3f,
         true},
        {"a short flick", true, false, PlayerWalkingState::Default, {0, 0.4f}, 0.3f, false},
        {"a slow flick", true, false, PlayerWalkingState::Default, {0, 0.6f}, 0.6f, false},
        {"on a normal island", false, false, PlayerWalkingState::Default, {0, 0.6f}, 0.3f, false},
        {"swimming", true, false, PlayerWalkingState::Fisher, {0, 0.6f}, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Begin();
        NewLevel(c.battleZone);
        auto hero = NewHero();
        hero->SetSpecialBossZoneState(c.specialBossZone);
        hero->SetWalkingState(c.state);
        hero->OnPointerSwipe(c.flick, c.time);
        Step();
        EXPECT_EQ(hero->IsRolling(), c.rolls);
        EXPECT_EQ(hero->Health()->DamageImmune(),
                  c.rolls ? DamageSourceType::All : DamageSourceType::None);
    }
}

TEST_F(PlayerCharacterTest, ARollBlocksEveryBlowAndGivesBackTheImmunityItFound) {
    NewLevel(true);
    auto hero = NewHero();
    hero->Health()->SetParameters(100);
    std::vector<bool> blocked;
    // This event is shared by all heroes and names the health that was hit; the one below belongs
    // to this hero's health and also tells whether the blow was blocked.
    PlayerCharacter::Attacked().Add(
        [&](CharacterHealth& health) { EXPECT_EQ(&health, hero->Health().Get()); });
    hero->Health()->Attacked.Add(
        [&](const auto&, DamageSourceType, bool b) { blocked.push_back(b); });
    // An immunity other than None lets the test tell giving back the old value from simply
    // clearing it.
    hero->Health()->SetDamageImmune(DamageSourceType::Ranged);

    // A whole roll: a frame, the roll time (0.5 s) and the delay after it (0.5 s).
    hero->OnPointerSwipe({0, 1}, 0);
    Step();
    EXPECT_TRUE(hero->IsRolling());
    // Ranged immunity alone would let a melee blow through, so it is the roll that blocks this
    // one. The attack is still announced, only marked as blocked.
    hero->Health()->TakeDamage({}, DamageSourceType::Melee, 10, false);
    EXPECT_THAT(blocked, ElementsAre(true));
    EXPECT_EQ(hero->Health()->Value(), 100);
    // With the step above this makes 53 x 0.02 = 1.06 s, just past the 1 s of roll and delay.
    StepFrames(52, 0.02f);
    EXPECT_FALSE(hero->IsRolling());
    EXPECT_EQ(hero->Health()->DamageImmune(), DamageSourceType::Ranged);

    // An interrupted roll gives it back too, and Initialize clears it.
    hero->OnPointerSwipe({0, 1}, 0);
    Step();
    // Switching the object off cuts the roll short after one step. The immunity must be back at
    // once, with no further frame.
    hero->SceneObject()->SetActive(false);
    EXPECT_EQ(hero->Health()->DamageImmune(), DamageSourceType::Ranged);
    hero->SceneObject()->SetActive(true);
    hero->Initialize();
    EXPECT_EQ(hero->Health()->DamageImmune(), DamageSourceType::None);
}

TEST_F(PlayerCharacterTest, TheOnScreenStickAndTheGamepadSteerAndRollAnEnabledHero) {
    auto input = std::make_shared<GameInputActions>();
    input->UI().Enable();
    Engine::SceneObject::Create("Main")->AddComponent<GameManager>()->SetInputActions(input);
    auto area = Engine::SceneObject::Create("Joystick");
    area->SetActive(false);
    auto base = Engine::SceneObject::Create("Stick", area->Transform());
    auto knob = Engine::SceneObject::Create("Handle", base->Transform());
    auto stick = base->AddComponent<Engine::UI::RectTransform>();
    // The handle can travel (200 - 80) / 2 = 60 from the center, so a drag of 30 reads as a tilt
    // of 0.5.
    stick->SetSizeDelta({200, 200});
    auto handle = knob->AddComponent<Engine::UI::RectTransform>();
    handle->SetSizeDelta({80, 80});
    auto joystick = area->AddComponent<Joystick>();
    joystick->SetParts(area->AddComponent<Engine::UI::RectTransform>(), stick, handle);
    area->SetActive(true);
    // Without a battle zone the button would not start a roll at all.
    NewLevel(true);
    auto hero = NewHero();
    auto drag = [&](Engine::Vector2 screen) {
        Engine::UI::PointerEventData data;
        data.position = screen;
        joystick->OnDrag(data);
    };

    drag({0, 30});  // a half tilt
    EXPECT_EQ(hero->SpeedFactor(), 0.5f);
    // The gamepad's value replaces that of the on-screen stick; the two are not added.
    Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick", {0, 0.8f});
    EXPECT_EQ(hero->SpeedFactor(), 0.8f);
    Engine::Input::InputSystem::Press("<Gamepad>/buttonSouth");
    Step();
    EXPECT_TRUE(hero->IsRolling());  // the gamepad's stick as a flick held no time
    // 60 frames are 1.2 s, longer than a whole roll with its delay, so the roll is over before the
    // next press.
    StepFrames(60, 0.02f);
    Engine::Input::InputSystem::Release("<Gamepad>/buttonSouth");
    Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick", {0, 0});
    EXPECT_EQ(hero->SpeedFactor(), 0);
    StepFrames(60, 0.02f);
    // With the stick at rest the flick has no length, and a roll needs one.
    Engine::Input::InputSystem::Press("<Gamepad>/buttonSouth");  // without a tilt
    Step();
    EXPECT_FALSE(hero->IsRolling());
    Engine::Input::InputSystem::Release("<Gamepad>/buttonSouth");

    hero->SetEnabled(false);
    hero->SetEnabled(true);
    hero->SetEnabled(false);  // one binding per enable, none while disabled
    // A full drag would give 1 if a binding had survived. Had enabling bound the stick twice, the
    // single disable would leave one of them behind.
    drag({0, 60});
    EXPECT_EQ(hero->SpeedFactor(), 0);
}

TEST_F(PlayerCharacterTest, AScriptedWalkMovesWithoutTheStickAndEndsOrIsReplaced) {
    auto hero = NewHero();
    const float speed = hero->AgentSpeed();
    // The second argument is a distance, so speed x 0.1 is reached after 0.1 s whatever the speed
    // is.
    hero->Go({0, 0, 1}, speed * 0.1f);  // 0.1 s: five physics steps
    hero->OnDirectionUpdated({1, 0});   // not heard while walking
    StepFrames(10, 0.02f);
    const Engine::Vector3 stopped = hero->Transform().Position();
    // The walk may overshoot by up to one step, hence the tolerance of speed x 0.02.
    EXPECT_NEAR(stopped.z, speed * 0.1f, speed * 0.02f + 1e-4);
    EXPECT_NEAR(stopped.x, 0, 1e-6);
    // The sideways push made during the walk is dropped and not kept for later: the hero stands
    // still once the walk is over.
    StepFrame(0.02f);
    EXPECT_EQ(hero->Transform().Position(), stopped);

    // A walk of no length still takes one step, which is why z grows by speed x 0.02 below, and
    // then ends by itself.
    hero->Go({0, 0, 1}, 0);
    StepFrame(0.02f);
    hero->OnDirectionUpdated({0, 0});  // heard again
    StepFrames(3, 0.02f);
    EXPECT_NEAR(hero->Transform().Position().z, stopped.z + speed * 0.02f, 1e-3);

    // At a speed of 0 a walk could not get anywhere. It does not shut out the stick, so the push
    // to the side is heard and turns the hero as soon as the speed is back.
    hero->Agent()->SetSpeed(0);
    hero->Go({0, 0, 1}, 10);
    hero->OnDirectionUpdated({1, 0});
    hero->Agent()->SetSpeed(speed);
    StepFrame(0.02f);
    EXPECT_NEAR(hero->Transform().Forward().x, 1, 1e-5);
}

TEST_F(PlayerCharacterTest, TheMaximumHealthComesFromTheGameplayValuesAndKeepsTheCurrentHealth) {
    auto table = Engine::SceneObject::Create("Values")->AddComponent<GameplayData>();
    // Set before the hero exists: a hero being enabled takes the announced maximum and starts with
    // full health.
    table->Health().SetValue(100);
    auto hero = NewHero();
    EXPECT_EQ(hero->Health()->Value(), 100);
    hero->Health()->SetValue(40);
    table->Health().SetValue(120);
    EXPECT_EQ(hero->Health()->InitialValue(), 120);
    // A new maximum neither heals nor scales: 40 of 100 becomes 40 of 120.
    EXPECT_EQ(hero->Health()->Value(), 40);
    table->DodgeChance().SetValue(0.25f);
    EXPECT_EQ(hero->Health()->DodgeChance(), 0.25f);

    hero->SceneObject()->SetActive(false);
    hero->SceneObject()->SetActive(true);
    // Being enabled again fills the health up to the maximum of that moment, so the 40 from before
    // is gone.
    EXPECT_EQ(hero->Health()->Value(), 120);
}

// A form's boosts: v × mul + add of the announced values, kept at every announcement; a boost
// that would give a NaN or an infinite stat leaves the value as it is.
TEST_F(PlayerCharacterTest, AFormsBoostsScaleTheAnnouncedHealthAndAttack) {
    struct Case {
        const char* boost;
        float health;
        float attack;
    };

    auto table = Engine::SceneObject::Create("Values")->AddComponent<GameplayData>();
    table->Health().SetValue(100);
    table->AttackPower().SetValue(10);
    auto hero = NewInactiveHero();
    auto attack = hero->SceneObject()->AddComponent<PlayerCharacterAttack>();
    hero->SetAttack(attack);
    hero->SceneObject()->SetActive(true);
    // First boost: 100 x 1.5 + 50 = 200 health and 10 x 1.5 + 50 = 65 attack. Second: 100 x 1e38
    // is beyond the largest float, about 3.4e38, so the plain values stand. Third: 100 x 2 = 200
    // and 10 x 2 = 20, worked out from the announced values and not from an earlier boosted
    // result.
    for (const Case& c : {Case{R"({"_valueToAdd": 50, "_valueToMul": 1.5})", 200, 65},
                          Case{R"({"_valueToMul": 1e38, "_valueToAdd": 1e38})", 100, 10},
                          Case{R"({"_valueToAdd": 0, "_valueToMul": 2})", 200, 20}}) {
        SCOPED_TRACE(c.boost);
        PlayerAnimalFormBoost boost;
        ASSERT_TRUE(Runtime::PopulateFromJsonText(c.boost, Runtime::RecordRef(boost)));
        hero->SetHealthValueBoost(boost);
        hero->SetAttackPowerValueBoost(boost);
        EXPECT_EQ(hero->Health()->InitialValue(), c.health);
        EXPECT_EQ(attack->Damage, c.attack);
    }
    // The boost outlives the announcement: 120 x 2 = 240.
    table->Health().SetValue(120);
    EXPECT_EQ(hero->Health()->InitialValue(), 240);
    // Taking the boost away brings back the last announced 120, not the 100 that was current when
    // the boost was set.
    hero->SetHealthValueBoost(std::nullopt);
    hero->SetAttackPowerValueBoost(std::nullopt);
    EXPECT_EQ(hero->Health()->InitialValue(), 120);
    EXPECT_EQ(attack->Damage, 10);
}

// The pet the hero rides, for the speed rule.
class RiddenPet final : public IPetRider {
public:
    CharacterPetSpawnPointId PetType() const override { return pet; }

    void SetPetType(CharacterPetSpawnPointId id) override { pet = id; }

    // Empty because the speed rule asks only for the pet's type.
    void ShowPetModel(bool) override {}

    // None stands for walking. The test writes this field directly, so the hero learns of a change
    // only when it asks for the type again.
    CharacterPetSpawnPointId pet = CharacterPetSpawnPointId::None();
};

// The provider is asked first and told whether a pet is ridden. When it returns no value, as it
// does here for a rider, the pet's speed from the settings is used. Without a provider and a pet
// the speed falls back to the hero's own.
TEST_F(PlayerCharacterTest, TheSpeedProviderComesFirstAndHearsWhetherAPetIsRidden) {
    auto hero = NewHero();
    const float walking = hero->AgentSpeed();
    RiddenPet rider;
    hero->SetPetRider(&rider);
    std::vector<bool> asked;
    hero->SetSpeedProvider([&asked](bool riding) -> std::optional<float> {
        asked.push_back(riding);
        return riding ? std::nullopt : std::optional<float>(9);
    });
    hero->UpdateMovementSpeed(false);
    EXPECT_EQ(hero->AgentSpeed(), 9);

    rider.pet.type = CharacterPetType::Pig;
    // The argument says whether riding is forbidden at this place. With false the pet counts, so
    // the provider hears true and declines.
    hero->UpdateMovementSpeed(false);
    EXPECT_EQ(hero->AgentSpeed(),
              GameSettings::Get().GetPetSpeed(CharacterPetType::Pig, false, false));
    // Where pets may not be ridden the hero walks.
    hero->UpdateMovementSpeed(true);
    EXPECT_EQ(hero->AgentSpeed(), 9);
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));

    // The provider writes to the local list asked, so it is removed before that list goes out of
    // scope.
    hero->SetSpeedProvider({});
    rider.pet = CharacterPetSpawnPointId::None();
    hero->UpdateMovementSpeed(false);
    EXPECT_EQ(hero->AgentSpeed(), walking);
    // The hero holds a plain pointer to a local object and outlives the test body, so it must let
    // go of it here.
    hero->SetPetRider(nullptr);
}

TEST_F(PlayerCharacterTest, TheToolValuesGiveTheCollectorWholePowersWhileTheHeroIsEnabled) {
    auto table = Engine::SceneObject::Create("Values")->AddComponent<GameplayData>();
    table->Axe().SetValue(2.25f);
    table->Pickaxe().SetValue(0.5f);
    auto hero = NewHero();
    // Powers are cut to whole numbers, not rounded up: 2.25 gives 2, 0.5 gives 0 and, further
    // below, 1.5 gives 1.
    EXPECT_EQ(services->toolPowers[UpgradeType::Axe], 2);
    EXPECT_EQ(services->toolPowers[UpgradeType::Pickaxe], 0);
    // No seed upgrade bought: the hero still sows.
    EXPECT_EQ(services->toolPowers[UpgradeType::SeedTool], 1);
    table->Pickaxe().SetValue(1.5f);
    EXPECT_EQ(services->toolPowers[UpgradeType::Pickaxe], 1);

    hero->SceneObject()->SetActive(false);
    table->Axe().SetValue(3);
    // The new value 3 came while the hero was disabled, so the collector keeps the power it was
    // given last.
    EXPECT_EQ(services->toolPowers[UpgradeType::Axe], 2);
}

// Fishing places reach a swimming hero through the fisher on its fishing trigger: it works only
// at the surface, fishes with the rod's current value and, switched off, lets the places it was
// in go.
TEST_F(PlayerCharacterTest, TheFisherWorksOnlyWhileTheHeroSwimsAtTheSurface) {
    auto table = Engine::SceneObject::Create("Values")->AddComponent<GameplayData>();
    table->FishingRod().SetValue(2);
    auto hero = NewHero();
    auto fisher = fishing->AddComponent<PlayerFisher>();
    int disabled = 0;
    fisher->Disabled().Add([&disabled](ITriggerTarget&) { ++disabled; });
    // On foot the fishing trigger is switched off, and the fisher on it goes with it and announces
    // that once.
    hero->SetWalkingState(PlayerWalkingState::Default);
    EXPECT_FALSE(fisher->IsActiveAndEnabled());
    EXPECT_EQ(disabled, 1);
    // Changed while the fisher is off. The 3 read after the next switch to swimming shows that
    // enabling fetches the current value.
    table->FishingRod().SetValue(3);

    hero->SetWalkingState(PlayerWalkingState::Fisher);
    ASSERT_TRUE(fisher->IsActiveAndEnabled());
    EXPECT_EQ(fisher->FishingPower(), 3);
    table->FishingRod().SetValue(4);
    EXPECT_EQ(fisher->FishingPower(), 4);
    fisher->BeginFishing();
    EXPECT_TRUE(fisher->FishingStarted());

    // Diving counts as leaving the surface, so the fisher stops even though it had begun to fish.
    hero->SetWalkingState(PlayerWalkingState::Diver);
    EXPECT_FALSE(fisher->IsActiveAndEnabled());
    EXPECT_EQ(disabled, 2);
    table->FishingRod().SetValue(0);
    // A fisher that is switched off does not follow the value: it keeps 4 although the rod's value
    // is now 0.
    EXPECT_EQ(fisher->FishingPower(), 4);
}

// The bag holds the bag value plus the save's extra space in whole places, applied again at every
// notice of a change while the hero is enabled; a running backpack offer dresses the hero in its
// backpack until it ends.
TEST_F(PlayerCharacterTest, TheBagLimitFollowsTheBagValueTheExtraSpaceAndTheBackpackOffers) {
    auto provider = std::make_shared<Testing::RecordingProvider>();
    // The save data has to be created before Data() is read, and the provider installed before the
    // hero, which reads the extra space when it is enabled.
    provider->LoadOrCreate();
    Testing::InstallSaveProvider(provider);
    const std::shared_ptr<GameSaveData> save = provider->Data();
    auto offers =
        Engine::SceneObject::Create("Offers")->AddComponent<CharacterBackpackOfferController>();
    auto table = Engine::SceneObject::Create("Values")->AddComponent<GameplayData>();
    table->PlayerBag().SetValue(20.5f);
    SaveArea<PetsAndBackpacksArea>(save)->SetPlayerBackpackEarnSpace(4);
    auto hero = NewHero();
    // 20.5 + 4 = 24.5, cut to 24 whole places.
    EXPECT_EQ(services->bagLimit, 24);

    table->PlayerBag().SetValue(30);
    EXPECT_EQ(services->bagLimit, 34);
    SaveArea<PetsAndBackpacksArea>(save)->SetPlayerBackpackEarnSpace(10);
    EXPECT_EQ(services->bagLimit, 34);  // not told yet
    // Writing the extra space does not itself reach the hero. Either this notice or the store's
    // capacity event below makes it add up again: 30 + 10 = 40, then 30 + 11 = 41.
    PlayerBag::Updated().Raise();
    EXPECT_EQ(services->bagLimit, 40);
    SaveArea<PetsAndBackpacksArea>(save)->SetPlayerBackpackEarnSpace(11);
    SaveArea<StoreArea>(save)->ExtendedBagCapacityChanged.Raise();
    EXPECT_EQ(services->bagLimit, 41);

    // Remembered before the offer starts, because this is the backpack the hero must be wearing
    // again when the offer ends.
    const std::string owned = SaveArea<PetsAndBackpacksArea>(save)->LastOwnedBackpack();
    offers->Create({"sack"}, false);
    EXPECT_EQ(SaveArea<PetsAndBackpacksArea>(save)->GetActivePlayerBackpack(), "sack");
    offers->Remove({"sack"});
    EXPECT_EQ(SaveArea<PetsAndBackpacksArea>(save)->GetActivePlayerBackpack(), owned);

    hero->SceneObject()->SetActive(false);
    SaveArea<PetsAndBackpacksArea>(save)->SetPlayerBackpackEarnSpace(12);
    PlayerBag::Updated().Raise();
    offers->Create({"sack"}, false);
    // An enabled hero would now have 30 + 12 = 42 places and wear the sack. A disabled one ignores
    // both the notice and the offer.
    EXPECT_EQ(services->bagLimit, 41);
    EXPECT_EQ(SaveArea<PetsAndBackpacksArea>(save)->GetActivePlayerBackpack(), owned);
}

TEST_F(PlayerCharacterTest, ALevelChangeOfEitherXPTotalMakesTheHeroCheerUnderItsEffect) {
    auto provider = std::make_shared<Testing::RecordingProvider>();
    provider->LoadOrCreate();
    Testing::InstallSaveProvider(provider);
    const std::shared_ptr<GameSaveData> save = provider->Data();
    auto hero = NewInactiveHero();
    auto effect = Engine::SceneObject::Create("LevelUp", hero->Transform());
    auto particles = effect->AddComponent<Engine::ParticleSystem>();
    auto vfx = effect->AddComponent<Loomwork::Vfx>();
    vfx->SetMainSystem(particles);
    hero->SetLevelUpVfx(vfx);
    hero->SceneObject()->SetActive(true);
    hero->Initialize();
    // Switching on and initializing the hero may record actions of their own, so the list starts
    // empty here.
    services->toolUses.clear();

    struct Case {
        const char* name;
        // A reference to the save's own event, so that one loop can raise the island's and the
        // hero's XP events alike.
        ExperienceArea::XPUpdateAction& event;
        int before;
        int after;
        bool cheers;
    };

    const Case cases[] = {
        {"island XP within a level", SaveArea<ExperienceArea>(save)->XPUpdated, 2, 2, false},
        {"a new island level", SaveArea<ExperienceArea>(save)->XPUpdated, 2, 3, true},
        {"hero XP within a level", SaveArea<ExperienceArea>(save)->PlayerXPUpdated, 4, 4, false},
        {"a new hero level", SaveArea<ExperienceArea>(save)->PlayerXPUpdated, 4, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->toolUses.clear();
        // The effect started by a case before would otherwise still be playing and hide a missing
        // or a wrong start.
        particles->Stop(true);
        // Only the levels before and after differ between the cases, so a gain of XP by itself
        // must not cause a cheer.
        c.event.Raise(100, c.before, c.after, std::nullopt);
        EXPECT_EQ(services->toolUses,
                  c.cheers ? std::vector{CharacterAction::Happy} : std::vector<CharacterAction>{});
        EXPECT_EQ(particles->IsPlaying(), c.cheers);
    }

    // A disabled hero no longer listens; enabled again it listens once.
    hero->SceneObject()->SetActive(false);
    services->toolUses.clear();
    SaveArea<ExperienceArea>(save)->PlayerXPUpdated.Raise(100, 5, 6, std::nullopt);
    EXPECT_TRUE(services->toolUses.empty());
    hero->SceneObject()->SetActive(true);
    services->toolUses.clear();
    SaveArea<ExperienceArea>(save)->XPUpdated.Raise(100, 3, 4, std::nullopt);
    // Exactly one cheer: a listener left over from before the object was switched off would add a
    // second.
    EXPECT_THAT(services->toolUses, ElementsAre(CharacterAction::Happy));
}

TEST_F(PlayerCharacterTest, TheIntroSceneMakesTheHeroStrong) {
    // Marked as an intro scene before the hero is created, since the hero takes its health while
    // it starts.
    NewLevel(false)->SetIntroScene(true);
    auto hero = NewHero();
    EXPECT_EQ(hero->Health()->InitialValue(), 1000);
    EXPECT_EQ(hero->Health()->Value(), 1000);
}

TEST_F(PlayerCharacterTest, WalkingStatesSwitchEffectsAndActionsAndTheCameraFollows) {
    auto hero = NewHero();
    std::vector<PlayerWalkingState> changes;
    hero->WalkingStateChanged.Add([&](PlayerWalkingState state) { changes.push_back(state); });
    hero->SetWalkingState(PlayerWalkingState::Fisher);
    EXPECT_TRUE(fishing->ActiveSelf());
    EXPECT_TRUE(swim->ActiveSelf());
    EXPECT_FALSE(walk->ActiveSelf());
    // The same state again is not announced as a change, but its action is requested once more:
    // Swimming stands twice in the actions below and Fisher once in the changes.
    hero->SetWalkingState(PlayerWalkingState::Fisher);
    hero->SetWalkingState(PlayerWalkingState::Diver);
    EXPECT_FALSE(fishing->ActiveSelf());
    EXPECT_FALSE(swim->ActiveSelf());
    hero->SetWalkingState(PlayerWalkingState::Default);
    EXPECT_TRUE(walk->ActiveSelf());
    EXPECT_THAT(changes, ElementsAre(PlayerWalkingState::Fisher, PlayerWalkingState::Diver,
                                     PlayerWalkingState::Default));
    EXPECT_THAT(services->toolUses,
                ElementsAre(CharacterAction::Swimming, CharacterAction::Swimming,
                            CharacterAction::UnderWater, CharacterAction::Walking));

    // Without a level the camera keeps its defaults; with one, the level's view for the state.
    EXPECT_EQ(hero->Distance(), 24);
    EXPECT_EQ(hero->Angle(), Engine::Vector2(45, 0));
    // The camera aims two units above the hero's origin.
    EXPECT_EQ(hero->Position(), hero->Transform().Position() + Engine::Vector3(0, 2, 0));
    // The three views are for land, water and the special boss zone, in this order. The hero is
    // not told of the new level, yet its distance is 30 at once, so the view is looked up at each
    // call.
    NewLevel(false)->SetCameras({30, {50, 10}}, {40, {35, 0}}, {60, {70, 0}});
    EXPECT_EQ(hero->Distance(), 30);
    hero->SetWalkingState(PlayerWalkingState::Fisher);
    EXPECT_EQ(hero->Distance(), 40);
    EXPECT_EQ(hero->Angle(), Engine::Vector2(35, 0));
    hero->SetSpecialBossZoneState(true);
    // The boss zone's view wins over the one for the water, as the hero is still swimming.
    EXPECT_EQ(hero->Distance(), 60);
}

TEST_F(PlayerCharacterTest, TheFirstPushOfALyingHeroStartsItsRiseAndDoesNotMoveIt) {
    auto hero = NewHero();
    hero->SetNeedRiseUp(true);
    // This push only starts the rise. The agent is off until the hero stands, so the position
    // cannot change yet.
    hero->OnDirectionUpdated({0, 1});
    Step();
    EXPECT_EQ(hero->Transform().Position(), Engine::Vector3(0, 0, 0));
    EXPECT_FALSE(hero->Agent()->Enabled());
    StepFrames(148, 0.02f);  // 2.98 s
    EXPECT_FALSE(hero->Agent()->Enabled());
    // The four frames reach 3.06 s, so the rise ends somewhere between 2.98 s and that.
    StepFrames(4, 0.02f);
    EXPECT_TRUE(hero->Agent()->Enabled());
    Step();
    // No second push was made: the stick is still held from the start, and the hero follows it as
    // soon as its agent is back.
    EXPECT_GT(hero->Transform().Position().z, 0);
    EXPECT_THAT(services->toolUses,
                ElementsAre(CharacterAction::RiseUp, CharacterAction::RiseUpBreak));
}

// The start reverie belongs to the end of the rise, not to the first push. If it cannot open, it
// must not leave the hero lying or without its agent.
TEST_F(PlayerCharacterTest, AStartReverieThatCannotOpenLetsTheHeroFinishItsRise) {
    auto hero = NewHero();
    hero->SetNeedRiseUp(true);
    hero->OnDirectionUpdated({0, 1});
    StepFrames(149, 0.02f);  // 2.98 s: still lying, nothing asked yet
    EXPECT_EQ(services->startReveries, 0);
    EXPECT_FALSE(hero->Agent()->Enabled());

    // The reverie is asked for as the hero stands up; it closes at once and the agent is back.
    StepFrames(4, 0.02f);
    EXPECT_EQ(services->startReveries, 1);
    EXPECT_THAT(services->toolUses,
                ElementsAre(CharacterAction::RiseUp, CharacterAction::RiseUpBreak));
    EXPECT_TRUE(hero->Agent()->Enabled());
    Step();
    EXPECT_GT(hero->Transform().Position().z, 0);
    // Walking on does not ask for the reverie a second time.
    EXPECT_EQ(services->startReveries, 1);
}

}  // namespace
}  // namespace Game
