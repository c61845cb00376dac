// The sound manager's music: switching between the two sources, low-pass, single tracks and
// playlists, and every load of a clip by path (music through the one loading slot, effects
// alongside). Start-up and effects: sound_tarnger.cc.

#include <algorithm>
#include <exception>

#include "extensions/core/array_extensions.h"
#include "extensions/sound/sound_tarnger.h"
#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Tarn::SoundTarnger {

namespace {

// Converts a setting in seconds to whole milliseconds, dropping any fraction: 1.5 gives 1500. A
// negative setting counts as 0, so neither the slot timeout nor the retry delay is handed a
// negative count.
int Milliseconds(float seconds) {
    return static_cast<int>(std::max(seconds, 0.0f) * 1000);
}

}  // namespace

// The flag starts false, so source 2 counts as active before anything has played and the first
// clip goes to source 1. The result may be null when the template lacks the source.
Engine::AudioSource* SoundTarnger::ActiveMusicSource() const {
    return (_activeFirstMusicSource ? _musicSource1 : _musicSource2).Get();
}

Engine::AudioSource* SoundTarnger::InactiveMusicSource() const {
    return (_activeFirstMusicSource ? _musicSource2 : _musicSource1).Get();
}

bool SoundTarnger::IsMusicPlaying() const {
    return (_musicSource1 && _musicSource1->IsPlaying())
           || (_musicSource2 && _musicSource2->IsPlaying());
}

// Starts the clip on the idle source, fades the mixer to that source's snapshot and leaves the old
// source to StopAfterTransition. On the first call the flag is false, so source 1 gets the clip,
// _music1Snapshot is chosen and the flag becomes true; the next clip goes to source 2.
void SoundTarnger::PlayMusicClip(const Engine::Ref<Engine::AudioClip>& clip) {
    if (!_mixer || !clip) {
        return;
    }
    Engine::AudioSource* active = ActiveMusicSource();
    // Asking for the clip that is already playing neither restarts it nor starts a fade; the loop
    // setting and the mode flags stay as they are.
    if (active != nullptr && active->Clip() == clip && active->IsPlaying()) {
        return;
    }
    try {
        // A missing source is turned into an exception so that it ends in the same log line as
        // other playback failures below.
        Engine::AudioSource* next = InactiveMusicSource();
        if (next == nullptr) {
            throw Runtime::NullReferenceException();
        }
        next->SetClip(clip);
        // During a playlist the loop setting stays off, as StartPlaylist left it; a looping track
        // would never reach its end and hand over to the next one.
        if (!Runtime::HasFlag(GetMode(), PlayMode::PlaylistActive)) {
            next->SetLoop(true);
        }
        next->Play();
        bool nextIsFirst = !_activeFirstMusicSource;
        (nextIsFirst ? _music1Snapshot : _music2Snapshot)->TransitionTo(_transitionTime);
        // Flipped only after Play and TransitionTo have returned, so an exception from either
        // leaves the old source counted as active.
        _activeFirstMusicSource = nextIsFirst;
        // A stop still pending from the last switch targets the source that has just been reused.
        // With a 1.5 second fade, switching from 1 to 2 and back within a second would otherwise
        // silence source 1 soon after its new clip began.
        StopRoutine(_transitionAwaiter);
        _transitionAwaiter = StartRoutine(StopAfterTransition(active));
    } catch (...) {
        Runtime::Console::LogError("[SoundTarnger] Failed to play music clip " + clip->Name() + ": "
                                   + Runtime::ExceptionMessage(std::current_exception()));
        return;
    }
    AddMode(PlayMode::PlayingMusic);
}

// Takes the source to stop as an argument because the active flag has already flipped when this
// runs. The wait is in real time, so a changed or zero time scale does not stretch the fade.
Engine::Routine SoundTarnger::StopAfterTransition(Engine::AudioSource* previous) {
    co_yield Engine::WaitForSecondsRealtime{_transitionTime};
    if (previous != nullptr) {
        previous->Stop();
    }
    _transitionAwaiter = {};
}

