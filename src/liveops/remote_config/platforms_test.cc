/*
 * Checks which platform sets PlatformsExtensions::IsEnabled accepts when the build platform is
 * Android.
 */
#include "liveops/remote_config/platforms.h"

#include <gtest/gtest.h>

namespace Loomwork {
namespace {

TEST(PlatformsTest, TheBuildPlatformIsAndroid) {
    EXPECT_TRUE(PlatformsExtensions::IsEnabled(Platforms::Android));
    // Player is 6, and 6 & 2 leaves the Android bit, so the combined value counts as enabled.
    EXPECT_TRUE(PlatformsExtensions::IsEnabled(Platforms::Player));
    EXPECT_TRUE(PlatformsExtensions::IsEnabled(Platforms::Editor | Platforms::Android));
    EXPECT_FALSE(PlatformsExtensions::IsEnabled(Platforms::Ios));
    EXPECT_FALSE(PlatformsExtensions::IsEnabled(Platforms::Editor));
    EXPECT_FALSE(PlatformsExtensions::IsEnabled(Platforms::None));
}

}  // namespace
}  // namespace Loomwork
