/*
 * Wires the panel's parts to their services when the screen loads and puts the game back when it
 * goes. OnLoaded subscribes the buttons and switches, applies the mode, hides the tutorial and
 * starts the opening tween, whose end makes the panel interactive. Close claims the closing once,
 * plays the panel out and then restores the game before the base gets the result; OnDestroy
 * restores it for a screen that never got that far. Handlers that capture this live in
 * _subscriptions, while tween and loot callbacks hold a Ref and test it first.
 */
#include "meta_screens/settings/settings_screen.h"

#include <algorithm>
#include <utility>

#include "backend/client/account.h"
#include "backend/services/quillbay_services_client.h"
#include "extensions/core/engine_classes_extensions.h"
#include "framework/module/sound_switches.h"
#include "game/liveops/nakama_client_helper.h"
#include "host/app_host/hosted_service.h"
#include "host/framework/build_info.h"
#include "hud/time_scale_manager.h"
#include "hud/tutorial_controller.h"
#include "meta_screens/settings/cloud_save_alert_screen.h"
#include "meta_screens/settings/cloud_save_sign_in_button.h"
#include "meta_screens/settings/language_button_module.h"
#include "meta_screens/settings/localization_list_item.h"
#include "meta_screens/settings/localization_screens.h"
#include "meta_screens/settings/no_internet_connection_screen.h"
#include "meta_screens/settings/panel_tweens.h"
#include "meta_screens/settings/save_selection_screens.h"
#include "meta_screens/settings/social_subscription_popup.h"
#include "meta_screens/settings/state_switch.h"
#include "meta_screens/settings/web_link.h"
#include "platform/engine/clipboard.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "publisher/analytics/analytics_helper.h"
#include "publisher/quill_kit.h"
#include "resources/reward_settings.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/cloud_save_settings.h"
#include "settings/game_settings.h"
#include "settings/travel_and_social_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products_helper.h"
#include "ui/screens/alerts_service.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/overlay_loading_controller.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/loom_toggle.h"
#include "world/location.h"

namespace Game {

namespace {

constexpr std::string_view kUserIdPrefix = "T:_";
constexpr std::size_t kShortUserIdLength = 10;

using Halden::Ioc::HostedService;

}  // namespace

std::string SettingsScreen::FormatUserId(std::string_view accountId, bool shortId) {
    // The prefix goes before the cut, so it never counts towards the ten: "T:_abcdefghijklm"
    // becomes "abcdefghijklm", and "abcdefghij" when short.
    if (accountId.starts_with(kUserIdPrefix)) {
        accountId.remove_prefix(kUserIdPrefix.size());
    }
    if (shortId) {
        accountId = accountId.substr(0, std::min(accountId.size(), kShortUserIdLength));
    }
    // Up to here accountId only views the caller's text, so the result is copied into a string of
    // its own.
    return std::string(accountId);
}

std::string SettingsScreen::GetUserId(bool shortId) {
    const auto client = NakamaClientHelper::ServicesClient();
    if (!client || !client->HasAccount()) {
        return {};
    }
    return FormatUserId(client->Account()->UserId(), shortId);
}

bool SettingsScreen::IsInteractive() const {
    return _interactive && !IsClosing();
}

void SettingsScreen::Subscribe(const Engine::Ref<Loomwork::UI::LoomButton>& button,
                               std::function<void()> run) {
    // A part the scene leaves unset is skipped. The kept subscription ties the handler to this
    // screen, which matters because the handlers capture this.
    if (button) {
        _subscriptions.push_back(button->OnClick.Subscribe(std::move(run)));
    }
}

void SettingsScreen::Awake() {
    // OnLoaded and RestoreGame test _timeScales again, so a screen without a manager still opens
    // in pause mode but leaves the clock alone.
    if (!_timeScales) {
        _timeScales = HostedService<TimeScaleManager>();
    }
}

void SettingsScreen::OnLoaded(const SettingsScreenInput& input) {
    _input = input;
    _interactive = false;
    Subscribe(_closeButton, [this] { Close(); });
    // The blocker goes dead with its first tap. A second way of closing in the same moment is
    // turned away by BeginClosing in Close.
    Subscribe(_touchBlocker, [this] {
        _touchBlocker->SetInteractable(false);
        Close();
    });
    Subscribe(_privacyPolicyButton,
              [] { OpenWebLink(QuillKitInternal::QuillKit::GetPrivacyPolicyLink()); });
    if (_versionText) {
        _versionText->SetText(Loomwork::BuildInfo::FormatedVersion());
    }
    WireToggles();

    const bool pause = _input.Mode == SettingsScreenMode::Pause;
    if (_title) {
        _title->SetKey(pause ? "pause_key" : "settings_key");
    }
    // The modifier is kept in _pause because RestoreGame has to hand the same object back to take
    // it off again.
    if (pause && _timeScales) {
        _pause = std::make_shared<TimeScaleZeroModifier>();
        _timeScales->AddModifier(_pause);
    }
    // An answer that is not known yet counts as not applicable. In pause mode the kit is not even
    // asked and the button stays hidden.
    const bool consent = !pause && QuillKitInternal::QuillKit::isGdprApplicable().value_or(false);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_consentButton, consent);
    if (consent) {
        Subscribe(_consentButton, [this] {
            // Hidden before the revoking, so one opening of the screen offers it once.
            _consentButton->SceneObject()->SetActive(false);
            QuillKitInternal::QuillKit::revokeGdprConsent();
        });
    }

