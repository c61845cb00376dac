/*
 * Builds consoles for tests and finds buttons in them. Build puts the given triggers into the
 * config before Init reads it, and OnInitialize passes the designer on to the test's callback.
 * TestFolders lays down the font and the templates first, so that widgets made later find them.
 */
#include "devconsole/console_test_support.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "devconsole/console_test_templates.h"

namespace Halden::DevConsole::Testing {

BuiltConsole::BuiltConsole(std::function<void(IDevConsoleDesigner&)> initialize)
    : _initialize(std::move(initialize)) {}

void BuiltConsole::Build(std::vector<std::shared_ptr<IDevConsoleTrigger>> triggers) {
    _config.ConsoleTriggers = std::move(triggers);
    Init(_config);
}

void BuiltConsole::OnInitialize(IDevConsoleDesigner& console) {
    // The callback defaults to null, and calling an empty std::function throws.
    if (_initialize) {
        _initialize(console);
    }
}

TestFolders::TestFolders() {
    const std::filesystem::path fonts = folders.Data() / "Resources" / "Fonts";
    std::filesystem::create_directories(fonts);
    std::ofstream(fonts / "Default.json") << R"({"familyName": "Noto Sans"})";
    LinkConsoleTemplates();
}

ConsoleTest::ConsoleTest() = default;

ConsoleTest::~ConsoleTest() = default;

void NoTrigger::BindToDevConsole(IDevConsoleDesigner&, IDevConsole&) {}

ConsoleButton& Button(const IConsoleContainerWidget& container, const std::string& text,
                      int index) {
    std::vector<ConsoleButton*> buttons;
    Collect(container, buttons);
    for (ConsoleButton* button : buttons) {
        // The index drops only on a text match: with index 1 the first match lowers it to 0 and
        // the second is returned.
        if (button->Text() == text && index-- == 0) {
            return *button;
        }
    }
    throw std::runtime_error("no button " + text);
}

}  // namespace Halden::DevConsole::Testing
