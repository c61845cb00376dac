#pragma once

#include <string>

#include "host/storage/engine_path_resolver.h"
#include "host/storage/file_system_storage.h"

namespace Halden::Storage {

// File storage inside one of the engine's folders (by default the persistent data folder),
// optionally inside a subfolder of it.
class EngineFileSystemStorage : public FileSystemStorage {
public:
    explicit EngineFileSystemStorage(
        EnginePathResolverRoot root = EnginePathResolverRoot::PersistentDataPath,
        const std::string& isolatedDirectoryName = {},
        Engine::FilePermissions permissions = Engine::FilePermissions::Default)
        : FileSystemStorage(std::make_shared<EnginePathResolver>(root, isolatedDirectoryName),
                            permissions) {}
};

}  // namespace Halden::Storage
