#pragma once

// The sign-in screen through which the player links a platform account for cloud saves,
// opened without parameters by the cloud-save glue. It closes through its close button or when
// the social button's sign-in overlay closes; the device back button does nothing while it is
// open (the screen base holds the press). Tutorial overlays that showed when it opened are
// hidden meanwhile and shown again when it has closed. Its animations run on unscaled time.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

// The platform sign-in button of the cloud saves, as the sign-in screen uses it; the cloud-save
// area's button derives from it.
class CloudSavesSocialButtonController : public Engine::Behaviour {
public:
    virtual void Init() {}

    // The platform's sign-in overlay has closed.
    Runtime::Event<> OverlayClosed;
};

RUNTIME_TYPE_NAME(CloudSavesSocialButtonController, "Game.CloudSavesSocialButtonController")

class SocialLoginScreen final : public Loomwork::UI::UIScreen<SocialLoginScreen> {
public:
    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> rootGroup;
        Engine::Ref<Engine::UI::Graphic> shade;
        Engine::Ref<Engine::UI::Graphic> back;
        Engine::Ref<CloudSavesSocialButtonController> socialButton;
        Engine::Ref<Engine::UI::Button> closeButton;
    };

    static constexpr float kAnimationSeconds = 0.3f;

    void SetViews(Views views) { _views = std::move(views); }

    // Once: the closing animation, then the tutorials back when hidden here, then the close.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    Views _views;
    Runtime::ScopedSubscription _overlayClosed;
    Runtime::ScopedSubscription _closeClicked;
    bool _tutorialVisible = false;
};

RUNTIME_TYPE_NAME(SocialLoginScreen, "Game.SocialLoginScreen")

}  // namespace Game
