#pragma once

// The one sound manager of the application: a scene component (a MonoSingleton that survives
// scene loads) that owns five audio sources and the audio mixer. Effects play once with two
// ducking routes and a limit of simultaneous plays per clip name; music cross-fades between two
// sources through the mixer's snapshots, loops single tracks and plays playlists in three orders,
// pre-loading the next track; clips are loaded by path through a loader, with retries, one
// loading slot for music and cancellation.
//
//     auto sound = Tarn::MonoSingleton<SoundTarnger>::Instance();
//     sound->PlaySfx(owner, "Sfx/Open", SoundTarnger::DuckType::MusicOnly);
//     sound->PlayMusic(owner, SoundTarnger::PlayingOrder::Shuffle, false, tracks);
//
// - Start-up checks bind the mixer ("AudioMixer" in the built-in resources when the template
//   sets none) and the sources, logging what is missing; the operations that depend on a missing
//   part then do nothing. Log lines start with "[SoundTarnger] "; nothing is thrown to callers.
// - Volumes are linear, 0 to 1, written to the mixer as decibels: dB = v * 100 - 80 (0.8 is 0 dB).
// - Loading operations return at once and act when the clip arrives, on the main thread.
// - A music load that fails and is retried gives the loading slot back while it waits, so other
//   music loads are not held up (they may then run side by side). StopMusic drops every music
//   load still running: a clip that arrives later does not play. A playlist track that cannot be
//   loaded is skipped; after a whole round of tracks that all failed the playlist ends.
//
// The template sets the settings and the references (Fields(), read from its data, or SetTemplate
// for the references) while its object is inactive; start-up runs when the object becomes
// active. The first scene's template is the prefab "SoundTarnger". Main thread only.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "extensions/core/mono_singleton.h"
#include "extensions/sound/i_music_loader.h"
#include "extensions/sound/sound_duck_type.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_listener.h"
#include "platform/engine/audio_mixer.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/async_semaphore.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/task.h"

namespace Tarn::SoundTarnger {

class SoundTarnger : public MonoSingleton<SoundTarnger> {
public:
    using DuckType = SoundDuckType;

    enum class PlayMode : std::uint8_t {
        Silence = 0,
        PlayingMusic = 1,
        PlaylistActive = 2,
        NeedMusicSwitch = 3,
    };

    enum class PlayingOrder : std::int32_t {
        Default = 0,
        Random = 1,
        Shuffle = 2,
    };

    // The scene objects the template refers to; any may be missing.
    struct Sources {
        Engine::Ref<Engine::AudioSource> musicSource1;
        Engine::Ref<Engine::AudioSource> musicSource2;
        Engine::Ref<Engine::AudioSource> sfxSource;
        Engine::Ref<Engine::AudioSource> duckBgmSource;
        Engine::Ref<Engine::AudioSource> duckAllSource;
    };

    SoundTarnger();
    ~SoundTarnger() override;

    // Lets templates name the sound manager, its sources and its listener (component_types.h).
    static void RegisterComponentTypes();

    // What the template refers to; set before the component wakes up.
    void SetTemplate(Engine::Ref<Engine::AudioMixer> mixer,
                     Engine::Ref<Engine::AudioListener> listener, Sources sources);

    const Engine::Ref<Engine::AudioMixer>& Mixer() const { return _mixer; }

    const Engine::Ref<Engine::AudioListener>& Listener() const { return _listener; }

    // The first group matching "Master/BGM/MusicAdd", "Master/SFX/Effects", "Master/SFX/FadeBgm"
    // and "Master/SFX/FadeAll"; none without a mixer or such a group.
    Engine::AudioMixerGroup* MusicGroup() const { return FirstGroup("Master/BGM/MusicAdd"); }

    Engine::AudioMixerGroup* SfxGroup() const { return FirstGroup("Master/SFX/Effects"); }

    Engine::AudioMixerGroup* SfxDuckMusicGroup() const { return FirstGroup("Master/SFX/FadeBgm"); }

    Engine::AudioMixerGroup* SfxDuckAllGroup() const { return FirstGroup("Master/SFX/FadeAll"); }

    // Linear volumes read from the mixer (a parameter it lacks, or no mixer, reads as 0 dB).
    float MasterVolume() const { return ReadVolume("MasterVolume"); }

