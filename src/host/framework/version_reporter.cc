/*
 * Answers both queries straight from the engine's application info at each call, keeping no copy.
 */
#include "host/framework/version_reporter.h"

#include "platform/engine/application_info.h"

namespace Loomwork {

std::string EngineVersionReporter::Title() const {
    return Engine::ApplicationInfo::EngineName();
}

std::string EngineVersionReporter::Version() const {
    return Engine::ApplicationInfo::EngineVersion();
}

}  // namespace Loomwork
