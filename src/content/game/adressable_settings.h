#pragma once

// Settings assets loaded from downloadable content by key and kept for the rest of the run (their
// handles are never given back). TryLoad starts a load nobody waits for; a failure is logged as a
// warning and the key can be tried again.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "content/service/addressable_service.h"
#include "content/service/addressable_utils.h"
#include "host/app_host/task_extensions.h"
#include "platform/engine/ref.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

template <class T>
class AdressableSettings {
public:
    void TryLoad(const std::string& key) {
        if (_state->isLoading.contains(key) || _state->settings.contains(key)) {
            return;
        }
        _state->isLoading.insert(key);
        Halden::Threading::TaskExtensions::Forget(LoadAsync(_state, key));
    }

    // None for an empty key or one that is not loaded (yet).
    Engine::Ref<T> Get(const std::string& key) const {
        auto found = key.empty() ? _state->settings.end() : _state->settings.find(key);
        return found == _state->settings.end() ? Engine::Ref<T>() : found->second;
    }

private:
    // Shared with the loads, which may end after their owner.
    struct State {
        std::unordered_map<std::string, Engine::Ref<T>> settings;
        std::unordered_set<std::string> isLoading;
    };

    static Runtime::Task<> LoadAsync(std::shared_ptr<State> state, std::string key) {
        try {
            const auto service = Loomwork::Addressable::AddressableService::Required();
            Runtime::Task<Content::AssetOperationHandle<T>> load =
                service->template LoadAssetAsync<T>(key);
            Content::AssetOperationHandle<T> handle = co_await load;
            Runtime::Task<> done = handle.Task();
            co_await done;
            if (handle.Status() != Content::AsyncOperationStatus::Succeeded) {
                Loomwork::Addressable::AddressableUtils::ReleaseOperationHandle(handle, false);
                throw Runtime::Exception("Faield to download " + key);
            }
            state->isLoading.erase(key);
            state->settings.emplace(key, handle.Result());
        } catch (...) {
            state->isLoading.erase(key);
            Runtime::Console::LogWarning(Runtime::ExceptionMessage(std::current_exception()));
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
