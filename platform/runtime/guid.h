#pragma once

// A 128-bit globally unique identifier.
//
// The 16 bytes are kept in the platform's GUID byte order: the first three groups of the text
// form (4, 2 and 2 bytes) are stored little-endian, the last 8 bytes as they are written. So
// "00112233-4455-6677-8899-aabbccddeeff" is held as 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee
// ff, which is also how the BSON form (binary subtype 4) carries it.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/type_info.h"

namespace Runtime {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The empty GUID, all zeros.
    constexpr Guid() = default;

    constexpr explicit Guid(const Bytes& bytes) : _bytes(bytes) {}

    static constexpr Guid Empty() { return Guid(); }

    // A random (version 4) GUID from the operating system's random source.
    static Guid NewGuid();

    // Reads the 36-character hyphenated form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (hex digits
    // in either case); nothing for any other text.
    static std::optional<Guid> TryParse(std::string_view text);

    // The bytes in the platform byte order (see above).
    const Bytes& ToByteArray() const { return _bytes; }

    // The 36-character hyphenated form in lower case.
    std::string ToString() const;

    bool operator==(const Guid&) const = default;
    auto operator<=>(const Guid&) const = default;

private:
    Bytes _bytes{};
};

RUNTIME_TYPE_NAME(Guid, "System.Guid")

}  // namespace Runtime

template <>
struct std::hash<Runtime::Guid> {
    std::size_t operator()(const Runtime::Guid& guid) const noexcept;
};
