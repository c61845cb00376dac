#pragma once

// The built-in resources: assets that ship with the application, found by path ("GameSettings",
// "Saves/_EmbeddedSavesRepository").
//
// Object assets come from the factory registered for their path: the first load makes the
// object (and enables it when it is a ScriptableObject), later loads return the same object
// until it is destroyed. A factory that finds nothing returns none. Text assets are the files
// "<data path>/Resources/<path>.<ext>" with one of the extensions txt, json, bytes or csv.
//
// Data assets: loading a path without a factory as a record type T (data_record.h) that is an
// engine object registers a factory that fills a new T from the text asset at that path (JSON).
// A text that cannot be read is reported as an error entry naming the path, and the asset is
// missing. A game that stores a derived type under a path registers its own factory first.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/async_operation.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"

namespace Engine {

// A load of a built-in asset in the background: done at the next pump of the main-thread
// context, with the asset found then (or none).
class ResourceRequest : public AsyncOperation {
public:
    const Ref<Object>& Asset() const { return _asset; }

private:
    friend class Resources;

    Ref<Object> _asset;
};

class Resources {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    // Registers (or replaces) the factory of the asset at `path`.
    static void Register(const std::string& path, Factory factory);

    // The asset at `path` seen as a T; empty when there is none or it is no T.
    template <class T>
    static Ref<T> Load(const std::string& path) {
        if constexpr (Runtime::Record<
                          T> && std::derived_from<T, Object> && std::default_initializable<T>) {
            if (!IsRegistered(path)) {
                RegisterData<T>(path);
            }
        }
        return LoadObject(path).template As<T>();
    }

    // Registers the factory that fills a new T from the JSON text asset at `path`.
    template <Runtime::Record T>
    static void RegisterData(const std::string& path) {
        Register(path, [path] {
            return LoadData(path, [](std::string_view text) -> std::shared_ptr<Object> {
                auto asset = std::make_shared<T>();
                if (!Runtime::PopulateFromJsonText(text, Runtime::RecordRef(*asset))) {
                    return nullptr;
                }
                return asset;
            });
        });
    }

    static bool IsRegistered(const std::string& path);

    static Ref<Object> LoadObject(const std::string& path);

    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

    // Frees the assets nothing uses any more; the stand-in frees nothing and counts the requests.
    static void UnloadUnusedAssets();
    static int UnloadUnusedAssetsCount();

    // The content of the text asset at `path`, or none.
    static std::optional<std::string> LoadText(const std::string& path);

    // The object `read` makes from the text asset at `path`; none when there is no text or it
    // cannot be read (logged).
    static std::shared_ptr<Object>
    LoadData(const std::string& path,
             const std::function<std::shared_ptr<Object>(std::string_view text)>& read);
};

}  // namespace Engine
