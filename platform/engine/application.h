#pragma once

// Facts and requests about the running program that game code asks the engine for.

namespace Engine {

class Application {
public:
    // Whether the program runs inside the engine's development editor; false in a built
    // application (the default).
    static bool IsEditor();
    static void SetIsEditor(bool isEditor);

    // Frames per second the program asks for; -1 (the default) leaves it to the platform.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int frameRate);

    // Asks the program to end; the main loop reads the request between frames.
    static void Quit();
    static bool IsQuitRequested();

    // Whether the game plays: from start-up until the program is asked to end.
    static bool IsPlaying() { return !IsQuitRequested(); }
};

}  // namespace Engine
