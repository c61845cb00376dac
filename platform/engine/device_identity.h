#pragma once

// The device's unique identifier as the platform reports it: stable for an installation, or
// "n/a" on a device that gives none (the headless stand-in's default, until a front end or a
// test sets one).

#include <string>

namespace Engine {

class DeviceIdentity {
public:
    static constexpr const char* NotAvailable = "n/a";

    static const std::string& UniqueIdentifier();
    static void SetUniqueIdentifier(std::string identifier);
};

}  // namespace Engine
