#pragma once

// Facts about the device the game runs on: its memory, operating system, model and identifier.
// A headless machine has none of its own, so these are the build's defaults.

#include <string>

namespace Engine {

class SystemInfo {
public:
    // Megabytes of system memory.
    static int SystemMemorySize();
    static const std::string& OperatingSystem();
    static const std::string& DeviceModel();
    static const std::string& DeviceUniqueIdentifier();
};

}  // namespace Engine
