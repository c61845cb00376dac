/*
 * Exercises size queries, downloads, releases and catalogue handling through Addressables, with a
 * content folder on disk acting as the server. The fixture writes the islands catalogue and
 * initialises from it; each test then starts operations and moves them on with StepFrame, or with
 * WaitForCompletion in SizeOf. Results are read before a handle is released, because a released
 * handle gives only empty answers. Many tests end by checking that no operation is still live,
 * which catches a handle left unreleased.
 */
#include <gtest/gtest.h>

#include "platform/content/addressables.h"
#include "platform/content/bundle_hash.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/file_system.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/exception.h"

namespace Content {
namespace {

class ContentDownloadTest : public ::testing::Test {
protected:
    ContentDownloadTest() {
        // The members are built before this body runs, so the test folders already exist when the
        // catalogue is written below the data path.
        Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
            Testing::kIslandsCatalog);
        auto init = Addressables::InitializeAsync(true);
        StepFrame();
        EXPECT_FALSE(init.IsValid());  // auto-released
    }

    static void StepFrame() { Engine::Testing::SceneTest::StepFrame(); }

    static std::int64_t SizeOf(const Key& key) {
        auto query = Addressables::GetDownloadSizeAsync(key);
        query.WaitForCompletion();
        // The result must be read before Release: an invalid handle answers T{}, here 0, which
        // would look like content that is already cached.
        const std::int64_t size = query.Result();
        Addressables::Release(query);
        return size;
    }

    // The error must be set, since rethrowing a null exception_ptr is undefined; callers first
    // make sure that the status is Failed. An exception that is no Runtime::Exception passes
    // through.
    static std::string Message(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const Runtime::Exception& exception) {
            return exception.Message();
        }
    }

    Engine::ScopedTestFolders _folders;
    Engine::Testing::SceneTest _scene;
};

