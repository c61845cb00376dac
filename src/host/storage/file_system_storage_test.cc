/*
 * Checks the path resolver and the storage against the folders of a ScopedTestFolders, one per
 * test, and builds the expected paths from where those folders lie. The first test looks at names
 * alone; the others create files through EngineFileSystemStorage and examine the result through
 * the storage or with stat.
 */
#include "host/storage/file_system_storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "host/storage/engine_file_system_storage.h"
#include "host/storage/engine_path_resolver.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"

namespace Halden::Storage {
namespace {

TEST(EnginePathResolverTest, ResolvesInsideTheChosenFolder) {
    Engine::ScopedTestFolders folders;
    std::string persistent = folders.Persistent().string();
    std::string data = folders.Data().string();

    EXPECT_EQ(EnginePathResolver().GetPath("gamesave.json"), persistent + "/gamesave.json");
    // Tests a different root and a backslash together: the separator must come out as a forward
    // slash.
    EXPECT_EQ(EnginePathResolver(EnginePathResolverRoot::DataPath).GetPath("a\\b.json"),
              data + "/a/b.json");
    EXPECT_EQ(EnginePathResolver(EnginePathResolverRoot::PersistentDataPath, "cache").GetPath("x"),
              persistent + "/cache/x");
    try {
        EnginePathResolver(static_cast<EnginePathResolverRoot>(7));
        // FAIL() returns from the test without throwing, so a constructor that accepts 7 is
        // reported here.
        FAIL();
    } catch (const Runtime::NotImplementedException& error) {
        EXPECT_EQ(error.Message(), "7");
    }
}

TEST(FileSystemStorageTest, ResolvesCreatesMovesAndDeletes) {
    Engine::ScopedTestFolders folders;
    EngineFileSystemStorage storage;
    std::string persistent = folders.Persistent().string();

    EXPECT_EQ(storage.ResolvePath("store/data"), persistent + "/store/data");
    // An absolute path passes through unchanged instead of being put under the root.
    EXPECT_EQ(storage.ResolvePath("/elsewhere/data"), "/elsewhere/data");
    EXPECT_EQ(FileSystemStorage().ResolvePath("relative"), "relative");

    auto stream = storage.CreateFile("store/data");  // the folder is created on the way
    Engine::WriteText(*stream, "content");
    stream->Close();
    EXPECT_TRUE(storage.FileExists("store/data"));

    // Nothing has made the folder "moved" so far, so the move has to create it.
    storage.MoveFile("store/data", "moved/data");
    EXPECT_FALSE(storage.FileExists("store/data"));
    auto read = storage.OpenFile("moved/data");
    std::vector<std::uint8_t> bytes = Engine::ReadToEnd(*read);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "content");

    storage.DeleteFile("moved/data");
    EXPECT_FALSE(storage.FileExists("moved/data"));
    EXPECT_THROW(storage.OpenFile("moved/data"), Runtime::FileNotFoundException);
}

TEST(FileSystemStorageTest, OwnerOnlyFilesAreCreatedWithMode0600) {
    Engine::ScopedTestFolders folders;
    EngineFileSystemStorage storage(EnginePathResolverRoot::PersistentDataPath, {},
                                    Engine::FilePermissions::OwnerOnly);
    storage.CreateFile("token.json")->Close();

    struct stat info {};

    // Asserted, since the mode in `info` means nothing when stat fails.
    ASSERT_EQ(::stat(storage.ResolvePath("token.json").c_str(), &info), 0);
    // The mask drops the file type bits: a regular file's 0100600 becomes 0600. A umask of 022
    // would only turn 0666 into 0644, so the storage has to ask for the narrower mode.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace Halden::Storage
