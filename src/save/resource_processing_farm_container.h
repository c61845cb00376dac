#pragma once

// The saved state of a rabbit-hole style processing farm: its production timer, the units still
// to produce and the units already dropped.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "save/time_container.h"

namespace Game {

class ResourceProcessingFarmContainer : public TimeContainer {
public:
    int ResourcesToProduce() const { return _resourcesToProduce; }

    void SetResourcesToProduce(int value) { _resourcesToProduce = value; }

    int ResourcesDropped() const { return _resourcesDropped; }

    void SetResourcesDropped(int value) { _resourcesDropped = value; }

    bool operator==(const ResourceProcessingFarmContainer&) const = default;

    template <class Self = ResourceProcessingFarmContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TimeContainer, Self>(),
                              std::tuple{
                                  Field("_resourcesToProduce", &Self::_resourcesToProduce),
                                  Field("_resourcesDropped", &Self::_resourcesDropped),
                              });
    }

private:
    int _resourcesToProduce = 0;
    int _resourcesDropped = 0;
};

}  // namespace Game
