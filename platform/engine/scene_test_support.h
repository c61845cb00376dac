#pragma once

// For the scene layer's tests: a fresh process with the scene layer installed, in manual time, a
// frame stepper and behaviours that record their callbacks.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_loop.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/process_resets.h"

namespace Engine::Testing {

class SceneTest : private Runtime::ScopedProcessReset {
public:
    SceneTest() {
        Runtime::Clock::UseManualTime();
        SceneLoop::Install();
    }

    // The process back at start-up with the scene layer installed again: the next run of the
    // game, or a fresh start for the next case of a table.
    static void Restart() {
        Runtime::ResetProcessState();
        SceneLoop::Install();
    }

    // One frame of `seconds` of real time.
    static void StepFrame(float seconds = 0.25f) { FrameLoop::Step(seconds); }

    static void StepFrames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) {
            StepFrame(seconds);
        }
    }
};

// Writes "<tag>.<Callback>" to a shared log for each callback.
class Recorder : public Behaviour {
public:
    Recorder(std::shared_ptr<std::vector<std::string>> log, std::string tag)
        : _log(std::move(log))
        , _tag(std::move(tag)) {}

protected:
    void Awake() override { Write("Awake"); }

    void OnEnable() override { Write("OnEnable"); }

    void Start() override { Write("Start"); }

    void FixedUpdate() override { Write("FixedUpdate"); }

    void Update() override { Write("Update"); }

    void LateUpdate() override { Write("LateUpdate"); }

    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }

    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus" : "Blur"); }

    void OnApplicationQuit() override { Write("Quit"); }

    void OnDisable() override { Write("OnDisable"); }

    void OnDestroy() override { Write("OnDestroy"); }

    void Write(const std::string& callback) { _log->push_back(_tag + "." + callback); }

private:
    std::shared_ptr<std::vector<std::string>> _log;
    std::string _tag;
};

class EarlyRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = -10000;
    using Recorder::Recorder;
};

class LateRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = 10000;
    using Recorder::Recorder;
};

}  // namespace Engine::Testing
