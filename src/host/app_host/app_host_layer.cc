#include "host/app_host/app_host_layer.h"

namespace Halden {

RUNTIME_ENUM_MEMBERS(AppHostLayer, Application, CommonServices, Default, CommonServiceModules,
                     Environment, Core)

}  // namespace Halden