void SoundTarnger::Lowpass(bool enable) {
    if (enable == _lowpass || _music1LowSnapshot == nullptr || _music2LowSnapshot == nullptr) {
        return;
    }
    _lowpass = enable;
    // The active source picks the pair and `enable` picks within it: with source 1 active,
    // enabling goes to _music1LowSnapshot and disabling returns to _music1Snapshot.
    Engine::AudioMixerSnapshot* target = _activeFirstMusicSource
                                             ? (enable ? _music1LowSnapshot : _music1Snapshot)
                                             : (enable ? _music2LowSnapshot : _music2Snapshot);
    target->TransitionTo(_lowpassTime);
}

// Applies to both sources, since playlist tracks alternate between them and the track playing now
// must also be able to end.
void SoundTarnger::SetMusicLooping(bool loop) {
    for (const auto* source : {&_musicSource1, &_musicSource2}) {
        if (*source) {
            (*source)->SetLoop(loop);
        }
    }
}

// The playlist has to be ended before PlayMusicClip, which reads the PlaylistActive flag to decide
// on looping. Clearing it also outdates its pending track loads. With an empty clip the playlist
// still ends, while the current track plays on, now looping.
void SoundTarnger::PlayMusic(const Engine::Ref<Engine::AudioClip>& clip) {
    SetMusicLooping(true);
    RemoveMode(PlayMode::PlaylistActive);
    _playlistTrackChange.Reset();
    ClearPlaylist();
    PlayMusicClip(clip);
}

void SoundTarnger::PlayMusic(Engine::Ref<Engine::Behaviour> owner, const std::string& path) {
    (void)PlayMusicAsync(std::move(owner), path);
}

Runtime::Task<> SoundTarnger::PlayMusicAsync(Engine::Ref<Engine::Behaviour> owner,
                                             std::string path) {
    // Holds the manager across the wait. It can still be disposed meanwhile, hence the separate
    // _isDisposed check afterwards.
    auto self = Engine::Ref<SoundTarnger>::From(this);
    // Captured before the wait and compared after it: if this is 4 and StopMusic moves the counter
    // to 5 during the load, the clip is dropped.
    std::uint64_t generation = _musicGeneration;
    Engine::Ref<Engine::AudioClip> clip = co_await GetClip(std::move(owner), path, true);
    if (generation == _musicGeneration && !_isDisposed) {
        // A failed load also gets here with an empty clip, which ends any running playlist without
        // starting anything.
        PlayMusic(clip);
    }
}

void SoundTarnger::PlayMusic(Engine::Ref<Engine::Behaviour> owner, bool firstTrackIsIntro,
                             const std::string& first, const std::vector<std::string>& playlist) {
    if (first.empty()) {
        return;
    }
    if (playlist.empty()) {
        PlayMusic(std::move(owner), first);
        return;
    }
    if (firstTrackIsIntro) {
        (void)PlayIntroThenPlaylist(std::move(owner), first, playlist);
        return;
    }
    // `first` A with the playlist B, C becomes A, B, C. A is heard first only in Default order;
    // Shuffle and Random choose their own start.
    std::vector<std::string> list;
    list.reserve(playlist.size() + 1);
    list.push_back(first);
    list.insert(list.end(), playlist.begin(), playlist.end());
    StartPlaylist(std::move(owner), std::move(list), false);
}

void SoundTarnger::PlayMusic(Engine::Ref<Engine::Behaviour> owner, bool firstTrackIsIntro,
                             const std::vector<std::string>& playlist) {
    if (playlist.empty()) {
        return;
    }
    if (playlist.size() == 1) {
        PlayMusic(std::move(owner), playlist.front());
        return;
    }
    if (firstTrackIsIntro) {
        (void)PlayIntroThenPlaylist(std::move(owner), playlist.front(),
                                    std::vector<std::string>(playlist.begin() + 1, playlist.end()));
        return;
    }
    StartPlaylist(std::move(owner), playlist, false);
}

