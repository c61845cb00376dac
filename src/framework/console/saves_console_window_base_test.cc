#include "framework/console/saves_console_window_base.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_page.h"
#include "devconsole/console_selection_window.h"
#include "devconsole/console_selections.h"
#include "devconsole/console_test_support.h"
#include "devconsole/console_widget.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/exception.h"

namespace Loomwork::DevConsole {
namespace SavesConsoleWindowBaseTests {

namespace Console = Halden::DevConsole;
using ::testing::ElementsAre;

constexpr const char* kMainAndSpare = "Spare\n1\nSaves/Spare/old\nMain\n2\nSaves/Main/fresh\n"
                                      "Saves/Main/level3\n";

// The window with the game's two actions recorded.
class RecordingSavesWindow final : public SavesConsoleWindowBase {
public:
    std::vector<std::string> loaded;
    int copies = 0;

protected:
    void CopySaveToClipboard() override { ++copies; }

    void LoadSave(const std::string& resourcePath) override { loaded.push_back(resourcePath); }
};

class SavesConsoleWindowBaseTest : public Console::Testing::ConsoleTest {
protected:
    // The build's repository index; none writes no index at all.
    static void Repository(const std::optional<std::string>& index) {
        if (!index) {
            return;
        }
        const std::filesystem::path saves =
            std::filesystem::path(Engine::ApplicationPaths::DataPath()) / "Resources" / "Saves";
        std::filesystem::create_directories(saves);
        std::ofstream(saves / "_EmbeddedSavesRepository.txt") << *index;
    }

    static void StoreRecent(const std::string& json) {
        Engine::PlayerPrefs::SetString(SavesConsoleWindowBase::DataKey, json);
    }

    static std::string Stored() {
        return Engine::PlayerPrefs::GetString(SavesConsoleWindowBase::DataKey);
    }

    // The window on a page of an open console, so that its lists' pop-ups have a dashboard.
    void Build() {
        Drop();
        _console = std::make_unique<Console::Testing::BuiltConsole>(
            [this](Console::IDevConsoleDesigner& designer) {
                window = std::make_shared<RecordingSavesWindow>();
                Console::ConsolePageExtensions::AddPage(designer, "Saves", false)
                    ->AddWidget(window);
            });
        _console->Build({std::make_shared<Console::Testing::NoTrigger>()});
        _console->Open();
    }

    void Drop() {
        if (_console) {
            _console->Close();
            StepFrame();
            _console.reset();
            window.reset();
        }
    }

    void TearDown() override { Drop(); }

    Console::StringSelection& Selection(int index) {
        return Console::Testing::Control<Console::StringSelection>(*window, index);
    }

    Console::ConsoleButton& Press(const std::string& text, int index = 0) {
        Console::ConsoleButton& button = Console::Testing::Button(*window, text, index);
        button.Press();
        return button;
    }

    // Picks the item showing `text` in the pop-up of the selection, as the player does.
    void Pick(int selection, const std::string& text) {
        Console::StringSelection& list = Selection(selection);
        list.Press();
        for (const auto& row : list.OpenWindow()->Items()) {
            if (row->Text() == text) {
                row->Press();
                return;
            }
        }
        FAIL() << "no item " << text;
    }

    std::vector<std::string> Texts(int selection) {
        std::vector<std::string> texts;
        for (const auto& item : Selection(selection).Items()) {
            texts.push_back(item.Text);
        }
        return texts;
    }

    // The collection, save and recent save shown, and whether each "Load" takes a press.
    std::string Shown() {
        return Selection(0).CaptionText() + " / " + Selection(1).CaptionText() + " "
               + (Console::Testing::Button(*window, "Load", 0).Interactable() ? "[Load]" : "-")
               + " / " + Selection(2).CaptionText() + " "
               + (Console::Testing::Button(*window, "Load", 1).Interactable() ? "[Load]" : "-");
    }

