/*
 * Fills the profile screen and turns presses on its action buttons into events. Awake wires the
 * buttons; OnLoaded then either applies the data carried by the input or draws the defaults and
 * asks ClansServices for the player. Both paths meet in Apply, which builds _view and
 * _featuredMedals as a pair for Draw, or closes the screen when there is no data. _cancellation
 * and _loaded together tell whether a load is still running.
 */
#include "clans/screens/clan_user_info_screen.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/client/account.h"
#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "clans/clans_services.h"
#include "clans/screens/clan_view_texts.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/numeric_extensions.h"
#include "hud/player_name_field.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "social/clan_profile_medals_view.h"
#include "social/medal.h"
#include "social/medals_manager.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

// The profile's featured medals by slot; none without the medal collection.
std::vector<std::shared_ptr<Medal>> DecodedMedalsOfProfile(const std::vector<std::string>& entries,
                                                           bool mine) {
    const Engine::Ref<MedalsManager> medals = MedalsManager::Instance();
    if (!medals) {
        return {};
    }
    const FeaturedMedals decoded = medals->DecodeEquippedMedals(entries, mine);
    // The medals are copied by position, so an empty slot stays as a null entry.
    return {decoded.begin(), decoded.end()};
}

}  // namespace

void ClanUserInfoScreen::Awake() {
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    // The lambda holds the button by value but the event by reference. The events are members of
    // this screen, and the subscriptions are dropped in OnDestroy.
    const auto subscribe = [this](const Engine::Ref<Loomwork::UI::LoomButton>& button,
                                  Runtime::Event<const std::shared_ptr<ClanUser>&>& clicked) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe(
                [this, button, &clicked] { OnActionButton(button, clicked); }));
        }
    };
    subscribe(_changeStatusButton, PlayerEditButtonClicked);
    subscribe(_kickButton, KickButtonClicked);
    subscribe(_acceptRequestButton, AcceptRequestButtonClicked);
    subscribe(_declineRequestButton, DeclineRequestButtonClicked);
}

void ClanUserInfoScreen::ShowButtons(const ClanUserInfoInput& input) {
    // ViewOnly hides the block even from a viewer with admin access, and no access hides it in
    // every mode. With access and mode Request, buttons and request are true and player is false,
    // so just accept and decline show and the filler is hidden.
    const bool buttons = input.HasAdminAccess && input.ScreenMode != ClanUserInfoMode::ViewOnly;
    const bool player = buttons && input.ScreenMode == ClanUserInfoMode::Player;
    const bool request = buttons && input.ScreenMode == ClanUserInfoMode::Request;
    EngineClassesExtensions::SetActiveIfPresent(_buttonsRoot, buttons);
    EngineClassesExtensions::SetActiveIfPresent(_filler, !buttons);
    EngineClassesExtensions::SetActiveIfPresent(_changeStatusButton, player);
    EngineClassesExtensions::SetActiveIfPresent(_kickButton, player);
    EngineClassesExtensions::SetActiveIfPresent(_acceptRequestButton, request);
    EngineClassesExtensions::SetActiveIfPresent(_declineRequestButton, request);
    // A freshly shown set of buttons starts unlocked, whatever an earlier press left behind.
    SetLockedState(false);
}

std::vector<std::string> ClanUserInfoScreen::ShownButtons() const {
    std::vector<std::string> shown;
    // ActiveSelf tells an object's own flag and not its parents', so the block is checked before
    // its buttons; otherwise buttons inside a hidden block would be listed.
    if (!_buttonsRoot || !_buttonsRoot->SceneObject()->ActiveSelf()) {
        return shown;
    }
    for (const auto& [button, name] :
         {std::pair{&_changeStatusButton, "role"}, std::pair{&_kickButton, "kick"},
          std::pair{&_acceptRequestButton, "accept"},
          std::pair{&_declineRequestButton, "decline"}}) {
        if (*button && (*button)->SceneObject()->ActiveSelf()) {
            shown.emplace_back(name);
        }
    }
    return shown;
}

void ClanUserInfoScreen::SetLockedState(bool isLocked) {
    _locked = isLocked;
    EngineClassesExtensions::SetActiveIfPresent(_buttonsLockingShade, isLocked);
    for (const auto* button :
         {&_changeStatusButton, &_kickButton, &_acceptRequestButton, &_declineRequestButton}) {
        if (*button) {
            (*button)->SetInteractable(!isLocked);
        }
    }
}

void ClanUserInfoScreen::OnActionButton(const Engine::Ref<Loomwork::UI::LoomButton>& button,
                                        Runtime::Event<const std::shared_ptr<ClanUser>&>& clicked) {
    EngineClassesExtensions::SetActiveIfPresent(_buttonsLockingShade, true);
    // The lock is taken before the event is raised, so a handler that calls SetLockedState(false)
    // during the event has the last word.
    _locked = true;
    button->SetInteractable(false);
    if (_member) {
        // This copy keeps the member alive until every handler has returned, even if one of them
        // makes the screen let go of _member.
        const std::shared_ptr<ClanUser> member = _member;
        clicked.Raise(member);
    }
}

void ClanUserInfoScreen::OnDestroy() {
    _subscriptions.clear();
    // There is a source only when the player was loaded by id; a screen opened with its data has
    // nothing to cancel.
    if (_cancellation) {
        _cancellation->Cancel();
    }
    UIScreen::OnDestroy();
}

