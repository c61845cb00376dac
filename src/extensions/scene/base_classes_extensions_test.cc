/*
 * Checks ToVersion on its shortest and longest accepted forms and on texts it must reject.
 */
#include "extensions/scene/base_classes_extensions.h"

#include <gtest/gtest.h>

#include "platform/runtime/exception.h"

namespace Tarn::Extensions {
namespace {

TEST(BaseClassesExtensionsTest, VersionsHaveTwoToFourParts) {
    EXPECT_EQ(BaseClassesExtensions::ToVersion("1.52"), (Loomwork::Version{1, 52, -1, -1}));
    EXPECT_EQ(BaseClassesExtensions::ToVersion("1.2.3.4"), (Loomwork::Version{1, 2, 3, 4}));
    // One part, five parts, a negative number, letters and an empty text must each throw.
    for (const char* malformed : {"1", "1.2.3.4.5", "1.-2", "a.b", ""}) {
        EXPECT_THROW(BaseClassesExtensions::ToVersion(malformed), Runtime::FormatException)
            << malformed;
    }
}

}  // namespace
}  // namespace Tarn::Extensions
