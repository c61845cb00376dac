/*
 * Checks that damaged sound lists yield no clips and one logged error each, using a temporary data
 * folder and a captured console.
 */
#include "platform/engine/audio_clip_assets.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/audio_clip.h"
#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

class AudioClipAssetsTest : public ::testing::Test, private Runtime::ScopedProcessReset {};

// A damaged sound list is reported and registers nothing; the game starts without its sounds.
TEST_F(AudioClipAssetsTest, AListThatIsNoJsonRegistersNothing) {
    ScopedTestFolders folders;
    Runtime::ConsoleCapture console;
    std::filesystem::create_directories(folders.Data() / "Resources");
    for (const char* text : {"{\"clips\": [{\"path\": \"Sfx/Hit\"", "", "{\"clips\": 3}"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Register reads it; each pass truncates the previous one.
        std::ofstream(folders.Data() / "Resources/Sounds.json") << text;
        EXPECT_EQ(AudioClipAssets::Register("Sounds"), 0) << text;
    }
    EXPECT_FALSE(Resources::Load<AudioClip>("Sfx/Hit"));
    // One error per failed list is expected, which also requires the Load above to log nothing.
    EXPECT_EQ(console.Entries().size(), 3u);
}

}  // namespace
}  // namespace Engine
