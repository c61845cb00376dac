// The sound manager's start-up, volumes and mute flags, effects with their per-clip limit and
// bookkeeping, modes, cancellation and disposal. Music and loading: sound_tarnger_music.cc.

#include "extensions/sound/sound_tarnger.h"

#include <algorithm>

#include "extensions/sound/resources_music_loader.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/engine/component_types.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"

namespace Tarn::SoundTarnger {

namespace {

// Maps a volume of 0 to 1 linearly onto -80 to 20 decibels: 0.5 becomes 0.5 * 100 - 80 = -30.
// Values outside the range are clamped first, so 1.4 gives 20.
float ToDecibels(float volume) {
    return std::clamp(volume, 0.0f, 1.0f) * 100 - 80;
}

float FromDecibels(float decibels) {
    return (decibels + 80) / 100;
}

float UnscaledNow() {
    return static_cast<float>(Engine::Time::UnscaledTime());
}

}  // namespace

SoundTarnger::SoundTarnger()
    : _musicLoadingSemaphore(std::make_unique<Runtime::AsyncSemaphore>(1, 1)) {
    _limitedSfxTimings.reserve(100);
}

SoundTarnger::~SoundTarnger() = default;

void SoundTarnger::RegisterComponentTypes() {
    Engine::ComponentTypes::Register<Engine::AudioSource>();
    Engine::ComponentTypes::Register<Engine::AudioListener>();
    Engine::ComponentTypes::Register<SoundTarnger>();
}

// Has to run before Awake, which binds the mixer, checks the sources and sets their pause flag.
// The mixer may be unset, since BindMixer then looks one up in the resources.
void SoundTarnger::SetTemplate(Engine::Ref<Engine::AudioMixer> mixer,
                               Engine::Ref<Engine::AudioListener> listener, Sources sources) {
    _mixer = std::move(mixer);
    _listener = std::move(listener);
    _musicSource1 = std::move(sources.musicSource1);
    _musicSource2 = std::move(sources.musicSource2);
    _sfxSource = std::move(sources.sfxSource);
    _duckBgmSource = std::move(sources.duckBgmSource);
    _duckAllSource = std::move(sources.duckAllSource);
}

// Start-up goes on without a mixer, but a missing music or effects source disables the component
// and skips the rest. The loader is assigned unconditionally, so one given to SetMusicLoader
// earlier is replaced.
void SoundTarnger::Awake() {
    MonoSingleton::Awake();
    _musicLoader = std::make_shared<ResourcesMusicLoader>();
    BindMixer();
    if (!ValidateSources()) {
        Runtime::Console::LogError(
            "[SoundTarnger] Critical components are missing! Check the template setup.");
        SetEnabled(false);
        return;
    }
    ConfigureSources();
    if (SceneObject()->Transform().Parent() == nullptr) {
        Engine::Object::DontDestroyOnLoad(this);
    }
}

void SoundTarnger::BindMixer() {
    if (!_mixer) {
        _mixer = Engine::Resources::Load<Engine::AudioMixer>("AudioMixer");
    }
    if (!_mixer) {
        Runtime::Console::LogError("[SoundTarnger] Can't find AudioMixer in the project! Audio "
                                   "features will be disabled.");
        return;
    }
    _music1Snapshot = _mixer->FindSnapshot("Music1");
    _music2Snapshot = _mixer->FindSnapshot("Music2");
    _music1LowSnapshot = _mixer->FindSnapshot("Music1Lowpass");
    _music2LowSnapshot = _mixer->FindSnapshot("Music2Lowpass");
    if (_music1Snapshot == nullptr || _music2Snapshot == nullptr) {
        Runtime::Console::LogError("[SoundTarnger] Missing required snapshots Music1/Music2! Music "
                                   "features will be disabled.");
        // Dropping the mixer is what switches features off: PlaySfx, ReadVolume, WriteVolume and
        // FirstGroup test it. The snapshots were found in it, so their pointers are cleared along
        // with it.
        _mixer = {};
        _music1Snapshot = _music2Snapshot = _music1LowSnapshot = _music2LowSnapshot = nullptr;
        return;
    }
    if (_music1LowSnapshot == nullptr || _music2LowSnapshot == nullptr) {
        Runtime::Console::LogWarning(
            "[SoundTarnger] Missing lowpass snapshots! Lowpass feature will be disabled.");
        _music1LowSnapshot = _music2LowSnapshot = nullptr;
        _lowpass = false;
    }
}

// Only the two music sources and the effects source are required. The ducking sources may be
// missing, because PlaySfx falls back to the plain effects source and PlayVoice then does nothing.
bool SoundTarnger::ValidateSources() const {
    if (!_musicSource1 || !_musicSource2) {
        Runtime::Console::LogError(
            "[SoundTarnger] Missing music sources! Music features will be disabled.");
        return false;
    }
    if (!_sfxSource) {
        Runtime::Console::LogError(
            "[SoundTarnger] Missing SFX source! SFX features will be disabled.");
        return false;
    }
    if (!_duckBgmSource) {
        Runtime::Console::LogWarning(
            "[SoundTarnger] Missing duck BGM source! Duck BGM feature will be disabled.");
    }
    if (!_duckAllSource) {
        Runtime::Console::LogWarning(
            "[SoundTarnger] Missing duck all source! Duck all feature will be disabled.");
    }
    return true;
}

std::vector<Engine::AudioSource*> SoundTarnger::ExistingSources() const {
    std::vector<Engine::AudioSource*> sources;
    for (const auto* source :
         {&_musicSource1, &_musicSource2, &_sfxSource, &_duckBgmSource, &_duckAllSource}) {
        if (*source) {
            sources.push_back(source->Get());
        }
    }
    return sources;
}

void SoundTarnger::ConfigureSources() {
    for (Engine::AudioSource* source : ExistingSources()) {
        source->SetIgnoreListenerPause(_continueAudioOnPause);
    }
}

void SoundTarnger::SetContinueAudioOnPause(bool value) {
    if (value == _continueAudioOnPause) {
        return;
    }
    _continueAudioOnPause = value;
    ConfigureSources();
}

Engine::AudioMixerGroup* SoundTarnger::FirstGroup(std::string_view path) const {
    if (!_mixer) {
        return nullptr;
    }
    auto groups = _mixer->FindMatchingGroups(path);
    return groups.empty() ? nullptr : groups.front();
}

// Without a mixer the decibels stay 0, which reads as a volume of (0 + 80) / 100 = 0.8.
float SoundTarnger::ReadVolume(std::string_view parameter) const {
    float decibels = 0;
    if (_mixer) {
        _mixer->GetFloat(parameter, decibels);
    }
    return FromDecibels(decibels);
}

void SoundTarnger::WriteVolume(std::string_view parameter, float volume) {
    if (_mixer) {
        _mixer->SetFloat(parameter, ToDecibels(volume));
    }
}

// While muted only the cached value changes, and unmuting writes it. Muting at 0.5 writes -80
// decibels, setting 0.7 then leaves the mixer alone, and unmuting writes 0.7 * 100 - 80 = -10.
void SoundTarnger::SetBgmVolume(float volume) {
    _cachedBgmVolume = volume;
    if (!_muteMusic) {
        WriteVolume("BgmVolume", volume);
    }
}

void SoundTarnger::SetSfxVolume(float volume) {
    _cachedSfxVolume = volume;
    if (!_muteSfx) {
        WriteVolume("SfxVolume", volume);
    }
}

// Writes to the mixer directly, because going through SetBgmVolume would overwrite the cached
// volume with 0 and leave nothing to restore.
void SoundTarnger::SetMuteMusic(bool mute) {
    if (mute) {
        RemoveMode(PlayMode::PlayingMusic);
    } else {
        AddMode(PlayMode::PlayingMusic);
    }
    _muteMusic = mute;
    WriteVolume("BgmVolume", mute ? 0 : _cachedBgmVolume);
}

void SoundTarnger::SetMuteSfx(bool mute) {
    _muteSfx = mute;
    WriteVolume("SfxVolume", mute ? 0 : _cachedSfxVolume);
}

void SoundTarnger::PlaySfx(const Engine::Ref<Engine::AudioClip>& clip, DuckType duck) {
    // AllowPlay dereferences the clip and records a start when it agrees, so the mixer and the
    // clip have to be tested before it.
    if (!_mixer || !clip || !AllowPlay(*clip) || !_sfxSource) {
        return;
    }
    TrackActiveSfx(clip);
    Engine::AudioSource* source = _sfxSource.Get();
    if (duck == DuckType::AllSources && _duckAllSource) {
        source = _duckAllSource.Get();
    } else if (duck == DuckType::MusicOnly && _duckBgmSource) {
        source = _duckBgmSource.Get();
    }
    source->PlayOneShot(clip);
}

std::optional<SoundTarnger::DuckType>
SoundTarnger::EffectDuckType(const Engine::AudioSource& source) const {
    if (&source == _duckAllSource.Get()) {
        return DuckType::AllSources;
    }
    if (&source == _duckBgmSource.Get()) {
        return DuckType::MusicOnly;
    }
    if (&source == _sfxSource.Get()) {
        return DuckType::None;
    }
    return std::nullopt;
}

// Limits how many plays of one clip name may overlap, keeping their start times oldest first. With
// a length of 2, a limit of 2 and starts at 0 and 1, a play at 1.5 is refused and not recorded. At
// 2 the first start has expired (2 <= 2 - 0), so the play is allowed and the starts become 1 and
// 2. A limit of 0 or less still lets one play through when none is left.
bool SoundTarnger::AllowPlay(const Engine::AudioClip& clip) {
    float now = UnscaledNow();
    float length = clip.Length();
    std::deque<float>& starts = _limitedSfxTimings[clip.Name()];
    while (!starts.empty() && length <= now - starts.front()) {
        starts.pop_front();
    }
    // With no start left there is nothing that could still be sounding.
    if (!starts.empty() && static_cast<int>(starts.size()) >= _maxSameSoundsCount) {
        if (now - starts.front() < length) {
            return false;
        }
        starts.pop_front();
    }
    starts.push_back(now);
    return true;
}

void SoundTarnger::TrackActiveSfx(const Engine::Ref<Engine::AudioClip>& clip) {
    // The timers are routines of this component, which can run them only while it runs.
    if (!IsActiveAndEnabled()) {
        return;
    }
    // A clip has one timer, so playing it again restarts the wait: a clip of 2 seconds played at 0
    // and at 1 keeps its entry until 3.
    if (auto found = _activeSfxRoutines.find(clip.Get()); found != _activeSfxRoutines.end()) {
        StopRoutine(found->second.timer);
        _activeSfxRoutines.erase(found);
    }
    _activeSfx.push_back(clip);
    Engine::RoutineHandle timer = StartRoutine(SfxTimer(clip));
    _activeSfxRoutines[clip.Get()] = {clip, timer};
}

Engine::Routine SoundTarnger::SfxTimer(Engine::Ref<Engine::AudioClip> clip) {
    co_yield Engine::WaitForSecondsRealtime{clip->Length()};
    if (!_activeSfx.empty()) {
        _activeSfx.pop_back();
    }
    _activeSfxRoutines.erase(clip.Get());
}

void SoundTarnger::Update() {
    float now = UnscaledNow();
    if (now - _lastCleanupTime >= _sfxTimingsCleanupThreshold) {
        CleanUpSfx(now);
    }
    // The mode must equal NeedMusicSwitch exactly, so another flag set beside it holds the change
    // back, as does a load in progress. The event is raised on each Update until one of these
    // conditions changes.
    if (GetMode() == PlayMode::NeedMusicSwitch && !_musicSource1->IsPlaying()
        && !_musicSource2->IsPlaying() && _musicLoads == 0) {
        PlaylistTrackChange.Raise();
    }
}

void SoundTarnger::CleanUpSfx(float now) {
    for (auto it = _limitedSfxTimings.begin(); it != _limitedSfxTimings.end();) {
        std::deque<float>& starts = it->second;
        while (!starts.empty() && _sfxTimingsCleanupThreshold <= now - starts.front()) {
            starts.pop_front();
        }
        // A name without starts is removed, or the map would keep growing with the names played.
        it = starts.empty() ? _limitedSfxTimings.erase(it) : std::next(it);
    }
    // Entries whose clip is gone, and stale ones whose timer no longer runs.
    std::erase_if(_activeSfxRoutines, [this](const auto& entry) {
        const ActiveSfx& active = entry.second;
        if (active.clip && active.timer.IsRunning()) {
            return false;
        }
        StopRoutine(active.timer);
        return true;
    });
    // Trims from the back and keeps the earliest entries. Taking the maximum with 0 stops a
    // negative limit from turning into a huge size_t.
    if (static_cast<int>(_activeSfx.size()) > _maxConcurrentSfx) {
        _activeSfx.resize(static_cast<std::size_t>(std::max(_maxConcurrentSfx, 0)));
    }
    _lastCleanupTime = now;
}

// Also cuts off a voice, since PlayVoice uses the music-ducking source. Recorded starts stay, so a
// stopped clip still counts toward its limit.
void SoundTarnger::StopSfx() {
    for (const auto* source : {&_sfxSource, &_duckBgmSource, &_duckAllSource}) {
        if (*source) {
            (*source)->Stop();
        }
    }
}

void SoundTarnger::PlayVoice(const Engine::Ref<Engine::AudioClip>& clip, float delay) {
    if (!_duckBgmSource) {
        return;
    }
    _duckBgmSource->SetClip(clip);
    _duckBgmSource->PlayDelayed(delay > 0 ? delay : 0);
}

void SoundTarnger::StopVoice() {
    if (_duckBgmSource) {
        _duckBgmSource->Stop();
    }
}

// Reads the flags atomically through a compare-exchange: a stored 0 is replaced by 0, and with 5
// stored the exchange fails and loads 5 into the local. Only the low 8 bits are returned, so
// AddMode and RemoveMode, which write back what they read, keep no others.
SoundTarnger::PlayMode SoundTarnger::GetMode() {
    std::int32_t flags = 0;
    _modeFlags.compare_exchange_strong(flags, 0);
    return static_cast<PlayMode>(flags & 0xFF);
}

void SoundTarnger::SetMode(PlayMode mode) {
    _modeFlags.exchange(static_cast<std::int32_t>(mode));
}

void SoundTarnger::AddMode(PlayMode flags) {
    SetMode(GetMode() | flags);
}

void SoundTarnger::RemoveMode(PlayMode flags) {
    SetMode(GetMode() & ~flags);
}

// Hands out the same source's token until that source is cancelled or forgotten, then makes a new
// one for later work. Music and effects have separate sources, so cancelling one leaves the other
// running.
Runtime::CancellationToken SoundTarnger::GetCancellationToken(bool isMusic) {
    auto& source = isMusic ? _musicCancellationSource : _sfxCancellationSource;
    if (!source || source->IsCancellationRequested()) {
        if (source) {
            source->Cancel();
            source->Dispose();
        }
        // Linked to the engine-wide token, so cancelling that one reaches this token too.
        source.emplace(Runtime::CancellationTokenSource::CreateLinkedTokenSource(
            Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
    }
    return source->Token();
}

void SoundTarnger::ForgetMusicCancellation() {
    if (_musicCancellationSource) {
        _musicCancellationSource->Cancel();
        _musicCancellationSource->Dispose();
        _musicCancellationSource.reset();
    }
}

// A null loader is ignored, so the one set in Awake stays in use.
void SoundTarnger::SetMusicLoader(std::shared_ptr<IMusicLoader> loader) {
    if (loader) {
        _musicLoader = std::move(loader);
    }
}

void SoundTarnger::OnDestroy() {
    Dispose();
}

void SoundTarnger::Dispose() {
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    // Timers are stopped before the containers are cleared, because a resumed SfxTimer would
    // change both of them.
    for (auto& [clip, active] : _activeSfxRoutines) {
        StopRoutine(active.timer);
    }
    _activeSfxRoutines.clear();
    _activeSfx.clear();
    _limitedSfxTimings.clear();
    // Disposed without cancelling: loads still running end as they would.
    for (auto* source : {&_sfxCancellationSource, &_musicCancellationSource}) {
        if (*source) {
            (*source)->Dispose();
            source->reset();
        }
    }
    ClearPlaylist();
}

RUNTIME_ENUM_MEMBERS(SoundTarnger::PlayingOrder, Default, Random, Shuffle)
RUNTIME_ENUM_MEMBERS(SoundTarnger::DuckType, None, MusicOnly, AllSources)

}  // namespace Tarn::SoundTarnger
