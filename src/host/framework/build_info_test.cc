/*
 * Checks the version text, the number of warnings and the commit id through the public BuildInfo
 * calls. The asset comes from a registered factory, from nowhere, or from a data file, so each way
 * of loading is covered.
 */
#include "host/framework/build_info.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/application_info.h"
#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {
namespace {

class BuildInfoTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The revision is set before the asset is handed over, so the strict computation on load
    // already sees it; that is why -4 costs one warning.
    void ProvideAsset(int revision) {
        Engine::Resources::Register(BuildInfoData::DataAssetName, [revision] {
            auto data = std::make_shared<BuildInfoData>();
            data->SetRevision(revision);
            data->CommitId = "abc123";
            return data;
        });
    }

    int Warnings() const {
        std::vector<std::string> messages = console.Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(),
                                           "Failed to parse the application version."));
    }

    Runtime::ConsoleCapture console;
};

TEST_F(BuildInfoTest, VersionTable) {
    struct Case {
        const char* appVersion;
        int revision;
        const char* formatted;
        int warningsAfterTwoReads;
    };

    for (const Case& c :
         {Case{"1.52.3", 1207, "v1.52.3.1207", 0},
          Case{"1.52.3.9", 1207, "v1.52.3.1207", 0},  // the app's revision is not used
          Case{"1.52", 7, "v1.52.0.7", 1},            // warned once, when the asset loads
          Case{"1.52.3", -4, "v1.52.3.0", 1}, Case{"beta", 7, "v", 3},  // at load and on every read
          Case{"1", 7, "v", 3}, Case{"1.2.3.4.5", 7, "v", 3}}) {
        SCOPED_TRACE(c.appVersion);
        // The asset of the previous row would otherwise stay cached and the new revision would not
        // be read.
        Runtime::ResetProcessState();
        console.Clear();
        Engine::ApplicationInfo::SetVersion(c.appVersion);
        ProvideAsset(c.revision);
        EXPECT_EQ(BuildInfo::FormatedVersion(), c.formatted);
        EXPECT_EQ(BuildInfo::FormatedVersion(), c.formatted);
        EXPECT_EQ(Warnings(), c.warningsAfterTwoReads);
    }
}

TEST_F(BuildInfoTest, SettingTheRevisionRecomputesAndTheAssetMayBeMissing) {
    Engine::ApplicationInfo::SetVersion("2.1.0");
    // No asset is registered yet, so the data is a new one in memory with revision 0 and an empty
    // commit id.
    EXPECT_EQ(BuildInfo::Version(), (Version{2, 1, 0, 0}));
    EXPECT_EQ(BuildInfo::CommitId(), "");
    BuildInfo::Edit().SetRevision(42).SetCommitId("f00d").Save();
    EXPECT_EQ(BuildInfo::Version(), (Version{2, 1, 0, 42}));
    EXPECT_EQ(BuildInfo::CommitId(), "f00d");

    Runtime::ResetProcessState();
    ProvideAsset(5);
    EXPECT_EQ(BuildInfo::CommitId(), "abc123");
}

TEST_F(BuildInfoTest, TheAssetIsReadFromItsDataFile) {
    Engine::ScopedTestFolders folders;
    std::filesystem::create_directories(folders.Data() / "Resources");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // first read.
    std::ofstream(folders.Data() / "Resources/BuildInfoData.json")
        << R"({"_revision": 7, "CommitId": "c0ffee"})";
    Engine::ApplicationInfo::SetVersion("1.52");
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v1.52.0.7");
    EXPECT_EQ(BuildInfo::CommitId(), "c0ffee");
    EXPECT_EQ(Warnings(), 1);  // when the asset loaded
}

}  // namespace
}  // namespace Loomwork
