/*
 * Checks the attack feedbacks against recording services, which keep each requested sound, effect
 * and shake for comparison. Random draws are scripted, so the clip chosen from a list is known
 * beforehand. The golem's case also builds an application host with a recording haptic service and
 * steps time in frames of 0.05 s to check when each pulse comes.
 */
#include "player/attack_feedbacks.h"

#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "platform/engine/random_test_support.h"
#include "player/player_test_support.h"

namespace Game {
namespace {

using Loomwork::HapticFeedbackType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AttackFeedbacksTest : public Testing::PlayerTest {
protected:
    // Each call creates a new object, so the feedbacks of one test share no settings.
    template <class T>
    Engine::Ref<T> Feedback() {
        return Engine::SceneObject::Create("Boss")->AddComponent<T>();
    }

    // Installed with the fixture, before a test body runs, so the draws of PlaySfx come from the
    // script.
    std::shared_ptr<Engine::Testing::ScriptedRandom> random =
        Engine::Testing::ScriptedRandom::Install();
    Engine::Ref<Engine::AudioClip> roar{Engine::AudioClip::Create("Roar", 1)};
    Engine::Ref<Engine::AudioClip> growl{Engine::AudioClip::Create("Growl", 1)};
    Engine::Ref<Engine::AudioClip> smash{Engine::AudioClip::Create("Smash", 1)};
};

TEST_F(AttackFeedbacksTest, ABossPlaysARandomClipOfEachMomentItsEffectAndItsShake) {
    auto feedback = Feedback<CthulhuAttackFeedback>();
    feedback->SetSounds({roar, growl}, {smash});
    auto point = Engine::SceneObject::Create("Fist");
    point->Transform().SetPosition({1, 0, 2});
    feedback->SetAttackPoint(point);
    feedback->SetVfx(CustomVfxType::FxStoneGolemAttack);
    feedback->SetShake(ShakeType::Boss);
    // One number for each moment: 1 picks growl, the second of the two wind-up clips, and 0 picks
    // smash, the only hit clip.
    random->Ints({1, 0});

    feedback->BeginAttack();
    feedback->Attack();
    EXPECT_THAT(services->sfx, ElementsAre(growl, smash));
    ASSERT_EQ(services->vfx.size(), 1u);
    EXPECT_EQ(services->vfx[0].type, CustomVfxType::FxStoneGolemAttack);
    EXPECT_EQ(services->vfx[0].position, Engine::Vector3(1, 0, 2));
    ASSERT_EQ(services->shakes.size(), 1u);
    EXPECT_EQ(services->shakes[0].type, ShakeType::Boss);
    EXPECT_EQ(services->shakes[0].power, 3);
    EXPECT_EQ(services->shakes[0].delay, 0);
}

// The effect type is set here but the point is not, which shows that the type alone spawns
// nothing. The shake needs no point and still comes.
TEST_F(AttackFeedbacksTest, EmptyListsPlayNothingAndNoAttackPointSpawnsNoEffect) {
    auto feedback = Feedback<BossAttackFeedback>();
    feedback->SetVfx(CustomVfxType::FxHit);
    feedback->SetShake(ShakeType::Default);
    feedback->BeginAttack();
    feedback->Attack();
    EXPECT_THAT(services->sfx, IsEmpty());
    EXPECT_THAT(services->vfx, IsEmpty());
    EXPECT_EQ(services->shakes.size(), 1u);

    // The count stays at 1 from the earlier hit, so this second hit added no shake.
    feedback->SetShake(ShakeType::None);
    feedback->Attack();
    EXPECT_EQ(services->shakes.size(), 1u);
}

TEST_F(AttackFeedbacksTest, AStoneGolemHitPulsesMediumThenLightTwice) {
    auto haptics = std::make_shared<Loomwork::Testing::RecordingHapticService>();
    // The golem's routine gets its haptics from a static Instance(), not from the fixture's
    // services, so the recorder has to be registered through a running host before the attack.
    auto builder = Halden::AppHost::CreateDefault();
    Halden::AppHostActionExtensions::AddConfigureAction(
        *builder, Halden::AppHostLayer::CommonServiceModules,
        Halden::AppHostAction::Callback("Tests.Sound", [&](Halden::IAppHost& host) {
            Loomwork::Testing::RegisterSoundServices(
                host, std::make_shared<Loomwork::Testing::RecordingAudioService>(), haptics);
        }));
    auto host = builder->Build();
    ASSERT_TRUE(host->RunAsync({}).IsCompletedSuccessfully());

    auto feedback = Feedback<StoneGolemAttackFeedback>();
    StepFrame(0.05f);
    feedback->Attack();
    // No frame has passed since Attack, so the routine runs up to its first wait within the call
    // itself.
    EXPECT_THAT(haptics->feedbacks, ElementsAre(HapticFeedbackType::MediumImpact));
    StepFrame(0.05f);
    EXPECT_EQ(haptics->feedbacks.size(), 1u);
    StepFrame(0.05f);  // 0.1 s
    EXPECT_EQ(haptics->feedbacks.size(), 2u);
    // Three frames bring the time since the hit to 0.25 s, still short of the last pulse.
    StepFrames(3, 0.05f);
    EXPECT_EQ(haptics->feedbacks.size(), 2u);
    StepFrame(0.05f);  // 0.3 s
    EXPECT_THAT(haptics->feedbacks,
                ElementsAre(HapticFeedbackType::MediumImpact, HapticFeedbackType::LightImpact,
                            HapticFeedbackType::LightImpact));
}

}  // namespace
}  // namespace Game
