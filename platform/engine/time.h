#pragma once

// Engine time, as game code reads it. The frame loop sets the frame values once per frame; real
// time since start-up reads the runtime clock, so a test in manual-time mode controls both.

namespace Engine {

class Time {
public:
    // Seconds of real time since the process started, whatever the time scale.
    static float RealtimeSinceStartup();

    // Scaled and unscaled length of the current frame, in seconds.
    static float DeltaTime() { return State().deltaTime; }

    static float UnscaledDeltaTime() { return State().unscaledDeltaTime; }

    // Scaled and unscaled seconds since the first frame.
    static double TimeSinceStart() { return State().time; }

    static double UnscaledTime() { return State().unscaledTime; }

    static float TimeScale() { return State().timeScale; }

    static void SetTimeScale(float scale);

    // Frames started so far.
    static int FrameCount() { return State().frameCount; }

    // Starts a frame of the given real length: called by the frame loop only.
    static void BeginFrame(float unscaledDeltaTime);

private:
    struct FrameState {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        float timeScale = 1;
        int frameCount = 0;
    };

    static FrameState& State();
};

}  // namespace Engine
