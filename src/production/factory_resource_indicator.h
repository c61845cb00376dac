#pragma once

// The counter of a factory's input or output icon: "x" and the count, shown only above one
// unless the count is always shown.

#include <string>
#include <tuple>

#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"

namespace Game {

class FactoryResourceIndicator final : public ResourceIndicator {
public:
    void SetAlwaysShowCount(bool value) { _alwaysShowCount = value; }

    template <class Self = FactoryResourceIndicator>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<ResourceIndicator, Self>(),
            std::tuple{Runtime::Field("alwaysShowCount", &Self::_alwaysShowCount)});
    }

protected:
    std::string GetCounterText() override;

private:
    bool _alwaysShowCount = false;
};

RUNTIME_TYPE_NAME(FactoryResourceIndicator, "Game.FactoryResourceIndicator")

// The conversions of FactoryResourceIndicator's fields compile once, in
// factory_resource_indicator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FactoryResourceIndicator);

}  // namespace Game
