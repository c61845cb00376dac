#pragma once

// The user-input service: switches player input off and on and owns the back-button chain. So
// far only what the framework module's fallback needs: the abstraction, the default service and
// its configuration.

#include <memory>

#include "platform/runtime/type_info.h"

namespace Loomwork {

class IUserInputService {
public:
    virtual ~IUserInputService() = default;
};

RUNTIME_TYPE_NAME(IUserInputService, "Loomwork.IUserInputService")

class UserInputServiceConfig {};

RUNTIME_TYPE_NAME(UserInputServiceConfig, "Loomwork.UserInputServiceConfig")

class CommonUserInputService final : public IUserInputService {
public:
    // Starts the service with its configuration (the module's run step).
    void Run(std::shared_ptr<UserInputServiceConfig> config) { _config = std::move(config); }

    const std::shared_ptr<UserInputServiceConfig>& Config() const { return _config; }

private:
    std::shared_ptr<UserInputServiceConfig> _config;
};

RUNTIME_TYPE_NAME(CommonUserInputService, "Loomwork.CommonUserInputService")

}  // namespace Loomwork
