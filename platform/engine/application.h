#pragma once

// Facts and requests about the running program that game code asks the engine for.

#include <string>
#include <vector>

namespace Engine {

// The kinds of abnormal end a forced crash can take; the stand-in has the abort.
enum class ForcedCrashCategory {
    Abort = 2,
};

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

    // Ends the process at once, abnormally, as a crash of that kind would: no frame, no save,
    // no quit hooks.
    [[noreturn]] static void ForceCrash(ForcedCrashCategory category);

    // Whether the game plays: from start-up until the program is asked to end.
    static bool IsPlaying() { return !IsQuitRequested(); }

    // Opens an address with the platform's handler of its scheme. Headless nothing opens: the
    // address is kept in OpenedUrls. A scheme without a handler (RefuseScheme) is an
    // InvalidOperationException, as on a device without one.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static void RefuseScheme(std::string scheme);
};

}  // namespace Engine
