/*
 * Checks the preferences against files in a scoped persistent folder. Runtime::ResetProcessState()
 * plays the part of a restart: values held in memory are dropped, so what a test reads afterwards
 * must come from disk. The last test goes the other way and plants a bad file before the first
 * access.
 */
#include "platform/engine/player_prefs.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Engine {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(PlayerPrefsTest, ValuesSurviveSaveAndReloadOwnerOnly) {
    ScopedTestFolders folders;
    PlayerPrefs::SetString("name", "Ada \xc3\xa9");
    PlayerPrefs::SetInt("level", -7);
    PlayerPrefs::SetFloat("volume", 0.25f);
    // Set and deleted before the save, so the key must be missing from the written file, not just
    // from memory.
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Save();

    Runtime::ResetProcessState();  // the next run reads the file
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada \xc3\xa9");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -7);
    // 0.25 has an exact binary form, so an exact comparison is fair after the trip through text.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

    struct stat info {};

    ASSERT_EQ(::stat(PlayerPrefs::FilePath().c_str(), &info), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner and nothing for
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(folders.Persistent() / "prefs.tmp.json"));
}

TEST(PlayerPrefsTest, UnsavedChangesAreNotOnDisk) {
    ScopedTestFolders folders;
    PlayerPrefs::SetString("a", "1");
    Runtime::ResetProcessState();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST(PlayerPrefsTest, WrongKindGivesDefault) {
    ScopedTestFolders folders;
    // The text "5" looks like a number, yet GetInt must not parse it and gives 9. Nor is the
    // stored integer 5 widened for GetFloat, which gives 1.5.
    PlayerPrefs::SetString("text", "5");
    PlayerPrefs::SetInt("number", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("text", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("number", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("number", 1.5f), 1.5f);
}

TEST(PlayerPrefsTest, UnreadableFileIsKeptAsideAndPreferencesStartEmpty) {
    struct Case {
        const char* content;
    };

    // In turn: an empty file, JSON cut off midway, a top level that is no object, a boolean value,
    // an integer beyond 32 bits (the limit is 2147483647) and bytes that are no JSON.
    for (const Case& c : {Case{""}, Case{"{\"a\": "}, Case{"[1, 2]"}, Case{"{\"a\": true}"},
                          Case{"{\"a\": 99999999999}"}, Case{"\x01\x02garbage"}}) {
        SCOPED_TRACE(c.content);
        ScopedTestFolders folders;
        WriteFile(folders.Persistent() / "prefs.json", c.content);
        Runtime::ConsoleCapture console;

        // This first access triggers the read, so the console capture has to exist before it to
        // see the error entry.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));

        ASSERT_EQ(console.Entries().size(), 1u);
        EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
        EXPECT_NE(console.Entries()[0].message.find("prefs.json"), std::string::npos);
        int kept = 0;
        // Only the start and end of the kept file's name are fixed, so the folder is searched for
        // it.
        for (const auto& entry : std::filesystem::directory_iterator(folders.Persistent())) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.unreadable-") && name.ends_with(".json")) {
                EXPECT_EQ(ReadFile(entry.path()), c.content);
                ++kept;
            }
        }
        EXPECT_EQ(kept, 1);
        EXPECT_FALSE(std::filesystem::exists(folders.Persistent() / "prefs.json"));
    }
}

}  // namespace
}  // namespace Engine
