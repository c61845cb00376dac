#pragma once

// The process-wide registry of the open screens: the screens that are enabled, oldest first, each
// placed above every other open screen when it joins (sorting order one above the highest,
// plane distance one step nearer per order above the first) and registered with the back-button
// chain while a user-input service is registered. It also holds the settings the framework
// module copies in at start-up, the screen manager through which screen scenes load, and the
// announcements, by screen type, that a screen has opened or has started closing.
//
// Orders are assigned only when a screen joins; nothing is renumbered when one leaves. Main
// thread only.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/i_ui_screen.h"
#include "ui/screens/i_ui_screen_manager.h"

namespace Loomwork::UI {

class UIScreenLayout {
public:
    UIScreenLayout() = delete;

    // Raised with the screen's own type when a screen has opened / starts closing.
    static Runtime::Event<Runtime::TypeKey>& ScreenLoaded();
    static Runtime::Event<Runtime::TypeKey>& ScreenClosing();

    // The listed screens, oldest first.
    static std::span<const std::shared_ptr<IUIScreen>> Screens();

    // Whether a listed screen is not an overlay: one the player deals with is open.
    [[nodiscard]] static bool HasScreensBesideOverlays();

    // The loaded scenes but those of the listed overlays: the game's own scenes and those of
    // the screens open or on their way.
    [[nodiscard]] static int ScenesBesideOverlays();

    // The order start: the sorting order below the first screen.
    static int Order();
    static void SetOrder(int order);

    // The plane distance of the first screen's canvas, and what each further order adds.
    static float PlaneDistance();
    static void SetPlaneDistance(float distance);
    static float PlaneDistanceStep();
    static void SetPlaneDistanceStep(float step);

    // Copied by every screen when it is created: whether assets no longer in use are unloaded
    // after it closes.
    static bool UnloadUnusedAssetsAfterClose();
    static void SetUnloadUnusedAssetsAfterClose(bool value);

#define LOOMWORK_SCREEN_SETTING_DEPRECATED(name)                                                   \
    [[deprecated("Property is deprecated. Use " name " to get value and config.UiScreen." name     \
                 " with AddLoomwork(config) to set value.")]]

    // The older names of the same settings.
    LOOMWORK_SCREEN_SETTING_DEPRECATED("Order") static int OrderStart() {
        return Order();
    }

    LOOMWORK_SCREEN_SETTING_DEPRECATED("Order") static void SetOrderStart(int order) {
        SetOrder(order);
    }

    LOOMWORK_SCREEN_SETTING_DEPRECATED("PlaneDistance") static float UiPlaneStart() {
        return PlaneDistance();
    }

    LOOMWORK_SCREEN_SETTING_DEPRECATED("PlaneDistance") static void SetUiPlaneStart(float value) {
        SetPlaneDistance(value);
    }

    LOOMWORK_SCREEN_SETTING_DEPRECATED("PlaneDistanceStep") static float UiPlaneDistance() {
        return PlaneDistanceStep();
    }

    LOOMWORK_SCREEN_SETTING_DEPRECATED("PlaneDistanceStep")

    static void SetUiPlaneDistance(float value) {
        SetPlaneDistanceStep(value);
    }

#undef LOOMWORK_SCREEN_SETTING_DEPRECATED

    // Empty until the framework module's run step sets it.
    static const std::shared_ptr<IUIScreenManager>& ScreenManager();
    static void SetScreenManager(std::shared_ptr<IUIScreenManager> manager);

    // Lists the screen above every listed one (its order and plane distance are set unless the
    // screen locks them) and registers it with the back-button chain.
    static void AddScreen(const std::shared_ptr<IUIScreen>& screen);

    // Unlists the first occurrence (nothing when absent) and unregisters it from the chain.
    static void RemoveScreen(const std::shared_ptr<IUIScreen>& screen);

    // The oldest listed screen that is a T (derived types included), or an empty handle.
    template <class T>
    static Engine::Ref<T> FindScreen() {
        for (const auto& screen : Screens()) {
            if (auto found = std::dynamic_pointer_cast<T>(screen)) {
                return Engine::Ref<T>(std::move(found));
            }
        }
        return {};
    }

    // The scene of a screen type: the type's name without its namespace.
    template <class TScreen>
    static std::string GetSceneName() {
        return SceneNameOf(Runtime::TypeOf<TScreen>());
    }

    static std::string SceneNameOf(Runtime::TypeKey screenType);

    template <class TScreen>
    static void OnScreenLoaded() {
        ScreenLoaded().Raise(Runtime::TypeOf<TScreen>());
    }

    template <class TScreen>
    static void OnScreenClosing() {
        ScreenClosing().Raise(Runtime::TypeOf<TScreen>());
    }

    using Predicate = std::function<bool(const UIScreenPredicateArgs&)>;

    // Unloads, straight through the engine, the scenes of the listed screens (newest first, each
    // screen unlisted first), then the other loaded scenes (last first), each pair only when the
    // predicate (when given) selects it. The UI camera's scene and the scene of kept objects are
    // never unloaded, nor the last loaded scene, which the engine keeps. The screens' own state
    // and callbacks are not touched. Cancellation ends the task after the next frame; the unload
    // already started goes on.
    static Runtime::Task<> UnloadAllScenesAsync(Predicate predicate,
                                                Runtime::CancellationToken cancellationToken);

private:
    static int GetMaxOrder();
    static Runtime::Task<> UnloadSceneAsync(UIScreenPredicateArgs args,
                                            Runtime::CancellationToken cancellationToken);
};

}  // namespace Loomwork::UI
