/*
 * Finds the console's icon and tint asset under its resources root and hands out one shared
 * instance, falling back to a default-constructed one when the load yields nothing.
 */
#include "devconsole/internal_resources.h"

#include "platform/engine/application_paths.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Halden::DevConsole {

RUNTIME_RECORD_CONVERSIONS(InternalResources)

std::string InternalResources::PathOf(const std::string& path) {
    return std::string(ResourcesRoot) + "/" + path;
}

const InternalResources& InternalResources::Instance() {
    // A missing or unreadable asset is asked for once per data folder, not at every log line.
    struct Cache {
        Engine::Ref<InternalResources> asset;
        bool found = false;
        std::string dataPath;
    };

    static Cache cache;
    const std::string& dataPath = Engine::ApplicationPaths::DataPath();
    // Loads again when the data folder changed or when an asset once found has since been
    // destroyed. A failed load leaves found false, so it is not repeated for the same folder.
    if (cache.dataPath != dataPath || (cache.found && !cache.asset)) {
        cache.dataPath = dataPath;
        cache.asset = Engine::Resources::Load<InternalResources>(PathOf("InternalResources"));
        cache.found = static_cast<bool>(cache.asset);
    }
    // Its fields keep their default values: the built-in tints and no icons.
    static const InternalResources builtIn;
    return cache.asset ? *cache.asset : builtIn;
}

}  // namespace Halden::DevConsole
