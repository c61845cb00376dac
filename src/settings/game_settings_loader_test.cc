/*
 * Tests the loader against a private copy of the shipped settings, in which a test overwrites or
 * deletes single files before it loads the folder. The first tests check where values, sections
 * and pages come from, the middle ones check the exact error for each kind of broken file, and the
 * last two go through the registered resource and the GameSettings singleton. The values expected
 * from an unmodified copy are those of the shipped files, so editing these files can require a
 * change here.
 */
#include "settings/game_settings_loader.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/data_reader.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/game_settings_sections.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

using ::testing::HasSubstr;

// The shipped built-in settings, copied into a test folder that single files can break.
class GameSettingsLoaderTest : public ::testing::Test {
protected:
    // The member _folders is constructed before this body runs, so the destination already has its
    // parent folder. Each test gets a new fixture and with it a fresh copy.
    GameSettingsLoaderTest() {
        std::filesystem::copy(SourceTree::Assets() / "settings", Folder(),
                              std::filesystem::copy_options::recursive);
    }

    // The same place that GameSettingsLoader::BuiltInFolder() gives while _folders exists, which
    // is why the singleton tests can break the built-in asset through Write.
    std::filesystem::path Folder() const { return _folders.Data() / "settings"; }

    // Replaces the whole file, so members left out of the text are absent and not kept from the
    // shipped version. The temporary stream closes at the end of the statement, which puts the
    // text on disk before the next load.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(Folder() / file, std::ios::trunc) << text;
    }

    // Catches only the loader's invalid-data error; another exception type escapes and fails the
    // test. A successful load gives "no error", which matches none of the expected messages.
    std::string LoadError() {
        try {
            GameSettingsLoader::Load(Folder());
        } catch (const Runtime::InvalidDataException& error) {
            return error.Message();
        }
        return "no error";
    }

    Engine::ScopedTestFolders _folders;
};

TEST_F(GameSettingsLoaderTest, TheBuiltInSettingsLoadWithEverySectionAndPage) {
    std::shared_ptr<GameSettings> settings = GameSettingsLoader::Load(Folder());
    ASSERT_NE(settings, nullptr);
    EXPECT_NO_THROW(settings->Validate());
    EXPECT_EQ(settings->StartingMoney(), 100);
    EXPECT_EQ(settings->TargetFrameRateMode(), Loomwork::TargetFrameRateMode::ClosedTo90Hz);
    EXPECT_EQ(settings->ShowGameUpdateInfoScreenAfterMission(), "EscapePrincess");
    EXPECT_EQ(settings->IAPSettings().NoAdsSettings().DefaultNoAdsOfferId(), "noads");
    EXPECT_EQ(settings->IAPSettings().Name(), "IAPSettings");

    const auto& pages = settings->ProductsSettings().ProductPriceDescriptorsPages();
    // ASSERT and not EXPECT, because the lines below index the list and would read past its end if
    // the test went on.
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_NE(pages[0].Asset(), nullptr);
    EXPECT_EQ(pages[0].Asset()->Id(), "Shared");
    EXPECT_TRUE(pages[0].Asset()->IsShared());
    EXPECT_FALSE(pages[1].Asset()->IsShared());
    EXPECT_FALSE(pages[1].Asset()->PriceDescriptors().empty());
    EXPECT_EQ(settings->ProductsSettings().BlueprintPrices().size(), 3u);
}

TEST_F(GameSettingsLoaderTest, ExternalSectionsComeFromTheirOwnFilesTheRestFromTheMainFile) {
    // The two files give opposite values for the same member, so the result shows which one was
    // read: true can only come from UpgradeSettings.json.
    Write("UpgradeSettings.json", R"({"_delayedUpgradesEnabled": true})");
    // The main file does not hold external sections: its key is skipped.
    Write("GameSettings.json", R"({"_upgradeSettings": {"_delayedUpgradesEnabled": false},
                                   "_startingMoney": 250, "_buildConfiguration": "Staging"})");
    std::shared_ptr<GameSettings> settings = GameSettingsLoader::Load(Folder());
    EXPECT_TRUE(settings->GetUpgradeSettings().DelayedUpgradesEnabled());
    EXPECT_EQ(settings->StartingMoney(), 250);
    EXPECT_TRUE(settings->IsDevelopmentBuild());    // the framework's members are authored too
    EXPECT_EQ(settings->ShowStoreAfterLevel(), 7);  // not in the file: the code default
}

TEST_F(GameSettingsLoaderTest, PagesNamedTwiceAreOneAsset) {
    Write("GameSettings.json",
          R"({"_productsSettings": {"_productPriceDescriptorsPages": ["Shared", "Shared"]}})");
    std::shared_ptr<GameSettings> settings = GameSettingsLoader::Load(Folder());
    const auto& pages = settings->ProductsSettings().ProductPriceDescriptorsPages();
    // Compares addresses, not contents: two separately loaded pages with equal data would fail.
    EXPECT_EQ(pages[0].Asset(), pages[1].Asset());
}

TEST_F(GameSettingsLoaderTest, WithoutTheMainFileThereIsNoAsset) {
    std::filesystem::remove(Folder() / "GameSettings.json");
    EXPECT_EQ(GameSettingsLoader::Load(Folder()), nullptr);
}

