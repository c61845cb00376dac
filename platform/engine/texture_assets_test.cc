/*
 * Runs Register against real files: a test writes a list into its own Resources folder, registers
 * it, and checks the returned count, what loads and how many console entries were captured.
 */
#include "platform/engine/texture_assets.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/texture.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

// The reset is a base class, so it is set up before the folders and the console capture and ends
// after them.
class TextureAssetsTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    void WriteList(const char* text) {
        std::filesystem::create_directories(_folders.Data() / "Resources");
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Register reads it. Opening it again replaces the previous list.
        std::ofstream(_folders.Data() / "Resources/Textures.json") << text;
    }

    ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
};

TEST_F(TextureAssetsTest, EachListedPathLoadsAsATextureOfItsSizeAndBadEntriesAreSkipped) {
    WriteList(R"({"textures": [
        {"path": "Splash/PatternRaid", "width": 128, "height": 64},
        {"path": "", "width": 4, "height": 4},
        {"path": "Huge", "width": 100000, "height": 4},
        {"path": "Flat", "width": 4, "height": 0},
        {"path": "Negative", "width": -3, "height": 4}]})");
    // Only the first entry passes. The missing path, the side above 8192, the zero and the
    // negative side give one warning each, the four entries counted at the end.
    EXPECT_EQ(TextureAssets::Register("Textures"), 1);
    const Ref<Texture2D> pattern = Resources::Load<Texture2D>("Splash/PatternRaid");
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->Name(), "PatternRaid");
    EXPECT_EQ(pattern->Width(), 128);
    EXPECT_EQ(pattern->Height(), 64);
    EXPECT_FALSE(Resources::Load<Texture2D>("Huge"));
    EXPECT_EQ(_console.Entries().size(), 4u);
}

TEST_F(TextureAssetsTest, AListThatDoesNotReadRegistersNothing) {
    for (const char* text : {"", "{\"textures\": 5}", "[1, 2"}) {
        WriteList(text);
        EXPECT_EQ(TextureAssets::Register("Textures"), 0) << text;
    }
    EXPECT_EQ(TextureAssets::Register("Missing"), 0);
    // Three unreadable texts and one missing asset log one error each.
    EXPECT_EQ(_console.Entries().size(), 4u);
}

}  // namespace
}  // namespace Engine
