#pragma once

#include <type_traits>

namespace Halden {

// True when every bit of `flag` is set in `value`; for the enumerations used as bit sets
// (options, modes). Found by unqualified calls from every namespace inside Halden.
template <class E>
constexpr bool HasFlag(E value, E flag) {
    static_assert(std::is_enum_v<E>);
    using Bits = std::underlying_type_t<E>;
    return (static_cast<Bits>(value) & static_cast<Bits>(flag)) == static_cast<Bits>(flag);
}

}  // namespace Halden
