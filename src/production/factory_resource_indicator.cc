#include "production/factory_resource_indicator.h"

namespace Game {

std::string FactoryResourceIndicator::GetCounterText() {
    return Count() > 1 || _alwaysShowCount ? "x" + ResourceIndicator::GetCounterText() : "";
}

}  // namespace Game
