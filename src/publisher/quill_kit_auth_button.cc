/*
 * Shows one of two buttons according to the remote switch and the sign-in state. The click
 * subscriptions live from OnEnable to OnDisable, while the state subscriptions live from Start to
 * OnDestroy. Refresh can deactivate its own object, so the state subscriptions must outlast
 * disabling; otherwise no later event could show it again.
 */
#include "publisher/quill_kit_auth_button.h"

#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "publisher/quill_kit.h"

namespace QuillKitInternal {

void QuillKitAuthButton::OnEnable() {
    if (!_loginButton || !_profileButton) {
        Runtime::Console::LogError("[QuillAuth] The login or profile button is not assigned.");
        SceneObject()->SetActive(false);
        return;
    }
    _loginClick = _loginButton->OnClick.Subscribe(&QuillKit::quillLogin);
    _profileClick = _profileButton->OnClick.Subscribe(&QuillKit::openQuillProfile);
}

void QuillKitAuthButton::Start() {
    _logInStateChanged = QuillKit::LogInStateChanged().Subscribe([this](bool) { Refresh(); });
    _remoteConfigChanged =
        QuillKit::RemoteConfigChanged().Subscribe(this, &QuillKitAuthButton::Refresh);
    // The events report only changes, so the first state is read here.
    Refresh();
}

void QuillKitAuthButton::Refresh() {
    if (!QuillKit::isInitialized()) {
        SceneObject()->SetActive(false);
        Runtime::Console::LogError(kNotInitializedError);
        return;
    }
    // Exactly 1 is needed: 0 or 2 hides the object.
    const bool shown = QuillKit::remoteConfig().runtime.quill_auth == 1;
    SceneObject()->SetActive(shown);
    if (!shown || !_loginButton || !_profileButton) {
        return;
    }
    const bool signedIn = QuillKit::isUserLoggedIn();
    _loginButton->SceneObject()->SetActive(!signedIn);
    _profileButton->SceneObject()->SetActive(signedIn);
}

void QuillKitAuthButton::OnDisable() {
    _loginClick.Reset();
    _profileClick.Reset();
}

void QuillKitAuthButton::OnDestroy() {
    _logInStateChanged.Reset();
    _remoteConfigChanged.Reset();
}

}  // namespace QuillKitInternal