    float BgmVolume() const { return ReadVolume("BgmVolume"); }

    float SfxVolume() const { return ReadVolume("SfxVolume"); }

    void SetMasterVolume(float volume) { WriteVolume("MasterVolume", volume); }

    // Kept for unmuting; written at once only while the channel is not muted.
    void SetBgmVolume(float volume);
    void SetSfxVolume(float volume);

    bool MuteMusic() const { return _muteMusic; }

    bool MuteSfx() const { return _muteSfx; }

    // Muting music clears the PlayingMusic mode, which pauses playlist switching; unmuting sets
    // it. Both write the channel's volume (0, or the kept one).
    void SetMuteMusic(bool mute);
    void SetMuteSfx(bool mute);

    bool ContinueAudioOnPause() const { return _continueAudioOnPause; }

    // A new value reconfigures the sources to ignore (or heed) the listener's global pause.
    void SetContinueAudioOnPause(bool value);

    bool AudioPaused() const { return Engine::AudioListener::Pause(); }

    void SetAudioPaused(bool paused) { Engine::AudioListener::SetPause(paused); }

    float TransitionTime() const { return _transitionTime; }

    void SetTransitionTime(float seconds) { _transitionTime = seconds; }

    // --- Effects and voice

    // Plays the clip once: on the all-ducking or music-ducking source for those duck types when
    // that source exists, else on the effect source. Nothing without a mixer, a clip, the
    // per-clip limit's consent or an effect source.
    void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck = DuckType::None);

    // Loads the clip as an effect, then plays it (nothing when none arrives).
    void PlaySfx(Engine::Ref<Engine::Behaviour> owner, const std::string& path,
                 DuckType duck = DuckType::None);

    void StopSfx();

    // The duck type whose effects play on `source`, when it is one of this manager's effect
    // sources (the effect source itself plays those without ducking).
    std::optional<DuckType> EffectDuckType(const Engine::AudioSource& source) const;

    // Replaces the music-ducking source's clip and plays it, after `delay` seconds when above 0.
    void PlayVoice(const Engine::Ref<Engine::AudioClip>& clip, float delay = 0);

    // Loads the clip as an effect, then plays it as the voice (none silences the voice source).
    void PlayVoice(Engine::Ref<Engine::Behaviour> owner, const std::string& path);

    void StopVoice();

    // --- Music

    // Plays one clip, looping, and ends any playlist (an empty clip ends it too).
    void PlayMusic(const Engine::Ref<Engine::AudioClip>& clip);

    // Loads the clip as music, then plays it as above with whatever arrived.
    void PlayMusic(Engine::Ref<Engine::Behaviour> owner, const std::string& path);

    // `first` then `playlist`: with `firstTrackIsIntro` the first plays once as a single track
    // and the playlist follows it; else `first` leads the playlist. An empty `first` does nothing;
    // an empty playlist plays `first` alone.
    void PlayMusic(Engine::Ref<Engine::Behaviour> owner, bool firstTrackIsIntro,
                   const std::string& first, const std::vector<std::string>& playlist);

    // A playlist whose first entry is an intro played once when `firstTrackIsIntro`. Empty does
    // nothing; one entry plays alone.
    void PlayMusic(Engine::Ref<Engine::Behaviour> owner, bool firstTrackIsIntro,
                   const std::vector<std::string>& playlist);

    // As above, keeping `playingOrder` for this and later playlists.
    void PlayMusic(Engine::Ref<Engine::Behaviour> owner, PlayingOrder playingOrder,
                   bool firstTrackIsIntro, const std::string& first,
                   const std::vector<std::string>& playlist);
    void PlayMusic(Engine::Ref<Engine::Behaviour> owner, PlayingOrder playingOrder,
                   bool firstTrackIsIntro, const std::vector<std::string>& playlist);

    // Stops all music and the playlist, and drops music loads still running.
    void StopMusic();

    // Moves to the low-pass snapshot of the active source, or back; only on a change, and
    // nothing without the low-pass snapshots.
    void Lowpass(bool enable);

    bool IsMusicPlaying() const;

    // Raised by the per-frame step when the playlist needs its next track.
    Runtime::Event<> PlaylistTrackChange;

