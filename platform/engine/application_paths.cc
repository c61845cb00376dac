/*
 * Works out the persistent and data folders on first request and keeps them until they are set or
 * reset. Defaults and explicitly set paths go through the same slash clean-up, so readers get one
 * form whichever way a path came in.
 */
#include "platform/engine/application_paths.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace Engine {

namespace {

constexpr const char* kPersistentFolderName = "island-game";
constexpr const char* kDataFolderName = "assets";

std::string DefaultPersistentDataPath() {
    // A variable that is set but empty counts as unset; otherwise the path would start at the file
    // system root.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        dataHome != nullptr && *dataHome != 0) {
        return std::string(dataHome) + "/" + kPersistentFolderName;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0) {
        return std::string(home) + "/.local/share/" + kPersistentFolderName;
    }
    return std::string("./") + kPersistentFolderName;
}

// The first folder named "assets" in the executable's folder or one above it (a build folder
// inside the working tree, or an installed program with its assets beside it), else in the
// working folder or one above it; else "assets" beside the executable.
std::string DefaultDataPath() {
    std::error_code error;
    // If the link cannot be read the result is an empty path, and the loop below then passes over
    // this start without a step.
    const std::filesystem::path executableFolder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path workingFolder = std::filesystem::current_path(error);
    for (const std::filesystem::path& start : {executableFolder, workingFolder}) {
        for (std::filesystem::path folder = start; !folder.empty(); folder = folder.parent_path()) {
            // The error_code overload makes a folder that cannot be examined count as no match
            // instead of throwing.
            if (std::filesystem::is_directory(folder / kDataFolderName, error)) {
                return (folder / kDataFolderName).string();
            }
            // The parent of "/" is "/" itself, so without this check the walk up would never end.
            if (folder == folder.parent_path()) {
                break;
            }
        }
    }
    return (executableFolder / kDataFolderName).string();
}

// Turns "C:\\data\\" into "C:/data". The size check keeps a lone "/" from becoming empty.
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

// An empty optional means not worked out yet. Once filled, later changes to the environment or
// working folder have no effect until Reset.
struct Paths {
    std::optional<std::string> persistent;
    std::optional<std::string> data;
};

Paths& PathsState() {
    static Paths paths;
    return paths;
}

}  // namespace

const std::string& ApplicationPaths::PersistentDataPath() {
    Paths& paths = PathsState();
    if (!paths.persistent) {
        paths.persistent = WithoutTrailingSlash(DefaultPersistentDataPath());
    }
    return *paths.persistent;
}

const std::string& ApplicationPaths::DataPath() {
    Paths& paths = PathsState();
    if (!paths.data) {
        paths.data = WithoutTrailingSlash(DefaultDataPath());
    }
    return *paths.data;
}

void ApplicationPaths::SetPersistentDataPath(std::string path) {
    PathsState().persistent = WithoutTrailingSlash(std::move(path));
}

void ApplicationPaths::SetDataPath(std::string path) {
    PathsState().data = WithoutTrailingSlash(std::move(path));
}

// Destroys the stored strings, so references returned earlier by the getters must not be used
// afterwards.
void ApplicationPaths::Reset() {
    PathsState() = Paths{};
}

}  // namespace Engine
