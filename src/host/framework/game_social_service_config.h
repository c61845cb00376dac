#pragma once

#include <memory>
#include <vector>

#include "host/framework/logger.h"

namespace Loomwork {

struct GameSocialServiceConfig {
    // Whether the service signs in at all.
    bool Enabled = true;
    // Opens the interactive sign-in at start when no session could be restored.
    bool AuthenticateOnStart = false;
    // Where the service writes its log lines; none logs nothing.
    std::vector<std::shared_ptr<Loggers::ILogger>> Loggers;
};

}  // namespace Loomwork
