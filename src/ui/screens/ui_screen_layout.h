#pragma once

// The process-wide registry of screens: the settings the framework module copies in at start-up
// and the screen manager through which screen scenes load.

#include <memory>
#include <string>

#include "platform/runtime/type_info.h"
#include "ui/screens/i_ui_screen_manager.h"

namespace Loomwork::UI {

class UIScreenLayout {
public:
    UIScreenLayout() = delete;

    // The sorting order of the first screen.
    static int Order();
    static void SetOrder(int order);

    // The plane distance of the first screen's canvas, and what each further screen adds.
    static float PlaneDistance();
    static void SetPlaneDistance(float distance);
    static float PlaneDistanceStep();
    static void SetPlaneDistanceStep(float step);

    // Whether assets no longer in use are unloaded after a screen closes.
    static bool UnloadUnusedAssetsAfterClose();
    static void SetUnloadUnusedAssetsAfterClose(bool value);

    // Empty until the framework module's run step sets it.
    static const std::shared_ptr<IUIScreenManager>& ScreenManager();
    static void SetScreenManager(std::shared_ptr<IUIScreenManager> manager);

    // The scene of a screen type: the type's name without its namespace.
    template <class TScreen>
    static std::string GetSceneName() {
        return std::string(Runtime::TypeOf<TScreen>()->Name());
    }
};

}  // namespace Loomwork::UI