    // Replaces the clip loader; an empty one is ignored.
    void SetMusicLoader(std::shared_ptr<IMusicLoader> loader);

    template <class Self = SoundTarnger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_mixer", &Self::_mixer),
            Field("_listener", &Self::_listener),
            Field("_musicSource1", &Self::_musicSource1),
            Field("_musicSource2", &Self::_musicSource2),
            Field("_sfxSource", &Self::_sfxSource),
            Field("_duckBgmSource", &Self::_duckBgmSource),
            Field("_duckAllSource", &Self::_duckAllSource),
            Field("_transitionTime", &Self::_transitionTime),
            Field("_lowpassTime", &Self::_lowpassTime),
            Field("_playlistPlayingOrder", &Self::_playlistPlayingOrder),
            Field("_maxSameSoundsCount", &Self::_maxSameSoundsCount),
            Field("_continueAudioOnPause", &Self::_continueAudioOnPause),
            Field("_sfxTimingsCleanupThreshold", &Self::_sfxTimingsCleanupThreshold),
            Field("_maxConcurrentSfx", &Self::_maxConcurrentSfx),
            Field("_loadingTimeout", &Self::_loadingTimeout),
            Field("_musicRetryDelay", &Self::_musicRetryDelay),
        };
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct ActiveSfx {
        Engine::Ref<Engine::AudioClip> clip;
        Engine::RoutineHandle timer;
    };

    // Start-up.
    void BindMixer();
    bool ValidateSources() const;
    void ConfigureSources();
    std::vector<Engine::AudioSource*> ExistingSources() const;

    Engine::AudioMixerGroup* FirstGroup(std::string_view path) const;
    float ReadVolume(std::string_view parameter) const;
    void WriteVolume(std::string_view parameter, float volume);

    // Effects.
    bool AllowPlay(const Engine::AudioClip& clip);
    void TrackActiveSfx(const Engine::Ref<Engine::AudioClip>& clip);
    Engine::Routine SfxTimer(Engine::Ref<Engine::AudioClip> clip);
    void CleanUpSfx(float now);

    PlayMode GetMode();
    void SetMode(PlayMode mode);
    void AddMode(PlayMode flags);
    void RemoveMode(PlayMode flags);

    // The token of the music or effect loads. Its source is linked to the process-wide token, so
    // that loads still waiting when the process ends (or is reset) unwind: their coroutines hold
    // the manager and wait on its tokens, and would otherwise stay suspended with it.
    Runtime::CancellationToken GetCancellationToken(bool isMusic);
    void ForgetMusicCancellation();

    // Music.
    Engine::AudioSource* ActiveMusicSource() const;
    Engine::AudioSource* InactiveMusicSource() const;
    void PlayMusicClip(const Engine::Ref<Engine::AudioClip>& clip);
    Engine::Routine StopAfterTransition(Engine::AudioSource* previous);
    void SetMusicLooping(bool loop);

    Runtime::Task<> PlayMusicAsync(Engine::Ref<Engine::Behaviour> owner, std::string path);
    Runtime::Task<> PlayIntroThenPlaylist(Engine::Ref<Engine::Behaviour> owner, std::string intro,
                                          std::vector<std::string> playlist);
    Runtime::Task<> PlaySfxAsync(Engine::Ref<Engine::Behaviour> owner, std::string path,
                                 DuckType duck);
    Runtime::Task<> PlayVoiceAsync(Engine::Ref<Engine::Behaviour> owner, std::string path);

    void StartPlaylist(Engine::Ref<Engine::Behaviour> owner, std::vector<std::string> list,
                       bool startAfterCurrentTrack);
    void ClearPlaylist();
    void OnPlaylistTrackChange();
    // A track that could not be loaded is passed over, not asked for again on every frame.
    void SkipFailedTrack();
    Runtime::Task<> LoadPlaylistTrack();
    void Advance(bool preload);
    void ShuffleAtWrap();
    Runtime::Task<> PreloadTrack();

    // Every load by path; none on any failure (logged).
    Runtime::Task<Engine::Ref<Engine::AudioClip>> GetClip(Engine::Ref<Engine::Behaviour> owner,
                                                          std::string path, bool isMusic);
    Runtime::Task<Engine::Ref<Engine::AudioClip>> LoadMusic(Engine::Ref<Engine::Behaviour> owner,
                                                            const std::string& path);
    Runtime::Task<Engine::Ref<Engine::AudioClip>> LoadSfx(Engine::Ref<Engine::Behaviour> owner,
                                                          const std::string& path);

    void Dispose();

    // Settings of the template.
    Engine::Ref<Engine::AudioMixer> _mixer;
    Engine::Ref<Engine::AudioListener> _listener;
    Engine::Ref<Engine::AudioSource> _musicSource1;
    Engine::Ref<Engine::AudioSource> _musicSource2;
    Engine::Ref<Engine::AudioSource> _sfxSource;
    Engine::Ref<Engine::AudioSource> _duckBgmSource;
    Engine::Ref<Engine::AudioSource> _duckAllSource;
    float _transitionTime = 1.5f;
    float _lowpassTime = 0.4f;
    PlayingOrder _playlistPlayingOrder = PlayingOrder::Default;
    int _maxSameSoundsCount = 3;
    bool _continueAudioOnPause = true;
    float _sfxTimingsCleanupThreshold = 60;
    int _maxConcurrentSfx = 100;
    float _loadingTimeout = 30;
    float _musicRetryDelay = 5;

    // Bound at start-up (none when missing).
    Engine::AudioMixerSnapshot* _music1Snapshot = nullptr;
    Engine::AudioMixerSnapshot* _music2Snapshot = nullptr;
    Engine::AudioMixerSnapshot* _music1LowSnapshot = nullptr;
    Engine::AudioMixerSnapshot* _music2LowSnapshot = nullptr;
    std::shared_ptr<IMusicLoader> _musicLoader;

    std::atomic<std::int32_t> _modeFlags{0};
    bool _lowpass = false;
    bool _muteMusic = false;
    bool _muteSfx = false;
    float _cachedBgmVolume = 0.8f;
    float _cachedSfxVolume = 0.8f;
    std::optional<Runtime::CancellationTokenSource> _sfxCancellationSource;
    std::optional<Runtime::CancellationTokenSource> _musicCancellationSource;

    // Start times (unscaled seconds) of the recent plays of each clip name, oldest first.
    std::unordered_map<std::string, std::deque<float>> _limitedSfxTimings;
    // One entry per effect played and not yet timed out (duplicates allowed).
    std::vector<Engine::Ref<Engine::AudioClip>> _activeSfx;
    std::unordered_map<const Engine::AudioClip*, ActiveSfx> _activeSfxRoutines;
    float _lastCleanupTime = 0;
    bool _isDisposed = false;

    // Music state.
    bool _activeFirstMusicSource = false;
    Engine::RoutineHandle _transitionAwaiter;
    std::optional<std::vector<std::string>> _playlist;
    int _playlistPointer = 0;
    Engine::Ref<Engine::Behaviour> _playlistOwner;
    Runtime::ScopedSubscription _playlistTrackChange;
    Engine::Ref<Engine::AudioClip> _nextPlaylistTrack;
    // The pre-load of the track at the pointer found nothing.
    bool _nextPlaylistTrackFailed = false;
    // Tracks in a row that could not be loaded; a whole round of them ends the playlist.
    int _failedTracksInARow = 0;
    std::unique_ptr<Runtime::AsyncSemaphore> _musicLoadingSemaphore;
    // Music loads running (waiting for the slot, loading, or waiting to retry).
    int _musicLoads = 0;
    // Moved on by StopMusic: music loads started before it are dropped.
    std::uint64_t _musicGeneration = 0;
    // Moved on whenever the playlist is replaced or cleared: its loads then go nowhere.
    std::uint64_t _playlistGeneration = 0;
};

RUNTIME_FLAG_ENUM(SoundTarnger::PlayMode)
RUNTIME_ENUM_MEMBERS_ELSEWHERE(SoundTarnger::PlayingOrder);
RUNTIME_TYPE_NAME(SoundTarnger::PlayingOrder, "Tarn.SoundTarnger.SoundTarnger.PlayingOrder")
RUNTIME_TYPE_NAME(SoundTarnger, "Tarn.SoundTarnger.SoundTarnger")

}  // namespace Tarn::SoundTarnger
