/*
 * Prepares the scene layer for tests, steps frames on request and turns the callbacks of recording
 * behaviours into log lines that a test can compare.
 */
#include "platform/engine/scene_test_support.h"

#include <utility>

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_loop.h"
#include "platform/runtime/clock.h"

namespace Engine::Testing {

SceneTest::SceneTest() {
    // Manual time makes the clock independent of how long a test really takes.
    Runtime::Clock::UseManualTime();
    SceneLoop::Install();
}

void SceneTest::Restart() {
    // The reset has to come first: it returns the process to its start-up state, and the scene
    // layer is installed on top of that.
    Runtime::ResetProcessState();
    SceneLoop::Install();
}

void SceneTest::StepFrame(float seconds) {
    FrameLoop::Step(seconds);
}

void SceneTest::StepFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        StepFrame(seconds);
    }
}

// Recorders given the same log append to one list, which shows the order of callbacks across
// objects.
Recorder::Recorder(std::shared_ptr<std::vector<std::string>> log, std::string tag)
    : _log(std::move(log))
    , _tag(std::move(tag)) {}

Recorder::~Recorder() = default;

void Recorder::Awake() {
    Write("Awake");
}

void Recorder::OnEnable() {
    Write("OnEnable");
}

void Recorder::Start() {
    Write("Start");
}

void Recorder::FixedUpdate() {
    Write("FixedUpdate");
}

void Recorder::Update() {
    Write("Update");
}

void Recorder::LateUpdate() {
    Write("LateUpdate");
}

void Recorder::OnApplicationPause(bool paused) {
    Write(paused ? "Pause" : "Resume");
}

void Recorder::OnApplicationFocus(bool focused) {
    Write(focused ? "Focus" : "Blur");
}

void Recorder::OnApplicationQuit() {
    Write("Quit");
}

void Recorder::OnDisable() {
    Write("OnDisable");
}

void Recorder::OnDestroy() {
    Write("OnDestroy");
}

void Recorder::Write(const std::string& callback) {
    // Tag "a" and callback "Awake" give "a.Awake".
    _log->push_back(_tag + "." + callback);
}

EarlyRecorder::~EarlyRecorder() = default;

LateRecorder::~LateRecorder() = default;

}  // namespace Engine::Testing
