#pragma once

// The console's window: a captioned box over a vertical stack of widgets. The caption bar is
// shown only while the caption is not empty. Feature windows derive from CustomConsoleWindow,
// build their controls in their constructors, and implement the console's handler contracts
// (console_contracts.h) to hear it open and close: the console's broadcasts reach the window and
// every control inside it.

#include <memory>
#include <string>

#include "devconsole/console_widget.h"

namespace Halden::DevConsole {

class ConsoleWindow : public ConsoleLayoutContainer {
public:
    // The caption bar's height in its template.
    static constexpr float CaptionHeight = 40;

    ConsoleWindow();

    const std::string& Caption() const { return _caption; }

    // An empty caption hides the caption bar; the label keeps the empty text.
    void SetCaption(std::string caption);
    bool CaptionBarVisible() const;

private:
    std::string _caption;
    Engine::Ref<Engine::SceneObject> _captionRoot;
};

// The base of the feature windows: a window of its own from construction on.
class CustomConsoleWindow : public ConsoleWindow {};

class ConsoleWindowExtensions {
public:
    ConsoleWindowExtensions() = delete;

    static std::shared_ptr<ConsoleWindow> AddWindow(IConsoleContainerWidget& page,
                                                    std::string caption);
};

}  // namespace Halden::DevConsole
