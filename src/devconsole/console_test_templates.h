#pragma once

// For tests with a data folder of their own that build console widgets: the console's built-in
// templates, as the game's data folder holds them.

#include <filesystem>

#include "platform/engine/application_paths.h"
#include "testing/source_tree.h"

namespace Halden::DevConsole::Testing {

// Links the checkout's "prefabs/Halden.DevConsole" into the current data folder.
inline void LinkConsoleTemplates() {
    const std::filesystem::path prefabs =
        std::filesystem::path(Engine::ApplicationPaths::DataPath()) / "prefabs";
    std::filesystem::create_directories(prefabs);
    std::filesystem::create_directory_symlink(
        SourceTree::Assets() / "prefabs" / "Halden.DevConsole", prefabs / "Halden.DevConsole");
}

}  // namespace Halden::DevConsole::Testing
