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
#include "platform/engine/scene_test_support.h"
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

    explicit ScriptedLoader(bool shouldRetry, bool answersCancellation = true);
    ~ScriptedLoader() override;

    bool ShouldRetry() const override;

    Runtime::Task<Engine::Ref<Engine::AudioClip>>
    GetMusicAsync(Engine::Ref<Engine::Behaviour>, std::string path,
                  Runtime::CancellationToken token) override;

    void Answer(std::size_t index, Engine::Ref<Engine::AudioClip> clip = {});

    std::deque<Request> requests;

private:
    bool _shouldRetry;
    bool _answersCancellation;
};

class SoundTest : protected Engine::Testing::SceneTest {
protected:
    SoundTest();
    ~SoundTest();

    // The manager on an object that also carries the sources in `sources` and a listener.
    // `settings` is the template's data (JSON of its fields).
    Engine::Ref<SoundTarnger> Build(unsigned sources = kAllSources,
                                    Engine::Ref<Engine::AudioMixer> mixer = {},
                                    const std::string& settings = {});

    // A clip in the built-in resources at `path`, named after the path's last segment.
    static Engine::Ref<Engine::AudioClip> AddClip(const std::string& path, float length);

    float Decibels(const SoundTarnger& manager, const char* parameter) const;

    // Steps `frames` frames, or fewer once `enough` tracks have started, and lists the music
    // tracks that started in them, in order: a track starts when the playing music source, or
    // its clip, changes.
    std::vector<std::string> MusicOver(int frames, std::size_t enough = SIZE_MAX);

    SoundTarnger::Sources _sources;

private:
    Engine::AudioSource* _lastMusicSource = nullptr;
    Engine::Ref<Engine::AudioClip> _lastMusicClip;
};

}  // namespace Tarn::SoundTarnger::Testing
