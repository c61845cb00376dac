#include "bootstrap/saves_console_window.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_page.h"
#include "devconsole/console_selection_window.h"
#include "devconsole/console_selections.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_utils.h"
#include "host/framework/loom_game_save_data.h"
#include "host/storage/storage_service.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/json_codec.h"
#include "save/game_save_data.h"
#include "save/player_storage.h"
#include "save/save_test_support.h"

namespace Game {
namespace SavesConsoleWindowTests {

namespace Console = Halden::DevConsole;

class SavesConsoleWindowTest : public Console::Testing::ConsoleTest {
protected:
    SavesConsoleWindowTest() {
        Testing::InstallSettings("{}");
        Testing::InstallFileSaveProvider();
        live = GameSaveData::Instance();
        live->SetXP(40);
        Loomwork::LoomGameSaveData::Save(true);
    }

    static std::filesystem::path Data() {
        return std::filesystem::path(Engine::ApplicationPaths::DataPath()) / "Resources";
    }

    static std::filesystem::path Persistent() {
        return Engine::ApplicationPaths::PersistentDataPath();
    }

    // The build's test save "Saves/Main/level3": island XP 500, 7 wood, once synced with the
    // cloud.
    static void ShipTestSave() {
        std::filesystem::create_directories(Data() / "Saves" / "Main");
        std::ofstream(Data() / "Saves" / "_EmbeddedSavesRepository.txt")
            << "Main\n2\nSaves/Main/level3\nSaves/Main/missing\n";
        GameSaveData save;
        save.SetXP(500);
        save.SetIsCloudSaveActivated(true);
        save.SetIsCloudSaveFirstSyncRequired(true);
        (void)save.AddResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Wood, 7,
                               "test", true);
        save.OnBeforeSave();
        std::ofstream(Data() / "Saves" / "Main" / "level3.json")
            << Runtime::ToJsonText(save.AsRecord());
    }

    // The window on a page of an open console, so that its lists' pop-ups have a dashboard.
    void Build() {
        _console = std::make_unique<Console::Testing::BuiltConsole>(
            [this](Console::IDevConsoleDesigner& designer) {
                window = std::make_shared<SavesConsoleWindow>([this] { ++closed; });
                Console::ConsolePageExtensions::AddPage(designer, "Saves", false)
                    ->AddWidget(window);
            });
        _console->Build({std::make_shared<Console::Testing::NoTrigger>()});
        _console->Open();
    }

    void TearDown() override {
        if (_console) {
            _console->Close();
            StepFrame();
        }
    }

    void Load(const std::string& save) {
        auto& saves = Console::Testing::Control<Console::StringSelection>(*window, 1);
        saves.Press();
        for (const auto& row : saves.OpenWindow()->Items()) {
            if (row->Text() == save) {
                row->Press();
            }
        }
        Console::Testing::Button(*window, "Load").Press();
        Console::Testing::Button(*window, "Yes").Press();
    }

    // The save file as the next start of the game reads it.
    static std::shared_ptr<GameSaveData> NextStart() {
        const auto provider = GameSaveData::CreateDataProvider();
        provider->LoadOrCreate();
        return provider->Data();
    }

    std::shared_ptr<GameSaveData> live;
    std::unique_ptr<Console::Testing::BuiltConsole> _console;
    std::shared_ptr<SavesConsoleWindow> window;
    int closed = 0;
};

// A confirmed load writes the test save as the player's save file, marked as changed by hand and
// not activated for cloud saving, takes the running save off the storage service and quits; the
// next start plays it, what it holds included.
TEST_F(SavesConsoleWindowTest, AConfirmedLoadReplacesTheSaveFileAndQuits) {
    ShipTestSave();
    Build();
    Load("level3");

    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    EXPECT_FALSE(Halden::Storage::StorageService::Instance().RemoveDataProvider(
        Loomwork::LoomGameSaveData::kProviderId));
    EXPECT_THAT(_capture.Entries().back().message,
                ::testing::HasSubstr("CloudSaveService is not available"));
    const std::shared_ptr<GameSaveData> next = NextStart();
    EXPECT_EQ(next->XP(), 500);
    EXPECT_FALSE(next->IsCloudSaveActivated());
    EXPECT_FALSE(next->IsCloudSaveFirstSyncRequired());
    EXPECT_TRUE(next->IsCloudSaveChangedManually());
    EXPECT_EQ(next->GetResource(std::string(PlayerStorage::kPlayerStorageId), ResourceType::Wood),
              7);
    EXPECT_EQ(live->XP(), 40);
}

// A test save the resources lack loads nothing: the recent entry is stored, the game goes on.
TEST_F(SavesConsoleWindowTest, AMissingTestSaveLoadsNothing) {
    ShipTestSave();
    Build();
    Load("missing");
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    EXPECT_EQ(NextStart()->XP(), 40);
    EXPECT_THAT(Engine::PlayerPrefs::GetString(SavesConsoleWindow::DataKey),
                ::testing::HasSubstr(R"("Save":"Saves/Main/missing")"));
}

// The copy goes to the clipboard and to a file of its own: the live save stays readable.
TEST_F(SavesConsoleWindowTest, CopyingTheSaveLeavesTheLiveSaveReadable) {
    Build();
    Console::Testing::Button(*window, "Copy current save").Press();
    const std::string text = Console::ConsoleUtils::Clipboard();
    GameSaveData copy;
    Runtime::PopulateFromJsonText(text, copy.AsRecord());
    EXPECT_EQ(copy.XP(), 40);
    const std::filesystem::path exported = Persistent() / "Export" / "gamesave.json";
    EXPECT_EQ(_capture.Entries().back().message,
              "[Save Export] Save written to: " + exported.string());
    std::ifstream file(exported);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), text);
    EXPECT_EQ(NextStart()->XP(), 40);

    // A folder in the file's way: the failure is logged, the clipboard keeps the text.
    std::filesystem::remove(exported);
    std::filesystem::create_directories(exported);
    live->SetXP(41);
    Console::Testing::Button(*window, "Copy current save").Press();
    EXPECT_THAT(_capture.Entries().back().message, ::testing::StartsWith("[Save Export] Failed: "));
    EXPECT_NE(Console::ConsoleUtils::Clipboard(), text);
    EXPECT_EQ(NextStart()->XP(), 40);
}

}  // namespace SavesConsoleWindowTests
}  // namespace Game
