#pragma once

// The text form of a factory key in messages: an enumeration member's name, a text as it is,
// "True" or "False" for a flag, and for a value record its own ToString (found by argument
// lookup next to the record).

#include <string>
#include <type_traits>

#include "platform/runtime/enum_traits.h"

template <class TType>
std::string FactoryKeyText(const TType& key) {
    if constexpr (std::is_same_v<TType, bool>) {
        return key ? "True" : "False";
    } else if constexpr (std::is_enum_v<TType>) {
        return Runtime::EnumName(key);
    } else if constexpr (std::is_convertible_v<const TType&, std::string>) {
        return std::string(key);
    } else {
        return ToString(key);
    }
}
