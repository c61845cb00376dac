#pragma once

#include <string>

#include "host/storage/path_resolver.h"

namespace Halden::Storage {

// The engine folder a resolver starts from.
enum class EnginePathResolverRoot : int {
    PersistentDataPath = 0,  // the persistent data folder
    DataPath = 1,            // the application data folder
};

// Resolves file names inside one of the engine's folders, optionally inside a subfolder of it.
// Paths use forward slashes.
class EnginePathResolver : public IPathResolver {
public:
    // A root outside the two values fails with a not-implemented error naming the value.
    explicit EnginePathResolver(
        EnginePathResolverRoot root = EnginePathResolverRoot::PersistentDataPath,
        const std::string& isolatedDirectoryName = {});

    std::optional<std::string> GetPath(const std::string& filename) const override;

    const std::string& Root() const { return _root; }

private:
    std::string _root;
};

}  // namespace Halden::Storage
