#pragma once

// The base of the developer console's windows: a caption, a switch that enables input on the
// whole window, and its widgets. A window that needs to hear the console open implements
// IConsoleOpeningHandler.

#include <string>

#include "devconsole/console_widget.h"

namespace Halden::DevConsole {

class CustomConsoleWindow : public ConsoleContainer {
public:
    const std::string& Caption() const { return _caption; }

    void SetCaption(std::string caption) { _caption = std::move(caption); }

    bool Interactable() const { return _interactable; }

    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool IsInteractableInHierarchy() const override {
        return _interactable && ConsoleContainer::IsInteractableInHierarchy();
    }

private:
    std::string _caption;
    bool _interactable = true;
};

}  // namespace Halden::DevConsole
