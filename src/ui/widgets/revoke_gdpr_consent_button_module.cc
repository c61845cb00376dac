/*
 * Awake decides once whether the button is shown and listens; the first click ends both and passes
 * the revocation to the SDK.
 */
#include "ui/widgets/revoke_gdpr_consent_button_module.h"

#include "publisher/quill_kit.h"

namespace Loomwork::UI {

void RevokeGdprConsentButtonModule::Awake() {
    TryAssignMainComponent();
    const bool applicable = QuillKitInternal::QuillKit::isGdprApplicable().value_or(false);
    if (applicable && Button()) {
        _click = Button()->OnClick.Subscribe(this, &RevokeGdprConsentButtonModule::OnClicked);
    }
    SetVisible(applicable);
}

void RevokeGdprConsentButtonModule::SetVisible(bool visible) {
    if (Button()) {
        Button()->SceneObject()->SetActive(visible);
    }
    if (_buttonHolder) {
        _buttonHolder->SetActive(visible);
    }
}

void RevokeGdprConsentButtonModule::OnClicked() {
    // Unsubscribed first, so a button that is shown again cannot revoke a second time.
    _click.Reset();
    SetVisible(false);
    QuillKitInternal::QuillKit::revokeGdprConsent();
}

}  // namespace Loomwork::UI
