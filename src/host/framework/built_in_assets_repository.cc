/*
 * Loads the scene list from a text resource on first use and answers key lookups from the cached
 * copy. Loading turns each failure it meets into an empty repository, so callers need no error
 * handling of their own.
 */
#include "host/framework/built_in_assets_repository.h"

#include <string_view>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

// An empty optional means not loaded yet, while a loaded repository may itself hold no keys; a
// missing resource is therefore looked up once.
std::optional<BuiltInAssetsRepository::AssetsRepository>& CachedRepository() {
    static std::optional<BuiltInAssetsRepository::AssetsRepository> repository;
    return repository;
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] { CachedRepository().reset(); });

const BuiltInAssetsRepository::AssetsRepository& BuiltInAssetsRepository::Repository() {
    auto& repository = CachedRepository();
    if (!repository) {
        repository = LoadFromResources();
    }
    return *repository;
}

bool BuiltInAssetsRepository::ContainsScreenKey(const std::string& key) {
    const auto& keys = SceneKeys();
    return keys.has_value() && keys->contains(key);
}

BuiltInAssetsRepository::AssetsRepository BuiltInAssetsRepository::LoadFromResources() {
    std::string_view fileName(AssetFileName);
    std::optional<std::string> text =
        Engine::Resources::LoadText(std::string(fileName.substr(0, fileName.rfind('.'))));
    if (!text || text->empty()) {
        return {};
    }
    try {
        // Local to the try block, so a half-filled repository is dropped when reading throws.
        AssetsRepository repository;
        if (Runtime::PopulateFromJsonText(*text, Runtime::RecordRef(repository))) {
            return repository;
        }
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
    return {};
}

}  // namespace Loomwork
