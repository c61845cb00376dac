/*
 * Drives the sound manager through its public calls and checks what reaches the mixer, the audio
 * sources and the console. A test builds a manager with Build, acts on it, steps frames of a
 * quarter second and reads the state left behind; _sources refers to the sources of the latest
 * Build. The manager is a singleton, so a test that needs a fresh one midway calls Restart first,
 * or the newcomer would remove itself as a duplicate.
 */
#include "extensions/sound/sound_tarnger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "extensions/sound/sound_test_support.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"

namespace Tarn::SoundTarnger {
namespace {

using Testing::kAllSources;
using Testing::kDuckAll;
using Testing::kDuckBgm;
using Testing::kMusic1;
using Testing::kMusic2;
using Testing::kSfx;

// Protected inheritance still lets the test bodies call Build, StepFrame and the other helpers,
// since TEST_F derives a class from this fixture for each test.
class SoundTarngerTest : public ::testing::Test, protected Testing::SoundTest {
protected:
    // Exists before a test body runs, so it already listens when Build activates the manager and
    // start-up reports what is missing.
    Runtime::ConsoleCapture _console;
};

// Fills the mixer's snapshots by field name through the JSON codec, then loads it back through the
// resources. The registered function holds the shared pointer, so the mixer outlives this call.
Engine::Ref<Engine::AudioMixer> MixerWith(const std::vector<std::string>& snapshots) {
    auto mixer = std::make_shared<Engine::AudioMixer>();
    nlohmann::json data;
    data["snapshots"] = snapshots;
    Runtime::PopulateFromJson(data, Runtime::RecordRef(*mixer));
    Engine::Resources::Register("Mixers/Test", [mixer] { return mixer; });
    return Engine::Resources::Load<Engine::AudioMixer>("Mixers/Test");
}

TEST_F(SoundTarngerTest, StartUpReportsWhatTheTemplateLacks) {
    struct Case {
        const char* name;
        unsigned sources;
        std::vector<std::string> snapshots;  // empty: the built-in mixer
        std::vector<std::string> messages;
        bool enabled;
    };

    // Follows the specific message when a music or effect source is absent, and goes with a
    // disabled component. Missing ducking sources or snapshots cost only their feature and leave
    // the manager enabled.
    const std::string critical =
        "[SoundTarnger] Critical components are missing! Check the template setup.";
    // The message lists are exact, so they also fix what goes unreported. The row without an
    // effect source has no ducking sources either, yet expects no ducking warning; the row without
    // Music2 also lacks Music2Lowpass, yet expects only the Music1/Music2 message.
    const Case cases[] = {
        {"complete", kAllSources, {}, {}, true},
        {"no ducking sources",
         kMusic1 | kMusic2 | kSfx,
         {},
         {"[SoundTarnger] Missing duck BGM source! Duck BGM feature will be disabled.",
          "[SoundTarnger] Missing duck all source! Duck all feature will be disabled."},
         true},
        {"one music source",
         kMusic1 | kSfx | kDuckBgm | kDuckAll,
         {},
         {"[SoundTarnger] Missing music sources! Music features will be disabled.", critical},
         false},
        {"no effect source",
         kMusic1 | kMusic2,
         {},
         {"[SoundTarnger] Missing SFX source! SFX features will be disabled.", critical},
         false},
        {"no low-pass snapshots",
         kAllSources,
         {"Music1", "Music2"},
         {"[SoundTarnger] Missing lowpass snapshots! Lowpass feature will be disabled."},
         true},
        {"no second music snapshot",
         kAllSources,
         {"Music1", "Music1Lowpass"},
         {"[SoundTarnger] Missing required snapshots Music1/Music2! Music features will be "
          "disabled."},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's manager has to be gone before the next Build. Clearing the console
        // after the restart leaves only this row's start-up messages to compare.
        Restart();
        _console.Clear();
        auto mixer =
            c.snapshots.empty() ? Engine::Ref<Engine::AudioMixer>() : MixerWith(c.snapshots);
        auto manager = Build(c.sources, mixer);
        EXPECT_EQ(_console.Messages(), c.messages);
        EXPECT_EQ(manager->Enabled(), c.enabled);
        // Holds for the disabled rows too: a manager that fails its start-up checks is still the
        // registered instance.
        EXPECT_EQ(MonoSingleton<SoundTarnger>::Instance(), manager);
    }
}

TEST_F(SoundTarngerTest, WithoutTheBuiltInMixerNothingPlaysOrIsWritten) {
    // Must come before Build, which activates the manager and so runs the start-up that looks for
    // this mixer.
    Engine::Resources::Register("AudioMixer", [] { return nullptr; });
    auto manager = Build();
    EXPECT_EQ(_console.Messages(),
              (std::vector<std::string>{"[SoundTarnger] Can't find AudioMixer in the project! "
                                        "Audio features will be disabled."}));
    auto clip = AddClip("Sfx/Click", 0.5f);
    manager->PlaySfx(clip);
    manager->PlayMusic(clip);
    manager->SetSfxVolume(0.3f);
    EXPECT_FALSE(_sources.sfxSource->IsPlaying());
    EXPECT_FALSE(manager->IsMusicPlaying());
    EXPECT_EQ(manager->SfxVolume(), 0.8f);  // nothing to read: 0 dB
}

// A volume v maps linearly to 100 * v - 80 decibels: 0 gives -80, 0.5 gives -30, 0.8 gives 0 and 1
// gives 20.
TEST_F(SoundTarngerTest, VolumesAreDecibelsAndMutingKeepsTheSetVolume) {
    auto manager = Build();
    EXPECT_FLOAT_EQ(manager->BgmVolume(), 0.8f);  // the asset's own 0 dB
    // Out of range on purpose: 1.5 is clamped to 1, hence 20 dB and not 70.
    manager->SetSfxVolume(1.5f);
    EXPECT_EQ(Decibels(*manager, "SfxVolume"), 20);
    EXPECT_EQ(manager->SfxVolume(), 1.0f);
    manager->SetMasterVolume(0);
    EXPECT_EQ(Decibels(*manager, "MasterVolume"), -80);

    manager->SetMuteMusic(true);
    EXPECT_EQ(Decibels(*manager, "BgmVolume"), -80);
    // While muted, a new volume is remembered but not written to the mixer; unmuting then applies
    // it, 0.5 becoming -30 dB.
    manager->SetBgmVolume(0.5f);
    EXPECT_EQ(Decibels(*manager, "BgmVolume"), -80);
    manager->SetMuteMusic(false);
    EXPECT_FLOAT_EQ(Decibels(*manager, "BgmVolume"), -30);
    EXPECT_FALSE(manager->MuteMusic());

    manager->SetMuteSfx(true);
    EXPECT_TRUE(manager->MuteSfx());
    EXPECT_EQ(Decibels(*manager, "SfxVolume"), -80);
    manager->SetMuteSfx(false);
    EXPECT_EQ(Decibels(*manager, "SfxVolume"), 20);
}

// The limit goes by clip name, not by clip: both paths end in Coin, so the two different clips
// share one count.
TEST_F(SoundTarngerTest, OneClipNameSoundsAtMostThreeTimesAtOnce) {
    auto manager = Build();
    auto clip = AddClip("Sfx/Coin", 1.0f);
    auto sameName = AddClip("Other/Coin", 1.0f);
    manager->PlaySfx(clip);
    StepFrame();
    manager->PlaySfx(sameName);
    manager->PlaySfx(clip);
    manager->PlaySfx(clip);  // a fourth while three sound: refused
    EXPECT_EQ(_sources.sfxSource->OneShots().size(), 3u);
    StepFrames(3);  // the first has played its full second
    // The first sound began one frame before the others, so after 1 + 3 frames, a full second, it
    // alone has ended. That frees one place, and the list is back at three with the new sound
    // last.
    manager->PlaySfx(clip);
    EXPECT_EQ(_sources.sfxSource->OneShots().size(), 3u);
    EXPECT_EQ(_sources.sfxSource->OneShots().back(), clip);
}

TEST_F(SoundTarngerTest, DuckedEffectsPlayOnTheirSourceOrFallBackToTheEffectSource) {
    auto manager = Build();
    auto toMusic = AddClip("Sfx/Open", 0.5f);
    auto toAll = AddClip("Sfx/Alarm", 0.5f);
    manager->PlaySfx(toMusic, SoundTarnger::DuckType::MusicOnly);
    manager->PlaySfx(toAll, SoundTarnger::DuckType::AllSources);
    EXPECT_EQ(_sources.duckBgmSource->OneShots(), (std::vector{toMusic}));
    EXPECT_EQ(_sources.duckAllSource->OneShots(), (std::vector{toAll}));
    // Stopping effects reaches the ducking sources as well, not just the plain effect source.
    manager->StopSfx();
    EXPECT_FALSE(_sources.duckBgmSource->IsPlaying());

    Restart();
    // With no ducking sources, an effect that asks for ducking must still be heard, so it goes to
    // the effect source.
    manager = Build(kMusic1 | kMusic2 | kSfx);
    toMusic = AddClip("Sfx/Open", 0.5f);
    manager->PlaySfx(toMusic, SoundTarnger::DuckType::MusicOnly);
    EXPECT_EQ(_sources.sfxSource->OneShots(), (std::vector{toMusic}));
}

TEST_F(SoundTarngerTest, TheVoicePlaysOnTheMusicDuckingSourceAfterItsDelay) {
    auto manager = Build();
    auto line = AddClip("Voice/Hello", 1.0f);
    manager->PlayVoice(line, 0.5f);
    // The clip is assigned at once, even though it does not sound until the delay has passed.
    EXPECT_EQ(_sources.duckBgmSource->Clip(), line);
    // Three frames are 0.75 s; less the 0.5 s delay, the voice has played for 0.25 s.
    StepFrames(3);
    EXPECT_FLOAT_EQ(_sources.duckBgmSource->Time(), 0.25f);
    manager->StopVoice();
    EXPECT_FALSE(_sources.duckBgmSource->IsPlaying());
}

TEST_F(SoundTarngerTest, MusicCrossFadesBetweenTheSourcesThroughTheirSnapshots) {
    auto manager = Build();
    auto& mixer = *manager->Mixer();
    auto calm = AddClip("Music/Calm", 10);
    auto battle = AddClip("Music/Battle", 10);
    manager->PlayMusic(calm);
    EXPECT_EQ(_sources.musicSource1->Clip(), calm);
    EXPECT_TRUE(_sources.musicSource1->Loop());
    // Two seconds, longer than the 1.5 s transition, so the first fade is over before the next one
    // is measured.
    StepFrames(8);

    manager->PlayMusic(battle);
    EXPECT_EQ(_sources.musicSource2->Clip(), battle);
    EXPECT_EQ(mixer.TargetSnapshot(), mixer.FindSnapshot("Music2"));
    StepFrames(3);  // 0.75 of the 1.5 s transition
    EXPECT_FLOAT_EQ(mixer.SnapshotWeight(*mixer.FindSnapshot("Music2")), 0.5f);
    EXPECT_TRUE(_sources.musicSource1->IsPlaying());
    // Seven frames in all, 1.75 s, which takes the fade past its end.
    StepFrames(4);
    EXPECT_FALSE(_sources.musicSource1->IsPlaying());  // stopped once the fade is over

    manager->PlayMusic(battle);  // already playing: no restart, no fade
    EXPECT_EQ(mixer.SnapshotWeight(*mixer.FindSnapshot("Music2")), 1);

    // Back and forth within one transition: the source being reused is not stopped.
    manager->PlayMusic(calm);
    // Only 0.25 s into the fade to calm, source 2 is still due to be stopped at its end. Going
    // back to battle reuses that source, so the pending stop must not silence it; after two more
    // seconds only source 1 has stopped.
    StepFrame();
    manager->PlayMusic(battle);
    StepFrames(8);
    EXPECT_TRUE(_sources.musicSource2->IsPlaying());
    EXPECT_FALSE(_sources.musicSource1->IsPlaying());
    EXPECT_TRUE(manager->IsMusicPlaying());

    // Takes effect within the call: no frame is stepped before the checks, and the clip is
    // released too.
    manager->StopMusic();
    EXPECT_FALSE(manager->IsMusicPlaying());
    EXPECT_FALSE(_sources.musicSource2->Clip().IsSet());
}

TEST_F(SoundTarngerTest, LowpassFollowsTheActiveSourceAndCrossFadesLandOnThePlainSnapshot) {
    auto manager = Build();
    auto& mixer = *manager->Mixer();
    manager->PlayMusic(AddClip("Music/Calm", 10));
    manager->Lowpass(true);
    EXPECT_EQ(mixer.TargetSnapshot(), mixer.FindSnapshot("Music1Lowpass"));
    StepFrame();
    // One frame of 0.25 s gives 0.625, which is 0.25 / 0.4: the low-pass change is much shorter
    // than the 1.5 s cross-fade.
    EXPECT_FLOAT_EQ(mixer.SnapshotWeight(*mixer.FindSnapshot("Music1Lowpass")), 0.625f);

    manager->PlayMusic(AddClip("Music/Battle", 10));
    EXPECT_EQ(mixer.TargetSnapshot(), mixer.FindSnapshot("Music2"));
    // The cross-fade went to the plain snapshot but left the low-pass switch on, so asking for it
    // again changes nothing. It has to be turned off and on again to reach Music2Lowpass.
    manager->Lowpass(true);  // still on: nothing
    EXPECT_EQ(mixer.TargetSnapshot(), mixer.FindSnapshot("Music2"));
    manager->Lowpass(false);
    EXPECT_EQ(mixer.TargetSnapshot(), mixer.FindSnapshot("Music2"));
    manager->Lowpass(true);
    EXPECT_EQ(mixer.TargetSnapshot(), mixer.FindSnapshot("Music2Lowpass"));
}

TEST_F(SoundTarngerTest, ContinueAudioOnPauseDecidesWhetherSourcesHeedTheListenerPause) {
    auto manager = Build();
    // Playing on through a listener pause is the default, set at start-up without any call from
    // the test.
    EXPECT_TRUE(_sources.musicSource1->IgnoreListenerPause());
    manager->SetContinueAudioOnPause(false);
    for (const auto* source :
         {&_sources.musicSource1, &_sources.sfxSource, &_sources.duckAllSource}) {
        EXPECT_FALSE((*source)->IgnoreListenerPause());
    }
    manager->SetAudioPaused(true);
    EXPECT_TRUE(Engine::AudioListener::Pause());
    EXPECT_TRUE(manager->AudioPaused());
}

TEST_F(SoundTarngerTest, ADuplicateManagerRemovesItself) {
    auto first = Build();
    Build();
    // Gives the duplicate's removal a frame to take effect before the survivor is checked.
    StepFrame();
    EXPECT_EQ(MonoSingleton<SoundTarnger>::Instance(), first);
    EXPECT_TRUE(first->SceneObject());
}

}  // namespace
}  // namespace Tarn::SoundTarnger
