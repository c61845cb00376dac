#pragma once

#include "host/app_host/i_bootstrap_progress_context.h"

namespace Halden {

// Told before and after each start-up action (a progress bar, for example).
class IBootstrapProgressMonitor {
public:
    virtual ~IBootstrapProgressMonitor() = default;

    virtual void StepRunning(const IBootstrapProgressContext& ctx) = 0;
    virtual void StepCompleted(const IBootstrapProgressContext& ctx) = 0;
};

}  // namespace Halden
