#pragma once

// The logo screen that covers the jump from the intro to the first real island: opened without
// parameters and without the transit shadow, it fades its background in (the logo stays
// transparent) and closes itself once the game manager's current location has loaded, after a
// pause and a fade-out. It switches the HUD's transit shadow off while it shows. Fades and the
// pause run on game time; the screen is their tween id.

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class StartLogoScreen final : public Loomwork::UI::UIScreen<StartLogoScreen> {
public:
    struct Views {
        Engine::Ref<Engine::UI::Image> background;
        Engine::Ref<Engine::UI::Image> logo;
    };

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kClosePauseSeconds = 0.3f;

    void SetViews(Views views) { _views = std::move(views); }

    // Once: stops listening, then the pause and the fade-out; the shadow comes back on before
    // the screen closes.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void StopListening();

    Views _views;
    Runtime::ScopedSubscription _sceneLoaded;
};

RUNTIME_TYPE_NAME(StartLogoScreen, "Game.StartLogoScreen")

}  // namespace Game
