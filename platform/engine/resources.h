#pragma once

// The built-in resources: assets that ship with the application, found by path ("GameSettings",
// "Saves/_EmbeddedSavesRepository").
//
// Object assets come from the factory registered for their path: the first load makes the
// object (and enables it when it is a ScriptableObject), later loads return the same object
// until it is destroyed. A factory that finds nothing returns none. Text assets are the files
// "<data path>/Resources/<path>.<ext>" with one of the extensions txt, json, bytes or csv.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace Engine {

class Resources {
public:
    using Factory = std::function<std::shared_ptr<Object>()>;

    // Registers (or replaces) the factory of the asset at `path`.
    static void Register(const std::string& path, Factory factory);

    // The asset at `path` seen as a T; empty when there is none or it is no T.
    template <class T>
    static Ref<T> Load(const std::string& path) {
        return LoadObject(path).template As<T>();
    }

    static Ref<Object> LoadObject(const std::string& path);

    // The content of the text asset at `path`, or none.
    static std::optional<std::string> LoadText(const std::string& path);

    // Forgets factories and loaded assets; for tests.
    static void Reset();
};

}  // namespace Engine
