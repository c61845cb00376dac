#pragma once

// Facts about the running build: its version text ("1.52.3"), the application's identifier in
// the store ("com.example.island"), and the engine's name and version.
// Build tooling or tests set the version; the defaults describe a development build.

#include <string>

namespace Engine {

class ApplicationInfo {
public:
    static const std::string& Version();
    static const std::string& Identifier();
    static const std::string& EngineName();
    static const std::string& EngineVersion();

    static void SetVersion(std::string version);
    static void SetIdentifier(std::string identifier);
};

}  // namespace Engine