    // Missing social settings count as switched off: the zone is hidden and the links stay
    // unwired.
    const GameSettings::SocialSettings* social = SocialRewardLinks::Settings();
    const bool socialEnabled = social != nullptr && social->IsSocialEnabled();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_socialZone, socialEnabled);
    if (socialEnabled) {
        // The members are matched by position, Facebook's parts first and Discord's second. Two
        // layouts or amounts swapped here would still compile and show on the wrong link.
        _socialLinks.Wire({_facebookButton, _facebookRewardLayout, _facebookRewardState,
                           _facebookRewardAmount, _facebookRewardIcon},
                          {_discordButton, _discordRewardLayout, _discordRewardState,
                           _discordRewardAmount, _discordRewardIcon});
    }

    // IsReady is asked first, so the settings are read only once they are there.
    const bool cloudSaves =
        GameSettings::IsReady() && GameSettings::Get().CloudSaveSettings().IsEnabled();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_cloudSaveButton, cloudSaves);
    if (cloudSaves) {
        const auto save = CurrentSaveArea<CoreSaveArea>();
        // Without a save area the player counts as signed out. This sets the starting state; the
        // subscription below only follows later changes.
        ApplyCloudSaveState(save && save->IsCloudSaveActivated());
        Subscribe(_copyIdButton, [this] { CopyUserId(); });
        if (const auto signIn = _cloudSaveButton
                                    ? _cloudSaveButton->GetComponent<CloudSaveSignInButton>()
                                    : Engine::Ref<CloudSaveSignInButton>()) {
            signIn->Init();
            _subscriptions.push_back(signIn->CloudSavesStatusChanged.Subscribe(
                [this](bool activated) { ApplyCloudSaveState(activated); }));
        }
    } else {
        // Only this branch touches the separator; with cloud saves on it stays as the scene has
        // it.
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_copyIdButton, false);
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_separator, false);
    }
    if (_idText) {
        // The formatter asks for the id each time it runs, so an account that arrives after
        // loading shows up with the next update of the text.
        _idText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [](const Runtime::CulturePtr&, const std::string& text) {
                return Runtime::Format(text, GetUserId(true));
            }));
    }

    // The visibility is read before the hiding, so a tutorial that was already hidden stays hidden
    // after the close. _tutorialHidden records that there is something to give back.
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        _cachedTutorialVisible = tutorials->Visible();
        _tutorialHidden = true;
        tutorials->SetVisible(false);
    }
    UIScreen::OnLoaded(input);
    AnimateIn();
    // Comes after the wiring, since it works on the links wired above.
    PrepareRewards();
}

void SettingsScreen::WireToggles() {
    const auto wire = [this](const Engine::Ref<Loomwork::UI::LoomToggle>& toggle, bool value,
                             std::function<void(bool)> changed) {
        if (!toggle) {
            return;
        }
        // The starting value is set before the subscription, so setting it is not written back as
        // a change by the player.
        toggle->InitWith(value);
        _subscriptions.push_back(toggle->OnValueChanged.Subscribe(std::move(changed)));
    };
    wire(_bgmToggle, Loomwork::SoundSwitches::IsMusicOn(), &Loomwork::SoundSwitches::SetMusicOn);
    wire(_sfxToggle, Loomwork::SoundSwitches::IsSfxOn(), &Loomwork::SoundSwitches::SetSfxOn);
    wire(_hapticToggle, Loomwork::SoundSwitches::IsHapticOn(),
         &Loomwork::SoundSwitches::SetHapticOn);
}

void SettingsScreen::ApplyCloudSaveState(bool authenticated) {
    // The text is refreshed just before its button shows; signed out, it is left as it was.
    if (authenticated && _idText) {
        _idText->UpdateView(true);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_copyIdButton, authenticated);
}

