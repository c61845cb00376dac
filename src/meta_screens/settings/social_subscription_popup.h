#pragma once

// The social popup: it invites the player to the game's two social pages, each with its
// one-time reward (a received reward's layout hides), as the settings screen's links do with
// the source "popup". It leaves the game clock alone; its tweens run on real time.

#include <tuple>

#include "meta_screens/settings/social_reward_links.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class StateSwitch;

struct SocialSubscriptionPopupInput {
    // Opened by the session on its own rather than by the HUD's widget; nothing depends on it.
    bool IsAutoShow = false;
};

class SocialSubscriptionPopup final
    : public Loomwork::UI::UIScreen<SocialSubscriptionPopup, SocialSubscriptionPopupInput,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "SocialSubscriptionPopup";

    // From the end of its opening to the start of its closing.
    bool IsInteractive() const { return _interactive && !IsClosing(); }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void Close() { Close(nullptr); }

    template <class Self = SocialSubscriptionPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_backPanel", &Self::_backPanel),
                          Field("_panelGroup", &Self::_panelGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_facebookButton", &Self::_facebookButton),
                          Field("_facebook", &Self::_facebook),
                          Field("_facebookAmount", &Self::_facebookAmount),
                          Field("_facebookIcon", &Self::_facebookIcon),
                          Field("_facebookRewardLayout", &Self::_facebookRewardLayout),
                          Field("_discordButton", &Self::_discordButton),
                          Field("_dicord", &Self::_dicord),
                          Field("_discordAmount", &Self::_discordAmount),
                          Field("_discordIcon", &Self::_discordIcon),
                          Field("_discordRewardLayout", &Self::_discordRewardLayout)};
    }

protected:
    void OnLoaded(const SocialSubscriptionPopupInput& input) override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void PrepareRewards();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::RectTransform> _backPanel;
    Engine::Ref<Engine::UI::CanvasGroup> _panelGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Loomwork::UI::LoomButton> _facebookButton;
    Engine::Ref<StateSwitch> _facebook;
    Engine::Ref<Engine::UI::UIText> _facebookAmount;
    Engine::Ref<Engine::UI::Image> _facebookIcon;
    Engine::Ref<Engine::SceneObject> _facebookRewardLayout;
    Engine::Ref<Loomwork::UI::LoomButton> _discordButton;
    Engine::Ref<StateSwitch> _dicord;
    Engine::Ref<Engine::UI::UIText> _discordAmount;
    Engine::Ref<Engine::UI::Image> _discordIcon;
    Engine::Ref<Engine::SceneObject> _discordRewardLayout;

    SocialSubscriptionPopupInput _input;
    SocialRewardLinks _socialLinks{"popup", true};
    bool _interactive = false;
    Runtime::ScopedSubscription _close;
    Runtime::ScopedSubscription _blocker;
};

RUNTIME_TYPE_NAME(SocialSubscriptionPopup, "Game.SocialSubscriptionPopup");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SocialSubscriptionPopup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SocialSubscriptionPopup);

}  // namespace Game
