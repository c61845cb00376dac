/*
 * Chooses the bootstrap logging mode by the kind of build and defines the enum's member table. The
 * settings are asked on each call, so a changed build configuration counts from the next one.
 */
#include "host/framework/bootstrap_logger_settings.h"

#include "host/framework/loom_game_settings.h"

namespace Loomwork::Loggers {

Halden::BootstrapLoggingMode BootstrapLoggerSettings::LoggingMode() const {
    return LoomGameSettings<>::Instance()->IsDevelopmentBuild() ? _devLoggingMode
                                                                : _releaseLoggingMode;
}

}  // namespace Loomwork::Loggers

namespace Halden {

RUNTIME_ENUM_MEMBERS(BootstrapLoggingMode, Disabled, Summary, InPlace)

}  // namespace Halden
