#pragma once

// An amount of one resource as store products, level-up and ascension prices carry it; copied
// by value. The settings name it GameSettings::ResourcePrice.

#include <optional>
#include <span>
#include <string_view>
#include <tuple>

#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"

namespace Game {

class ResourcePrice {
public:
    // The member whose value titles an element in the designers' list views.
    static constexpr const char* TitleProp = "_type";

    ResourcePrice() = default;

    ResourcePrice(ResourceType type, int amount) : _type(type), _amount(amount) {}

    ResourceType Type() const { return _type; }

    int Amount() const { return _amount; }

    // Whether the player owns at least Amount of Type in the storage `storageID`.
    bool CanBeCovered(std::string_view storageID) const;

    // False without prices, with no prices at all or without a storage; otherwise whether every
    // price can be covered. Stops at the first price that cannot be covered.
    static bool CanBeCovered(std::optional<std::span<const ResourcePrice>> prices,
                             std::optional<std::string_view> storageID);

    template <class Self = ResourcePrice>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_amount", &Self::_amount, kAuthored)};
    }

private:
    ResourceType _type = ResourceType::Money;
    int _amount = 0;
};

}  // namespace Game
