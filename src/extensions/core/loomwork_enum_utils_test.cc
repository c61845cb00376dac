/*
 * Runs the enum lookups over two small tables, one with ignored and obsolete marks, the other with
 * a repeated value and a negative one. The tests check which members are kept and in what order,
 * what a lookup gives for a dropped member, and that repeated calls hand out the same storage.
 */
#include "extensions/core/loomwork_enum_utils.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

enum class Marked : std::int32_t {
    None = 0,
    A = 1,
    B = 2,
    C = 3,
};
RUNTIME_TYPE_NAME(Marked, "Loomwork.Tests.Marked")
RUNTIME_ENUM_MEMBERS(Marked, (None, Runtime::kEnumIgnored), A, (B, Runtime::kEnumObsolete), C)

enum class Ordered : std::int32_t {
    Last = -1,
    Two = 2,
    Deux = 2,
    One = 1,
    Count = 3,
};
RUNTIME_TYPE_NAME(Ordered, "Loomwork.Tests.Ordered")
RUNTIME_ENUM_MEMBERS(Ordered, Last, Two, Deux, One, (Count, Runtime::kEnumIgnored))

template <class T>
std::vector<T> ToVector(std::span<const T> values) {
    return {values.begin(), values.end()};
}

TEST(LoomworkEnumUtilsTest, KeepsMembersWithoutObsoleteOrIgnoreMarks) {
    EXPECT_EQ(ToVector(EnumUtils::GetValues<Marked>()), (std::vector{Marked::A, Marked::C}));
    EXPECT_EQ(ToVector(EnumUtils::GetNames<Marked>()), (std::vector<std::string_view>{"A", "C"}));
    EXPECT_EQ(ToVector(EnumUtils::GetIntValues<Marked>()), (std::vector{1, 3}));
    EXPECT_EQ(EnumUtils::Count<Marked>(), 2);

    // The order expected is not the one written in the table: values rise as if unsigned, so 1, 2,
    // 2 come first and -1, read as 4294967295, is last; Two stays ahead of Deux.
    EXPECT_EQ(ToVector(EnumUtils::GetNames<Ordered>()),
              (std::vector<std::string_view>{"One", "Two", "Deux", "Last"}));
    EXPECT_EQ(ToVector(EnumUtils::GetIntValues<Ordered>()), (std::vector{1, 2, 2, -1}));
}

TEST(LoomworkEnumUtilsTest, NameLookupsFindTheFirstKeptMember) {
    EXPECT_EQ(EnumUtils::GetNameOf<Marked>(3), "C");
    // B has the value 2 but is obsolete, so the integer lookup gives nothing, while the enum
    // overload throws for it below.
    EXPECT_EQ(EnumUtils::GetNameOf<Marked>(2), std::nullopt);
    EXPECT_EQ(EnumUtils::GetNameOf<Marked>(0), std::nullopt);
    EXPECT_EQ(EnumUtils::GetNameOf(Marked::A), "A");
    EXPECT_EQ(EnumUtils::GetNameOf(Ordered::Deux), "Two");

    struct Case {
        Marked value;
        const char* message;
    };

    // Dropped members still print by name in the message; 9 belongs to no member, so its text is
    // the number.
    const Case cases[] = {
        {Marked::B, "Enum 'Loomwork.Tests.Marked' has no element with value 'B'."},
        {Marked::None, "Enum 'Loomwork.Tests.Marked' has no element with value 'None'."},
        {static_cast<Marked>(9), "Enum 'Loomwork.Tests.Marked' has no element with value '9'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            EnumUtils::GetNameOf(c.value);
            ADD_FAILURE() << "no exception";
        } catch (const Runtime::Exception& e) {
            EXPECT_EQ(e.TypeName(), "System.Exception");
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(LoomworkEnumUtilsTest, EveryCallSharesTheCachedArrays) {
    // Equal data pointers, not just equal contents, show that the record was built once.
    EXPECT_EQ(EnumUtils::GetNames<Marked>().data(), EnumUtils::GetNames<Marked>().data());
    EXPECT_EQ(EnumUtils::GetValues<Marked>().data(), EnumUtils::GetValues<Marked>().data());
    EXPECT_EQ(EnumUtils::GetIntValues<Ordered>().data(), EnumUtils::GetIntValues<Ordered>().data());
}

}  // namespace
}  // namespace Loomwork
