#pragma once

// One level's price in the upgrade economy: a list of resource amounts.

#include <tuple>
#include <vector>

#include "resources/resource_set.h"

namespace Game {

class ResourceSetList {
public:
    const std::vector<ResourceSet>& PriceList() const { return _priceList; }

    template <class Self = ResourceSetList>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_priceList", &Self::_priceList, kAuthored)};
    }

private:
    std::vector<ResourceSet> _priceList;
};

}  // namespace Game
