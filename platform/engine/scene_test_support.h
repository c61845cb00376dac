#pragma once

// For the scene layer's tests: a fresh process with the scene layer installed, in manual time, a
// frame stepper and behaviours that record their callbacks.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/runtime/process_resets.h"

namespace Engine::Testing {

class SceneTest : private Runtime::ScopedProcessReset {
public:
    SceneTest();

    // The process back at start-up with the scene layer installed again: the next run of the
    // game, or a fresh start for the next case of a table.
    static void Restart();

    // One frame of `seconds` of real time.
    static void StepFrame(float seconds = 0.25f);

    static void StepFrames(int count, float seconds = 0.25f);
};

// Writes "<tag>.<Callback>" to a shared log for each callback.
class Recorder : public Behaviour {
public:
    Recorder(std::shared_ptr<std::vector<std::string>> log, std::string tag);
    ~Recorder() override;

protected:
    void Awake() override;

    void OnEnable() override;

    void Start() override;

    void FixedUpdate() override;

    void Update() override;

    void LateUpdate() override;

    void OnApplicationPause(bool paused) override;

    void OnApplicationFocus(bool focused) override;

    void OnApplicationQuit() override;

    void OnDisable() override;

    void OnDestroy() override;

    void Write(const std::string& callback);

private:
    std::shared_ptr<std::vector<std::string>> _log;
    std::string _tag;
};

class EarlyRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = -10000;
    using Recorder::Recorder;
    ~EarlyRecorder() override;
};

class LateRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = 10000;
    using Recorder::Recorder;
    ~LateRecorder() override;
};

}  // namespace Engine::Testing
