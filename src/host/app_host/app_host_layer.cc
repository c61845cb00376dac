#include "host/app_host/app_host_layer.h"

namespace Halden {

std::string ToString(AppHostLayer layer) {
    switch (layer) {
    case AppHostLayer::Application:
        return "Application";
    case AppHostLayer::CommonServices:
        return "CommonServices";
    case AppHostLayer::CommonServiceModules:
        return "CommonServiceModules";
    case AppHostLayer::Environment:
        return "Environment";
    case AppHostLayer::Core:
        return "Core";
    }
    return std::to_string(static_cast<std::int32_t>(layer));
}

}  // namespace Halden
