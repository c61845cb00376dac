/*
 * Opens and closes screens' scenes by running coroutines behind callback-style calls. Load and
 * Unload start a task without waiting for it; a wrapper awaits the static open or close and turns
 * its outcome into a callback or a reported error. The kind of handle made on opening records
 * where the scene came from, and closing picks the matching unload from it.
 */
#include "content/service/addressable_service_screen_manager.h"

#include <exception>
#include <utility>

#include "content/service/addressable_service.h"
#include "extensions/scene/scene_manager_utils.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/built_in_assets_repository.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"
#include "ui/screens/built_in_screen_manager.h"

namespace Loomwork::Addressable {

namespace {

// The name and callbacks are taken by value because the coroutine can outlive the Load call that
// starts it.
Runtime::Task<> OpenAndReport(std::string name, UI::IUIScreenManager::LoadCallback callback,
                              UI::IUIScreenManager::FailureCallback failed) {
    std::shared_ptr<UI::IUIScreenHandle> handle;
    try {
        Runtime::Task<std::shared_ptr<UI::IUIScreenHandle>> open =
            AddressableServiceScreenManager::OpenAsync(std::move(name));
        handle = co_await open;
    } catch (...) {
        UI::BuiltInScreenManager::ReportFailure(failed, std::current_exception());
        co_return;
    }
    // The callback runs outside the try block, so an exception it throws is not reported as a
    // failed load.
    if (callback) {
        callback(std::move(handle));
    }
}

Runtime::Task<> CloseAndReport(std::shared_ptr<UI::IUIScreenHandle> handle,
                               std::function<void()> callback) {
    try {
        Runtime::Task<> close = AddressableServiceScreenManager::CloseAsync(std::move(handle));
        co_await close;
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        co_return;
    }
    if (callback) {
        callback();
    }
}

}  // namespace

void AddressableServiceScreenManager::Load(std::string name, LoadCallback callback,
                                           FailureCallback failed) {
    Halden::Threading::TaskExtensions::Forget(
        OpenAndReport(std::move(name), std::move(callback), std::move(failed)));
}

void AddressableServiceScreenManager::Unload(std::shared_ptr<UI::IUIScreenHandle> handle,
                                             std::function<void()> callback) {
    Halden::Threading::TaskExtensions::Forget(
        CloseAndReport(std::move(handle), std::move(callback)));
}

Runtime::Task<std::shared_ptr<UI::IUIScreenHandle>>
AddressableServiceScreenManager::OpenAsync(std::string name) {
    // The built-in list is asked first, so a listed name never gets as far as requiring the
    // content service.
    if (BuiltInAssetsRepository::ContainsScreenKey(name)) {
        Runtime::Task<Engine::Scene> load =
            SceneManagerUtils::LoadBuiltInSceneAsync(name, Engine::LoadSceneMode::Additive);
        co_return std::make_shared<BuiltInHandle>(co_await load);
    }
    const std::shared_ptr<IAddressableService> service = AddressableService::Required();
    Runtime::Task<Content::SceneOperationHandle> load = service->LoadSceneAsync(name, name);
    Content::SceneOperationHandle handle = co_await load;
    if (handle.Status() != Content::AsyncOperationStatus::Succeeded) {
        // The error has to be copied out before the handle is released; a failure that carries no
        // exception still needs one to rethrow.
        std::exception_ptr error = handle.OperationException();
        if (error == nullptr) {
            error =
                std::make_exception_ptr(Runtime::Exception("Failed to load scene '" + name + "'."));
        }
        service->ReleaseOperationHandle(handle, false);
        std::rethrow_exception(error);
    }
    co_return std::make_shared<AddressableHandle>(std::move(handle));
}

Runtime::Task<>
AddressableServiceScreenManager::CloseAsync(std::shared_ptr<UI::IUIScreenHandle> handle) {
    if (auto content = std::dynamic_pointer_cast<AddressableHandle>(handle)) {
        // The service is required only while the handle is valid, so a second close of the same
        // screen does nothing, even without a host.
        if (content->SceneHandle().IsValid()) {
            Runtime::Task<Content::SceneOperationHandle> unload =
                AddressableService::Required()->UnloadSceneAsync(content->SceneHandle());
            co_await unload;
        }
    } else if (auto builtIn = std::dynamic_pointer_cast<BuiltInHandle>(handle)) {
        const auto unload = Engine::SceneManager::UnloadSceneAsync(builtIn->Scene());
        // The engine may return no operation, which counts as done; otherwise the loop looks once
        // per yield, so the close completes only after the unload has.
        while (unload != nullptr && !unload->IsDone()) {
            co_await Runtime::Yield();
        }
    }
}

}  // namespace Loomwork::Addressable
