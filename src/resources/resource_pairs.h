/*
 * Pairs a resource type with a number in two forms: a class whose whole value is set by
 * construction or through its fields, and an open struct with a fractional one. Both start as
 * Money with 0.
 */
#pragma once

// A resource with a whole or a fractional value: merge counts, reward lines and weights per
// resource.

#include <tuple>

#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"

namespace Game {

class ResourceIntPair {
public:
    // Matches the name given in the field list, not the member `_type`, so the two strings have to
    // change together.
    static constexpr const char* TitleProp = "Type";

    ResourceIntPair() = default;

    ResourceIntPair(ResourceType type, int value) : _type(type), _value(value) {}

    ResourceType Type() const { return _type; }

    int Value() const { return _value; }

    // No resource or nothing of it.
    bool IsEmpty() const { return _type == ResourceType::None || _value == 0; }

    // Compares type and value, so two empty pairs can differ: None with 5 is not equal to Money
    // with 0.
    bool operator==(const ResourceIntPair&) const = default;

    template <class Self = ResourceIntPair>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Type", &Self::_type, kAuthored),
                          Field("Value", &Self::_value, kAuthored)};
    }

private:
    ResourceType _type = ResourceType::Money;
    int _value = 0;
};

RUNTIME_TYPE_NAME(ResourceIntPair, "Game.ResourceIntPair");

struct ResourceFloatPair {
    ResourceType Type = ResourceType::Money;
    float Value = 0;

    template <class Self = ResourceFloatPair>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Type", &Self::Type, kAuthored),
                          Field("Value", &Self::Value, kAuthored)};
    }
};

RUNTIME_TYPE_NAME(ResourceFloatPair, "Game.ResourceFloatPair");

}  // namespace Game
