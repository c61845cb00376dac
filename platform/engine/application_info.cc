/*
 * Holds the version, identifier, engine name and engine version in one record that starts with
 * development defaults. The getters hand out references into that record, so a caller that keeps
 * one sees the text change after a setter or the reset runs.
 */
#include "platform/engine/application_info.h"

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct ApplicationInfoRecord {
    std::string version = "0.1.0";
    std::string identifier = "com.example.island";
    std::string engineName = "Headless Engine";
    std::string engineVersion = "1.0.0";
};

ApplicationInfoRecord& ApplicationInfoState() {
    static ApplicationInfoRecord info;
    return info;
}

}  // namespace

// Assigns a whole new record, so a field added to the struct with a default is restored here too.
RUNTIME_PROCESS_RESET(Engine, [] { ApplicationInfoState() = ApplicationInfoRecord{}; });

const std::string& ApplicationInfo::Version() {
    return ApplicationInfoState().version;
}

const std::string& ApplicationInfo::Identifier() {
    return ApplicationInfoState().identifier;
}

const std::string& ApplicationInfo::EngineName() {
    return ApplicationInfoState().engineName;
}

const std::string& ApplicationInfo::EngineVersion() {
    return ApplicationInfoState().engineVersion;
}

void ApplicationInfo::SetVersion(std::string version) {
    ApplicationInfoState().version = std::move(version);
}

void ApplicationInfo::SetIdentifier(std::string identifier) {
    ApplicationInfoState().identifier = std::move(identifier);
}

}  // namespace Engine
