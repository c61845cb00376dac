#include "platform/engine/system_info.h"

#include <string>

namespace Engine {

namespace {

struct Info {
    std::string operatingSystem = "Headless OS";
    std::string deviceModel = "Headless";
    std::string deviceId = "headless-device";
};

const Info& State() {
    static const Info info;
    return info;
}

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

}  // namespace Engine
