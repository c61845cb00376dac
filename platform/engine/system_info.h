#pragma once

// Facts about the device the game runs on: its operating system, model and identifier, its
// processor, memory and graphics device. A headless machine has no graphics device, a model or an
// operating-system description of its own, so those are the build's defaults; the processor and
// memory are the machine's. The identifier is "n/a", as on a device that gives none, until a front
// end or a test sets one.

#include <functional>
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

    static const std::string& DeviceName();
    // "Handheld", "Console", "Desktop" or "Unknown".
    static const std::string& DeviceType();
    static int SystemMemorySize();  // megabytes
    static const std::string& ProcessorType();
    static int ProcessorCount();
    static int ProcessorFrequency();  // MHz, 0 when unknown
    static const std::string& GraphicsDeviceVendor();
    static const std::string& GraphicsDeviceVersion();
    static int GraphicsMemorySize();  // megabytes
    static bool GraphicsMultiThreaded();
    // The shader model times ten (45 for 4.5); 0 headless until a front end or a test sets it.
    static int GraphicsShaderLevel();
    static void SetGraphicsShaderLevel(int level);

    // The advertising identifier, answered later through `answer` (identifier, tracking
    // enabled, error text). False, and no answer, on a platform that has none, as headless.
    using AdvertisingIdentifierAnswer =
        std::function<void(const std::string&, bool, const std::string&)>;
    static bool RequestAdvertisingIdentifierAsync(const AdvertisingIdentifierAnswer& answer);

    // What a platform with identifiers does with a request (for a front end or a test): keeps
    // the answer for later and tells whether it will answer. None by default.
    using AdvertisingIdentifierSource = std::function<bool(const AdvertisingIdentifierAnswer&)>;
    static void SetAdvertisingIdentifierSource(AdvertisingIdentifierSource source);
};

}  // namespace Engine
