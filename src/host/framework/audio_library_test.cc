/*
 * Checks both ways Instance() gets its library: an empty one when no resource is registered, and
 * the registered one after a reset.
 */
#include "host/framework/audio_library.h"

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

TEST(AudioLibraryTest, LoadsTheResourceOrMakesOneEmptyLibrary) {
    Runtime::ScopedProcessReset reset;
    auto empty = AudioLibrary::Instance();
    ASSERT_TRUE(empty);
    EXPECT_EQ(AudioLibrary::Instance(), empty);
    EXPECT_FALSE(empty->DefaultButtonClick().IsSet());

    // Without this reset the cached empty library would be returned and the new loader never
    // asked.
    Runtime::ResetProcessState();
    auto authored = std::make_shared<AudioLibrary>();
    Engine::Resources::Register("AudioLibrary", [authored] { return authored; });
    EXPECT_EQ(AudioLibrary::Instance().Get(), authored.get());
}

}  // namespace
}  // namespace Loomwork
