#pragma once

// Designer-authored assets that hold a plain list of strings (backpacks, chest tiers, medals...),
// found among the built-in resources through the file path their type declares:
//     class BackpacksList final : public Tarn::Inspector::SerializedListAsset {
//     public:
//         static constexpr FilePathAttribute
//         kFilePath{"Project/Resources/Lists/BackpacksList.asset"};
//     };
// whose resource path is "Lists/BackpacksList". A missing asset is no error for the caller: it is
// logged, and the lookups give nothing (or -1). The assets are read-only at run time and are not
// kept here: each lookup asks the resources again.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "extensions/core/inspector_attributes.h"
#include "platform/engine/ref.h"
#include "platform/engine/resources.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Tarn::Inspector {

class SerializedListAsset;

// A concrete list type: it declares where its asset is stored.
template <class T>
concept SerializedList = std::derived_from<T, SerializedListAsset> && requires {
    { T::kFilePath } -> std::convertible_to<FilePathAttribute>;
};

class SerializedListAsset : public Engine::ScriptableObject {
public:
    const std::vector<std::string>& List() const { return _list; }

    // The entries of T's asset, or none when it is not found.
    template <SerializedList T>
    static std::optional<std::vector<std::string>> FetchList() {
        Engine::Ref<T> asset = GetInstance<T>();
        if (!asset) {
            return std::nullopt;
        }
        return asset->List();
    }

    // The number of entries of T's asset, or -1 when it is not found.
    template <SerializedList T>
    static int Count() {
        Engine::Ref<T> asset = GetInstance<T>();
        return asset ? static_cast<int>(asset->List().size()) : -1;
    }

    // T's asset from the built-in resources, or none after logging that it is missing.
    template <SerializedList T>
    static Engine::Ref<T> GetInstance() {
        Engine::Ref<T> asset = Engine::Resources::Load<T>(GetResourcePath<T>());
        if (!asset) {
            LogMissing(Runtime::TypeOf<T>()->Name());
        }
        return asset;
    }

    // The resource path inside a file path ".../Resources/<path>.asset"; an invalid-operation
    // error for a path of another form.
    static std::string ResourcePathOf(std::string_view filePath);

    template <class Self = SerializedListAsset>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_list", &Self::_list)};
    }

private:
    // Worked out once per list type: it follows from the type's declaration alone.
    template <SerializedList T>
    static const std::string& GetResourcePath() {
        static const std::string path = ResourcePathOf(T::kFilePath.Path());
        return path;
    }

    static void LogMissing(std::string_view typeName);

    std::vector<std::string> _list;
};

}  // namespace Tarn::Inspector
