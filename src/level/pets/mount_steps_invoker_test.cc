#include "level/pets/mount_steps_invoker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/audio_clip.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "player/player_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using Draw = Engine::Testing::ScriptedRandom::Draw;

// A rider with its emitter at volume 0.6, and a mount whose own step feedback varies its pitch
// from 0.9 to 1.2 (the grass range is the default 1 to 1).
class MountStepsInvokerTest : public Testing::PlayerTest {
protected:
    MountStepsInvokerTest() {
        auto rider = Engine::SceneObject::Create("Rider");
        source = rider->AddComponent<Engine::AudioSource>();
        emitter = rider->AddComponent<CharacterAudioEmitter>();
        emitter->SetSource(source);
        emitter->SetVolume(0.6f);
        steps = Engine::SceneObject::Create("Mount")->AddComponent<MountStepsInvoker>();
        steps->Feedback().SetStepSfx(hoof);
        steps->Feedback().SetPitches(0.9f, 1, 1.2f);
        steps->Init(emitter);
    }

    // One frame at the mount's speed share; the emitter's volume after it.
    float VolumeAt(float speedFactor) {
        steps->SpeedFactor = speedFactor;
        StepFrame();
        return emitter->Volume();
    }

    Engine::Ref<Engine::AudioClip> hoof{Engine::AudioClip::Create("Hoof", 0.2f)};
    Engine::Ref<Engine::AudioSource> source;
    Engine::Ref<CharacterAudioEmitter> emitter;
    Engine::Ref<MountStepsInvoker> steps;
};

// The grass under the rider counts from the next footfall on, not from the frame it is reached.
TEST_F(MountStepsInvokerTest, TheVolumeFollowsTheSpeedAndIsQuieterOnGrassFromTheNextFootfall) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    random->Floats({1, 1});
    EXPECT_FLOAT_EQ(VolumeAt(0), 0);
    EXPECT_FLOAT_EQ(VolumeAt(1), 1.0f);
    emitter->IsOnGrass = true;
    EXPECT_FLOAT_EQ(VolumeAt(1), 1.0f);
    steps->Step();
    EXPECT_FLOAT_EQ(VolumeAt(1), 0.8f);
    EXPECT_FLOAT_EQ(VolumeAt(0.5f), 0.4f);
    emitter->IsOnGrass = false;
    steps->Step();
    EXPECT_FLOAT_EQ(VolumeAt(0.5f), 0.5f);
}

TEST_F(MountStepsInvokerTest, AFootfallSwitchesThePitchRangeByTheGroundAndPlaysTheMountsStep) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    random->Floats({1, 1, 0.95f});
    emitter->IsOnGrass = true;
    steps->Step();
    EXPECT_EQ(source->Pitch(), 1);
    steps->Step();
    emitter->IsOnGrass = false;
    steps->Step();
    EXPECT_EQ(source->Pitch(), 0.95f);
    EXPECT_THAT(random->Draws(),
                ElementsAre(Draw{false, 1, 1}, Draw{false, 1, 1}, Draw{false, 0.9f, 1.2f}));
    EXPECT_THAT(source->OneShots(), ElementsAre(hoof, hoof, hoof));
}

TEST_F(MountStepsInvokerTest, DisablingGivesBackTheVolumeTheEmitterHadAtInit) {
    EXPECT_FLOAT_EQ(VolumeAt(0.3f), 0.3f);
    emitter->SetVolume(0.1f);
    steps->SetEnabled(false);
    EXPECT_FLOAT_EQ(emitter->Volume(), 0.6f);
    // Let go with the pet: the emitter's volume is its own again.
    emitter->SetVolume(0.2f);
    steps->SetEnabled(true);
    EXPECT_FLOAT_EQ(VolumeAt(1), 0.2f);
}

}  // namespace
}  // namespace Game
