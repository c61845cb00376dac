#pragma once

// Facts about the running build: its version text ("1.52.3") and the engine's name and version.
// Build tooling or tests set the version; the defaults describe a development build.

#include <string>

namespace Engine {

class ApplicationInfo {
public:
    static const std::string& Version();
    static const std::string& EngineName();
    static const std::string& EngineVersion();

    static void SetVersion(std::string version);
};

}  // namespace Engine