    std::unique_ptr<Console::Testing::BuiltConsole> _console;
    std::shared_ptr<RecordingSavesWindow> window;
};

// What the window chooses at its start: the newest recent save the repository holds, else
// "Main", else the first collection; recent saves the repository lost are not listed.
TEST_F(SavesConsoleWindowBaseTest, TheStartChoosesARecentSaveThenMainThenTheFirstCollection) {
    struct Case {
        const char* name;
        std::optional<std::string> index;
        std::string recent;
        std::string shown;
        std::vector<std::string> recentTexts;
    };

    const std::vector<Case> cases = {
        {"no repository", std::nullopt, "", "<none> / <none> - / <none> -", {}},
        {"no Main, no recent save",
         "Spare\n1\nSaves/Spare/old\nOther\n0\n",
         "",
         "Spare / <none> - / <none> -",
         {}},
        {"Main", kMainAndSpare, "", "Main / <none> - / <none> -", {}},
        {"a recent save",
         kMainAndSpare,
         R"({"recentSaves":[{"Collection":"Spare","Save":"Saves/Spare/old"},)"
         R"({"Collection":"Main","Save":"Saves/Main/fresh"}]})",
         "Spare / old [Load] / Spare | old [Load]",
         {"Spare | old", "Main | fresh"}},
        {"the newest recent save lost",
         kMainAndSpare,
         R"({"recentSaves":[{"Collection":"Main","Save":"Saves/Main/gone"},)"
         R"({"Collection":"Spare","Save":"Saves/Spare/old"}]})",
         "Main / <none> - / Spare | old [Load]",
         {"Spare | old"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Restart();
        Repository(each.index);
        if (!each.recent.empty()) {
            StoreRecent(each.recent);
        }
        Build();
        EXPECT_EQ(Shown(), each.shown);
        EXPECT_EQ(Texts(2), each.recentTexts);
        Drop();
    }
}

// A collection chosen by hand lists its saves with none chosen and "Load" greyed until a save is
// picked.
TEST_F(SavesConsoleWindowBaseTest, AnotherCollectionEmptiesTheChoiceOfSave) {
    Repository(kMainAndSpare);
    StoreRecent(R"({"recentSaves":[{"Collection":"Main","Save":"Saves/Main/level3"}]})");
    Build();
    EXPECT_EQ(Shown(), "Main / level3 [Load] / Main | level3 [Load]");
    EXPECT_THAT(Texts(1), ElementsAre("fresh", "level3"));
    Pick(0, "Spare");
    EXPECT_EQ(Shown(), "Spare / <none> - / Main | level3 [Load]");
    EXPECT_THAT(Texts(1), ElementsAre("old"));
    Pick(1, "old");
    EXPECT_EQ(Shown(), "Spare / old [Load] / Main | level3 [Load]");
}

// "Load" asks first; "No" goes back and loads nothing, "Yes" stores the save as the newest
// recent one and then loads it.
TEST_F(SavesConsoleWindowBaseTest, ALoadIsAskedForAndStoredAsRecentBeforeItRuns) {
    Repository(kMainAndSpare);
    Build();
    Pick(1, "level3");
    Press("Load");
    EXPECT_EQ(Console::Testing::Control<Console::ConsoleText>(*window, 1).Text(),
              "Load save 'level3'?");
    EXPECT_FALSE(window->Widgets()[1]->Visible());
    Press("No");
    EXPECT_TRUE(window->Widgets()[1]->Visible());
    EXPECT_FALSE(window->Widgets()[2]->Visible());
    EXPECT_TRUE(window->loaded.empty());
    EXPECT_EQ(Stored(), "");

    Press("Load");
    Press("Yes");
    EXPECT_THAT(window->loaded, ElementsAre("Saves/Main/level3"));
    EXPECT_EQ(Stored(), R"({"recentSaves":[{"Collection":"Main","Save":"Saves/Main/level3"}]})");
    EXPECT_TRUE(window->Widgets()[1]->Visible());

    // The next window offers it among the recent saves, whose "Load" asks by its file name.
    Build();
    Press("Load", 1);
    EXPECT_EQ(Console::Testing::Control<Console::ConsoleText>(*window, 1).Text(),
              "Load save 'level3'?");
    Press("Yes");
    EXPECT_THAT(window->loaded, ElementsAre("Saves/Main/level3"));
}

// The recent list: a save loaded again moves to the front once, an eleventh drops the oldest.
TEST_F(SavesConsoleWindowBaseTest, TheRecentListKeepsTenSavesNewestFirst) {
    SavesConsoleWindowBase::Data data;
    EXPECT_FALSE(data.RecentSaves().has_value());
    for (int i = 0; i < 10; ++i) {
        data.PushRecentSave("Main", "s" + std::to_string(i));
    }
    data.PushRecentSave("Main", "s9");
    data.PushRecentSave("Main", "s4");
    ASSERT_EQ(data.RecentSaves()->size(), 10u);
    EXPECT_EQ(data.RecentSaves()->front().Save(), "s4");
    EXPECT_EQ((*data.RecentSaves())[1].Save(), "s9");
    EXPECT_EQ(data.RecentSaves()->back().Save(), "s0");
    data.PushRecentSave("Spare", "s4");
    ASSERT_EQ(data.RecentSaves()->size(), 10u);
    EXPECT_EQ(data.RecentSaves()->front().ToString(), "Spare | s4");
    EXPECT_EQ(data.RecentSaves()->back().Save(), "s1");
}

TEST_F(SavesConsoleWindowBaseTest, ASaveItemParsesAtItsFirstBar) {
    using Item = SavesConsoleWindowBase::SaveItem;
    EXPECT_EQ(Item::Parse("  Main   |  Saves/Main/fresh "), Item("Main", "Saves/Main/fresh"));
    EXPECT_EQ(Item::Parse("a|b|c"), Item("a", "b|c"));
    EXPECT_EQ(Item::Parse(Item("Main", "x").ToString()), Item("Main", "x"));
    try {
        (void)Item::Parse("Main Saves/Main/fresh");
        FAIL();
    } catch (const Runtime::FormatException& error) {
        EXPECT_EQ(error.Message(), "Failed to parse string 'Main Saves/Main/fresh'");
    }
}

// "Delete current save" asks first; "No" deletes nothing and the game goes on.
TEST_F(SavesConsoleWindowBaseTest, NoToDeletingTheSaveDeletesNothing) {
    Repository(kMainAndSpare);
    Build();
    Press("Delete current save");
    EXPECT_EQ(Console::Testing::Control<Console::ConsoleText>(*window, 1).Text(),
              "Delete current game save?");
    Press("No");
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    EXPECT_TRUE(window->Widgets()[1]->Visible());
    Press("Copy current save");
    EXPECT_EQ(window->copies, 1);
}

// A stored text that cannot be read is set aside with a warning; the window starts without
// recent saves.
TEST_F(SavesConsoleWindowBaseTest, AnUnreadableRecentListIsKeptAsideAndReadAsEmpty) {
    Repository(kMainAndSpare);
    StoreRecent(R"({"recentSaves": [{"Collection": 5}])");
    Build();
    EXPECT_EQ(Shown(), "Main / <none> - / <none> -");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(SavesConsoleWindowBase::DataKey)
                                             + ".unreadable"),
              R"({"recentSaves": [{"Collection": 5}])");
    std::vector<std::string> messages;
    for (const auto& entry : _capture.Entries()) {
        messages.push_back(entry.message);
    }
    EXPECT_THAT(messages, ::testing::Contains(::testing::StartsWith(
                              "[Dev Console]: the recent saves could not be read")));
}

}  // namespace SavesConsoleWindowBaseTests
}  // namespace Loomwork::DevConsole
