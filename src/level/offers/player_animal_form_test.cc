/*
 * Plays the hero's animal form through frames of a simulated level and checks what the player
 * would notice: stats, the model on screen, the right to attack, camera shakes and haptics. The
 * fixture installs a shake recorder, one bear record and a bear template; StartHero then builds a
 * fresh level and hero, so settings a test wants to replace go in before it. Tests grant forms
 * through the level's offers rather than by calling the controller, then step time in fixed
 * frames, usually five of 0.25 s to get past a change of 1 s.
 */
#include "level/offers/player_animal_form.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "level/offers/world_offers_test_support.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "player/character_health.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "player/player_services.h"
#include "player/player_test_support.h"
#include "production/resource_collector.h"
#include "save/current_save_queries.h"
#include "world/gameplay_data.h"
#include "world/location.h"
#include "world/shake_type.h"
#include "world/view/haptic_sequence_player.h"

namespace Game {
namespace {

using Testing::WorldOffersTest;

// A bear of speed 6, damage × 1.5, health × 1.5 + 50 and a collider of 1.2, changing in 1 s.
constexpr const char* kBear = R"({"_playerAnimalFormSettings": {"_descriptors": [{"_type": "Bear",
    "_speed": 6, "_damageBoost": {"_valueToMul": 1.5}, "_healthBoost": {"_valueToAdd": 50,
    "_valueToMul": 1.5}, "_collectorRadius": 1.2}]}})";

// The camera shakes the hero's parts ask for.
class ShakeRecorder final : public PlayerServices {
public:
    // Keeps the type alone, since the tests compare which shakes came and in what order, not their
    // strength or length.
    void ShakeCamera(ShakeType type, float, float) override { shakes.push_back(type); }

    std::vector<ShakeType> shakes;
};

// A hero on a level (health 100, attack power 10) with the form controller, and the bear's
// model in the level's form factory.
class PlayerAnimalFormTest : public WorldOffersTest {
protected:
    // The recorder exists before this body runs, because members with initializers are built
    // first. Health 100 and attack power 10 are the base the bear's boosts work on in every
    // expected text below.
    PlayerAnimalFormTest() {
        PlayerServices::SetCurrent(shakes);
        RegisterCurrentSaveQueries();
        ApplySettings(kBear);
        auto values = Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>();
        values->Health().SetValue(100);
        values->AttackPower().SetValue(10);
        AddBearTemplate();
    }

    // The hero of a new level; on an arena with `arena`.
    void StartHero(bool arena = false) {
        // The arena flag is set through the callback that NewLevel takes, before any hero exists,
        // so the controller meets the final kind of level when it wakes.
        NewLevel([arena](Location& level) { level.SetIsArena(arena); });
        // The hero stays inactive while components are added and SetParts runs, so the controller
        // already has its parts when SetActive(true) wakes it. The inventory is left empty.
        hero = Testing::InactiveHero();
        const Engine::Ref<Engine::SceneObject> object = hero->SceneObject();
        attack = object->AddComponent<PlayerCharacterAttack>();
        hero->SetAttack(attack);
        collector = object->AddComponent<ResourceCollector>();
        form = object->AddComponent<PlayerAnimalFormController>();
        form->SetParts(hero, {}, attack, collector);
        object->SetActive(true);
        StepFrame(0.02f);
    }

    void AddBearTemplate() {
        auto factory = Engine::SceneObject::Create("Forms");
        auto templates = Engine::SceneObject::Create("Templates", factory->Transform());
        // An inactive parent keeps the template itself out of play, although the bear's own object
        // is active.
        templates->SetActive(false);
        auto bear = Engine::SceneObject::Create("Bear", templates->Transform());
        auto model = bear->AddComponent<PlayerAnimalForm>();
        model->SetType(PlayerAnimalFormType::Bear);
        factory->AddComponent<PlayerAnimalFormFactory>()->SetTemplates({model});
    }