void SoundTarnger::PlayMusic(Engine::Ref<Engine::Behaviour> owner, PlayingOrder playingOrder,
                             bool firstTrackIsIntro, const std::string& first,
                             const std::vector<std::string>& playlist) {
    // Stored before the lists are checked, so the order is kept even when the call then plays
    // nothing, and a playlist already running follows it from its next Advance.
    _playlistPlayingOrder = playingOrder;
    PlayMusic(std::move(owner), firstTrackIsIntro, first, playlist);
}

void SoundTarnger::PlayMusic(Engine::Ref<Engine::Behaviour> owner, PlayingOrder playingOrder,
                             bool firstTrackIsIntro, const std::vector<std::string>& playlist) {
    _playlistPlayingOrder = playingOrder;
    PlayMusic(std::move(owner), firstTrackIsIntro, playlist);
}

Runtime::Task<> SoundTarnger::PlayIntroThenPlaylist(Engine::Ref<Engine::Behaviour> owner,
                                                    std::string intro,
                                                    std::vector<std::string> playlist) {
    auto self = Engine::Ref<SoundTarnger>::From(this);
    std::uint64_t generation = _musicGeneration;
    Engine::Ref<Engine::AudioClip> clip = co_await GetClip(owner, intro, true);
    if (generation != _musicGeneration || _isDisposed) {
        co_return;
    }
    // PlayMusic must come first because it clears the playlist. It also sets the intro looping,
    // which StartPlaylist turns off again so that the intro can end. If the intro failed to load,
    // the playlist is still set up.
    PlayMusic(clip);
    StartPlaylist(std::move(owner), std::move(playlist), true);
}

// Needs a non-empty list, which the callers ensure, because the pointer set here is used as an
// index without a further check. Raising the generation first makes loads begun for an earlier
// playlist discard their result.
void SoundTarnger::StartPlaylist(Engine::Ref<Engine::Behaviour> owner,
                                 std::vector<std::string> list, bool startAfterCurrentTrack) {
    ++_playlistGeneration;
    _playlist = std::move(list);
    _playlistOwner = std::move(owner);
    _nextPlaylistTrack = {};
    _nextPlaylistTrackFailed = false;
    _failedTracksInARow = 0;
    SetMusicLooping(false);
    AddMode(PlayMode::PlaylistActive);
    _playlistTrackChange =
        PlaylistTrackChange.Subscribe(this, &SoundTarnger::OnPlaylistTrackChange);
    switch (_playlistPlayingOrder) {
    case PlayingOrder::Random:
        _playlistPointer = Engine::Random::Range(0, static_cast<int>(_playlist->size()));
        break;
    case PlayingOrder::Shuffle:
        // Shuffles the manager's own copy; the caller's list keeps its order.
        Extensions::ArrayExtensions::Shuffle(*_playlist);
        _playlistPointer = 0;
        break;
    case PlayingOrder::Default:
        _playlistPointer = 0;
        break;
    }
    // After an intro the first track is only loaded and waits for the track change event.
    // Otherwise the handler is called directly and, with nothing pre-loaded yet, loads the track
    // and plays it on arrival.
    if (startAfterCurrentTrack) {
        (void)PreloadTrack();
    } else {
        OnPlaylistTrackChange();
    }
}

// Outdates the playlist's pending loads and forgets its state. The PlaylistActive flag and the
// event subscription are not touched here.
void SoundTarnger::ClearPlaylist() {
    ++_playlistGeneration;
    _playlist.reset();
    _playlistOwner = {};
    _nextPlaylistTrack = {};
    _nextPlaylistTrackFailed = false;
    _playlistPointer = 0;
}

void SoundTarnger::OnPlaylistTrackChange() {
    if (_nextPlaylistTrack) {
        // The field is emptied before Advance starts the next pre-load; clearing it afterwards
        // could wipe out a track that had just been stored.
        PlayMusicClip(std::exchange(_nextPlaylistTrack, {}));
        _failedTracksInARow = 0;
        Advance(true);
    } else if (_nextPlaylistTrackFailed) {
        // A failed pre-load is acted on only at the switch, so the pointer stays on the failed
        // track while the current one plays.
        SkipFailedTrack();
    } else if (_playlist) {
        (void)LoadPlaylistTrack();
    }
}

