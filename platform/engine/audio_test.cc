/*
 * Plays clips and moves mixer snapshots over simulated frames, then checks the reported positions,
 * weights and events. Playback and transitions advance with StepFrame, which adds 0.25 s, so
 * expected values are counts of quarter seconds. The tests share a fixture whose source starts
 * without a clip; those that need one set it before playing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/audio_listener.h"
#include "platform/engine/audio_mixer.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
namespace {

class AudioTest : public ::testing::Test, protected Testing::SceneTest {
protected:
    // Base classes are constructed before members, so the scene support is already set up when
    // this object is created.
    Ref<AudioSource> _source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    Ref<AudioClip> _clip{AudioClip::Create("Chime", 1.0f)};
};

TEST_F(AudioTest, TheBuiltInMixerHasItsSnapshotsGroupsAndVolumes) {
    auto mixer = Resources::Load<AudioMixer>("AudioMixer");
    ASSERT_TRUE(mixer);
    for (const char* name : {"Music1", "Music1Lowpass", "Music2", "Music2Lowpass"}) {
        EXPECT_NE(mixer->FindSnapshot(name), nullptr) << name;
    }
    EXPECT_EQ(mixer->FindSnapshot("Music3"), nullptr);
    auto sfx = mixer->FindMatchingGroups("Master/SFX");
    // Stops the test here on a wrong count, since the next lines index into the result.
    ASSERT_EQ(sfx.size(), 4u);
    EXPECT_EQ(sfx[1]->Path(), "Master/SFX/Effects");
    EXPECT_EQ(sfx[1]->Name(), "Effects");
    // A path has to match by whole segments: "Master/SF" is a textual prefix of "Master/SFX" but
    // finds nothing.
    EXPECT_TRUE(mixer->FindMatchingGroups("Master/SF").empty());

    // Starts at 1 so that reading 0 proves GetFloat wrote the value.
    float value = 1;
    EXPECT_TRUE(mixer->GetFloat("BgmVolume", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(mixer->SetFloat("BgmVolume", -30));
    EXPECT_TRUE(mixer->GetFloat("BgmVolume", value));
    EXPECT_EQ(value, -30);
    // The set comes first, so the failing get also shows that a refused set does not add the name.
    EXPECT_FALSE(mixer->SetFloat("VoiceVolume", 1));
    EXPECT_FALSE(mixer->GetFloat("VoiceVolume", value));
}

TEST_F(AudioTest, SnapshotTransitionsMoveTheWeightsOverTime) {
    auto mixer = Resources::Load<AudioMixer>("AudioMixer");
    AudioMixerSnapshot& music1 = *mixer->FindSnapshot("Music1");
    AudioMixerSnapshot& music2 = *mixer->FindSnapshot("Music2");
    EXPECT_EQ(mixer->TargetSnapshot(), &music1);
    EXPECT_EQ(mixer->SnapshotWeight(music1), 1);

    music2.TransitionTo(1.0f);
    StepFrames(2);  // 0.5 s
    EXPECT_FLOAT_EQ(mixer->SnapshotWeight(music2), 0.5f);
    EXPECT_FLOAT_EQ(mixer->SnapshotWeight(music1), 0.5f);

    // The new transition starts from the current weights, 0.5 each. One frame is half of its 0.5
    // s, so Music1 covers half of what is left: 0.5 + 0.5 * 0.5 = 0.75.
    music1.TransitionTo(0.5f);  // back from halfway
    StepFrame();
    EXPECT_FLOAT_EQ(mixer->SnapshotWeight(music1), 0.75f);
    // Runs past the end of the transition; the weights must stop at exactly 1 and 0.
    StepFrames(4);
    EXPECT_EQ(mixer->SnapshotWeight(music1), 1);
    EXPECT_EQ(mixer->SnapshotWeight(music2), 0);
}

TEST_F(AudioTest, ASourceSoundsForTheClipsLengthOrUntilStopped) {
    _source->SetClip(_clip);
    _source->Play();
    StepFrames(3);
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_FLOAT_EQ(_source->Time(), 0.75f);
    StepFrame();
    EXPECT_FALSE(_source->IsPlaying());

    _source->SetLoop(true);
    _source->Play();
    // 1.25 s of a looping 1 s clip wraps round to 0.25 s.
    StepFrames(5);
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_FLOAT_EQ(_source->Time(), 0.25f);
    _source->Stop();
    EXPECT_FALSE(_source->IsPlaying());

    _source->SetLoop(false);
    _source->PlayDelayed(0.5f);
    StepFrames(5);  // 0.5 s of delay, then 0.75 s of the clip
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_FLOAT_EQ(_source->Time(), 0.75f);
}

TEST_F(AudioTest, OneShotsOverlapWithoutChangingTheClip) {
    Ref<AudioClip> shortClip(AudioClip::Create("Tick", 0.5f));
    _source->PlayOneShot(_clip);
    StepFrame();
    _source->PlayOneShot(shortClip);
    EXPECT_EQ(_source->OneShots(), (std::vector<Ref<AudioClip>>{_clip, shortClip}));
    // A one-shot leaves the source's own clip unset, yet counts as playing.
    EXPECT_FALSE(_source->Clip().IsSet());
    EXPECT_TRUE(_source->IsPlaying());
    // Now 0.5 s after the short clip began, so it has dropped out; the long one is at 0.75 s of 1
    // s.
    StepFrames(2);
    EXPECT_EQ(_source->OneShots(), (std::vector<Ref<AudioClip>>{_clip}));
    StepFrame();
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioTest, EveryClipThatStartsIsAnnouncedWithItsSource) {
    Ref<AudioClip> shortClip(AudioClip::Create("Tick", 0.5f));
    std::vector<std::string> started;
    // The callback refers to `started`, so the subscription is declared after it and destroyed
    // before it.
    const Runtime::ScopedSubscription subscription =
        AudioSource::Started().Subscribe([&](AudioSource& source, const AudioClip& clip) {
            started.push_back(source.SceneObject()->Name() + ":" + clip.Name());
        });
    _source->Play();  // no clip: nothing sounds
    _source->SetClip(_clip);
    _source->Play();
    // Announced at the call, not when the delay ends: no frame is stepped here, yet the clip is
    // listed twice.
    _source->PlayDelayed(0.5f);
    _source->PlayOneShot(shortClip);
    _source->PlayOneShot({});
    _source->Stop();
    EXPECT_EQ(started,
              (std::vector<std::string>{"Speaker:Chime", "Speaker:Chime", "Speaker:Tick"}));
}

TEST_F(AudioTest, TheListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    auto ignoring = SceneObject::Create("Music")->AddComponent<AudioSource>();
    ignoring->SetIgnoreListenerPause(true);
    for (const auto& source : {_source, ignoring}) {
        source->SetClip(_clip);
        source->Play();
    }
    StepFrame();
    AudioListener::SetPause(true);
    // The held source stays at 0.25 s while the ignoring one goes on to 0.75 s.
    StepFrames(2);
    EXPECT_FLOAT_EQ(_source->Time(), 0.25f);
    EXPECT_FLOAT_EQ(ignoring->Time(), 0.75f);
    AudioListener::SetPause(false);
    StepFrame();
    EXPECT_FLOAT_EQ(_source->Time(), 0.5f);

    _source->SetIgnoreListenerPause(true);  // keeps its position
    EXPECT_FLOAT_EQ(_source->Time(), 0.5f);
}

}  // namespace
}  // namespace Engine
