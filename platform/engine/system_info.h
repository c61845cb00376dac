#pragma once

// Facts about the device the game runs on: its operating system, model and identifier.
// A headless machine has none of its own, so these are the build's defaults.

#include <string>

namespace Engine {

class SystemInfo {
public:
    static const std::string& OperatingSystem();
    static const std::string& DeviceModel();
    static const std::string& DeviceUniqueIdentifier();
};

}  // namespace Engine