// Counts failures in a row, which a played track resets to 0. With three entries, the third
// failure in a row ends the playlist. In Random order these need not be three different tracks, as
// A, B, A also counts as three.
void SoundTarnger::SkipFailedTrack() {
    _nextPlaylistTrackFailed = false;
    if (++_failedTracksInARow >= static_cast<int>(_playlist->size())) {
        RemoveMode(PlayMode::PlaylistActive);
        _playlistTrackChange.Reset();
        ClearPlaylist();
        return;
    }
    // The next switch loads the next track itself.
    Advance(false);
}

Runtime::Task<> SoundTarnger::LoadPlaylistTrack() {
    auto self = Engine::Ref<SoundTarnger>::From(this);
    std::uint64_t playlist = _playlistGeneration;
    // Copied before the wait, during which the playlist may be replaced or cleared. An empty entry
    // makes GetClip return no clip and is then skipped like a failed one.
    std::string path = (*_playlist)[static_cast<std::size_t>(_playlistPointer)];
    Engine::Ref<Engine::AudioClip> clip = co_await GetClip(_playlistOwner, path, true);
    // The playlist was replaced or cleared during the load, so neither the clip nor a failure may
    // affect the pointer or the count of the new one.
    if (playlist != _playlistGeneration || _isDisposed) {
        co_return;
    }
    if (clip) {
        PlayMusicClip(clip);
        _failedTracksInARow = 0;
        Advance(true);
        co_return;
    }
    SkipFailedTrack();
}

// Moves the pointer to the next track by the current order and, if asked, starts pre-loading it.
// The pointer stays within the list: with three entries in Default order, 2 is followed by 0.
void SoundTarnger::Advance(bool preload) {
    if (!_playlist || _playlist->empty()) {
        return;
    }
    int count = static_cast<int>(_playlist->size());
    if (_playlistPlayingOrder == PlayingOrder::Random) {
        // A single entry needs its own case: the loop below draws until the index differs from the
        // current one and would never end.
        if (count == 1) {
            _playlistPointer = 0;
        } else {
            int next = _playlistPointer;
            while (next == _playlistPointer) {
                next = Engine::Random::Range(0, count);
            }
            _playlistPointer = next;
        }
    } else if (++_playlistPointer >= count) {
        _playlistPointer = 0;
        if (_playlistPlayingOrder == PlayingOrder::Shuffle && count > 1) {
            ShuffleAtWrap();
        }
    }
    // An empty path is not pre-loaded; the next switch takes it through LoadPlaylistTrack, which
    // logs and skips it.
    if (preload && !(*_playlist)[static_cast<std::size_t>(_playlistPointer)].empty()) {
        (void)PreloadTrack();
    }
}

void SoundTarnger::ShuffleAtWrap() {
    std::vector<std::string>& list = *_playlist;
    // The last entry before the shuffle is the track playing now; the next pass must not begin
    // with it, unless every entry is that track.
    std::string playing = list.back();
    // Without this check a list such as A, A would be shuffled forever, since the playing track
    // always comes first.
    bool allEqual = std::all_of(list.begin(), list.end(),
                                [&playing](const std::string& entry) { return entry == playing; });
    // Entries are compared by path, so duplicates count too: after A, B, A only an order that
    // begins with B is accepted.
    do {
        Extensions::ArrayExtensions::Shuffle(list);
    } while (!allEqual && list.front() == playing);
}

// Loads the track at the pointer and keeps it for the next switch, without playing it or moving
// the pointer.
Runtime::Task<> SoundTarnger::PreloadTrack() {
    auto self = Engine::Ref<SoundTarnger>::From(this);
    if (!_playlist) {
        co_return;
    }
    std::uint64_t playlist = _playlistGeneration;
    std::string path = (*_playlist)[static_cast<std::size_t>(_playlistPointer)];
    Engine::Ref<Engine::Behaviour> owner = _playlistOwner;
    // Returning here records neither a clip nor a failure, so the next switch loads the track
    // itself, with GetClip putting the manager in place of a lost owner.
    if (path.empty() || !owner) {
        co_return;
    }
    Engine::Ref<Engine::AudioClip> clip = co_await GetClip(owner, path, true);
    if (playlist == _playlistGeneration && !_isDisposed) {
        // Just one of the two fields is set by a finished load, and OnPlaylistTrackChange chooses
        // between playing and skipping by them.
        _nextPlaylistTrack = clip;
        _nextPlaylistTrackFailed = !clip;
    }
}

