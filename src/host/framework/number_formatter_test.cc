/*
 * Runs the base class through a concrete formatter and Runtime::Format, covering formats it
 * handles, formats it declines and arguments it rejects.
 */
#include "host/framework/number_formatter.h"

#include <gtest/gtest.h>

#include "host/framework/aa_notation_number_formatter.h"
#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

TEST(BaseNumberFormatterTest, NFormatsNumbersThroughTheFormatter) {
    const BaseNumberFormatter& formatter = AANotationNumberFormatter::Default();
    EXPECT_EQ(Runtime::Format(formatter, "{0:N}", 1234), "1.2K");
    EXPECT_EQ(Runtime::Format(formatter, "{0:N2} coins", 1234567), "1.23M coins");
    // With no fractional digits 1999 gives 1K, not 2K: the value is cut, not rounded. The second
    // item takes the float overload.
    EXPECT_EQ(Runtime::Format(formatter, "{0:N0}/{1:N}", std::int16_t{1999}, 2.5e15f), "1K/2.5AA");
    EXPECT_EQ(Runtime::Format(formatter, "{0:N}", std::uint64_t{1} << 40), "1T");
    EXPECT_EQ(Runtime::Format(formatter, "{0:N}", -1234.5), "-1.2K");
    // The "x" is no digit count, so the formatter's default applies, as with a plain "N".
    EXPECT_EQ(Runtime::Format(formatter, "{0:Nx}", 1234.5), "1.2K");
}

TEST(BaseNumberFormatterTest, OtherFormatsFallBackToTheStandardFormatting) {
    const BaseNumberFormatter& formatter = AANotationNumberFormatter::Default();
    // Format returns an empty optional here, which leaves 255 to the standard hexadecimal form.
    EXPECT_EQ(Runtime::Format(formatter, "{0:X}", 255), "FF");
    EXPECT_EQ(Runtime::Format(formatter, "{0} {1}", 1234, "text"), "1234 text");
    EXPECT_EQ(Runtime::Format(formatter, "{0:D5}", 42), "00042");
}

TEST(BaseNumberFormatterTest, NRejectsWhatIsNotANumber) {
    const BaseNumberFormatter& formatter = AANotationNumberFormatter::Default();

    struct Case {
        const char* name;
        // Each case passes a different argument type, so the call is wrapped in a captureless
        // lambda, which converts to this one pointer type.
        std::string (*format)(const BaseNumberFormatter&);
        const char* message;
    };

    const Case cases[] = {
        {"text", [](const BaseNumberFormatter& f) { return Runtime::Format(f, "{0:N}", "abc"); },
         "The type 'string' is not supported."},
        {"bool", [](const BaseNumberFormatter& f) { return Runtime::Format(f, "{0:N2}", true); },
         "The type 'bool' is not supported."},
        {"byte",
         [](const BaseNumberFormatter& f) { return Runtime::Format(f, "{0:N}", std::uint8_t{7}); },
         "The type 'byte' is not supported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.format(formatter);
            // Reached only when nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const Runtime::NotImplementedException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

}  // namespace
}  // namespace Loomwork
