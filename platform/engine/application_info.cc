#include "platform/engine/application_info.h"

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct Info {
    std::string version = "0.1.0";
    std::string identifier = "com.example.island";
    std::string engineName = "Headless Engine";
    std::string engineVersion = "1.0.0";
};

Info& State() {
    static Info info;
    return info;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { State() = Info{}; });

const std::string& ApplicationInfo::Version() {
    return State().version;
}

const std::string& ApplicationInfo::Identifier() {
    return State().identifier;
}

const std::string& ApplicationInfo::EngineName() {
    return State().engineName;
}

const std::string& ApplicationInfo::EngineVersion() {
    return State().engineVersion;
}

void ApplicationInfo::SetVersion(std::string version) {
    State().version = std::move(version);
}

void ApplicationInfo::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}

}  // namespace Engine