TEST_F(ContentDownloadTest, SizesCountTheMissingGroupsOfKeysLabelsReferencesAndLists) {
    EXPECT_EQ(SizeOf(std::string("Level2")), 3500);
    // Level2 needs 3500 bytes and Level3 2500, but the 500 of the shared group count once: 3500 +
    // 2500 - 500 = 5500.
    EXPECT_EQ(SizeOf(std::string("islands")), 5500);
    EXPECT_EQ(SizeOf(std::make_shared<AssetReference>("guid-level2")), 3500);
    EXPECT_EQ(SizeOf(MakeKeySequence(std::vector<std::string>{"Level2", "Level3"})), 5500);
    EXPECT_EQ(SizeOf(MakeKeySequence(std::vector<Key>{})), 0);

    // An unknown key does not make the call throw; the error arrives through the operation once it
    // has been stepped.
    auto unknown = Addressables::GetDownloadSizeAsync(std::string("Level9"));
    StepFrame();
    ASSERT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(Message(unknown.OperationException()), "No content found for key 'Level9'.");
    Addressables::Release(unknown);
    // Also covers the queries made by SizeOf and the fixture's auto-released initialisation.
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ContentDownloadTest, DownloadsCopyASlicePerPumpAndLeaveTheGroupsInTheCache) {
    // With 1000 bytes a step, 3500 bytes take four pumps, the last one copying the remaining 500.
    AddressablesTesting::SetDownloadBytesPerStep(1000);
    // Without auto-release the handle stays valid after the last step, so its final status and
    // byte counts can still be read.
    auto download = Addressables::DownloadDependenciesAsync(std::string("Level2"), false);
    std::vector<std::int64_t> seen;
    while (!download.IsDone()) {
        StepFrame();
        seen.push_back(download.GetDownloadStatus().DownloadedBytes);
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1000, 2000, 3000, 3500}));
    EXPECT_EQ(download.GetDownloadStatus().TotalBytes, 3500);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FLOAT_EQ(download.PercentComplete(), 1.0f);
    Addressables::Release(download);
    EXPECT_TRUE(Engine::FileSystem::FileExists(
        Engine::FileSystem::Combine(Addressables::CacheFolder(), "shared.bundle")));

    EXPECT_EQ(SizeOf(std::string("Level2")), 0);
    EXPECT_EQ(SizeOf(std::string("Level3")), 2000);  // the shared group is there already
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ContentDownloadTest, OfflineDevicesAndScriptedFaultsFailDownloads) {
    Engine::InternetReachability::Set(Engine::NetworkReachability::NotReachable);
    auto offline = Addressables::DownloadDependenciesAsync(std::string("Level2"), false);
    StepFrame();
    ASSERT_EQ(offline.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(Message(offline.OperationException()), "Unable to reach the content server.");
    Addressables::Release(offline);

    // The network has to be back before the next downloads start, or they would fail for being
    // offline.
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // One fault is scripted and two downloads follow. `merged` is expected to succeed, so the
    // fault has to fall on `silent`, which starts first. Being auto-released, `silent` leaves only
    // an invalid handle to check.
    AddressablesTesting::FailDownloads(1, nullptr);
    auto silent = Addressables::DownloadDependenciesAsync(std::string("Level2"), true);
    auto merged = Addressables::DownloadDependenciesAsync(
        std::vector<Key>{std::string("Level2"), std::string("Level3")}, MergeMode::Intersection,
        false);
    StepFrame();
    EXPECT_FALSE(silent.IsValid());
    ASSERT_EQ(merged.Status(), AsyncOperationStatus::Succeeded);
    // A union of the two keys would total 5500 instead.
    EXPECT_EQ(merged.GetDownloadStatus().TotalBytes, 500);  // only the group both need
    Addressables::Release(merged);
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ContentDownloadTest, ReleasingARunningOperationEndsItAsFailed) {
    // At 100 bytes a step, Level3's 2500 bytes need 25 pumps, so the operation is still running
    // after the single frame below.
    AddressablesTesting::SetDownloadBytesPerStep(100);
    auto download = Addressables::DownloadDependenciesAsync(std::string("Level3"), false);
    StepFrame();
    // Taken while the handle is valid: a task from an invalid handle is complete at once and would
    // prove nothing about the release.
    Runtime::Task<> done = download.Task();
    Addressables::Release(download);
    // The task only reports that the operation ended, so it completes successfully although the
    // operation itself ends as failed.
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_TRUE(download.IsDone());
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ContentDownloadTest, CatalogueChecksAndUpdatesFollowTheScript) {
    AddressablesTesting::SetCatalogUpdates({"main"});
    auto check = Addressables::CheckForCatalogUpdates(false);
    StepFrame();
    // Read before the release below, after which the result would be an empty list.
    EXPECT_EQ(check.Result(), std::vector<std::string>{"main"});
    Addressables::Release(check);
    auto update = Addressables::UpdateCatalogs({"main"}, true);
    StepFrame();
    EXPECT_EQ(AddressablesTesting::UpdatedCatalogs(), std::vector<std::string>{"main"});
    auto again = Addressables::CheckForCatalogUpdates(true);
    StepFrame();
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);

    const auto locators = Addressables::ResourceLocators();
    ASSERT_EQ(locators.size(), 1u);
    // The label "islands" covers both levels but appears once, at the place where it is first met.
    EXPECT_EQ(locators[0].Keys,
              (std::vector<std::string>{"Level2", "guid-level2", "islands", "Level3"}));
}

TEST_F(ContentDownloadTest, ABrokenCatalogueFailsTheInitialisationNamingTheFile) {
    // Group "a" is well formed, so the check of the groups passes and the entry's unlisted group
    // "b" is what fails.
    Testing::WriteContent(Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Bad"),
                          R"({"Groups": {"a": {"Size": 1}}, "Entries": [{"Group": "b"}]})");
    auto init = Addressables::InitializeAsync(false);
    StepFrame();
    ASSERT_EQ(init.Status(), AsyncOperationStatus::Failed);
    // A search rather than an equality, because the message begins with the folder of the
    // catalogue.
    EXPECT_NE(Message(init.OperationException()).find("catalog.json: Entries[0]: no group 'b'"),
              std::string::npos);
    Addressables::Release(init);
}

