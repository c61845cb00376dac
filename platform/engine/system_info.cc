#include "platform/engine/system_info.h"

#include <string>

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct Info {
    std::string operatingSystem = "Headless OS";
    std::string deviceModel = "Headless";
    std::string deviceId = SystemInfo::NotAvailable;
};

Info& State() {
    static Info info;
    return info;
}

RUNTIME_PROCESS_RESET(Engine, [] { State() = Info{}; });

}  // namespace

const std::string& SystemInfo::OperatingSystem() {
    return State().operatingSystem;
}

const std::string& SystemInfo::DeviceModel() {
    return State().deviceModel;
}

const std::string& SystemInfo::DeviceUniqueIdentifier() {
    return State().deviceId;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
    State().deviceId = std::move(identifier);
}

}  // namespace Engine