    // "speed 6, collider 1.2, health 200, attack 15, reach +1.5, resists"
    std::string Stats() const {
        // One line of text for all the stats lets a single comparison cover them. With the bear,
        // health is 100 × 1.5 + 50 = 200, multiplied before the addition, and attack is 10 × 1.5 =
        // 15.
        const auto collider = hero->SceneObject()->GetComponent<Engine::CapsuleCollider>();
        std::string text = "speed " + Number(hero->AgentSpeed()) + ", collider "
                           + Number(collider->Radius()) + ", health "
                           + Number(hero->Health()->InitialValue()) + ", attack "
                           + Number(attack->Damage) + ", reach +"
                           + Number(collector->MaxCollectorDistance() - baseReach);
        return text + (hero->Health()->ResistDebuf() ? ", resists" : "");
    }

    // std::to_string writes six decimals, so 1.2 comes as "1.200000" and loses its zeros, while 6
    // becomes "6." and then loses the point too. The point stops the trimming, so 200 keeps its
    // own zeros.
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }

    // Reads the object's own active flag, so it tells whether the hero's model was switched off,
    // whatever its parents do.
    bool HeroModelShown() const {
        return hero->Animator()->GetAnimator()->SceneObject()->ActiveSelf();
    }

    // The services are global, so they are cleared here lest a later test report its shakes to
    // this test's recorder.
    ~PlayerAnimalFormTest() override { PlayerServices::SetCurrent(nullptr); }

    std::shared_ptr<ShakeRecorder> shakes = std::make_shared<ShakeRecorder>();
    Engine::Ref<PlayerCharacter> hero;
    Engine::Ref<PlayerCharacterAttack> attack;
    Engine::Ref<ResourceCollector> collector;
    Engine::Ref<PlayerAnimalFormController> form;
    // Reach is reported relative to this. A test that compares Stats sets it before the form
    // starts, so the hero's own reach reads as +0.
    float baseReach = 0;
};

TEST_F(PlayerAnimalFormTest, AFormAppliesItsBalanceAndShowsTheBearUntilItEnds) {
    StartHero();
    baseReach = collector->MaxCollectorDistance();
    const std::string own = Stats();
    EXPECT_EQ(form->Type(), PlayerAnimalFormType::None);

    forms->Create(PlayerAnimalFormType::Bear, false, 10);
    EXPECT_EQ(form->Type(), PlayerAnimalFormType::Bear);
    EXPECT_EQ(Stats(), "speed 6, collider 1.2, health 200, attack 15, reach +1.5, resists");
    ASSERT_TRUE(form->Form());
    EXPECT_TRUE(HeroModelShown());  // while the change plays
    StepFrames(5, 0.25f);
    EXPECT_FALSE(HeroModelShown());

    // The same form again (its time restarted) plays no second change.
    const Engine::Ref<PlayerAnimalForm> model = form->Form();
    forms->Create(PlayerAnimalFormType::Bear, false, 10);
    EXPECT_EQ(form->Form(), model);
    EXPECT_FALSE(HeroModelShown());

    // 44 frames of 0.25 s make 11 s, past the 10 given to the second Create. The stats are back as
    // soon as the form ends, while the model needs the five frames after that to change back.
    StepFrames(44, 0.25f);
    EXPECT_EQ(form->Type(), PlayerAnimalFormType::None);
    EXPECT_EQ(Stats(), own);
    StepFrames(5, 0.25f);
    EXPECT_FALSE(form->Form());
    EXPECT_TRUE(HeroModelShown());
    EXPECT_TRUE(forms->HasActiveCooldown(PlayerAnimalFormType::Bear));
}

