#include <gtest/gtest.h>

#include "extensions/sound/addressables_music_link.h"
#include "extensions/sound/addressables_music_loader.h"
#include "extensions/sound/sound_tarnger.h"
#include "extensions/sound/sound_test_support.h"
#include "platform/content/addressables.h"
#include "platform/engine/random_test_support.h"
#include "platform/runtime/console.h"

namespace Tarn::SoundTarnger {
namespace {

using Engine::Testing::ScriptedRandom;
using Order = SoundTarnger::PlayingOrder;
using Strings = std::vector<std::string>;

// A component on whose behalf clips are loaded.
class Level : public Engine::Behaviour {};

class SoundTarngerMusicTest : public ::testing::Test, protected Testing::SoundTest {
protected:
    SoundTarngerMusicTest() {
        for (const char* name : {"A", "B", "C"}) {
            AddClip(std::string("Music/") + name, 1.0f);
        }
        _manager = Build();
        _owner = Engine::SceneObject::Create("Level")->AddComponent<Level>();
    }

    ~SoundTarngerMusicTest() override { Engine::Random::SetGenerator(nullptr); }

    // Errors, warnings and exceptions, in order.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& entry : _console.Entries()) {
            if (entry.type != Runtime::LogType::Log) {
                errors.push_back(entry.message);
            }
        }
        return errors;
    }

    Runtime::ConsoleCapture _console;
    Engine::Ref<SoundTarnger> _manager;
    Engine::Ref<Engine::Behaviour> _owner;
    const Strings _tracks{"Music/A", "Music/B", "Music/C"};
};

