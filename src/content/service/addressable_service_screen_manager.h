#pragma once

// The screen manager while the content service is present: a screen's scene (named after the
// screen) opens from the application's built-in scenes when the built-in assets repository lists
// its name, otherwise as downloadable content through the content service, which downloads what
// is missing under its default policy first. A failed open or close goes to the failure callback
// (or the log); its callback never comes.

#include <functional>
#include <memory>
#include <string>

#include "platform/content/addressables.h"
#include "platform/engine/scene.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/i_ui_screen_manager.h"

namespace Loomwork::Addressable {

class AddressableServiceScreenManager final : public UI::IUIScreenManager {
public:
    class BuiltInHandle final : public UI::IUIScreenHandle {
    public:
        explicit BuiltInHandle(Engine::Scene scene) : _scene(scene) {}

        Engine::Scene Scene() const override { return _scene; }

    private:
        Engine::Scene _scene;
    };

    // Holds the content service's scene handle until the screen's unload releases it.
    class AddressableHandle final : public UI::IUIScreenHandle {
    public:
        explicit AddressableHandle(Content::SceneOperationHandle sceneHandle)
            : _sceneHandle(std::move(sceneHandle)) {}

        const Content::SceneOperationHandle& SceneHandle() const { return _sceneHandle; }

        Engine::Scene Scene() const override { return _sceneHandle.Result().Scene; }

    private:
        Content::SceneOperationHandle _sceneHandle;
    };

    using IUIScreenManager::Load;

    void Load(std::string name, LoadCallback callback, FailureCallback failed) override;

    // A null handle, or a content handle whose scene handle is no longer valid, unloads nothing.
    void Unload(std::shared_ptr<UI::IUIScreenHandle> handle,
                std::function<void()> callback) override;

    // The screen's scene, opened; a content scene that did not load fails with its error, or
    // "Failed to load scene '<name>'.", after its handle was released.
    static Runtime::Task<std::shared_ptr<UI::IUIScreenHandle>> OpenAsync(std::string name);

    static Runtime::Task<> CloseAsync(std::shared_ptr<UI::IUIScreenHandle> handle);
};

RUNTIME_TYPE_NAME(AddressableServiceScreenManager,
                  "Loomwork.Addressable.AddressableServiceScreenManager")

}  // namespace Loomwork::Addressable
