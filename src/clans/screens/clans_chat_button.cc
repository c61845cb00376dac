/*
 * Drives the HUD button that leads to the clans. Start hides it and notes whether the clans are
 * unlocked; if not, a completed mission or a reapplied configuration marks them so later. Update
 * then polls until the level allows the button, shows it and runs a step for the first showing
 * once the clans manager is ready. The badge and the click share one test of whether the chat can
 * be opened, so what is lit and what opens agree.
 */
#include "clans/screens/clans_chat_button.h"

#include <memory>

#include "clans/clan_data_storage.h"
#include "clans/clan_utils.h"
#include "clans/clans_manager.h"
#include "clans/screens/clan_screen_open_action.h"
#include "game/play/game_session.h"
#include "hud/ui_animation_extensions.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_value.h"
#include "save/game_save_services.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "settings/level_settings.h"
#include "settings/quill_kit_app.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

constexpr const char* kWaitingInitializationKeyOfChatButton = "clans_waiting_initialization_key";

}  // namespace

bool ClansChatButton::CanBeShown() const {
    if (!ClansManager::Instance() || !GameSettings::IsReady()) {
        return false;
    }
    const ClansSettings& settings = GameSettings::Get().ClansSettings();
    const Engine::Ref<GameSession>& session = GameSession::Instance();
    // The session tests come last and in this order, because the level's settings are read through
    // a session that must exist and be running.
    return settings.IsEnabled() && ClansManager::IsReachedInProgression(settings) && session
           && session->IsRunning() && !session->Settings().HideClanButton();
}

bool ClansChatButton::IsShown() const {
    return _button && _button->SceneObject()->ActiveSelf();
}

bool ClansChatButton::IsBadgeActive() const {
    return _chatBadge && _chatBadge->ActiveSelf();
}

void ClansChatButton::Start() {
    if (_button) {
        _button->SceneObject()->SetActive(false);
    }
    if (!GameSettings::IsReady()) {
        return;
    }
    // Subscriptions are made only while the clans are still locked. For a player who has them
    // already, `_fadeIn` stays false and Update shows the button without a fade.
    _reached = ClansManager::IsReachedInProgression(GameSettings::Get().ClansSettings());
    if (!_reached) {
        if (const auto missions = MissionsManager::Instance()) {
            _missionCompleted =
                missions->MissionCompleted.Subscribe(this, &ClansChatButton::OnMissionCompleted);
        }
        // The publisher's configuration can arrive after the level has loaded and move the
        // unlock to a mission the player has completed already.
        _configReapplied = QuillKitApp::RemoteConfigReapplied().Subscribe(
            this, &ClansChatButton::OnRemoteConfigReapplied);
    }
}

void ClansChatButton::Update() {
    // Polled, because the level's permission can come at a later time than the unlock. Once the
    // button is shown this test fails at IsShown, so Show is not repeated every frame.
    if (_reached && !IsShown() && CanBeShown()) {
        Show(_fadeIn);
    }
    if (_firstShowPending) {
        RunFirstShowStep();
    }
}

void ClansChatButton::OnMissionCompleted(Mission& mission) {
    if (mission.Id() == GameSettings::Get().ClansSettings().UnlockMissionId()) {
        MarkReached();
    }
}

void ClansChatButton::OnRemoteConfigReapplied() {
    if (ClansManager::IsReachedInProgression(GameSettings::Get().ClansSettings())) {
        MarkReached();
    }
}

// Either unlock path ends here. Dropping both subscriptions means a later mission or configuration
// does not mark the unlock again.
void ClansChatButton::MarkReached() {
    _reached = true;
    _fadeIn = true;
    _missionCompleted = {};
    _configReapplied = {};
}

void ClansChatButton::Show(bool fadeIn) {
    if (!_button) {
        return;
    }
    _button->SceneObject()->SetActive(true);
    // The object is activated first and the fade runs on its canvas group; without a group the
    // button simply appears.
    if (fadeIn && _canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup, 0, kShowSeconds, true, false);
    }
    UpdateBadge();
    _firstShowPending = true;
}

void ClansChatButton::RunFirstShowStep() {
    // Only once the manager knows the player's clan: offline, or before the sign-in, a queued
    // clans screen would have nothing to show.
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager || !manager->IsInitialized()) {
        return;
    }
    // Cleared before the storage is looked at, so the step is not repeated even when there is no
    // storage. While the manager is still starting the flag stays set and Update tries again.
    _firstShowPending = false;
    IClanDataStorage* storage = manager->DataStorage();
    if (!storage || storage->ClanScreenWasShown()) {
        return;
    }
    // A player already in a clan needs no introduction, so it is recorded as seen. Otherwise the
    // screen is queued on the session, and the record is left to the screen's own opening.
    if (manager->HasActiveClan()) {
        storage->SetClanScreenWasShown(true);
    } else if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->AddAction(std::make_shared<ClanScreenOpenAction>());
    }
}

void ClansChatButton::OnEnable() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe(this, &ClansChatButton::OnClicked);
    }
    if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
        _clanChanged = manager->ClanChanged.Subscribe(
            [this](const std::shared_ptr<Clan>&, const std::shared_ptr<Clan>&) { UpdateBadge(); });
    }
    // The clan may have changed while the button was disabled and the event was not heard, so the
    // badge is brought up to date here.
    UpdateBadge();
}

void ClansChatButton::OnDisable() {
    _clicked = {};
    _clanChanged = {};
}

void ClansChatButton::OnDestroy() {
    _missionCompleted = {};
    _configReapplied = {};
    _clicked = {};
    _clanChanged = {};
}

void ClansChatButton::UpdateBadge() {
    if (!_chatBadge) {
        return;
    }
    _chatBadge->SetActive(IsChatOpenable());
}

bool ClansChatButton::IsChatOpenable() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    return manager && manager->HasActiveClan() && GameSettings::IsReady()
           && GameSettings::Get().ClansSettings().IsChatEnabled();
}

void ClansChatButton::OnClicked() {
    // The gate comes first: when it refuses, neither the screen nor the waiting alert appears from
    // here.
    if (!ClanUtils::CanEnterClanScreens()) {
        return;
    }
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (manager && manager->IsInitialized()) {
        // With the chat badge on (in a clan, chat on) the press opens the clan's chat.
        manager->TryOpenClansScreen(IsChatOpenable(), nullptr);
        return;
    }
    GameSaveServices::Current().ShowAlert(kWaitingInitializationKeyOfChatButton,
                                          kWaitingAlertSeconds);
}

RUNTIME_RECORD_CONVERSIONS(ClansChatButton)
ENGINE_COMPONENT_TYPE(ClansChatButton)

}  // namespace Game::Clans