void ClanUserInfoScreen::OnLoaded(const ClanUserInfoInput& input) {
    UIScreen::OnLoaded(input);
    _member = input.Member;
    ShowButtons(input);
    // An empty id means the input already carries the player, so no token source is made and
    // IsLoading never becomes true.
    if (input.UserId.empty()) {
        _loaded = true;
        Apply(input.UserData, input.Member.get());
        return;
    }
    _cancellation = std::make_unique<Runtime::CancellationTokenSource>();
    // The defaults are drawn first so that the screen has a complete view while it waits, and a
    // close before the answer has a _view to read the name from.
    _view = DefaultClanProfileView();
    Draw();
    EngineClassesExtensions::SetActiveIfPresent(_loadingShade, true);
    // Without ready settings the minimum is 0, so no extra wait is asked for. With 0.5 s the
    // service is given 500 ms.
    const float seconds =
        GameSettings::IsReady() ? GameSettings::Get().ClansSettings().MinimalLoadingTime() : 0;
    const Engine::Ref<ClanUserInfoScreen> self = Engine::Ref<ClanUserInfoScreen>::From(this);
    ClansServices::Current().LoadUserData(
        input.UserId, Tarn::Extensions::NumericExtensions::SecondsToMilliseconds(seconds),
        _cancellation->Token(), [self](std::shared_ptr<ClanUserData> userData) {
            // The answer may come after the screen was destroyed or began to close. The captured
            // reference is tested first, because IsClosing can be asked only of a live screen.
            if (!self || self->IsClosing()) {
                return;
            }
            self->_loaded = true;
            // A player loaded by id has no list member to go with it, hence the null member.
            self->Apply(userData, nullptr);
        });
}

void ClanUserInfoScreen::Apply(const std::shared_ptr<ClanUserData>& userData,
                               const ClanUser* member) {
    // A null answer means no player was found. Closing here still gives the opener a result.
    if (!userData) {
        Close();
        return;
    }
    EngineClassesExtensions::SetActiveIfPresent(_loadingShade, false);
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const auto& myself = manager ? manager->Myself() : nullptr;
    // The profile counts as the player's own only when the manager knows the player and the ids
    // match; without a manager it is treated as someone else's.
    const bool mine = myself && myself->UserId() == userData->Id;
    const auto save = CurrentSaveArea<CoreSaveArea>();
    // The slots are emptied before the view is built, so medals of an earlier profile cannot
    // remain if the callback below is not called.
    _featuredMedals.assign(ClanProfileView::kMedalSlots, nullptr);
    // The saved name is passed only for the player's own profile with a save at hand; otherwise it
    // is empty. The callback does two jobs: it keeps the decoded medals for their icons and
    // returns their ids for the view.
    _view = ClanProfileViewOf(*userData, member, mine,
                              mine && save ? save->PlayerName() : std::string(),
                              [this, mine](const std::vector<std::string>& entries) {
                                  _featuredMedals = DecodedMedalsOfProfile(entries, mine);
                                  // The decoded list is padded with nulls or cut to exactly
                                  // kMedalSlots, which also covers the empty list returned without
                                  // a medal collection.
                                  _featuredMedals.resize(ClanProfileView::kMedalSlots);
                                  std::vector<std::string> ids;
                                  for (const auto& medal : _featuredMedals) {
                                      // An empty slot gives an empty id rather than being skipped,
                                      // so ids and _featuredMedals share the same indexes.
                                      ids.push_back(medal ? medal->Id() : std::string());
                                  }
                                  return ids;
                              });
    Draw();
}

// Runs twice for a player loaded by id, first with the defaults and then with the loaded view, so
// it reads nothing but _view and _featuredMedals.
void ClanUserInfoScreen::Draw() {
    if (_nameField) {
        if (_view.NameEditable) {
            _nameField->InitAsEditablePlayerName();
        } else {
            _nameField->InitAsNameView(_view.Name);
        }
    }
    SetClanViewText(_level, std::to_string(_view.Level));
    SetClanViewText(_flag, _view.Flag);
    SetClanViewText(_equipment, ClanProfileEquipmentText(_view));
    // Health, attack and helped are optional; without a value the text keeps what it showed
    // before.
    if (_view.Health) {
        SetClanViewText(_health, std::to_string(*_view.Health));
    }
    if (_view.Attack) {
        SetClanViewText(_attack, std::to_string(*_view.Attack));
    }
    if (_view.Helped) {
        SetClanViewText(_helpedValue, std::to_string(*_view.Helped));
    }
    SetClanViewText(_outfit, ClanProfileListText(_view.Outfit));
    SetClanViewText(_backpack, _view.Backpack);
    SetClanViewText(_medals, ClanProfileListText(_view.Medals));
    if (_medalsView) {
        _medalsView->UpdateView(_featuredMedals);
    }
}

void ClanUserInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && Interactable()) {
        Close();
    } else {
        // While the screen is closing or not interactable the press is suppressed instead of
        // closing it.
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Whatever name the given result carries is replaced before it is passed on; without a name field
// the name comes from _view.
void ClanUserInfoScreen::Close(const ClanUserInfoResult& result) {
    // The first close wins; it answers what the name field holds then.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClanUserInfoResult answer = result;
    // The field's last valid name: a blank or too short one typed last is not taken.
    answer.NewPlayerName = _nameField ? _nameField->LastValidPlayerName() : _view.Name;
    UIScreen::Close(answer);
}

RUNTIME_RECORD_CONVERSIONS(ClanUserInfoScreen)
ENGINE_COMPONENT_TYPE(ClanUserInfoScreen)

}  // namespace Game::Clans
