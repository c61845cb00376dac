/*
 * Checks the path helpers on plain strings and the file operations on real files. Each test that
 * touches the disk makes its own ScopedTestFolders and builds its paths under Persistent(), so
 * tests share no files. Failures are told apart by exception type, and stream errors also by the
 * path they carry.
 */
#include "platform/engine/file_system.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/file_stream.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

TEST(FileSystemTest, WithSuffixGoesBeforeTheExtensionOfTheLastSegment) {
    struct Case {
        const char* path;
        const char* expected;
    };

    // The extension starts at the last point of the last segment: a point in a folder name
    // ("a.b/data") does not count, only ".gz" of "x.tar.gz" does, and ".hidden" is all extension,
    // so the suffix goes first.
    for (const Case& c :
         {Case{"gamesave.json", "gamesave.bak.json"}, Case{"store/data", "store/data.bak"},
          Case{"a.b/data", "a.b/data.bak"}, Case{"/abs/x.tar.gz", "/abs/x.tar.bak.gz"},
          Case{".hidden", ".bak.hidden"}}) {
        EXPECT_EQ(FileSystem::WithSuffix(c.path, ".bak"), c.expected) << c.path;
    }
}

TEST(FileSystemTest, CombineAndRootedPaths) {
    EXPECT_EQ(FileSystem::Combine("/data", "a.json"), "/data/a.json");
    EXPECT_EQ(FileSystem::Combine("/data/", "a.json"), "/data/a.json");
    EXPECT_EQ(FileSystem::Combine("/data", "/tmp/a.json"), "/tmp/a.json");
    EXPECT_EQ(FileSystem::DirectoryName("/data/a.json"), "/data");
    EXPECT_EQ(FileSystem::DirectoryName("a.json"), "");
}

TEST(FileSystemTest, MoveAsUnreadablePicksAFreeName) {
    ScopedTestFolders folders;
    // The name holds the time to the second; a clock standing still gives both moves the same name
    // and so forces the "-2".
    Runtime::Clock::UseManualTime(1'767'225'600'000'000'000);  // 2026-01-01T00:00:00Z
    std::string path = (folders.Persistent() / "save.json").string();
    std::ofstream(path) << "one";
    std::string first = FileSystem::MoveAsUnreadable(path);
    std::ofstream(path) << "two";
    std::string second = FileSystem::MoveAsUnreadable(path);

    EXPECT_EQ(first, (folders.Persistent() / "save.unreadable-20260101T000000Z.json").string());
    EXPECT_EQ(second, (folders.Persistent() / "save.unreadable-20260101T000000Z-2.json").string());
    EXPECT_FALSE(FileSystem::FileExists(path));
    // The manual time is process-wide and would otherwise carry over into later tests.
    Runtime::Clock::UseSystemTime();
}

TEST(FileSystemTest, MoveRefusesToReplaceUnlessAsked) {
    ScopedTestFolders folders;
    std::string a = (folders.Persistent() / "a").string();
    std::string b = (folders.Persistent() / "b").string();
    std::ofstream(a) << "a";
    std::ofstream(b) << "b";
    // The refused move must leave `a` in place, as the next move needs it.
    EXPECT_THROW(FileSystem::MoveFile(a, b), Runtime::IOException);
    FileSystem::MoveFile(a, b, true);
    EXPECT_FALSE(FileSystem::FileExists(a));
    EXPECT_THROW(FileSystem::MoveFile(a, b, true), Runtime::FileNotFoundException);
}

TEST(FileSystemTest, LinkOrCopyLeavesTheSourceAndReplacesTheDestination) {
    ScopedTestFolders folders;
    std::string source = (folders.Persistent() / "save.json").string();
    std::string destination = (folders.Persistent() / "save.bak.tmp.json").string();
    {
        // Owner-only rights differ from the usual defaults of a new file, so the check below shows
        // that the destination took them from the source.
        auto stream = FileStream::Create(source, FilePermissions::OwnerOnly);
        WriteText(*stream, "current");
        stream->Close();
    }
    // A hard link cannot be made over an existing name, so this file has to be deleted first.
    std::ofstream(destination) << "stale";

    FileSystem::LinkOrCopyFile(source, destination);
    std::ifstream in(destination);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "current");
    EXPECT_TRUE(FileSystem::FileExists(source));
    EXPECT_EQ(std::filesystem::status(destination).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_THROW(FileSystem::LinkOrCopyFile(source + ".missing", destination),
                 Runtime::FileNotFoundException);
}

TEST(FileSystemTest, FileStreamErrorsNameTheFile) {
    ScopedTestFolders folders;
    std::string missing = (folders.Persistent() / "missing.json").string();
    try {
        FileStream::OpenRead(missing);
        // Reached only when nothing was thrown; EXPECT_THROW would not give access to the
        // exception's file name.
        FAIL();
    } catch (const Runtime::FileNotFoundException& error) {
        EXPECT_EQ(error.FileName(), missing);
    }
    try {
        // Create does not make missing parent folders, so this fails.
        FileStream::Create((folders.Persistent() / "no/such/folder.json").string());
        FAIL();
    } catch (const Runtime::IOException& error) {
        EXPECT_NE(std::string(error.Message()).find("no/such/folder.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace Engine
