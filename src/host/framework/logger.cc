/*
 * Lists LogLevel's members for the runtime's enum support, once.
 */
#include "host/framework/logger.h"

namespace Loomwork::Loggers {

RUNTIME_ENUM_MEMBERS(LogLevel, Exception, Error, Warning, Information, Debug)

}  // namespace Loomwork::Loggers
