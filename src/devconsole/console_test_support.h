#pragma once

// For the console's tests: a fixture with its own data folder, the scene layer and a console
// capture, and a console built the way the host builds it, whose OnInitialize runs what the
// test asks, with the triggers the test gives (none: the defaults); and the finding of a
// window's controls and the player's typing into its fields.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_controls.h"
#include "devconsole/console_widget.h"
#include "devconsole/dev_console.h"
#include "devconsole/dev_console_config.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole::Testing {

class BuiltConsole final : public DevConsole {
public:
    explicit BuiltConsole(std::function<void(IDevConsoleDesigner&)> initialize = nullptr);

    void Build(std::vector<std::shared_ptr<IDevConsoleTrigger>> triggers = {});

protected:
    void OnInitialize(IDevConsoleDesigner& console) override;

private:
    std::function<void(IDevConsoleDesigner&)> _initialize;
    DevConsoleConfig _config;
};

// The folders come first: making them resets the process, which the scene layer must follow.
// Their data folder holds the built-in font the console's texts are drawn in and the console's
// built-in templates, as the game's does.
struct TestFolders {
    TestFolders();

    Engine::ScopedTestFolders folders;
};

class ConsoleTest : public ::testing::Test,
                    private TestFolders,
                    protected Engine::Testing::SceneTest {
protected:
    ConsoleTest();
    ~ConsoleTest() override;

    Runtime::ConsoleCapture _capture;
};

// Binds nothing: a console opened and closed from code only.
class NoTrigger final : public IDevConsoleTrigger {
public:
    void BindToDevConsole(IDevConsoleDesigner&, IDevConsole&) override;
};

// The container's controls of type W, those of nested containers included, in their order.
template <class W>
void Collect(const IConsoleContainerWidget& container, std::vector<W*>& found) {
    for (const auto& widget : container.Widgets()) {
        if (auto* control = dynamic_cast<W*>(widget.get())) {
            found.push_back(control);
        } else if (const auto* inner = dynamic_cast<const IConsoleContainerWidget*>(widget.get())) {
            Collect(*inner, found);
        }
    }
}

// The `index`-th control (from 0) of type W in the container's order.
template <class W>
W& Control(const IConsoleContainerWidget& container, int index = 0) {
    std::vector<W*> found;
    Collect(container, found);
    return *found.at(static_cast<std::size_t>(index));
}

// The `index`-th button (from 0) whose text is `text`, in the container's order.
ConsoleButton& Button(const IConsoleContainerWidget& container, const std::string& text,
                      int index = 0);

// The player selects the field's text and types over it.
template <class Field>
void TypeOver(Field& field, const std::string& text) {
    Engine::UI::InputField& box = *field.InputField();
    for (std::size_t i = 0; i < text.size(); ++i) {
        i == 0 ? box.TypeOverAll(text[i]) : box.Type(text[i]);
    }
    box.EndEdit();
}

}  // namespace Halden::DevConsole::Testing
