#pragma once

// The application's pause, focus and quit messages, delivered to the running behaviours in
// execution order (a behaviour at order -10000 hears first, one at 10000 last).
//
// Headless, nothing pauses or loses focus on its own: the platform glue (or a test) sends these.

namespace Engine {

class ApplicationMessages {
public:
    // OnApplicationPause(paused) on every running behaviour.
    static void SendPause(bool paused);

    // Records the focus, then OnApplicationFocus(focused) on every running behaviour.
    static void SendFocus(bool focused);

    // OnApplicationQuit on every running behaviour, then destroys every scene object (kept objects
    // included) at once, with their disable and destroy callbacks.
    static void SendQuit();

    // The application has input focus (true at start-up).
    static bool IsFocused();
};

}  // namespace Engine
