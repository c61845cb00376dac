#pragma once

// Engine time, as game code reads it. The frame loop sets the frame values once per frame; real
// time since start-up reads the runtime clock, so a test in manual-time mode controls both.
//
// The fixed step: scaled time is cut into steps of FixedDeltaTime (0.02 s unless set), and each
// frame runs the steps that its scaled time completes (none in a short frame, several in a long
// one), at most MaximumDeltaTime (1/3 s) of them: time a slow frame owes beyond that is dropped
// rather than caught up. Inside a step, DeltaTime() is the step's length and TimeSinceStart()
// the step's time.

namespace Engine {

class Time {
public:
    // Seconds of real time since the process started, whatever the time scale.
    static float RealtimeSinceStartup();

    // Scaled and unscaled length of the current frame, in seconds.
    static float DeltaTime() {
        return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
    }

    static float UnscaledDeltaTime() { return State().unscaledDeltaTime; }

    // Scaled and unscaled seconds since the first frame.
    static double TimeSinceStart() {
        return State().inFixedStep ? State().fixedTime : State().time;
    }

    static double UnscaledTime() { return State().unscaledTime; }

    // Scaled seconds since the last scene load that replaced the loaded scenes (additive loads
    // do not count), or since the first frame before any.
    static double TimeSinceLevelLoad() { return TimeSinceStart() - State().levelLoadTime; }

    // The scene manager marks a load that replaced the loaded scenes.
    static void MarkLevelLoaded() { State().levelLoadTime = State().time; }

    static float TimeScale() { return State().timeScale; }

    static void SetTimeScale(float scale);

    // Frames started so far.
    static int FrameCount() { return State().frameCount; }

    // The length of a fixed step in seconds of scaled time; below 0.0001 s is an argument error.
    static float FixedDeltaTime() { return State().fixedDeltaTime; }

    static void SetFixedDeltaTime(float seconds);

    // The most scaled time one frame's fixed steps cover.
    static float MaximumDeltaTime() { return State().maximumDeltaTime; }

    static void SetMaximumDeltaTime(float seconds);

    // The scaled time of the current (or last) fixed step.
    static double FixedTime() { return State().fixedTime; }

    static bool InFixedTimeStep() { return State().inFixedStep; }

    // Fixed steps started so far.
    static long long FixedStepCount() { return State().fixedStepCount; }

    // Starts a frame of the given real length: called by the frame loop only.
    static void BeginFrame(float unscaledDeltaTime);

    // Starts the next fixed step of the frame and returns true, or ends the frame's fixed steps
    // and returns false: called by the frame loop only.
    static bool BeginFixedStep();

private:
    struct FrameState {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        float timeScale = 1;
        int frameCount = 0;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        double fixedTime = 0;
        double levelLoadTime = 0;
        long long fixedStepCount = 0;
        bool inFixedStep = false;
    };

    static FrameState& State();
};

}  // namespace Engine
