#pragma once

// The system clipboard's text. The headless stand-in keeps it in the process.

#include <string>

namespace Engine {

class Clipboard {
public:
    Clipboard() = delete;

    static const std::string& Text();
    static void SetText(std::string text);
};

}  // namespace Engine
