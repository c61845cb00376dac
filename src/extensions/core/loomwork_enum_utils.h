#pragma once

// Loomwork::EnumUtils: the members of an enumeration that lists and lookups should offer, that is
// every member of its table (RUNTIME_ENUM_MEMBERS) that is marked neither obsolete nor ignored
// (Runtime::kEnumIgnored, put on sentinels such as None and Count), in table order.
//
// The kept names and values of a type are collected on its first use and kept for the rest of
// the run; every call hands out views of those same arrays. Only enumerations with a 32-bit int
// underlying type are accepted (checked at compile time). Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/enum_traits.h"

namespace Loomwork {

template <class T>
concept IntEnum =
    Runtime::DeclaredEnum<T> && std::is_same_v<std::underlying_type_t<T>, std::int32_t>;

class EnumUtils {
public:
    template <IntEnum T>
    static int Count() {
        return static_cast<int>(RecordOf<T>().Names.size());
    }

    template <IntEnum T>
    static std::span<const std::string_view> GetNames() {
        return RecordOf<T>().Names;
    }

    template <IntEnum T>
    static std::span<const T> GetValues() {
        return RecordOf<T>().Values;
    }

    template <IntEnum T>
    static std::span<const std::int32_t> GetIntValues() {
        return RecordOf<T>().IntValues;
    }

    // The name of the first kept member with `value`, or nothing when no kept member has it.
    template <IntEnum T>
    static std::optional<std::string_view> GetNameOf(std::int32_t value) {
        const Record<T>& record = RecordOf<T>();
        for (std::size_t i = 0; i < record.IntValues.size(); ++i) {
            if (record.IntValues[i] == value) {
                return record.Names[i];
            }
        }
        return std::nullopt;
    }

    // The name of the first kept member equal to `value`; throws Runtime::Exception "Enum
    // '<type>' has no element with value '<value>'." when no kept member has it.
    template <IntEnum T>
    static std::string_view GetNameOf(T value) {
        if (const auto name = GetNameOf<T>(static_cast<std::int32_t>(value))) {
            return *name;
        }
        ThrowNoElement(Runtime::TypeOf<T>()->FullName(), Runtime::EnumName(value));
    }

private:
    [[noreturn]] static void ThrowNoElement(std::string_view typeName, const std::string& value);

    template <class T>
    struct Record {
        std::vector<std::string_view> Names;
        std::vector<T> Values;
        std::vector<std::int32_t> IntValues;
    };

    template <class T>
    static bool IsMatch(const Runtime::EnumMember<T>& member) {
        return !member.IsObsolete() && !member.IsIgnored();
    }

    template <class T>
    static const Record<T>& RecordOf() {
        static const Record<T> record = [] {
            Record<T> kept;
            for (const Runtime::EnumMember<T>& member : Runtime::EnumMembers<T>()) {
                if (IsMatch(member)) {
                    kept.Names.push_back(member.name);
                    kept.Values.push_back(member.value);
                    kept.IntValues.push_back(static_cast<std::int32_t>(member.value));
                }
            }
            return kept;
        }();
        return record;
    }
};

}  // namespace Loomwork
