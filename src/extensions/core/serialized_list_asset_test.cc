/*
 * Exercises the list lookups through JSON files written under the test's own data folder, and the
 * path parsing directly. A test first writes the assets it needs, or none, and then asks for them
 * by list type. The fixture owns the folders, and googletest builds a new fixture for each test.
 */
#include "extensions/core/serialized_list_asset.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Tarn::Inspector {
namespace {

class BackpacksList final : public SerializedListAsset {
public:
    static constexpr FilePathAttribute kFilePath{"Project/Resources/Lists/BackpacksList.asset"};
};

// This asset sits one folder deeper, so the nested part of the resource path is checked too.
class MedalsList final : public SerializedListAsset {
public:
    static constexpr FilePathAttribute kFilePath{"Project/Resources/Lists/Awards/MedalsList.asset"};
};

// The log message expected below carries just the part of this name after the last dot.
RUNTIME_TYPE_NAME(BackpacksList, "Tarn.Tests.BackpacksList")
RUNTIME_TYPE_NAME(MedalsList, "Tarn.Tests.MedalsList")

class SerializedListAssetTest : public ::testing::Test {
protected:
    void Write(const std::string& resourcePath, const std::string& json) const {
        // An ofstream does not create folders, so the parents must exist first. The temporary
        // stream closes at the end of its statement, which puts the whole text in the file before
        // a lookup reads it.
        const auto path = _folders.Data() / "Resources" / (resourcePath + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }

    Engine::ScopedTestFolders _folders;
};

TEST_F(SerializedListAssetTest, EachListTypeFindsItsOwnAssetByTheResourcePathOfItsFile) {
    Write("Lists/Awards/MedalsList", R"({"_list": ["bronze", "silver", "gold"]})");
    Write("Lists/BackpacksList", R"({"_list": ["small"]})");
    // GetResourcePath keeps one static path per list type. Asking for MedalsList on both sides of
    // BackpacksList would reveal a path shared between them.
    EXPECT_EQ(SerializedListAsset::Count<MedalsList>(), 3);
    EXPECT_EQ(SerializedListAsset::FetchList<BackpacksList>(), std::vector<std::string>{"small"});
    EXPECT_EQ(SerializedListAsset::FetchList<MedalsList>(),
              (std::vector<std::string>{"bronze", "silver", "gold"}));
}

TEST_F(SerializedListAssetTest, AMissingAssetIsLoggedAndGivesNothing) {
    // The capture must exist before the lookups that log.
    Runtime::ConsoleCapture console;
    EXPECT_EQ(SerializedListAsset::FetchList<BackpacksList>(), std::nullopt);
    EXPECT_EQ(SerializedListAsset::Count<BackpacksList>(), -1);
    // FetchList and Count each load the asset again and log their own miss, hence two entries.
    // ASSERT stops the test here if the entries indexed below are not there.
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
    EXPECT_EQ(console.Entries()[0].message,
              "List BackpacksList not found! Place it in Resources folder for runtime usage!");
}

TEST_F(SerializedListAssetTest, AFilePathOfAnotherFormIsACleanError) {
    EXPECT_EQ(SerializedListAsset::ResourcePathOf("Assets/Project/Resources/Lists/X.asset"),
              "Lists/X");
    EXPECT_THROW((void)SerializedListAsset::ResourcePathOf("Assets/Lists/X.asset"),
                 Runtime::InvalidOperationException);
    // "Resources" is found at 7, but the text has 16 characters and 7 + 10 + 6 = 23 are needed.
    EXPECT_THROW((void)SerializedListAsset::ResourcePathOf("Assets/Resources"),
                 Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Tarn::Inspector
