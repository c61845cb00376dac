#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/runtime/enum_traits.h"

namespace Halden {

// A priority band of start-up actions: higher layers run first. Any integer is a layer; the
// named ones are the standard bands.
enum class AppHostLayer : std::int32_t {
    Application = 0,
    CommonServices = 10,
    Default = 10,
    CommonServiceModules = 20,
    Environment = 50,
    Core = 1000,
};
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AppHostLayer);

// The member's name (10 prints as "CommonServices"); an unnamed layer prints as its number.
inline std::string ToString(AppHostLayer layer) {
    return Runtime::EnumName(layer);
}

class AppHostLayerUtils {
public:
    AppHostLayerUtils() = delete;

    static std::vector<AppHostLayer> ToEnumerable(std::initializer_list<AppHostLayer> layers) {
        return layers;
    }
};

}  // namespace Halden
