/*
 * Turns file names into paths below one engine folder. The constructor fixes the root once, from
 * the base folder and the optional subfolder, and GetPath joins each name onto it.
 */
#include "host/storage/engine_path_resolver.h"

#include <algorithm>

#include "platform/engine/application_paths.h"
#include "platform/engine/file_system.h"
#include "platform/runtime/exception.h"

namespace Halden::Storage {

namespace {

std::string WithForwardSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string BaseFolder(EnginePathResolverRoot root) {
    switch (root) {
    case EnginePathResolverRoot::PersistentDataPath:
        return Engine::ApplicationPaths::PersistentDataPath();
    case EnginePathResolverRoot::DataPath:
        return Engine::ApplicationPaths::DataPath();
    }
    // Reached when a number outside the enumerators was cast to the enum; a root of 2 gives the
    // message "2".
    throw Runtime::NotImplementedException(std::to_string(static_cast<int>(root)));
}

}  // namespace

EnginePathResolver::EnginePathResolver(EnginePathResolverRoot root,
                                       const std::string& isolatedDirectoryName) {
    std::string folder = BaseFolder(root);
    if (!isolatedDirectoryName.empty()) {
        folder = Engine::FileSystem::Combine(folder, isolatedDirectoryName);
    }
    _root = WithForwardSlashes(std::move(folder));
}

std::optional<std::string> EnginePathResolver::GetPath(const std::string& filename) const {
    // The file name may bring its own backslashes, so the joined path is converted again although
    // the root is already normalized.
    return WithForwardSlashes(Engine::FileSystem::Combine(_root, filename));
}

}  // namespace Halden::Storage
