#pragma once

// An amount of one resource: a price, a reward or an order line.

#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"

namespace Game {

class ResourceSet {
public:
    // The member whose value titles an element in the designers' list views.
    static constexpr const char* TitleProp = "_type";

    // Money, 0.
    ResourceSet() = default;

    ResourceType Type() const { return _type; }

    int Count() const { return _count; }

    // A resource other than None in a positive count.
    bool IsValid() const { return _type != ResourceType::None && _count > 0; }

    static ResourceSet Create() { return ResourceSet(); }

    static ResourceSet Create(ResourceType type, int count) { return ResourceSet(type, count); }

    ResourceSet Clone() const { return *this; }

    // Whether the player owns at least Count of Type in the storage `storageID`.
    bool CanBeCovered(std::string_view storageID) const;

    // False without prices or without a storage; otherwise whether every price can be covered,
    // each against the full amount in storage (true for no prices). Stops at the first price
    // that cannot be covered.
    static bool CanBeCovered(std::optional<std::span<const ResourceSet>> prices,
                             std::optional<std::string_view> storageID);

    template <class Self = ResourceSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_count", &Self::_count, kAuthored)};
    }

private:
    ResourceSet(ResourceType type, int count) : _type(type), _count(count) {}

    ResourceType _type = ResourceType::Money;
    int _count = 0;
};

RUNTIME_TYPE_NAME(ResourceSet, "Game.ResourceSet");

}  // namespace Game
