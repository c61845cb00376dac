#pragma once

#include <string>

#include "host/app_host/i_app_host_builder.h"

namespace Halden {

class EngineLoadSceneActionExtensions {
public:
    EngineLoadSceneActionExtensions() = delete;

    // Adds an EngineLoadSceneAction for `sceneName` as a configure action when `force` is set or
    // when the application was started from one scene alone: whether exactly one scene is loaded
    // is looked at on the first call in the process and kept.
    static IAppHostBuilder& LoadScene(IAppHostBuilder& appHostBuilder, std::string sceneName,
                                      bool force = false);
};

}  // namespace Halden
