/*
 * Exercises the enumeration helpers on two small enumerations: Marked carries ignored and obsolete
 * marks, and Ordered has a negative value and a duplicate. The tests cover listing, marks and text
 * conversion, including which error a bad text gives and what the non-throwing form leaves in its
 * result.
 */
#include "extensions/core/tarn_enum_utils.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Tarn {
namespace {

enum class Marked : std::int32_t {
    None = 0,
    A = 1,
    B = 2,
    C = 3,
};
RUNTIME_TYPE_NAME(Marked, "Tarn.Marked")
RUNTIME_ENUM_MEMBERS(Marked, (None, Runtime::kEnumIgnored), A, (B, Runtime::kEnumObsolete), C)

// Declared out of order, with a negative value and two names for one value.
enum class Ordered : std::int32_t {
    Last = -1,
    Two = 2,
    Deux = 2,
    One = 1,
};
RUNTIME_TYPE_NAME(Ordered, "Tarn.Ordered")
RUNTIME_ENUM_MEMBERS(Ordered, Last, Two, Deux, One)

template <class T>
std::vector<T> ValuesOf() {
    std::vector<T> values;
    for (const T value : EnumUtils::GetValues<T>()) {
        values.push_back(value);
    }
    return values;
}

TEST(TarnEnumUtilsTest, GetValuesYieldsEveryMemberInUnsignedOrder) {
    EXPECT_EQ(ValuesOf<Marked>(), (std::vector{Marked::None, Marked::A, Marked::B, Marked::C}));
    // Compared as unsigned, -1 is 4294967295 and comes last; the two names for 2 both appear.
    EXPECT_EQ(ValuesOf<Ordered>(),
              (std::vector{Ordered::One, Ordered::Two, Ordered::Deux, Ordered::Last}));
}

TEST(TarnEnumUtilsTest, ObsoleteMarkOfTheNamedMember) {
    EXPECT_TRUE(EnumUtils::IsObsolete(Marked::B));
    EXPECT_FALSE(EnumUtils::IsObsolete(Marked::A));
    EXPECT_FALSE(EnumUtils::IsObsolete(Marked::None));
    // No member has the value 9, so there is no mark to find.
    EXPECT_FALSE(EnumUtils::IsObsolete(static_cast<Marked>(9)));
}

TEST(TarnEnumUtilsTest, IntegerTextBothWays) {
    EXPECT_EQ(EnumUtils::ToIntString(Ordered::Last), "-1");
    EXPECT_EQ(EnumUtils::ToIntString(Marked::C), "3");
    // ToIntEnum does not consult the member table, so 7 passes although Marked has no such member.
    EXPECT_EQ(EnumUtils::ToIntEnum<Marked>("7"), static_cast<Marked>(7));
    EXPECT_EQ(EnumUtils::ToIntEnum<Marked>(" +2\t"), Marked::B);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(EnumUtils::ToIntEnum<Marked>("-2147483648"), static_cast<Marked>(-2147483647 - 1));

    struct Case {
        const char* text;
        bool overflow;
    };

    // The last entry is too large and also malformed; the malformed character wins, so it expects
    // a format error.
    const Case failures[] = {
        {"abc", false},          {"", false},           {"  ", false},
        {"1.5", false},          {"- 1", false},        {"0x10", false},
        {"2147483648", true},    {"-2147483649", true}, {"99999999999999999999", true},
        {"99999999999x", false},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.text);
        if (c.overflow) {
            EXPECT_THROW(EnumUtils::ToIntEnum<Marked>(c.text), Runtime::OverflowException);
        } else {
            // A hand-written try lets the message be checked as well as the type.
            try {
                EnumUtils::ToIntEnum<Marked>(c.text);
                ADD_FAILURE() << "no exception";
            } catch (const Runtime::FormatException& e) {
                EXPECT_EQ(e.Message(), "Input string was not in a correct format.");
            }
        }
    }
}

TEST(TarnEnumUtilsTest, TryParseAcceptsOnlyDeclaredValues) {
    struct Case {
        const char* text;
        bool parsed;
        Marked result;
    };

    // 4294967297 is 2^32 + 1 and would become 1, the value of A, if cut to 32 bits; it must be
    // refused instead.
    const Case cases[] = {
        {" 2 ", true, Marked::B},  {"0", true, Marked::None}, {"7", false, Marked::C},
        {"abc", false, Marked::C}, {"", false, Marked::C},    {"4294967297", false, Marked::C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects A, so a result that was never written would show up.
        Marked result = Marked::A;
        EXPECT_EQ(EnumUtils::TryParseToIntEnum(c.text, result, Marked::C), c.parsed);
        EXPECT_EQ(result, c.result);
    }
    Marked result = Marked::A;
    EXPECT_FALSE(EnumUtils::TryParseToIntEnum("7", result));
    // Without an explicit default the result is Marked{}, whose value 0 is None.
    EXPECT_EQ(result, Marked::None);
}

}  // namespace
}  // namespace Tarn
