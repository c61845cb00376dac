#pragma once

// For tests: a fresh process in a fresh temporary folder that holds the persistent data folder
// ("persistent") and the application data folder ("data") while the object lives. The process
// state is reset on both ends (so preferences loaded from another folder are forgotten), and the
// folder is removed afterwards. Construct it before any other setup: as the first member of a
// fixture, or first in a test.

#include <filesystem>
#include <string>

#include <stdlib.h>

#include "platform/engine/application_paths.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

class ScopedTestFolders {
public:
    ScopedTestFolders() {
        Runtime::ResetProcessState();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        _root = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(_root / "persistent");
        std::filesystem::create_directories(_root / "data");
        ApplicationPaths::SetPersistentDataPath((_root / "persistent").string());
        ApplicationPaths::SetDataPath((_root / "data").string());
    }

    ~ScopedTestFolders() {
        Runtime::ResetProcessState();
        ApplicationPaths::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    ScopedTestFolders(const ScopedTestFolders&) = delete;
    ScopedTestFolders& operator=(const ScopedTestFolders&) = delete;

    std::filesystem::path Persistent() const { return _root / "persistent"; }

    std::filesystem::path Data() const { return _root / "data"; }

private:
    std::filesystem::path _root;
};

}  // namespace Engine
