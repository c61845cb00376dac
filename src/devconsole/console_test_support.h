#pragma once

// For the console's tests: a fixture with its own data folder, the scene layer and a console
// capture, and a console built the way the host builds it, whose OnInitialize runs what the
// test asks, with the triggers the test gives (none: the defaults).

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/dev_console.h"
#include "devconsole/dev_console_config.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole::Testing {

class BuiltConsole final : public DevConsole {
public:
    explicit BuiltConsole(std::function<void(IDevConsoleDesigner&)> initialize = nullptr)
        : _initialize(std::move(initialize)) {}

    void Build(std::vector<std::shared_ptr<IDevConsoleTrigger>> triggers = {}) {
        _config.ConsoleTriggers = std::move(triggers);
        Init(_config);
    }

protected:
    void OnInitialize(IDevConsoleDesigner& console) override {
        if (_initialize) {
            _initialize(console);
        }
    }

private:
    std::function<void(IDevConsoleDesigner&)> _initialize;
    DevConsoleConfig _config;
};

// The folders come first: making them resets the process, which the scene layer must follow.
// Their data folder holds the built-in font the console's texts are drawn in, as the game's does.
struct TestFolders {
    TestFolders() {
        const std::filesystem::path fonts = folders.Data() / "Resources" / "Fonts";
        std::filesystem::create_directories(fonts);
        std::ofstream(fonts / "Default.json") << R"({"familyName": "Noto Sans"})";
    }

    Engine::ScopedTestFolders folders;
};

class ConsoleTest : public ::testing::Test,
                    private TestFolders,
                    protected Engine::Testing::SceneTest {
protected:
    Runtime::ConsoleCapture _capture;
};

// Binds nothing: a console opened and closed from code only.
class NoTrigger final : public IDevConsoleTrigger {
public:
    void BindToDevConsole(IDevConsoleDesigner&, IDevConsole&) override {}
};

}  // namespace Halden::DevConsole::Testing
