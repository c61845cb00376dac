#pragma once

// The list of scenes built into the application ("_BuiltInAssetsRepository" in the built-in
// resources, JSON), so that a screen whose scene is built in need not be downloaded. Read once;
// a missing, empty or broken text gives an empty repository (a broken one is logged).

#include <optional>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_set.h"

namespace Loomwork {

class BuiltInAssetsRepository {
public:
    static constexpr const char* AssetRoot = "Assets/Project/Resources";
    static constexpr const char* AssetFileName = "_BuiltInAssetsRepository.txt";

    struct AssetsRepository {
        // None when the document has no scene set.
        std::optional<Runtime::OrderedSet<std::string>> SceneKeys;

        template <class Self = AssetsRepository>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("SceneKeys", &Self::SceneKeys)};
        }
    };

    // Loaded on first use and cached, also when empty.
    static const AssetsRepository& Repository();

    // None when the repository has no scene set.
    static const std::optional<Runtime::OrderedSet<std::string>>& SceneKeys() {
        return Repository().SceneKeys;
    }

    // Whether `key` (a screen's scene name, exact) is a built-in scene.
    static bool ContainsScreenKey(const std::string& key);

    static AssetsRepository CreateRepository() { return LoadFromResources(); }

    static AssetsRepository LoadFromResources();
};

}  // namespace Loomwork
