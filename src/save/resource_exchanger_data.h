#pragma once

// The resource exchanger's saved state: whether the player has opened it.

#include <tuple>

#include "platform/runtime/data_record.h"

namespace Game {

class ResourceExchangerData {
public:
    bool IsResourceExchangerOpened() const { return _isResourceExchangerOpened; }

    void ResourceExchangerWasOpened() { _isResourceExchangerOpened = true; }

    template <class Self = ResourceExchangerData>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("_isResourceExchangerOpened", &Self::_isResourceExchangerOpened)};
    }

private:
    bool _isResourceExchangerOpened = false;
};

}  // namespace Game
