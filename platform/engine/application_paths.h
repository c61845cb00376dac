#pragma once

// The two folders the application reads and writes outside its code.
//
// The persistent data folder is per user and writable: saves, service state and preferences
// live there. The game uses "$XDG_DATA_HOME/island-game", or "~/.local/share/island-game" when
// XDG_DATA_HOME is not set. The application data folder holds what ships with the build (the
// built-in resources); by default it is the first folder named "assets" found beside the
// executable or in a folder above it, else in the working folder or above it.
//
// Tests point both at temporary folders with the setters.

#include <string>

namespace Engine {

class ApplicationPaths {
public:
    // Absolute paths with forward slashes, without a trailing slash.
    static const std::string& PersistentDataPath();
    static const std::string& DataPath();

    static void SetPersistentDataPath(std::string path);
    static void SetDataPath(std::string path);

    // Back to the defaults above.
    static void Reset();
};

}  // namespace Engine
