/*
 * Drives the manager through real preferences in scoped folders and through simulated application
 * messages. The tests follow an object from stored text to memory and back to disk, then check
 * which hooks run when a pause and a close fall in the same frame or in different ones. Progress
 * records its hook calls in a vector owned by the test; Other is a second type for cast, error and
 * multi-object cases.
 */
#include "host/framework/game_data_manager.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/framework/game_data_singleton.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"

namespace Loomwork {
namespace {

struct Progress : GameDataSingleton<Progress> {
    int level = 1;
    // Not listed in Fields(), so it is neither stored nor loaded. While it is null, hooks leave no
    // record; the tests set it after Load, which is why "load" does not show up in their
    // expectations.
    std::vector<std::string>* hooks = nullptr;

    void OnAfterLoad() override { Hook("load"); }

    void OnBeforeSave() override { Hook("save"); }

    void OnApplicationClose() override { Hook("close"); }

    void Hook(const char* name) {
        if (hooks != nullptr) {
            hooks->push_back(name);
        }
    }

    static constexpr auto Fields() { return std::tuple{Runtime::Field("level", &Progress::level)}; }
};

struct Other : GameDataSingleton<Other> {
    int level = 1;

    static constexpr auto Fields() { return std::tuple{Runtime::Field("level", &Other::level)}; }
};

// These names are what FullName() returns, and so the preference keys used when Load gets no
// identifier.
RUNTIME_TYPE_NAME(Progress, "Game.Progress")
RUNTIME_TYPE_NAME(Other, "Game.Other")

class GameDataManagerTest : public ::testing::Test {
protected:
    // The text the preferences file holds under `key`.
    static std::string OnDisk(const std::string& key) {
        // Reads the file instead of asking PlayerPrefs, so a value that was set but not yet
        // written to disk would fail the test.
        std::ifstream file(Engine::PlayerPrefs::FilePath());
        return nlohmann::json::parse(file).at(key).get<std::string>();
    }

    Engine::ScopedTestFolders folders;
    Engine::Testing::SceneTest scene;
};

TEST_F(GameDataManagerTest, LoadsOnceAndSavesToThePreferences) {
    Engine::PlayerPrefs::SetString("Game.Progress", "{\"level\":4}");
    GameDataManager& manager = GameDataManager::Instance();
    auto first = manager.Load<Progress>();
    Engine::PlayerPrefs::SetString("Game.Progress", "{\"level\":5}");  // not read again
    // A blank identifier falls back to the type name, so this finds the object already held.
    auto second = manager.Load<Progress>("  ");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->level, 4);
    // Instance() loads under the same type name, gets the held object and stores the identifier in
    // it, which its Save() passes to the manager.
    EXPECT_EQ(Progress::Instance(), first);

    first->level = 9;
    EXPECT_TRUE(Progress::Instance()->Save());
    EXPECT_FALSE(manager.Save("missing"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(OnDisk("Game.Progress"), "{\"level\":9}");

    EXPECT_THROW(manager.GetData<Other>("Game.Progress"), Runtime::InvalidCastException);
    EXPECT_EQ(manager.GetData<Other>("nothing"), nullptr);
    manager.Remove("Game.Progress");
    EXPECT_EQ(manager.GetData("Game.Progress"), nullptr);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Game.Progress"));
}

TEST_F(GameDataManagerTest, NullOrUnreadableTextGivesANewObjectAndKeepsTheText) {
    Engine::PlayerPrefs::SetString("Game.Progress", "null");
    Engine::PlayerPrefs::SetString("Game.Other", "{broken");
    Runtime::ConsoleCapture console;
    GameDataManager& manager = GameDataManager::Instance();

    // The text "null" counts as nothing stored: a default object is made and no error is logged.
    EXPECT_EQ(manager.Load<Progress>()->level, 1);
    EXPECT_TRUE(console.Entries().empty());
    // The broken text makes the storage throw; the manager logs that once and goes on with a
    // default object.
    EXPECT_EQ(manager.Load<Other>()->level, 1);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Game.Other.unreadable"), "{broken");

    // Overwrites the broken text with the default object, while the copy under the ".unreadable"
    // key stays.
    manager.SaveAll();
    EXPECT_EQ(OnDisk("Game.Other"), "{\"level\":1}");
    EXPECT_EQ(OnDisk("Game.Other.unreadable"), "{broken");
}

TEST_F(GameDataManagerTest, PauseAndCloseInOneFrameSaveOnce) {
    std::vector<std::string> hooks;
    GameDataManager::Instance().Load<Progress>()->hooks = &hooks;
    Engine::Testing::SceneTest::StepFrame();

    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendQuit();  // destroys the handler in the same frame
    // The handler noted the frame of the pause save, so its destruction raises no event: neither
    // "close" nor a second "save" follows.
    EXPECT_EQ(hooks, std::vector<std::string>{"save"});
}

TEST_F(GameDataManagerTest, CloseInALaterFrameClosesAndSavesAgain) {
    std::vector<std::string> hooks;
    GameDataManager::Instance().Load<Progress>()->hooks = &hooks;
    GameDataManager::Instance().Load<Other>();
    Engine::Testing::SceneTest::StepFrame();

    Engine::ApplicationMessages::SendPause(true);
    // Resuming saves nothing; the handler acts only when paused is true.
    Engine::ApplicationMessages::SendPause(false);
    // Moves the frame count past the one noted at the pause, so the quit below counts as a
    // separate close.
    Engine::Testing::SceneTest::StepFrame();
    Engine::ApplicationMessages::SendQuit();
    // The first "save" comes from the pause; the quit then runs the close hook and saves once
    // more.
    EXPECT_EQ(hooks, (std::vector<std::string>{"save", "close", "save"}));
}

}  // namespace
}  // namespace Loomwork
