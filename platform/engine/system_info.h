#pragma once

// Facts about the device the game runs on: its operating system, model and identifier. A headless
// machine has none of its own, so these are the build's defaults; the identifier is "n/a", as on a
// device that gives none, until a front end or a test sets one.

#include <string>

namespace Engine {

class SystemInfo {
public:
    static constexpr const char* NotAvailable = "n/a";

    static const std::string& OperatingSystem();
    static const std::string& DeviceModel();
    // Stable for an installation, or NotAvailable.
    static const std::string& DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string identifier);
};

}  // namespace Engine
