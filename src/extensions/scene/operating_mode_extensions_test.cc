/*
 * Checks the enabling rule for no flag, for each flag alone and for both together.
 */
#include "extensions/scene/operating_mode_extensions.h"

#include <gtest/gtest.h>

namespace Loomwork {
namespace {

TEST(OperatingModeExtensionsTest, OnlyThePlayerFlagEnablesOnADevice) {
    EXPECT_FALSE(OperatingModeExtensions::IsEnabled(OperatingMode::Disabled));
    EXPECT_FALSE(OperatingModeExtensions::IsEnabled(OperatingMode::Editor));
    EXPECT_TRUE(OperatingModeExtensions::IsEnabled(OperatingMode::Player));
    // Both flags make 3, and masking with Player leaves 1, so Editor does not get in the way.
    EXPECT_TRUE(OperatingModeExtensions::IsEnabled(OperatingMode::Player | OperatingMode::Editor));
}

}  // namespace
}  // namespace Loomwork
