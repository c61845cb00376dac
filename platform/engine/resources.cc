/*
 * Finds built-in assets by path. Object assets go through one process-wide registry, which pairs
 * the factories with the objects they made, so a load looks for a live object first and calls the
 * factory otherwise. Text assets are read from disk on each call and are not kept; LoadData turns
 * such a text into an object for the factories that RegisterData makes.
 */
#include "platform/engine/resources.h"

#include <map>

#include "platform/engine/application_paths.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct Registry {
    std::map<std::string, Resources::Factory, std::less<>> factories;
    // Shared ownership: an object stays alive here even when no caller holds it, until it is
    // replaced, its path is registered again or the registry is reset.
    std::map<std::string, std::shared_ptr<Object>, std::less<>> loaded;
    int unloadUnusedAssetsCount = 0;
};

Registry& ResourceRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { ResourceRegistry() = Registry{}; });

void Resources::UnloadUnusedAssets() {
    ++ResourceRegistry().unloadUnusedAssetsCount;
}

int Resources::UnloadUnusedAssetsCount() {
    return ResourceRegistry().unloadUnusedAssetsCount;
}

void Resources::Register(const std::string& path, Factory factory) {
    Registry& registry = ResourceRegistry();
    registry.factories[path] = std::move(factory);
    // Drops the object of the previous factory, so the next load calls the new one.
    registry.loaded.erase(path);
}

Ref<Object> Resources::LoadObject(const std::string& path) {
    Registry& registry = ResourceRegistry();
    if (auto found = registry.loaded.find(path);
        found != registry.loaded.end() && !found->second->IsDestroyed()) {
        return Ref<Object>(found->second);
    }
    auto factory = registry.factories.find(path);
    if (factory == registry.factories.end()) {
        return {};
    }
    std::shared_ptr<Object> object = factory->second();
    // Nothing is remembered about a failed make, so the next load asks the factory again.
    if (object == nullptr) {
        registry.loaded.erase(path);
        return {};
    }
    if (auto* asset = dynamic_cast<ScriptableObject*>(object.get())) {
        // Enabled before it is stored: if OnEnable throws, the object is not kept, and the next
        // load starts with a new one.
        asset->OnEnable();
    }
    registry.loaded[path] = object;
    return Ref<Object>(std::move(object));
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    // The lambda shares ownership of the request, so the load completes even if the caller drops
    // it. The asset is set before Complete, so whoever reacts to completion can read it; a missing
    // asset completes too, with an empty reference.
    Runtime::MainThreadContext::Post([request, path] {
        request->_asset = LoadObject(path);
        request->Complete();
    });
    return request;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::string base = FileSystem::Combine(ApplicationPaths::DataPath() + "/Resources", path);
    // The order decides between files of the same name: with both index.txt and index.json
    // present, "index" reads index.txt.
    for (const char* extension : {".txt", ".json", ".bytes", ".csv"}) {
        std::string file = base + extension;
        if (!FileSystem::FileExists(file)) {
            continue;
        }
        auto stream = FileStream::OpenRead(file);
        std::vector<std::uint8_t> bytes = ReadToEnd(*stream);
        stream->Close();
        return std::string(bytes.begin(), bytes.end());
    }
    return std::nullopt;
}

bool Resources::IsRegistered(const std::string& path) {
    return ResourceRegistry().factories.contains(path);
}

std::shared_ptr<Object>
Resources::LoadData(const std::string& path,
                    const std::function<std::shared_ptr<Object>(std::string_view text)>& read) {
    std::optional<std::string> text = LoadText(path);
    if (!text) {
        return nullptr;
    }
    try {
        return read(*text);
    } catch (...) {
        Runtime::Console::LogError("Failed to read the resource '" + path
                                   + "': " + Runtime::ExceptionMessage(std::current_exception()));
        return nullptr;
    }
}

}  // namespace Engine