void SoundTarnger::StopMusic() {
    RemoveMode(PlayMode::PlayingMusic);
    _playlistTrackChange.Reset();
    for (const auto* source : {&_musicSource1, &_musicSource2}) {
        if (*source) {
            (*source)->Stop();
        }
    }
    ClearPlaylist();
    ForgetMusicCancellation();
    for (const auto* source : {&_musicSource1, &_musicSource2}) {
        if (*source) {
            (*source)->SetClip({});
        }
    }
    // Cancelling alone does not cover a load still waiting for the slot, which holds no token yet,
    // or a clip delivered despite the cancellation. Both are recognised by the changed generation.
    ++_musicGeneration;
}

void SoundTarnger::PlaySfx(Engine::Ref<Engine::Behaviour> owner, const std::string& path,
                           DuckType duck) {
    (void)PlaySfxAsync(std::move(owner), path, duck);
}

Runtime::Task<> SoundTarnger::PlaySfxAsync(Engine::Ref<Engine::Behaviour> owner, std::string path,
                                           DuckType duck) {
    auto self = Engine::Ref<SoundTarnger>::From(this);
    Engine::Ref<Engine::AudioClip> clip = co_await GetClip(std::move(owner), path, false);
    // Effects are not tied to the music generation, so StopMusic does not drop them; only disposal
    // or a missing clip does.
    if (clip && !_isDisposed) {
        PlaySfx(clip, duck);
    }
}

void SoundTarnger::PlayVoice(Engine::Ref<Engine::Behaviour> owner, const std::string& path) {
    (void)PlayVoiceAsync(std::move(owner), path);
}

Runtime::Task<> SoundTarnger::PlayVoiceAsync(Engine::Ref<Engine::Behaviour> owner,
                                             std::string path) {
    auto self = Engine::Ref<SoundTarnger>::From(this);
    Engine::Ref<Engine::AudioClip> clip = co_await GetClip(std::move(owner), path, false);
    if (!_isDisposed) {
        PlayVoice(clip);
    }
}

// The common way in for music and effects. Callers need no error handling: cancellation gives an
// empty clip silently, and other failures give one after a log line.
Runtime::Task<Engine::Ref<Engine::AudioClip>>
SoundTarnger::GetClip(Engine::Ref<Engine::Behaviour> owner, std::string path, bool isMusic) {
    auto self = Engine::Ref<SoundTarnger>::From(this);
    if (path.empty()) {
        Runtime::Console::LogError(
            "[SoundTarnger] Attempted to load clip with null or empty path!");
        co_return Engine::Ref<Engine::AudioClip>();
    }
    if (_isDisposed) {
        Runtime::Console::LogWarning("[SoundTarnger] Attempted to load clip after disposal!");
        co_return Engine::Ref<Engine::AudioClip>();
    }
    // A load without a living owner is made on behalf of the manager itself.
    if (!owner) {
        owner = self;
    }
    std::exception_ptr failure;
    try {
        // Not one co_await over a conditional: the compiler would start both loads.
        if (isMusic) {
            co_return co_await LoadMusic(owner, path);
        }
        co_return co_await LoadSfx(owner, path);
    } catch (const Runtime::OperationCanceledException&) {
        co_return Engine::Ref<Engine::AudioClip>();
    } catch (...) {
        failure = std::current_exception();
    }
    Runtime::Console::LogError("[SoundTarnger] Error loading clip at " + path + ": "
                               + Runtime::ExceptionMessage(failure));
    co_return Engine::Ref<Engine::AudioClip>();
}

