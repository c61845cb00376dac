#pragma once

// The settings screen, behind the HUD's settings and pause buttons: the music, sound and
// vibration switches (each change written to the framework's save and to its service at once),
// the version, the player's id with its copy button, the social links with their one-time
// rewards and the privacy buttons. In pause mode the game clock stands still while it is open;
// its tweens run on real time so that they play there too.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/play/game_manager_services.h"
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

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
class LoomToggle;
}  // namespace Loomwork::UI

namespace Game {

class ITimeScaleModifier;
class TimeScaleManager;
class StateSwitch;

struct SettingsScreenInput {
    SettingsScreenMode Mode = SettingsScreenMode::Settings;
};

class SettingsScreen final : public Loomwork::UI::UIScreen<SettingsScreen, SettingsScreenInput,
                                                           Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "SettingsScreen";
    static constexpr float CopiedHintSeconds = 1.0f;

    // The player's account id on the game server, empty without one: the long form drops a
    // leading "T:_", the short one then keeps at most 10 characters.
    [[nodiscard]] static std::string FormatUserId(std::string_view accountId, bool shortId);
    [[nodiscard]] static std::string GetUserId(bool shortId);

    SettingsScreenMode Mode() const { return _input.Mode; }

    // The clock's scales the pause stops; the host's when the screen wakes without one.
    void SetTimeScaleManager(std::shared_ptr<TimeScaleManager> manager) {
        _timeScales = std::move(manager);
    }

    // Whether the panel takes taps: from the end of its opening to the start of its closing.
    bool IsInteractive() const;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void Close() { Close(nullptr); }

    template <class Self = SettingsScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_backPanel", &Self::_backPanel),
                          Field("_panelGroup", &Self::_panelGroup),
                          Field("_title", &Self::_title),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_bgmToggle", &Self::_bgmToggle),
                          Field("_sfxToggle", &Self::_sfxToggle),
                          Field("_hapticToggle", &Self::_hapticToggle),
                          Field("_socialZone", &Self::_socialZone),
                          Field("_facebookButton", &Self::_facebookButton),
                          Field("_facebookRewardLayout", &Self::_facebookRewardLayout),
                          Field("_facebookRewardState", &Self::_facebookRewardState),
                          Field("_facebookRewardAmount", &Self::_facebookRewardAmount),
                          Field("_facebookRewardIcon", &Self::_facebookRewardIcon),
                          Field("_discordButton", &Self::_discordButton),
                          Field("_discordRewardLayout", &Self::_discordRewardLayout),
                          Field("_discordRewardState", &Self::_discordRewardState),
                          Field("_discordRewardAmount", &Self::_discordRewardAmount),
                          Field("_discordRewardIcon", &Self::_discordRewardIcon),
                          Field("_cloudSaveButton", &Self::_cloudSaveButton),
                          Field("_copyIdButton", &Self::_copyIdButton),
                          Field("_idText", &Self::_idText),
                          Field("_separator", &Self::_separator),
                          Field("_consentButton", &Self::_consentButton),
                          Field("_privacyPolicyButton", &Self::_privacyPolicyButton),
                          Field("_versionText", &Self::_versionText)};
    }

protected:
    void Awake() override;
    void OnLoaded(const SettingsScreenInput& input) override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void WireToggles();
    void ApplyCloudSaveState(bool authenticated);
    void PrepareRewards();
    void CopyUserId();
    void AnimateIn();
    // Takes the pause's zero factor off and shows the tutorial as it was, once.
    void RestoreGame();
    void Subscribe(const Engine::Ref<Loomwork::UI::LoomButton>& button, std::function<void()> run);

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::RectTransform> _backPanel;
    Engine::Ref<Engine::UI::CanvasGroup> _panelGroup;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Loomwork::UI::LoomToggle> _bgmToggle;
    Engine::Ref<Loomwork::UI::LoomToggle> _sfxToggle;
    Engine::Ref<Loomwork::UI::LoomToggle> _hapticToggle;
    Engine::Ref<Engine::SceneObject> _socialZone;
    Engine::Ref<Loomwork::UI::LoomButton> _facebookButton;
    Engine::Ref<Engine::SceneObject> _facebookRewardLayout;
    Engine::Ref<StateSwitch> _facebookRewardState;
    Engine::Ref<Engine::UI::UIText> _facebookRewardAmount;
    Engine::Ref<Engine::UI::Image> _facebookRewardIcon;
    Engine::Ref<Loomwork::UI::LoomButton> _discordButton;
    Engine::Ref<Engine::SceneObject> _discordRewardLayout;
    Engine::Ref<StateSwitch> _discordRewardState;
    Engine::Ref<Engine::UI::UIText> _discordRewardAmount;
    Engine::Ref<Engine::UI::Image> _discordRewardIcon;
    Engine::Ref<Engine::SceneObject> _cloudSaveButton;
    Engine::Ref<Loomwork::UI::LoomButton> _copyIdButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _idText;
    Engine::Ref<Engine::SceneObject> _separator;
    Engine::Ref<Loomwork::UI::LoomButton> _consentButton;
    Engine::Ref<Loomwork::UI::LoomButton> _privacyPolicyButton;
    Engine::Ref<Engine::UI::UIText> _versionText;

    SettingsScreenInput _input;
    std::shared_ptr<TimeScaleManager> _timeScales;
    std::shared_ptr<ITimeScaleModifier> _pause;
    bool _interactive = false;
    bool _cachedTutorialVisible = false;
    bool _tutorialHidden = false;
    SocialRewardLinks _socialLinks{"setting", false};
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(SettingsScreen, "Game.SettingsScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SettingsScreen);

// Registers the component types of the settings screen, its language button, the language
// screens, the social popup, the no-connection notice and the cloud save's screens with the
// scene files.
void RegisterSettingsScreenComponentTypes();

}  // namespace Game
