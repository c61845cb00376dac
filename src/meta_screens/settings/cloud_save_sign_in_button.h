#pragma once

// The cloud save's sign-in button on the settings screen: signed out it signs in to the game
// server and turns the cloud save on, signed in it turns it off. Its text and the sign-in info
// button follow the save's state (and the language); a request shows the loading overlay, and
// presses while one runs are ignored. A failed or faulted sign-in changes nothing and shows the
// failure hint. The info button pops the sign-in info up for 3 s; a press while it grows is
// ignored, one while it shows keeps it up 3 s more.

#include <tuple>

#include "game/play/social_login_screen.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class RectTransform;
}

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
class OverlayLoadingController;
}  // namespace Loomwork::UI

namespace Game {

class CloudSaveSignInButton final : public CloudSavesSocialButtonController {
public:
    static constexpr const char* SignInKey = "play_services_in_key";
    static constexpr const char* SignOutKey = "play_services_out_key";
    static constexpr float InfoSeconds = 3.0f;

    void Init() override;

    // Raised with true after a sign-in, false once the cloud save was turned off.
    Runtime::Event<bool> CloudSavesStatusChanged;

    bool IsRequesting() const { return _requesting; }

    template <class Self = CloudSaveSignInButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_gameCenterIcon", &Self::_gameCenterIcon),
                          Field("_playServicesIcon", &Self::_playServicesIcon),
                          Field("_text", &Self::_text),
                          Field("_changeText", &Self::_changeText),
                          Field("_loginInfoButton", &Self::_loginInfoButton),
                          Field("_loginInfoPopup", &Self::_loginInfoPopup),
                          Field("_showLoginInfoButton", &Self::_showLoginInfoButton),
                          Field("_loadingOverlay", &Self::_loadingOverlay)};
    }

protected:
    void OnDestroy() override;

private:
    void ApplyState(bool authenticated);
    void OnPressed();
    Runtime::Task<> SignInAsync();
    void HideOverlay();
    void OnInfoPressed();
    void StartInfoHide();

    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::SceneObject> _gameCenterIcon;
    Engine::Ref<Engine::SceneObject> _playServicesIcon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _text;
    bool _changeText = true;
    Engine::Ref<Loomwork::UI::LoomButton> _loginInfoButton;
    Engine::Ref<Engine::UI::RectTransform> _loginInfoPopup;
    bool _showLoginInfoButton = true;
    Engine::Ref<Loomwork::UI::OverlayLoadingController> _loadingOverlay;

    bool _requesting = false;
    bool _isHintActive = false;
    bool _isHintWaiting = false;
    Runtime::ScopedSubscription _pressed;
    Runtime::ScopedSubscription _infoPressed;
    Runtime::ScopedSubscription _cultureChanged;
};

RUNTIME_TYPE_NAME(CloudSaveSignInButton, "Game.CloudSaveSignInButton");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CloudSaveSignInButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(CloudSaveSignInButton);

}  // namespace Game
