#pragma once

// For the sound tests: the sound manager's template built in a scene, clips in the built-in
// resources, a loader whose answers the test gives, and a log of the music as it plays.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "extensions/sound/i_music_loader.h"
#include "extensions/sound/sound_tarnger.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/task_completion_source.h"

namespace Tarn::SoundTarnger::Testing {

// The sources a template has.
enum SourceSet : unsigned {
    kMusic1 = 1,
    kMusic2 = 2,
    kSfx = 4,
    kDuckBgm = 8,
    kDuckAll = 16,
    kAllSources = 31,
};

// A loader that records each request and completes it when the test answers. A cancelled
// request is answered with none, unless `answersCancellation` is off.
class ScriptedLoader final : public IMusicLoader {
public:
    struct Request {
        std::string path;
        Runtime::CancellationToken token;
        Runtime::TaskCompletionSource<Engine::Ref<Engine::AudioClip>> completion;
        Runtime::CancellationTokenRegistration registration;
    };

    explicit ScriptedLoader(bool shouldRetry, bool answersCancellation = true)
        : _shouldRetry(shouldRetry)
        , _answersCancellation(answersCancellation) {}

    bool ShouldRetry() const override { return _shouldRetry; }

    Runtime::Task<Engine::Ref<Engine::AudioClip>>
    GetMusicAsync(Engine::Ref<Engine::Behaviour>, std::string path,
                  Runtime::CancellationToken token) override {
        Request& request = requests.emplace_back();
        request.path = std::move(path);
        request.token = token;
        if (_answersCancellation) {
            request.registration = token.Register(
                [completion = request.completion]() mutable { completion.TrySetResult({}); });
        }
        return request.completion.Task();
    }

    void Answer(std::size_t index, Engine::Ref<Engine::AudioClip> clip = {}) {
        requests.at(index).completion.TrySetResult(std::move(clip));
    }

    std::deque<Request> requests;

private:
    bool _shouldRetry;
    bool _answersCancellation;
};

class SoundTest : protected Engine::Testing::SceneTest {
protected:
    // The manager on an object that also carries the sources in `sources` and a listener.
    // `settings` is the template's data (JSON of its fields).
    Engine::Ref<SoundTarnger> Build(unsigned sources = kAllSources,
                                    Engine::Ref<Engine::AudioMixer> mixer = {},
                                    const std::string& settings = {}) {
        auto object = Engine::SceneObject::Create("SoundTarnger");
        object->SetActive(false);
        auto add = [&](unsigned source) {
            return (sources & source) != 0 ? object->AddComponent<Engine::AudioSource>()
                                           : Engine::Ref<Engine::AudioSource>();
        };
        _sources = {add(kMusic1), add(kMusic2), add(kSfx), add(kDuckBgm), add(kDuckAll)};
        auto manager = object->AddComponent<SoundTarnger>();
        manager->SetTemplate(std::move(mixer), object->AddComponent<Engine::AudioListener>(),
                             _sources);
        if (!settings.empty()) {
            Runtime::PopulateFromJsonText(settings, Runtime::RecordRef(*manager));
        }
        object->SetActive(true);
        return manager;
    }

    // A clip in the built-in resources at `path`, named after the path's last segment.
    static Engine::Ref<Engine::AudioClip> AddClip(const std::string& path, float length) {
        auto clip = Engine::AudioClip::Create(path.substr(path.rfind('/') + 1), length);
        Engine::Resources::Register(path, [clip] { return clip; });
        return Engine::Ref<Engine::AudioClip>(clip);
    }

    float Decibels(const SoundTarnger& manager, const char* parameter) const {
        float value = 0;
        manager.Mixer()->GetFloat(parameter, value);
        return value;
    }

    // Steps `frames` frames, or fewer once `enough` tracks have started, and lists the music
    // tracks that started in them, in order: a track starts when the playing music source, or
    // its clip, changes.
    std::vector<std::string> MusicOver(int frames, std::size_t enough = SIZE_MAX) {
        std::vector<std::string> started;
        for (int i = 0; i < frames && started.size() < enough; ++i) {
            StepFrame();
            Engine::AudioSource* playing = nullptr;
            for (auto* source : {_sources.musicSource1.Get(), _sources.musicSource2.Get()}) {
                if (source->IsPlaying()
                    && (playing == nullptr || source->Time() < playing->Time())) {
                    playing = source;
                }
            }
            if (playing != nullptr
                && (playing != _lastMusicSource || playing->Clip() != _lastMusicClip)) {
                started.push_back(playing->Clip()->Name());
            }
            _lastMusicSource = playing;
            _lastMusicClip =
                playing != nullptr ? playing->Clip() : Engine::Ref<Engine::AudioClip>();
        }
        return started;
    }

    SoundTarnger::Sources _sources;

private:
    Engine::AudioSource* _lastMusicSource = nullptr;
    Engine::Ref<Engine::AudioClip> _lastMusicClip;
};

}  // namespace Tarn::SoundTarnger::Testing
