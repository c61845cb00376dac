/*
 * Runs the content system against an HTTP server on the same machine, from fetching the catalogue
 * to keeping downloaded groups in the cache folder. The fixture sets up the server's answers and
 * points the content location at it. The test then initializes, downloads one group that matches
 * the catalogue and one that does not, and looks at the cache after each.
 */
#include <gtest/gtest.h>

#include "platform/content/addressables.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/file_system.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/net/testing/loopback_http_server.h"

namespace Content {
namespace {

class ContentServerTest : public ::testing::Test {
protected:
    ContentServerTest() {
        _server.Answer("/content/catalog.json", {200, Testing::kIslandsCatalog});
        // The catalogue lists 3000 bytes for this group and 500 for "shared", so both answers have
        // the right length.
        _server.Answer("/content/island2.bundle", {200, std::string(3000, 'x')});
        _server.Answer("/content/shared.bundle", {200, std::string(500, 'x')});
        // One byte short of the 2000 the catalogue lists, which makes the download of "Level3"
        // fail.
        _server.Answer("/content/island3.bundle", {200, std::string(1999, 'x')});
        Addressables::SetContentLocation(_server.Url("/content"));
    }

    // Steps frames until `handle` is done (the server answers on its own thread).
    static bool Finish(const AsyncOperationHandle& handle) {
        // Frames have to be stepped while waiting, and their number depends on the server's
        // thread. Callers assert the result, so a test stops before it reads an unfinished handle.
        return Net::Testing::PumpUntil([&handle] { return handle.IsDone(); },
                                       [] { Engine::Testing::SceneTest::StepFrame(); });
    }

    Engine::ScopedTestFolders _folders;
    Engine::Testing::SceneTest _scene;
    Net::Testing::LoopbackHttpServer _server;
};

TEST_F(ContentServerTest, TheCatalogueAndTheGroupsComeFromTheServer) {
    // With `false` the handle stays valid after completion, so its status can be read, and the
    // test must release it.
    auto init = Addressables::InitializeAsync(false);
    ASSERT_TRUE(Finish(init));
    ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    Addressables::Release(init);

    auto download = Addressables::DownloadDependenciesAsync(std::string("Level2"), false);
    ASSERT_TRUE(Finish(download));
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    // The dependency counts too: 3000 bytes of "island2" plus 500 of "shared".
    EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, 3500);
    Addressables::Release(download);
    EXPECT_TRUE(Engine::FileSystem::FileExists(
        Engine::FileSystem::Combine(Addressables::CacheFolder(), "island2.bundle")));
    EXPECT_EQ(_server.RequestCount("/content/shared.bundle"), 1);

    // A group that does not hold what the catalogue lists is not kept.
    auto wrong = Addressables::DownloadDependenciesAsync(std::string("Level3"), false);
    ASSERT_TRUE(Finish(wrong));
    EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
    Addressables::Release(wrong);
    EXPECT_FALSE(Engine::FileSystem::FileExists(
        Engine::FileSystem::Combine(Addressables::CacheFolder(), "island3.bundle")));
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

}  // namespace
}  // namespace Content
