#pragma once

// The alerts service: short messages over the screens. So far only what the framework module's
// fallback needs: the abstraction and the default service.

#include "platform/runtime/type_info.h"

namespace Loomwork {

class IAlertsService {
public:
    virtual ~IAlertsService() = default;
};

RUNTIME_TYPE_NAME(IAlertsService, "Loomwork.IAlertsService")

class CommonAlertsService final : public IAlertsService {};

RUNTIME_TYPE_NAME(CommonAlertsService, "Loomwork.CommonAlertsService")

}  // namespace Loomwork
