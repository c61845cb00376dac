/*
 * Checks a character's step sounds against an engine audio source and the recorded player
 * services: the volume's limits, one step with its pitch and haptic, and the silent variant. The
 * fixture puts source and emitter on one object and sets pitches from 0.9 to 1.2 with a default of
 * 1, numbers the step test relies on.
 */
#include "player/character_audio_emitter.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/audio_clip.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "player/player_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class CharacterAudioEmitterTest : public Testing::PlayerTest {
protected:
    CharacterAudioEmitterTest() {
        auto character = Engine::SceneObject::Create("Villager");
        source = character->AddComponent<Engine::AudioSource>();
        emitter = character->AddComponent<CharacterAudioEmitter>();
        emitter->SetSource(source);
        emitter->SetStepSfx(step);
        emitter->SetStepHapticType(StepFeedback::HapticType::HumanoidStep);
        emitter->Feedback().SetPitches(0.9f, 1, 1.2f);
    }

    Engine::Ref<Engine::AudioClip> step{Engine::AudioClip::Create("Step", 0.2f)};
    Engine::Ref<Engine::AudioSource> source;
    Engine::Ref<CharacterAudioEmitter> emitter;
};

TEST_F(CharacterAudioEmitterTest, TheVolumeIsKeptBetweenSilenceAndFull) {
    struct Case {
        float written;
        float read;
    };

    for (const Case& c : {Case{1.5f, 1}, Case{-1, 0}, Case{0.4f, 0.4f}}) {
        emitter->SetVolume(c.written);
        EXPECT_EQ(emitter->Volume(), c.read) << c.written;
    }
    // The source last held 0.4, so reading 0 after it is taken away shows that the emitter keeps
    // no volume of its own.
    emitter->SetSource({});
    emitter->SetVolume(0.5f);
    EXPECT_EQ(emitter->Volume(), 0);  // nothing to write to
}

TEST_F(CharacterAudioEmitterTest, AStepSoundsAtARandomPitchWithAHapticAsStrongAsTheSource) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // One scripted draw is enough for a step; the recorded draw below shows that it was asked for
    // within the pitch range and that nothing else was drawn.
    random->Floats({1.1f});
    emitter->SetVolume(0.5f);
    emitter->Step();
    EXPECT_EQ(source->Pitch(), 1.1f);
    EXPECT_THAT(source->OneShots(), ElementsAre(step));
    ASSERT_EQ(services->stepHaptics.size(), 1u);
    EXPECT_EQ(services->stepHaptics.front().type, StepFeedback::HapticType::HumanoidStep);
    EXPECT_EQ(services->stepHaptics.front().strength, 0.5f);
    EXPECT_THAT(random->Draws(),
                ElementsAre(Engine::Testing::ScriptedRandom::Draw{false, 0.9f, 1.2f}));

    // The step left 1.1 on the source, so the return to 1 is the reset's doing.
    emitter->ResetPitch();
    EXPECT_EQ(source->Pitch(), 1);
}

TEST_F(CharacterAudioEmitterTest, TheSilentEmitterStepsWithoutASound) {
    auto silent = Engine::SceneObject::Create("Crab")->AddComponent<EmptyCharacterAudioEmitter>();
    // Source and clip are both set, so the silence comes from the override, reached through the
    // base type, and not from a missing part.
    silent->SetSource(source);
    silent->SetStepSfx(step);
    static_cast<CharacterAudioEmitter&>(*silent).Step();
    EXPECT_TRUE(source->OneShots().empty());
    EXPECT_TRUE(services->stepHaptics.empty());
}

}  // namespace
}  // namespace Game
