#pragma once

// What the content service is configured with, by its module's configure action.

#include <memory>
#include <vector>

#include "content/service/operation_types.h"
#include "host/framework/logger.h"

namespace Loomwork::Addressable {

class AddressableServiceConfig {
public:
    // False: start-up skips the content system and every download is refused.
    bool Enabled = true;

    // Whether start-up looks for catalogue updates and applies them.
    bool PerformCatalogUpdates = false;

    // Used by downloads given no policy of their own; none: one bare run.
    std::shared_ptr<IOperationPolicy> DefaultPolicy;

    // Maker of download operations; none: DefaultOperationsFactory.
    std::shared_ptr<IOperationsFactory> OperationsFactory;

    std::vector<std::shared_ptr<Loggers::ILogger>>& Loggers() { return _loggers; }

    const std::vector<std::shared_ptr<Loggers::ILogger>>& Loggers() const { return _loggers; }

private:
    std::vector<std::shared_ptr<Loggers::ILogger>> _loggers;
};

}  // namespace Loomwork::Addressable
