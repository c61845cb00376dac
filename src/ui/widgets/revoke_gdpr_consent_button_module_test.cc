/*
 * Checks the module against a scripted native SDK: the fixture sets the privacy answer, starts the
 * SDK and wakes the module, and the tests then compare visibility and the number of revocations
 * that reached the native side.
 */
#include "ui/widgets/revoke_gdpr_consent_button_module.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scoped_test_folders.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"

namespace Loomwork::UI {
namespace {

class RevokeGdprConsentButtonModuleTest : public ::testing::Test {
protected:
    // The button with its holder, woken once the SDK runs with privacy rules `applicable`.
    void Make(bool applicable) {
        // Set before the module wakes, because Awake asks for the answer only once.
        Sdk::QuillKitNative::Scripted().gdprApplicable = applicable;
        QuillKitInternal::Testing::StartQuillKit();
        _holder = Engine::SceneObject::Create("Privacy");
        auto object = Engine::SceneObject::Create("RevokeConsent");
        // Kept inactive while it is assembled, so that Awake runs with the holder already set.
        // Without privacy rules the module deactivates the object again during the activation
        // below.
        object->SetActive(false);
        _button = object->AddComponent<LoomButton>();
        _module = object->AddComponent<RevokeGdprConsentButtonModule>();
        _module->SetButtonHolder(_holder);
        object->SetActive(true);
    }

    // The engine button's click, as a tap raises it (the LoomButton's sound needs a host).
    void Click() {
        _button->OnClick.Raise();
        QuillKitInternal::Testing::Pump();
    }

    // Counts the calls instead of looking for one, so that a repeated revocation would show up as
    // 2.
    static int Revokes() {
        const std::vector<std::string> methods = QuillKitInternal::Testing::NativeMethods();
        return static_cast<int>(std::ranges::count(methods, "revokeGdprConsent"));
    }

    // Declared first and therefore destroyed last, after the references below.
    Engine::ScopedTestFolders _folders;
    Engine::Ref<Engine::SceneObject> _holder;
    Engine::Ref<LoomButton> _button;
    Engine::Ref<RevokeGdprConsentButtonModule> _module;
};

TEST_F(RevokeGdprConsentButtonModuleTest, WherePrivacyRulesApplyAClickRevokesOnceAndHides) {
    Make(true);
    EXPECT_TRUE(_button->SceneObject()->ActiveSelf());
    EXPECT_TRUE(_holder->ActiveSelf());

    Click();
    EXPECT_EQ(Revokes(), 1);
    EXPECT_FALSE(_button->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_holder->ActiveSelf());
    EXPECT_FALSE(Sdk::QuillKitNative::Scripted().gdprStatus);

    // Shown again by the screen, the button no longer listens.
    _button->SceneObject()->SetActive(true);
    Click();
    EXPECT_EQ(Revokes(), 1);
}

TEST_F(RevokeGdprConsentButtonModuleTest, WithoutPrivacyRulesTheButtonStaysHiddenAndDeaf) {
    Make(false);
    EXPECT_FALSE(_button->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_holder->ActiveSelf());
    // Activated by hand, so that a hidden button is not what keeps the count at 0: Awake never
    // subscribed to the click.
    _button->SceneObject()->SetActive(true);
    Click();
    EXPECT_EQ(Revokes(), 0);
}

}  // namespace
}  // namespace Loomwork::UI
