#pragma once

// Host builder shortcuts that set the engine's target frame rate when the host runs: each adds
// one run action in the CommonServices layer, main queue. Only the form taking a function that
// gives a mode names its action's service ("TargetFrameRate"); the others have none.

#include <functional>

#include "extensions/scene/target_frame_rate_mode.h"
#include "host/app_host/i_app_host_builder.h"

namespace Loomwork {

class TargetFrameRateExtensions {
public:
    static Halden::IAppHostBuilder& SetTargetFrameRate(Halden::IAppHostBuilder& builder,
                                                       int targetFrameRate);
    static Halden::IAppHostBuilder& SetTargetFrameRate(Halden::IAppHostBuilder& builder,
                                                       TargetFrameRateMode mode);

    // The function is called when the host runs. An empty function throws
    // ArgumentNullException naming "action" at once.
    static Halden::IAppHostBuilder& SetTargetFrameRate(Halden::IAppHostBuilder& builder,
                                                       std::function<int()> action);
    static Halden::IAppHostBuilder& SetTargetFrameRate(Halden::IAppHostBuilder& builder,
                                                       std::function<TargetFrameRateMode()> action);
};

}  // namespace Loomwork
