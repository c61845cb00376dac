#pragma once

// The default screen manager: screen scenes loaded additively by name. The stand-in takes them
// from the application's scenes, as the downloadable-content stand-in has no scenes.

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/type_info.h"
#include "ui/screens/i_ui_screen_manager.h"

namespace Loomwork::UI {

class AddressableScreenManager final : public IUIScreenManager {
public:
    AddressableScreenManager() = default;

    using IUIScreenManager::Load;

    // A name the application does not know fails; the callback is not called.
    void Load(std::string name, LoadCallback callback, FailureCallback failed) override;
    void Unload(std::shared_ptr<IUIScreenHandle> handle, std::function<void()> callback) override;
};

RUNTIME_TYPE_NAME(AddressableScreenManager, "Loomwork.UI.AddressableScreenManager")

}  // namespace Loomwork::UI