// Repeats until a clip arrives, the music is stopped or an exception leaves the loop; the number
// of attempts has no limit. `path` refers to GetClip's own parameter, which stays alive because
// GetClip awaits this task; a caller that did not await it could leave the reference dangling.
Runtime::Task<Engine::Ref<Engine::AudioClip>>
SoundTarnger::LoadMusic(Engine::Ref<Engine::Behaviour> owner, const std::string& path) {
    ++_musicLoads;

    // Lowers the count on every way out, including timeouts and exceptions from a cancelled load.
    struct LoadCount {
        int& loads;

        ~LoadCount() { --loads; }
    } counted{_musicLoads};

    std::uint64_t generation = _musicGeneration;
    auto stopped = [this, generation] {
        return generation != _musicGeneration || _isDisposed;
    };
    // Keeps the loader alive and the same for all attempts, even if SetMusicLoader replaces it
    // meanwhile.
    std::shared_ptr<IMusicLoader> loader = _musicLoader;
    bool shouldRetry = loader->ShouldRetry();
    Engine::Ref<Engine::AudioClip> clip;
    while (true) {
        // The timeout limits the wait for the slot, not the load itself; the default of 30 seconds
        // becomes 30000. On a timeout the slot was never obtained, so it must not be released.
        if (!co_await _musicLoadingSemaphore->WaitAsync(Milliseconds(_loadingTimeout))) {
            Runtime::Console::LogError("[SoundTarnger] Music loading semaphore timeout!");
            co_return Engine::Ref<Engine::AudioClip>();
        }
        // StopMusic may have come during the wait. The slot is held by now and has to be given
        // back before leaving, or later loads would time out.
        if (stopped()) {
            _musicLoadingSemaphore->Release();
            co_return Engine::Ref<Engine::AudioClip>();
        }
        // The music token, fresh after a StopMusic; the loads that run side by side share it,
        // so StopMusic cancels them all.
        Runtime::CancellationToken token = GetCancellationToken(true);
        try {
            clip = co_await loader->GetMusicAsync(owner, path, token);
        } catch (...) {
            // Released before the exception goes on to GetClip; a slot lost here would block later
            // music loads.
            _musicLoadingSemaphore->Release();
            throw;
        }
        // The slot is given back between attempts, so a retrying load holds up no other.
        _musicLoadingSemaphore->Release();
        if (clip || !shouldRetry || stopped()) {
            break;
        }
        Runtime::Console::LogWarning(
            Runtime::Format("[SoundTarnger] Failed to load music, retrying after {0} seconds: {1}",
                            _musicRetryDelay, path));
        // The slot is not held during this wait, so an exception leaving it needs no Release.
        co_await Runtime::Delay(Milliseconds(_musicRetryDelay), token);
        if (stopped()) {
            break;
        }
    }
    if (!clip && !stopped()) {
        Runtime::Console::LogError("[SoundTarnger] Failed to load music clip at path: " + path);
    }
    // Checked once more so that a clip which arrived after StopMusic or disposal is not passed on.
    co_return stopped() ? Engine::Ref<Engine::AudioClip>() : clip;
}

// Effects take no slot and load side by side. One token serves all attempts, which go on without
// limit until a clip arrives, the manager is disposed or an exception leaves the loop.
Runtime::Task<Engine::Ref<Engine::AudioClip>>
SoundTarnger::LoadSfx(Engine::Ref<Engine::Behaviour> owner, const std::string& path) {
    Runtime::CancellationToken token = GetCancellationToken(false);
    std::shared_ptr<IMusicLoader> loader = _musicLoader;
    bool shouldRetry = loader->ShouldRetry();
    Engine::Ref<Engine::AudioClip> clip;
    while (true) {
        clip = co_await loader->GetMusicAsync(owner, path, token);
        if (clip || !shouldRetry) {
            break;
        }
        Runtime::Console::LogWarning(
            Runtime::Format("[SoundTarnger] Failed to load SFX, retrying after {0} seconds: {1}",
                            _musicRetryDelay, path));
        co_await Runtime::Delay(Milliseconds(_musicRetryDelay), token);
        if (_isDisposed) {
            break;
        }
    }
    if (!clip) {
        Runtime::Console::LogError("[SoundTarnger] Failed to load SFX clip at path: " + path);
    }
    co_return clip;
}

}  // namespace Tarn::SoundTarnger
