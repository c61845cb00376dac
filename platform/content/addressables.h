#pragma once

// A stand-in of the downloadable-content system, for a machine without it: content is registered
// by address, loads complete at the next pump of the main-thread context, and every load gives a
// handle that holds the asset until it is released.
//
//     Content::Addressables::Register("Music/Boss", [] { return MakeClip(); });
//     auto handle = Content::Addressables::LoadAssetAsync("Music/Boss");
//     ... once handle.IsDone(): handle.Status(), handle.Result() ...
//     Content::Addressables::Release(handle);
//
// Catalogues, downloads and their retry policy belong to the content-delivery service built on
// top of it. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace Content {

enum class AsyncOperationStatus {
    None = 0,
    Succeeded = 1,
    Failed = 2,
};

class AsyncOperationHandle {
public:
    // A handle of no load.
    AsyncOperationHandle() = default;

    // Made by a load and not released yet.
    bool IsValid() const;

    bool IsDone() const;

    // None while the load runs; Failed for an unknown address or content that gave nothing.
    AsyncOperationStatus Status() const;

    // The loaded asset while the handle is valid and the load succeeded, else an unset handle.
    Engine::Ref<Engine::Object> Result() const;

    bool operator==(const AsyncOperationHandle&) const = default;

private:
    friend class Addressables;

    struct State;

    explicit AsyncOperationHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

class Addressables {
public:
    using Factory = std::function<std::shared_ptr<Engine::Object>()>;

    Addressables() = delete;

    // Makes content loadable at `address` (again: replaces it). The factory runs once, at the
    // first load while no handle holds the asset.
    static void Register(const std::string& address, Factory factory);

    static AsyncOperationHandle LoadAssetAsync(const std::string& address);

    // The handle becomes invalid; the asset is unloaded with its last handle. An invalid handle
    // is ignored.
    static void Release(const AsyncOperationHandle& handle);

    // How many valid handles hold the content at `address`.
    static int HandleCount(const std::string& address);
};

}  // namespace Content