TEST_F(PlayerAnimalFormTest, DeathOrTheResetZoneEndsTheFormWithItsCooldown) {
    StartHero();
    for (const bool death : {true, false}) {
        SCOPED_TRACE(death ? "death" : "reset zone");
        // Both rounds share one hero and one set of offers. A cooldown left by the death round
        // could satisfy the last check of the reset zone round, so the old offers are removed
        // first.
        forms->RemoveAllOffers();
        StepFrame(0);
        forms->RemoveAllOffers();
        forms->Create(PlayerAnimalFormType::Bear, false, 60);
        StepFrames(5, 0.25f);
        if (death) {
            hero->Killed.Raise();
        } else {
            // The zone is built right on the hero, who therefore need not walk; two short frames
            // give the physics time to report the contact.
            auto zone = Engine::SceneObject::Create("Reset");
            zone->Transform().SetPosition(hero->Transform().Position());
            zone->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
            zone->AddComponent<PlayerAnimalFormResetTrigger>();
            StepFrames(2, 0.02f);
        }
        EXPECT_EQ(form->Type(), PlayerAnimalFormType::None);
        EXPECT_FALSE(forms->HasActive(PlayerAnimalFormType::Bear));
        EXPECT_TRUE(forms->HasActiveCooldown(PlayerAnimalFormType::Bear));
    }
}

TEST_F(PlayerAnimalFormTest, AFormGrantedWhileSwimmingShowsOnFootWithoutAChange) {
    StartHero();
    hero->SetWalkingState(PlayerWalkingState::Fisher);
    forms->Create(PlayerAnimalFormType::Bear, false, 60);
    // The speed is checked before any frame passes: swimming delays the model, not the form's
    // effects.
    EXPECT_EQ(hero->AgentSpeed(), 6);
    StepFrames(5, 0.25f);
    EXPECT_FALSE(form->Form());
    EXPECT_TRUE(HeroModelShown());

    hero->SetWalkingState(PlayerWalkingState::Default);
    // No frame is stepped after the return to foot, so the bear has to appear within
    // SetWalkingState itself.
    ASSERT_TRUE(form->Form());
    EXPECT_FALSE(HeroModelShown());

    // A boss fight hides the model and keeps the form.
    form->HideAnimalForm();
    EXPECT_FALSE(form->Form());
    EXPECT_TRUE(HeroModelShown());
    EXPECT_EQ(form->Type(), PlayerAnimalFormType::Bear);
}

TEST_F(PlayerAnimalFormTest, AChangeStopsTheOneBeforeSoOverlappingChangesEndInTheLatestState) {
    StartHero();
    form->SetTransitionTimes(1, 0.25f);
    // Into the water while the bear still comes: the hero stands as itself at once.
    forms->Create(PlayerAnimalFormType::Bear, false, 60);
    // A quarter of the way into the 1 s change, so the switch to swimming interrupts it rather
    // than following it.
    StepFrames(1, 0.25f);
    hero->SetWalkingState(PlayerWalkingState::Fisher);
    EXPECT_FALSE(form->Form());
    EXPECT_TRUE(HeroModelShown());
    StepFrame(0.02f);
    EXPECT_TRUE(attack->CanAttack);
    hero->SetWalkingState(PlayerWalkingState::Default);
    StepFrames(4, 0.25f);

    // A form that ends and comes again while the first change still waits: the first change's
    // end neither frees the hero early nor shows the bear before the latest change is over.
    forms->Remove(PlayerAnimalFormType::Bear);
    forms->Create(PlayerAnimalFormType::Bear, false, 60);
    // Counted from the Create above, the first change would end at 1 s. The form is removed at
    // 0.25 s and granted again at 0.75 s, so the latest change ends at 1.75 s. The checks at 1.25
    // s lie between the two ends, and those at 2 s after both.
    StepFrames(1, 0.25f);
    forms->Remove(PlayerAnimalFormType::Bear);
    StepFrames(2, 0.25f);
    forms->Create(PlayerAnimalFormType::Bear, false, 60);
    StepFrames(2, 0.25f);
    EXPECT_FALSE(attack->CanAttack);
    EXPECT_TRUE(HeroModelShown());
    StepFrames(3, 0.25f);
    EXPECT_TRUE(attack->CanAttack);
    EXPECT_TRUE(collector->ReadyToCollect());
    ASSERT_TRUE(form->Form());
    EXPECT_FALSE(HeroModelShown());
}

