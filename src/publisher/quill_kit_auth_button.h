#pragma once

// The publisher's profile button: its sign-in entry while the player is not signed in with the
// publisher, its profile entry once signed in. Shown only once the SDK is initialised and when
// the remote runtime value "quill_auth" is 1; it looks again when the sign-in state or the
// remote configuration changes.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {

class QuillKitAuthButton final : public Engine::Behaviour {
public:
    static constexpr const char* kNotInitializedError =
        "[QuillAuth] QuillKit is not initialized! Please initialize QuillKit first.";

    // Scene configuration, before the object is enabled.
    void SetButtons(Engine::Ref<Engine::UI::Button> loginButton,
                    Engine::Ref<Engine::UI::Button> profileButton) {
        _loginButton = std::move(loginButton);
        _profileButton = std::move(profileButton);
    }

    void Refresh();

    template <class Self = QuillKitAuthButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("loginButton", &Self::_loginButton),
                          Field("profileButton", &Self::_profileButton)};
    }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Button> _loginButton;
    Engine::Ref<Engine::UI::Button> _profileButton;
    Runtime::ScopedSubscription _loginClick;
    Runtime::ScopedSubscription _profileClick;
    Runtime::ScopedSubscription _logInStateChanged;
    Runtime::ScopedSubscription _remoteConfigChanged;
};

RUNTIME_TYPE_NAME(QuillKitAuthButton, "QuillKit.QuillKitAuthButton")

}  // namespace QuillKitInternal
