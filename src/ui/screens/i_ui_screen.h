#pragma once

// What the open-screen layout sees of a screen: its sorting order and plane distance on the UI
// camera, and the scene it was loaded in. Every screen is a back-button handler, so the layout
// can register it with the back-button chain.

#include <memory>

#include "platform/engine/scene.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/back_button_handler.h"

namespace Loomwork::UI {

class IUIScreen : public IBackButtonHandler {
public:
    virtual int Order() const = 0;
    virtual void SetOrder(int order) = 0;

    virtual float PlaneDistance() const = 0;
    virtual void SetPlaneDistance(float distance) = 0;

    // The screen's loaded scene; an unloaded (invalid) scene while it is not open.
    virtual Engine::Scene Scene() const = 0;

    // Drawn over the game while it plays, opened and closed by the game itself: no screen the
    // player deals with, so what waits for the open screens to go does not wait for it.
    virtual bool IsOverlay() const { return false; }
};

RUNTIME_TYPE_NAME(IUIScreen, "Loomwork.UI.IUIScreen")

// One (screen, scene) pair that UIScreenLayout::UnloadAllScenesAsync offers its predicate: a
// listed screen with its scene, or a loaded scene without a listed screen.
struct UIScreenPredicateArgs {
    UIScreenPredicateArgs(std::shared_ptr<IUIScreen> screen, Engine::Scene scene)
        : Screen(std::move(screen))
        , Scene(scene) {}

    const std::shared_ptr<IUIScreen> Screen;
    const Engine::Scene Scene;
};

}  // namespace Loomwork::UI