TEST_F(PlayerAnimalFormTest, TheBearsAttacksCycleThroughItsThreeAnimationsEachShakingTheCamera) {
    StartHero();
    forms->Create(PlayerAnimalFormType::Bear, false, 60);
    StepFrames(5, 0.25f);
    ASSERT_TRUE(form->Form());
    std::vector<int> indices;
    for (int i = 0; i < 4; ++i) {
        indices.push_back(form->Form()->AttackIndex());
        // The index is read before the event moves it on, so four rounds give 0, 1, 2 and 0 again.
        // Attacks and collects take turns to show that both advance the same counter.
        i % 2 == 0 ? attack->AttackActionStarted.Raise() : collector->CollectActionStarted.Raise();
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0}));
    // The change in shakes the camera once, each attack once more.
    EXPECT_EQ(shakes->shakes,
              (std::vector<ShakeType>{ShakeType::AnimalFormIn, ShakeType::Default,
                                      ShakeType::Default, ShakeType::Default, ShakeType::Default}));
}

TEST_F(PlayerAnimalFormTest, TheChangeIntoTheBearPulsesForASecondOfGameTime) {
    const auto haptics = std::make_shared<Loomwork::Testing::RecordingHapticService>();
    Engine::SceneObject::Create("HapticSequencePlayer")
        ->AddComponent<HapticSequencePlayer>()
        ->SetHapticService(haptics);
    // The haptic player is in place before the hero and the form, so the very first impact is
    // recorded too.
    StartHero();
    forms->Create(PlayerAnimalFormType::Bear, false, 60);
    // A rigid impact every 0.1 s of game time for 1 s: none while the game stands still.
    Engine::Time::SetTimeScale(0);
    // The first impact comes at the start of the change without waiting, hence one is recorded
    // even though game time stands still.
    StepFrames(5, 0.1f);
    EXPECT_EQ(haptics->feedbacks.size(), 1u);
    Engine::Time::SetTimeScale(1);
    // 1.5 s of game time is more than the change lasts, so a pulse that failed to stop after its
    // tenth impact would show in the count.
    StepFrames(15, 0.1f);
    EXPECT_EQ(haptics->feedbacks, std::vector<Loomwork::HapticFeedbackType>(
                                      10, Loomwork::HapticFeedbackType::RigidImpact));
    // The bear's attacks and the change back pulse nothing.
    attack->AttackActionStarted.Raise();
    forms->Remove(PlayerAnimalFormType::Bear);
    StepFrames(15, 0.1f);
    EXPECT_EQ(haptics->feedbacks.size(), 10u);
}

TEST_F(PlayerAnimalFormTest, OnAnArenaTheHeroKeepsItsShape) {
    StartHero(true);
    forms->Create(PlayerAnimalFormType::Bear, false, 60);
    StepFrames(5, 0.25f);
    // The type stays None here, unlike while swimming: an arena refuses the whole form and not
    // just its model.
    EXPECT_EQ(form->Type(), PlayerAnimalFormType::None);
    EXPECT_FALSE(form->Form());
}

TEST_F(PlayerAnimalFormTest, AFormWithoutADescriptorKeepsTheHerosStatsWithAnError) {
    // Replaces the bear's record from the constructor before the hero wakes; the model's template
    // remains.
    ApplySettings(R"({"_playerAnimalFormSettings": {"_descriptors": []}})");
    StartHero();
    baseReach = collector->MaxCollectorDistance();
    const std::string own = Stats();
    Runtime::ConsoleCapture console;
    forms->Create(PlayerAnimalFormType::Bear, false, 60);
    EXPECT_EQ(form->Type(), PlayerAnimalFormType::Bear);
    // Cuts the hero's own text before its reach and appends the new ending: speed, collider,
    // health and attack stay, while the extra reach and the resistance come without a record.
    EXPECT_EQ(Stats(), own.substr(0, own.find(", reach")) + ", reach +1.5, resists");
    ASSERT_EQ(console.Messages().size(), 1u);
    EXPECT_NE(console.Messages()[0].find("has no descriptor"), std::string::npos);
}

}  // namespace
}  // namespace Game
