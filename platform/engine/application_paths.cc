#include "platform/engine/application_paths.h"

#include <cstdlib>
#include <optional>

namespace Engine {

namespace {

constexpr const char* kPersistentFolderName = "island-game";

std::string DefaultPersistentDataPath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        dataHome != nullptr && *dataHome != 0) {
        return std::string(dataHome) + "/" + kPersistentFolderName;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0) {
        return std::string(home) + "/.local/share/" + kPersistentFolderName;
    }
    return std::string("./") + kPersistentFolderName;
}

std::string WithoutTrailingSlash(std::string path) {
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

struct Paths {
    std::optional<std::string> persistent;
    std::optional<std::string> data;
};

Paths& State() {
    static Paths paths;
    return paths;
}

}  // namespace

const std::string& ApplicationPaths::PersistentDataPath() {
    Paths& paths = State();
    if (!paths.persistent) {
        paths.persistent = WithoutTrailingSlash(DefaultPersistentDataPath());
    }
    return *paths.persistent;
}

const std::string& ApplicationPaths::DataPath() {
    Paths& paths = State();
    if (!paths.data) {
        paths.data = WithoutTrailingSlash(GAME_DEFAULT_DATA_PATH);
    }
    return *paths.data;
}

void ApplicationPaths::SetPersistentDataPath(std::string path) {
    State().persistent = WithoutTrailingSlash(std::move(path));
}

void ApplicationPaths::SetDataPath(std::string path) {
    State().data = WithoutTrailingSlash(std::move(path));
}

void ApplicationPaths::Reset() {
    State() = Paths{};
}

}  // namespace Engine
