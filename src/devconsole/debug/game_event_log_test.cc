/*
 * Drives the game event log through whole runs against real files: settings text turns the switch
 * on or off, Log records, and Quit destroys the log's object and so writes the file, which the
 * tests then compare byte by byte or read back with LoadLog. The fixture owns a temporary working
 * directory, because the log's path is relative, and registers a mission level that a test can
 * change between records.
 */
#include "devconsole/debug/game_event_log.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "devconsole/debug/game_event_log_services.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

namespace fs = std::filesystem;

class MissionLevel : public GameEventLogServices {
public:
    std::optional<std::string> level;

    std::optional<std::string> CurrentMissionLevelName() const override { return level; }
};

// Each test runs in a fresh temporary working directory, where the log's "AppData" lies.
class GameEventLogTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The old working directory is remembered before it is left. mkdtemp replaces the six X's in
    // place, hence the writable string. `services` already exists here, as its default initializer
    // runs before the constructor's body.
    GameEventLogTest() : _previous(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "game_event_log_XXXXXX").string();
        _folder = mkdtemp(pattern.data());
        fs::current_path(_folder);
        GameEventLogServices::SetCurrent(services);
    }

    // Leaves the folder before deleting it, so the process does not stay in a removed working
    // directory.
    ~GameEventLogTest() override {
        GameEventLogServices::SetCurrent(nullptr);
        fs::current_path(_previous);
        fs::remove_all(_folder);
    }

    // The end of a run of the game: every object is destroyed, the log written.
    static void Quit() { Engine::ApplicationMessages::SendQuit(); }

    // Binary mode keeps the byte-order mark and the line ends as they are on disk; a missing file
    // gives an empty text.
    static std::string FileText() {
        std::ifstream file(GameEventLog::FileName(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::shared_ptr<MissionLevel> services = std::make_shared<MissionLevel>();

private:
    fs::path _previous;
    fs::path _folder;
};

TEST_F(GameEventLogTest, WithTheSwitchOffNothingIsCreated) {
    Testing::InstallSettings("{}");
    GameEventLog::Log(GameEventType::MissionComplete, "m1", "");
    EXPECT_FALSE(Engine::FindAnyObjectByType<GameEventLog>());
    Quit();
    EXPECT_FALSE(fs::exists(GameEventLog::Folder));
}

TEST_F(GameEventLogTest, TwoRunsLeaveBothRecordsOldestFirst) {
    Testing::InstallSettings(R"({"_gameAnalyticsLog": true})");
    services->level = "Level_1";
    GameEventLog::Log(GameEventType::MissionComplete, "m1", "");
    ASSERT_TRUE(Engine::FindAnyObjectByType<GameEventLog>());
    Quit();

    services->level.reset();  // no mission: the level is written as null
    // The first run's object is gone, so this call makes a new one, which has to read the first
    // record back from the file for both to be written.
    GameEventLog::Log(GameEventType::UpgradeEquipment, "sword", "Common");
    Quit();

    // Event types are stored as their numbers, here 1 and 12, so renumbering the enum would change
    // what existing files mean. An empty text stays "" and is distinct from null.
    EXPECT_EQ(FileText(), "\xEF\xBB\xBF"
                          R"([
  {
    "_eventType": 1,
    "_level": "Level_1",
    "_eventId": "m1",
    "_eventData": ""
  },
  {
    "_eventType": 12,
    "_level": null,
    "_eventId": "sword",
    "_eventData": "Common"
  }
])");
    EXPECT_EQ(GameEventLog::LoadLog(GameEventLog::FileName()),
              (std::vector<GameEventDescriptor>{
                  {GameEventType::MissionComplete, "Level_1", "m1", ""},
                  {GameEventType::UpgradeEquipment, std::nullopt, "sword", "Common"}}));
}

TEST_F(GameEventLogTest, AnUnreadableFileIsSetAsideAndANewLogBegins) {
    Testing::InstallSettings(R"({"_gameAnalyticsLog": true})");
    // Not JSON at all, an object where the array belongs, a record lacking fields, and a record
    // whose event type is text instead of a number.
    const std::string damaged[] = {"not json", R"({"_eventType": 1})", R"([{"_level": "a"}])",
                                   R"([{"_eventType": "one", "_level": null, "_eventId": null,
                                       "_eventData": null}])"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Clears what the previous text left behind; otherwise the count of set-aside files below
        // would grow with each pass.
        fs::remove_all(GameEventLog::Folder);
        fs::create_directories(GameEventLog::Folder);
        // The temporary stream closes at the end of this statement, so the damaged text is on disk
        // before Log is called.
        std::ofstream(GameEventLog::FileName()) << text;
        Runtime::ConsoleCapture console;
        GameEventLog::Log(GameEventType::ProductPurchase, "bridge", "Bridge");
        Quit();
        ASSERT_EQ(console.Entries().size(), 1u);
        EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
        EXPECT_EQ(GameEventLog::LoadLog(GameEventLog::FileName()),
                  (std::vector<GameEventDescriptor>{
                      {GameEventType::ProductPurchase, std::nullopt, "bridge", "Bridge"}}));
        int setAside = 0;
        for (const auto& entry : fs::directory_iterator(GameEventLog::Folder)) {
            if (entry.path().filename().string().starts_with("GameEventLog.unreadable-")) {
                std::ifstream file(entry.path());
                std::ostringstream kept;
                kept << file.rdbuf();
                EXPECT_EQ(kept.str(), text);
                ++setAside;
            }
        }
        EXPECT_EQ(setAside, 1);
    }
}

}  // namespace
}  // namespace Game
