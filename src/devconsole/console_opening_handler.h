#pragma once

// What a console window implements to hear that the developer console opens: the console calls
// it on every window that implements it, each time it opens.

namespace Halden::DevConsole {

class IConsoleOpeningHandler {
public:
    virtual void OnConsoleOpening() = 0;

protected:
    ~IConsoleOpeningHandler() = default;
};

}  // namespace Halden::DevConsole
