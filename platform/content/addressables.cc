#include "platform/content/addressables.h"

#include <map>
#include <utility>

#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Content {

struct AsyncOperationHandle::State {
    std::string address;
    bool done = false;
    bool released = false;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    Engine::Ref<Engine::Object> result;
};

namespace {

struct Entry {
    Addressables::Factory factory;
    std::shared_ptr<Engine::Object> loaded;
    int handles = 0;
};

std::map<std::string, Entry, std::less<>>& Catalogue() {
    static std::map<std::string, Entry, std::less<>> catalogue;
    return catalogue;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { Catalogue().clear(); });

bool AsyncOperationHandle::IsValid() const {
    return _state != nullptr && !_state->released;
}

bool AsyncOperationHandle::IsDone() const {
    return _state != nullptr && _state->done;
}

AsyncOperationStatus AsyncOperationHandle::Status() const {
    return _state == nullptr ? AsyncOperationStatus::None : _state->status;
}

Engine::Ref<Engine::Object> AsyncOperationHandle::Result() const {
    return IsValid() ? _state->result : Engine::Ref<Engine::Object>();
}

void Addressables::Register(const std::string& address, Factory factory) {
    Catalogue()[address].factory = std::move(factory);
}

AsyncOperationHandle Addressables::LoadAssetAsync(const std::string& address) {
    auto state = std::make_shared<AsyncOperationHandle::State>();
    state->address = address;
    Runtime::MainThreadContext::Post([state] {
        state->done = true;
        auto found = Catalogue().find(state->address);
        if (state->released || found == Catalogue().end() || !found->second.factory) {
            state->status = AsyncOperationStatus::Failed;
            return;
        }
        Entry& entry = found->second;
        if (entry.handles == 0 || entry.loaded == nullptr) {
            entry.loaded = entry.factory();
        }
        if (entry.loaded == nullptr) {
            state->status = AsyncOperationStatus::Failed;
            return;
        }
        ++entry.handles;
        state->status = AsyncOperationStatus::Succeeded;
        state->result = Engine::Ref<Engine::Object>(entry.loaded);
    });
    return AsyncOperationHandle(std::move(state));
}

void Addressables::Release(const AsyncOperationHandle& handle) {
    if (!handle.IsValid()) {
        return;
    }
    auto& state = *handle._state;
    state.released = true;
    if (state.status != AsyncOperationStatus::Succeeded) {
        return;
    }
    auto found = Catalogue().find(state.address);
    if (found != Catalogue().end() && --found->second.handles == 0) {
        found->second.loaded = nullptr;
    }
}

int Addressables::HandleCount(const std::string& address) {
    auto found = Catalogue().find(address);
    return found == Catalogue().end() ? 0 : found->second.handles;
}

}  // namespace Content