void SettingsScreen::PrepareRewards() {
    // The loot callback can arrive while the panel is already on its way out, and then nothing new
    // is prepared.
    if (!IsClosing()) {
        _socialLinks.PrepareRewards();
    }
}

void SettingsScreen::OnApplicationFocus(bool focused) {
    if (!focused) {
        return;
    }
    // The player is back, for instance from a link's web page. The loot may close after this
    // screen is gone, hence the Ref; if the screen is still there, the next rewards are prepared.
    _socialLinks.ShowScheduledLoot([self = Engine::Ref<SettingsScreen>::From(this)] {
        if (self) {
            self->PrepareRewards();
        }
    });
}

void SettingsScreen::CopyUserId() {
    // The long form is copied although the text shows the short one. The copy does not depend on
    // the alerts service, which only adds the hint.
    Engine::Clipboard::SetText(GetUserId(false));
    if (const auto alerts = HostedService<Loomwork::IAlertsService>()) {
        static_cast<void>(Loomwork::AlertsServiceExtensions::ShowHint(
            *alerts, "Your ID was copied to the clipboard!", "social_id_copied_key",
            CopiedHintSeconds));
    }
}

void SettingsScreen::AnimateIn() {
    AnimatePanelIn(this, _shade, _panelGroup, _backPanel,
                   [self = Engine::Ref<SettingsScreen>::From(this)] {
                       if (self) {
                           // Set at the tween's end, so a back press during the opening is
                           // suppressed instead of closing a panel half shown.
                           self->_interactive = true;
                       }
                   });
}

void SettingsScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsInteractive()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

void SettingsScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The state is tested first, so a screen that is not active does not use up its one
    // BeginClosing. Later calls stop here, and their results are dropped.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    _interactive = false;
    ClosingStarted();
    // The result is captured by value, because the caller's reference may be gone when the tween
    // ends.
    AnimatePanelOut(this, _shade, _panelGroup, _backPanel,
                    [self = Engine::Ref<SettingsScreen>::From(this), result] {
                        if (self) {
                            self->RestoreGame();
                            // Named through the base, since a plain Close would come back to this
                            // override and be turned away. The clock and the tutorial are restored
                            // by then, so whoever receives the result finds the game as it was.
                            self->UIScreen::Close(result);
                        }
                    });
}

void SettingsScreen::RestoreGame() {
    // A normal close comes through here twice, at the tween's end and again from OnDestroy.
    // Resetting _pause and _tutorialHidden makes the second pass do nothing, so it cannot undo a
    // later change to the tutorial.
    if (_pause && _timeScales) {
        _timeScales->RemoveModifier(_pause);
    }
    _pause.reset();
    if (!_tutorialHidden) {
        return;
    }
    _tutorialHidden = false;
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->SetVisible(_cachedTutorialVisible);
    }
}

void SettingsScreen::OnDestroy() {
    // The tweens go first, so that none keeps working on a panel being torn down.
    Engine::Tweens::Kill(this);
    // A screen dropped without its closing (a reload, its scene unloaded) leaves the clock
    // running and the tutorial as it found them.
    RestoreGame();
    // Drops the handlers that captured this before the base is torn down.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(SettingsScreen)
ENGINE_COMPONENT_TYPE(SettingsScreen)

void RegisterSettingsScreenComponentTypes() {
    // Has to run before a scene that uses these types is instantiated. LoomButton and
    // LocalizedTextModule, which the screen also needs, are not in this list; the tests register
    // them separately.
    Engine::ComponentTypes::Register<Loomwork::UI::LoomToggle>();
    Engine::ComponentTypes::Register<StateSwitch>();
    Engine::ComponentTypes::Register<SettingsScreen>();
    Engine::ComponentTypes::Register<LanguageButtonModule>();
    Engine::ComponentTypes::Register<LocalizationListItem>();
    Engine::ComponentTypes::Register<LocalizationSelectScreen>();
    Engine::ComponentTypes::Register<LocalizationAlertScreen>();
    Engine::ComponentTypes::Register<SocialSubscriptionPopup>();
    Engine::ComponentTypes::Register<NoInternetConnectionScreen>();
    Engine::ComponentTypes::Register<SavePreview>();
    Engine::ComponentTypes::Register<SaveSelectionScreen>();
    Engine::ComponentTypes::Register<SaveSelectionWarningScreen>();
    Engine::ComponentTypes::Register<CloudSaveAlertScreen>();
    Engine::ComponentTypes::Register<CloudSaveSignInButton>();
    Engine::ComponentTypes::Register<Loomwork::UI::OverlayLoadingController>();
}

}  // namespace Game
