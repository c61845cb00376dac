/*
 * Pins the exact texts that exceptions give and the inheritance that lets callers catch them by a
 * broader kind. The expected strings are compared whole, so a change in punctuation, line breaks
 * or indentation fails here. Errors travel as std::exception_ptr, which is also how inner
 * exceptions are handed over.
 */
#include "platform/runtime/exception.h"

#include <gtest/gtest.h>

namespace Runtime {
namespace {

TEST(Exception, MessagesAndFullTexts) {
    struct Case {
        std::exception_ptr error;
        std::string message;
        std::string text;
    };

    // The last row holds a standard library exception: its full text starts with "std::exception",
    // not with the name of its own type.
    const Case cases[] = {
        {std::make_exception_ptr(InvalidOperationException("Broken.")), "Broken.",
         "System.InvalidOperationException: Broken."},
        {std::make_exception_ptr(ArgumentNullException("target")),
         "Value cannot be null. (Parameter 'target')",
         "System.ArgumentNullException: Value cannot be null. (Parameter 'target')"},
        {std::make_exception_ptr(ObjectDisposedException("IServiceContainer")),
         "Cannot access a disposed object.\nObject name: 'IServiceContainer'.",
         "System.ObjectDisposedException: Cannot access a disposed object.\nObject name: "
         "'IServiceContainer'."},
        {std::make_exception_ptr(std::runtime_error("plain")), "plain", "std::exception: plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExceptionMessage(c.error), c.message);
        EXPECT_EQ(ExceptionText(c.error), c.text);
    }
}

// An inner exception's full text follows the arrow, and the end marker closes it on its own line.
TEST(Exception, InnerAndAggregateTexts) {
    InvalidOperationException outer("Outer.", std::make_exception_ptr(TimeoutException()));
    EXPECT_EQ(outer.ToString(),
              "System.InvalidOperationException: Outer.\n ---> System.TimeoutException: The "
              "operation has timed out.\n   --- End of inner exception stack trace ---");

    AggregateException aggregate({std::make_exception_ptr(FormatException("a")),
                                  std::make_exception_ptr(KeyNotFoundException("b"))});
    // Inner messages follow in list order, each in parentheses and without its type name.
    EXPECT_EQ(aggregate.Message(), "One or more errors occurred. (a) (b)");
    EXPECT_EQ(aggregate.InnerExceptions().size(), 2u);
}

// EXPECT_THROW also accepts types derived from the one it names, so each line checks a base class.
TEST(Exception, CatchableByKind) {
    EXPECT_THROW(throw TaskCanceledException(), OperationCanceledException);
    EXPECT_THROW(throw ArgumentOutOfRangeException("x"), ArgumentException);
    EXPECT_THROW(throw FileNotFoundException("missing", "a.json"), IOException);
}

}  // namespace
}  // namespace Runtime
