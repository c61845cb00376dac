#pragma once

// Tarn::EnumUtils: helpers over the member table of an enumeration (RUNTIME_ENUM_MEMBERS) that
// keep no state: every member value, the obsolete mark, and conversion between a value and its
// integer text. Unlike Loomwork::EnumUtils these see every member, obsolete and ignored ones
// included.

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/runtime/enum_traits.h"

namespace Tarn {

class EnumUtils {
public:
    // Every member value in table order, produced lazily from the table.
    template <Runtime::DeclaredEnum T>
    static auto GetValues() {
        return Runtime::EnumMembers<T>()
               | std::views::transform(
                   [](const Runtime::EnumMember<T>& member) { return member.value; });
    }

    // Whether the member that `value` names carries the obsolete mark; false for a value that
    // no member has.
    template <Runtime::DeclaredEnum T>
    static bool IsObsolete(T value) {
        const Runtime::EnumMember<T>* member = Runtime::FindEnumMember(value);
        return member != nullptr && member->IsObsolete();
    }

    // The value's integer as decimal text.
    template <class T>
    requires std::is_enum_v<T>

    static std::string ToIntString(T value) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }

    // The text read as a 32-bit decimal integer (surrounding white space and a leading sign
    // allowed) and taken as a value of T, whether or not a member has it. Throws
    // FormatException for text that is not such an integer and OverflowException for one
    // outside the 32-bit range.
    template <class T>
    requires std::is_enum_v<T>

    static T ToIntEnum(std::string_view value) { return static_cast<T>(ParseInt(value)); }

    // true with `result` set when the text reads as a 32-bit integer (as for ToIntEnum) that a
    // member of T has; otherwise false with `result` = defaultValue. Never throws.
    template <Runtime::DeclaredEnum T>
    static bool TryParseToIntEnum(std::string_view value, T& result, T defaultValue = T{}) {
        const std::optional<std::int32_t> number = TryParseInt(value);
        if (number && InRangeOf<T>(*number)) {
            const T candidate = static_cast<T>(*number);
            if (Runtime::FindEnumMember(candidate) != nullptr) {
                result = candidate;
                return true;
            }
        }
        result = defaultValue;
        return false;
    }

private:
    static std::int32_t ParseInt(std::string_view text);
    static std::optional<std::int32_t> TryParseInt(std::string_view text);

    template <class T>
    static bool InRangeOf(std::int32_t number) {
        return std::in_range<std::underlying_type_t<T>>(number);
    }
};

}  // namespace Tarn