// A group listed with the hash of its bytes is cached under that hash: a catalogue that lists new
// bytes for it downloads them again and drops the old copy; bytes that do not match the listed
// hash are refused, and the copy already there stays.
TEST_F(ContentDownloadTest, AGroupsHashDecidesWhetherItsCopyIsCurrentAndChecksItsBytes) {
    const std::string folder =
        Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Hashed");
    const auto copy = [](const std::string& hash) {
        return Engine::FileSystem::Combine(Addressables::CacheFolder(),
                                           "props." + hash + ".bundle");
    };
    // Each call rewrites the catalogue and the bundle and initialises again, so that the next
    // query works from the new listing.
    const auto publish = [&folder](const std::string& bytes, const std::string& hash) {
        Testing::WriteContent(folder,
                              R"({"Groups": {"props": {"Size": 4, "Hash": ")" + hash
                                  + R"("}}, "Entries": [{"Key": "Chest", "Group": "props"}]})",
                              {{"props", bytes}});
        auto init = Addressables::InitializeAsync(true);
        StepFrame();
    };
    // Gives the failure's message, or an empty string if the download did not fail; the error is
    // fetched before the release makes the handle invalid.
    const auto download = [] {
        auto handle = Addressables::DownloadDependenciesAsync(std::string("Chest"), false);
        StepFrame();
        const AsyncOperationStatus status = handle.Status();
        const std::string error =
            status == AsyncOperationStatus::Failed ? Message(handle.OperationException()) : "";
        Addressables::Release(handle);
        return error;
    };
    // All contents used here are four bytes long, matching the listed Size, so only the hash can
    // tell them apart.
    const std::string first = BundleHash::Of("abcd");
    const std::string second = BundleHash::Of("wxyz");
    EXPECT_EQ(first.size(), 64u);
    EXPECT_NE(first, second);

    publish("abcd", first);
    EXPECT_EQ(download(), "");
    EXPECT_TRUE(Engine::FileSystem::FileExists(copy(first)));
    EXPECT_EQ(SizeOf(std::string("Chest")), 0);

    publish("wxyz", second);
    // The cached copy carries the first hash in its name, so nothing matches the second one and
    // all 4 bytes count as missing.
    EXPECT_EQ(SizeOf(std::string("Chest")), 4);
    EXPECT_EQ(download(), "");
    EXPECT_TRUE(Engine::FileSystem::FileExists(copy(second)));
    EXPECT_FALSE(Engine::FileSystem::FileExists(copy(first)));

    // The listed hash belongs to "zzzz" while the bundle holds "wxy!": the size is right and the
    // bytes are wrong.
    const std::string other = BundleHash::Of("zzzz");
    publish("wxy!", other);
    EXPECT_EQ(download(), "'" + Engine::FileSystem::Combine(folder, "props.bundle")
                              + "' does not hold the bytes the catalogue lists.");
    EXPECT_FALSE(Engine::FileSystem::FileExists(copy(other)));
    // A refused download leaves no partial file behind either.
    EXPECT_FALSE(Engine::FileSystem::FileExists(copy(other) + ".part"));
    EXPECT_TRUE(Engine::FileSystem::FileExists(copy(second)));
    EXPECT_EQ(Addressables::LiveOperationCount(), 0);
}

TEST_F(ContentDownloadTest, AHashThatIsNotSixtyFourHexDigitsBreaksTheCatalogue) {
    for (const char* hash :
         {"abc", "ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789"}) {
        Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Bad"),
            std::string(R"({"Groups": {"a": {"Size": 1, "Hash": ")") + hash
                + R"("}}, "Entries": []})");
        auto init = Addressables::InitializeAsync(false);
        StepFrame();
        ASSERT_EQ(init.Status(), AsyncOperationStatus::Failed) << hash;
        EXPECT_NE(Message(init.OperationException()).find("Groups.a: not a group"),
                  std::string::npos);
        Addressables::Release(init);
    }
}

}  // namespace
}  // namespace Content