TEST_F(SoundTarngerMusicTest, PlaylistOrdersFollowTheScriptedDraws) {
    struct Case {
        const char* name;
        Order order;
        bool intro;
        Strings playlist;
        std::vector<int> draws;
        Strings played;
    };

    const Case cases[] = {
        {"default wraps to the start",
         Order::Default,
         false,
         _tracks,
         {},
         {"A", "B", "C", "A", "B"}},
        // Start at 2; each advance draws until the index differs (a repeat of 1 is drawn again).
        {"random never repeats an index",
         Order::Random,
         false,
         _tracks,
         {2, 2, 0, 1, 1, 0, 2},
         {"C", "A", "B", "A"}},
        // After the intro B, a playlist of A alone.
        {"random of one track repeats it",
         Order::Random,
         true,
         {"Music/B", "Music/A"},
         {0},
         {"B", "A", "A", "A"}},
        // Shuffled to C A B (draws 1, 0 swap from the end); at the wrap B is playing and the next
        // pass may not begin with it: B A C (draws 0, 1) is shuffled again, to A C B (0, 0).
        {"shuffle never begins a pass with the track that ended",
         Order::Shuffle,
         false,
         _tracks,
         {1, 0, 0, 1, 0, 0},
         {"C", "A", "B", "A", "C"}},
        {"shuffle of equal entries shuffles once",
         Order::Shuffle,
         false,
         {"Music/A", "Music/A"},
         {0, 0},
         {"A", "A", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto random = ScriptedRandom::Install();
        for (int draw : c.draws) {
            random->Ints({draw});
        }
        _manager->PlayMusic(_owner, c.order, c.intro, c.playlist);
        EXPECT_EQ(MusicOver(40, c.played.size()), c.played);
        _manager->StopMusic();
        StepFrames(2);
        EXPECT_EQ(random->Remaining(), 0u);
        Engine::Random::SetGenerator(nullptr);
        EXPECT_EQ(Errors(), Strings{});
        _console.Clear();
    }
}

TEST_F(SoundTarngerMusicTest, AnIntroPlaysOnceBeforeThePlaylistWithoutIt) {
    _manager->PlayMusic(_owner, true, _tracks);
    EXPECT_EQ(MusicOver(40, 4), (Strings{"A", "B", "C", "B"}));
    EXPECT_FALSE(_sources.musicSource1->Loop());

    _manager->PlayMusic(_owner, false, "Music/C", {"Music/A"});
    EXPECT_EQ(MusicOver(40, 3), (Strings{"C", "A", "C"}));
    // The next track's pre-load, started as C began, ends before the test does.
    StepFrames(2);
}

TEST_F(SoundTarngerMusicTest, MutingMusicPausesTrackSwitching) {
    _manager->PlayMusic(_owner, false, _tracks);
    EXPECT_EQ(MusicOver(4), (Strings{"A"}));
    _manager->SetMuteMusic(true);
    EXPECT_TRUE(MusicOver(12).empty());
    _manager->SetMuteMusic(false);
    EXPECT_EQ(MusicOver(2), (Strings{"B"}));
}

TEST_F(SoundTarngerMusicTest, AMissingTrackIsSkippedAndAPlaylistOfMissingTracksEnds) {
    _manager->PlayMusic(_owner, false, Strings{"Music/A", "Music/Gone", "Music/B"});
    // One attempt per pass (the pre-load while A plays), not one per frame.
    EXPECT_EQ(MusicOver(20), (Strings{"A", "B", "A", "B"}));
    const std::string gone = "[SoundTarnger] Failed to load music clip at path: Music/Gone";
    EXPECT_EQ(Errors(), (Strings{gone, gone}));

    _console.Clear();
    _manager->PlayMusic(_owner, false, Strings{"Music/Lost", "Music/Gone"});
    EXPECT_TRUE(MusicOver(40).empty());
    EXPECT_EQ(Errors(), (Strings{"[SoundTarnger] Failed to load music clip at path: Music/Lost",
                                 "[SoundTarnger] Failed to load music clip at path: Music/Gone"}));
}

TEST_F(SoundTarngerMusicTest, AMissingSingleTrackEndsThePlaylistAndTheCurrentTrackLoops) {
    AddClip("Music/Long", 10);
    _manager->PlayMusic(_owner, false, Strings{"Music/Long", "Music/A"});
    EXPECT_EQ(MusicOver(4), (Strings{"Long"}));
    _manager->PlayMusic(_owner, "Music/Gone");
    EXPECT_TRUE(MusicOver(20).empty());
    EXPECT_TRUE(_sources.musicSource1->IsPlaying());
    EXPECT_TRUE(_sources.musicSource1->Loop());
    EXPECT_EQ(Errors(), (Strings{"[SoundTarnger] Failed to load music clip at path: Music/Gone"}));
}

TEST_F(SoundTarngerMusicTest, LoadsByPathPlayEffectsAndVoices) {
    auto click = AddClip("Sfx/Click", 5);
    _manager->PlaySfx(_owner, "Sfx/Click");
    _manager->PlayVoice(_owner, "Voice/Missing");
    _manager->PlaySfx(_owner, "");
    StepFrames(4);
    EXPECT_EQ(_sources.sfxSource->OneShots(), (std::vector{click}));
    EXPECT_FALSE(_sources.duckBgmSource->IsPlaying());
    EXPECT_EQ(Errors(), (Strings{"[SoundTarnger] Attempted to load clip with null or empty path!",
                                 "[SoundTarnger] Failed to load SFX clip at path: Voice/Missing"}));
}

TEST_F(SoundTarngerMusicTest, ARetryingLoaderTriesAgainEveryFiveSecondsWithoutHoldingTheSlot) {
    auto loader = std::make_shared<Testing::ScriptedLoader>(true);
    _manager->SetMusicLoader(loader);
    _manager->PlayMusic(_owner, "Music/Boss");
    ASSERT_EQ(loader->requests.size(), 1u);
    loader->Answer(0);
    StepFrames(19);
    EXPECT_EQ(loader->requests.size(), 1u);
    StepFrames(2);
    ASSERT_EQ(loader->requests.size(), 2u);
    EXPECT_EQ(
        Errors(),
        (Strings{"[SoundTarnger] Failed to load music, retrying after 5 seconds: Music/Boss"}));

    // Another music load during the wait is not held up.
    loader->Answer(1);
    StepFrame();
    _manager->PlayMusic(_owner, "Music/Calm");
    ASSERT_EQ(loader->requests.size(), 3u);
    EXPECT_EQ(loader->requests[2].path, "Music/Calm");
    auto calm = AddClip("Music/Calm", 10);
    loader->Answer(2, calm);
    StepFrame();
    EXPECT_EQ(_sources.musicSource1->Clip(), calm);
    StepFrames(20);
    ASSERT_EQ(loader->requests.size(), 4u);
    EXPECT_EQ(loader->requests[3].path, "Music/Boss");
}

// Loads still waiting when the process is reset (as when it ends) are cancelled, not dropped:
// their coroutines hold the manager and wait on its tokens, so they unwind and let it go.
TEST_F(SoundTarngerMusicTest, LoadsStillWaitingAtAResetUnwindAndLetTheManagerGo) {
    auto loader = std::make_shared<Testing::ScriptedLoader>(true);
    _manager->SetMusicLoader(loader);
    _manager->PlayMusic(_owner, "Music/Boss");
    _manager->PlaySfx(_owner, "Sfx/Click");
    ASSERT_EQ(loader->requests.size(), 2u);
    loader->Answer(1);
    StepFrame();  // the effect waits out its retry delay, the music for the loader
    const std::weak_ptr<SoundTarnger> watched = _manager.Shared();
    _manager = {};
    _owner = {};

    Restart();
    EXPECT_TRUE(loader->requests[0].completion.Task().IsCompleted());
    EXPECT_EQ(loader->requests.size(), 2u) << "nothing asked again";
    EXPECT_TRUE(watched.expired());
}

TEST_F(SoundTarngerMusicTest, StopMusicEndsAWaitingRetryAndDropsALoadInFlight) {
    auto loader = std::make_shared<Testing::ScriptedLoader>(true, false);
    _manager->SetMusicLoader(loader);
    _manager->PlayMusic(_owner, "Music/Boss");
    loader->Answer(0);
    StepFrames(2);
    _manager->StopMusic();  // during the wait between attempts
    StepFrames(40);
    EXPECT_EQ(loader->requests.size(), 1u);
    EXPECT_EQ(Errors().size(), 1u);  // the retry warning only

    _manager->PlayMusic(_owner, "Music/Calm");
    _manager->StopMusic();  // while the loader works on it
    loader->Answer(1, AddClip("Music/Calm", 10));
    StepFrames(8);
    EXPECT_FALSE(_manager->IsMusicPlaying());
    EXPECT_EQ(loader->requests.size(), 2u);
}

TEST_F(SoundTarngerMusicTest, AMusicLoadWaitsForTheSlotAtMostThirtySeconds) {
    auto loader = std::make_shared<Testing::ScriptedLoader>(false);
    _manager->SetMusicLoader(loader);
    _manager->PlayMusic(_owner, "Music/Slow");  // never answered
    _manager->PlayMusic(_owner, "Music/Next");
    StepFrames(119);
    EXPECT_TRUE(Errors().empty());
    StepFrames(2);
    EXPECT_EQ(Errors(), (Strings{"[SoundTarnger] Music loading semaphore timeout!"}));
    EXPECT_EQ(loader->requests.size(), 1u);
    // The load left waiting holds the manager in its coroutine: finish it, so both can go.
    loader->Answer(0);
    StepFrames(2);
}

TEST_F(SoundTarngerMusicTest, DownloadedClipsAreBoundToTheirOwnerUntilItGoes) {
    auto boss = Engine::AudioClip::Create("Boss", 10);
    Content::Addressables::Register("Music/Boss", [boss] { return boss; });
    _manager->SetMusicLoader(std::make_shared<AddressablesMusicLoader>());
    _manager->PlayMusic(_owner, "Music/Boss");
    StepFrames(4);
    EXPECT_EQ(_sources.musicSource1->Clip().Get(), boss.get());
    _manager->PlaySfx(_owner, "Music/Boss");
    StepFrames(4);
    EXPECT_EQ(Content::Addressables::HandleCount("Music/Boss"), 1);  // one load per clip
    auto link = _owner->SceneObject()->GetComponent<AddressablesMusicLink>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Clip().Get(), boss.get());

    Engine::Object::Destroy(_owner->SceneObject().Get());
    StepFrame();
    EXPECT_EQ(Content::Addressables::HandleCount("Music/Boss"), 0);
}

TEST_F(SoundTarngerMusicTest, DownloadsThatEndWithoutAClipLeaveNothingLoaded) {
    Content::Addressables::Register("Music/Boss",
                                    [] { return Engine::AudioClip::Create("Boss", 10); });
    _manager->SetMusicLoader(std::make_shared<AddressablesMusicLoader>());
    _manager->PlayMusic(_owner, "Music/Boss");
    _manager->StopMusic();  // cancelled before the content arrives
    StepFrames(4);
    EXPECT_FALSE(_manager->IsMusicPlaying());
    EXPECT_EQ(Content::Addressables::HandleCount("Music/Boss"), 0);

    _manager->PlaySfx(_owner, "Music/Boss");
    Engine::Object::Destroy(_owner->SceneObject().Get());  // the owner goes mid-load
    StepFrames(4);
    EXPECT_EQ(Content::Addressables::HandleCount("Music/Boss"), 0);
}

TEST_F(SoundTarngerMusicTest, AfterDisposalLoadsAreRefused) {
    Engine::Object::Destroy(_manager->SceneObject().Get());
    StepFrame();
    _manager->PlaySfx(_owner, "Music/A");
    EXPECT_EQ(Errors(), (Strings{"[SoundTarnger] Attempted to load clip after disposal!"}));
}

}  // namespace
}  // namespace Tarn::SoundTarnger
