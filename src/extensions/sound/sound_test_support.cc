/*
 * Supplies the sound tests with a loader that answers on command and a scene holding a ready
 * manager. A request to the loader stays pending until the test calls Answer or, if so configured,
 * its token is cancelled. Build assembles the manager and records its sources in _sources, which
 * MusicOver then watches frame by frame to tell which tracks began.
 */
#include "extensions/sound/sound_test_support.h"

#include <utility>

#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/json_codec.h"

namespace Tarn::SoundTarnger::Testing {

ScriptedLoader::ScriptedLoader(bool shouldRetry, bool answersCancellation)
    : _shouldRetry(shouldRetry)
    , _answersCancellation(answersCancellation) {}

ScriptedLoader::~ScriptedLoader() = default;

bool ScriptedLoader::ShouldRetry() const {
    return _shouldRetry;
}

Runtime::Task<Engine::Ref<Engine::AudioClip>>
ScriptedLoader::GetMusicAsync(Engine::Ref<Engine::Behaviour>, std::string path,
                              Runtime::CancellationToken token) {
    // The reference stays valid as later requests are added, because a deque does not move its
    // elements when it grows at the end.
    Request& request = requests.emplace_back();
    request.path = std::move(path);
    request.token = token;
    if (_answersCancellation) {
        // The captured copy completes the same task as the request's own completion. Cancellation
        // thus looks to the manager like a load that found no clip, not like an exception.
        request.registration = token.Register(
            [completion = request.completion]() mutable { completion.TrySetResult({}); });
    }
    return request.completion.Task();
}

// An empty clip stands for a failed load. An index that has not been requested yet throws
// std::out_of_range.
void ScriptedLoader::Answer(std::size_t index, Engine::Ref<Engine::AudioClip> clip) {
    requests.at(index).completion.TrySetResult(std::move(clip));
}

SoundTest::SoundTest() = default;

SoundTest::~SoundTest() = default;

Engine::Ref<SoundTarnger> SoundTest::Build(unsigned sources, Engine::Ref<Engine::AudioMixer> mixer,
                                           const std::string& settings) {
    auto object = Engine::SceneObject::Create("SoundTarnger");
    // Kept inactive while it is assembled, so that start-up does not run until the sources, mixer
    // and settings are in place.
    object->SetActive(false);
    auto add = [&](unsigned source) {
        return (sources & source) != 0 ? object->AddComponent<Engine::AudioSource>()
                                       : Engine::Ref<Engine::AudioSource>();
    };
    // The order must match the fields of Sources. A source left out of the set becomes an empty
    // reference: kMusic1 | kSfx fills just the first and third.
    _sources = {add(kMusic1), add(kMusic2), add(kSfx), add(kDuckBgm), add(kDuckAll)};
    auto manager = object->AddComponent<SoundTarnger>();
    manager->SetTemplate(std::move(mixer), object->AddComponent<Engine::AudioListener>(), _sources);
    if (!settings.empty()) {
        Runtime::PopulateFromJsonText(settings, Runtime::RecordRef(*manager));
    }
    object->SetActive(true);
    return manager;
}

Engine::Ref<Engine::AudioClip> SoundTest::AddClip(const std::string& path, float length) {
    // Music/Calm gives Calm. Without a slash, rfind returns npos, and adding 1 wraps to 0, so the
    // whole path is the name.
    auto clip = Engine::AudioClip::Create(path.substr(path.rfind('/') + 1), length);
    Engine::Resources::Register(path, [clip] { return clip; });
    return Engine::Ref<Engine::AudioClip>(clip);
}

float SoundTest::Decibels(const SoundTarnger& manager, const char* parameter) const {
    float value = 0;
    manager.Mixer()->GetFloat(parameter, value);
    return value;
}

// Needs a Build with both music sources, since each is read without a null check. The last source
// and clip are kept between calls, so a track still playing from an earlier call is not listed
// again.
std::vector<std::string> SoundTest::MusicOver(int frames, std::size_t enough) {
    std::vector<std::string> started;
    for (int i = 0; i < frames && started.size() < enough; ++i) {
        StepFrame();
        Engine::AudioSource* playing = nullptr;
        for (auto* source : {_sources.musicSource1.Get(), _sources.musicSource2.Get()}) {
            // Both sources play during a cross-fade; the one less far into its clip is the newer
            // track. With source 1 at 1.25 s and source 2 at 0.25 s, source 2 counts.
            if (source->IsPlaying() && (playing == nullptr || source->Time() < playing->Time())) {
                playing = source;
            }
        }
        if (playing != nullptr
            && (playing != _lastMusicSource || playing->Clip() != _lastMusicClip)) {
            started.push_back(playing->Clip()->Name());
        }
        // Silence is remembered as no source, so the same clip starting again after a gap is
        // listed anew. A clip that merely loops is not.
        _lastMusicSource = playing;
        _lastMusicClip = playing != nullptr ? playing->Clip() : Engine::Ref<Engine::AudioClip>();
    }
    return started;
}

}  // namespace Tarn::SoundTarnger::Testing