// `{"<key>": [[...]]}` with `depth` arrays, and the message of the array past the readers' limit.
std::pair<std::string, std::string> NestedArrays(const std::string& key, std::size_t depth) {
    // The parentheses select the count-and-character constructor: depth 3 gives "[[[" followed by
    // "]]]".
    std::string text =
        "{\"" + key + "\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    std::string path = key;
    // Starts at 1 because the outermost array is the key itself, without an index. With a limit of
    // 3 and the key "a", the path of the first array that is too deep would be "a[0][0]".
    for (std::size_t level = 1; level < Runtime::DataReader::kMaxDepth; ++level) {
        path += "[0]";
    }
    return {text, path + ": document nested too deeply"};
}

TEST_F(GameSettingsLoaderTest, BrokenFilesNameTheFileThePathAndTheReason) {
    struct Case {
        std::string file;
        std::string text;
        std::string message;
    };

    // Both depths are meant to lie far beyond the limit. The second key names no member, which
    // shows that a skipped value is held to the same limit as one that is read.
    auto [deepKnown, deepKnownMessage] = NestedArrays("_debugLevels", 50'000);
    auto [deepUnknown, deepUnknownMessage] = NestedArrays("_notAMember", 100'000);

    // The messages are compared as substrings, so some stop at "expected" and leave the type
    // wording open. In the first case the brace, the key, the colon, the space and the bracket
    // take columns 1 to 18, "Level" takes 19 to 25 and the first comma 26, so the stray second
    // comma is at column 27.
    const Case cases[] = {
        {"GameSettings.json", R"({"_debugLevels": ["Level",, "Hub"]})",
         "GameSettings.json: _debugLevels[0]: invalid JSON: parse error at line 1, column 27"},
        {"GameSettings.json", R"({"_startingMoney": "lots"})",
         "GameSettings.json: _startingMoney: expected"},
        {"GameSettings.json", R"({"_productsSettings": {"_blueprintPrices": [{"_type": "Wod"}]}})",
         "GameSettings.json: _productsSettings._blueprintPrices[0]._type: \"Wod\" is not a member "
         "of Game.ResourceType"},
        {"GameSettings.json", R"({"_targetFrameRateMode": "Fast"})",
         "GameSettings.json: _targetFrameRateMode: \"Fast\" is not a member of "
         "Loomwork.TargetFrameRateMode"},
        {"GameSettings.json", R"({"_xpSettings": null})",
         "GameSettings.json: _xpSettings: a section cannot be null"},
        {"IAPSettings.json", R"({"_noAdsSettings": {"_defaultNoAdsOfferId": 5}})",
         "IAPSettings.json: _noAdsSettings._defaultNoAdsOfferId: expected"},
        {"GameSettings.json",
         R"({"_productsSettings": {"_productPriceDescriptorsPages": ["../x"]}})",
         "GameSettings.json: _productsSettings._productPriceDescriptorsPages[0]: \"../x\" is not a "
         "page name"},
        {"GameSettings.json",
         R"({"_productsSettings": {"_productPriceDescriptorsPages": ["Island_9"]}})",
         "Island_9.json: the price page file is missing"},
        {"GameSettings.json", deepKnown, "GameSettings.json: " + deepKnownMessage},
        {"UpgradeSettings.json", deepUnknown, "UpgradeSettings.json: " + deepUnknownMessage},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters, since the nested cases are more than 100,000 characters long and
        // would flood the log.
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string original;
        {
            std::ifstream in(Folder() / c.file);
            // Kept so that the file can be put back after the case; otherwise a broken
            // GameSettings.json would also decide the outcome of the IAPSettings.json case. The
            // check in between is an EXPECT, so a mismatch does not skip the restore.
            original.assign(std::istreambuf_iterator<char>(in), {});
        }
        Write(c.file, c.text);
        EXPECT_THAT(LoadError(), HasSubstr(c.message));
        Write(c.file, original);
    }
}

TEST_F(GameSettingsLoaderTest, AMissingExternalSectionFileFailsTheLoad) {
    std::filesystem::remove(Folder() / "ShopSettings.json");
    EXPECT_EQ(LoadError(), (Folder() / "ShopSettings.json").string()
                               + ": the section file of _shopSettings is missing");
}

TEST_F(GameSettingsLoaderTest, TheBuiltInAssetIsTheSettingsSingleton) {
    // Without the asset the framework holds an empty base object, which is no GameSettings.
    EXPECT_FALSE(GameSettings::IsReady());
    try {
        GameSettings::Get();
        ADD_FAILURE() << "no error";
    } catch (const Runtime::InvalidOperationException& error) {
        EXPECT_THAT(error.Message(), HasSubstr("GameSettings.json in '"
                                               + GameSettingsLoader::BuiltInFolder().string()));
    }
    Runtime::ResetProcessState();  // forgets the empty object; the test folders stay

    GameSettingsLoader::RegisterBuiltInAsset();  // the test data folder's "settings"
    ASSERT_TRUE(GameSettings::IsReady());
    Engine::Ref<GameSettings> settings = GameSettings::Instance();
    EXPECT_EQ(GameSettings::Instance(), settings);
    EXPECT_EQ(&GameSettings::Get(), settings.Get());
    EXPECT_EQ(GameSettings::NullableInstance(), settings);
    EXPECT_EQ(settings->Name(), "GameSettings");
}

TEST_F(GameSettingsLoaderTest, BrokenBuiltInSettingsFailEveryAccess) {
    Write("GameSettings.json", "{");
    GameSettingsLoader::RegisterBuiltInAsset();
    // The first access must not leave an empty object behind for the second one to return, so both
    // calls are expected to throw.
    EXPECT_THROW(GameSettings::IsReady(), Runtime::InvalidDataException);
    EXPECT_THROW(GameSettings::Instance(), Runtime::InvalidDataException);
}

}  // namespace
}  // namespace Game
