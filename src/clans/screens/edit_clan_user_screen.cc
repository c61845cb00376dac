/*
 * Fills one toggle per role from the loaded member, keeps the toggles to a single choice and turns
 * that choice into a request to the clans manager. Awake wires the buttons and toggles, and
 * OnLoaded supplies the member that Apply and the kick handler work on. Apply locks the screen,
 * and its outcomes either unlock it directly or end in OnOperationAnswered, which unlocks, writes
 * the new role and closes. Requests are answered through callbacks, so the lock flag and the
 * stored member are the state that links a press to its answer.
 */
#include "clans/screens/edit_clan_user_screen.h"

#include <utility>

#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "clans/message_screen.h"
#include "clans/screens/clan_button_clicks.h"
#include "clans/screens/clan_role_rules.h"
#include "clans/screens/clan_user_view.h"
#include "clans/screens/toggle_selection_highlighter.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/toggle.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

std::string LocalizedOfEditClanUser(const std::string& key) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

}  // namespace

void EditClanUserScreen::Awake() {
    SubscribeClanButtonClick(_subscriptions, _closeButton, [this] { Close(); });
    SubscribeClanButtonClick(_subscriptions, _applyButton, [this] { Apply(); });
    SubscribeClanButtonClick(_subscriptions, _kickButton, [this] {
        // The lock comes before the event, so a listener that unlocks or closes the screen while
        // handling it has the last word. Nothing in this handler unlocks again; that is up to the
        // listener.
        SetLockedState(true);
        // The event passes its argument by reference; the local copy keeps that reference and the
        // member valid whatever a listener does to the screen.
        const std::shared_ptr<ClanUser> member = _member;
        KickButtonClicked.Raise(member);
    });
    // The captured index doubles as the role value, so an empty slot is skipped without shifting
    // the toggles after it.
    for (std::size_t index = 0; index < _toggles.size(); ++index) {
        if (_toggles[index]) {
            _subscriptions.push_back(_toggles[index]->OnValueChanged.Subscribe(
                [this, index](bool isOn) { OnToggleChanged(index, isOn); }));
        }
    }
}

void EditClanUserScreen::OnDestroy() {
    // The handlers capture a bare `this`, so they must be gone before the screen is.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void EditClanUserScreen::OnLoaded(const EditClanUserInput& input) {
    UIScreen::OnLoaded(input);
    if (!input.Member) {
        Close();
        return;
    }
    _member = input.Member;
    if (_userView) {
        _userView->Init(_member);
    }
    const ClanRoleTogglesShown shown = ClanRoleTogglesFor(input.MyselfState, _member->State());
    for (std::size_t index = 0; index < _toggles.size(); ++index) {
        const auto& toggle = _toggles[index];
        if (!toggle) {
            continue;
        }
        // A toggle beyond the end of the rules' list is hidden: with two entries in the list, the
        // toggle at index 2 does not show.
        const bool showsToggle = index < shown.shown.size() && shown.shown[index];
        // With `current` 1, only the second toggle is turned on; a value that matches no index
        // turns none on.
        const bool current = shown.current == static_cast<int>(index);
        // The member's current role keeps its plain colours, though its toggle is on.
        if (const auto highlighter =
                toggle->SceneObject()->GetComponent<ToggleSelectionHighlighter>()) {
            highlighter->SetEnabled(!current);
        }
        toggle->SceneObject()->SetActive(showsToggle);
        toggle->SetIsOn(current);
    }
}

// A missing toggle counts as not shown and still takes its place, so positions stay role values: a
// shown, a missing and a hidden toggle give true, false, false.
std::vector<bool> EditClanUserScreen::TogglesShown() const {
    std::vector<bool> shown;
    for (const auto& toggle : _toggles) {
        shown.push_back(toggle && toggle->SceneObject()->ActiveSelf());
    }
    return shown;
}

// Being on is not enough: the highlighter must also be enabled, and OnLoaded disables the one of
// the member's current role.
std::vector<bool> EditClanUserScreen::TogglesHighlighted() const {
    std::vector<bool> highlighted;
    for (const auto& toggle : _toggles) {
        const auto highlighter =
            toggle ? toggle->SceneObject()->GetComponent<ToggleSelectionHighlighter>() : nullptr;
        highlighted.push_back(highlighter && highlighter->IsActiveAndEnabled()
                              && highlighter->ShowsActive());
    }
    return highlighted;
}

// Takes the lowest index that is on: off, off, on answers 2. No value means that nothing is on,
// which OnToggleChanged uses to notice that the last choice was just tapped off.
std::optional<int> EditClanUserScreen::FirstToggleOn() const {
    for (std::size_t index = 0; index < _toggles.size(); ++index) {
        if (_toggles[index] && _toggles[index]->IsOn()) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

void EditClanUserScreen::OnToggleChanged(std::size_t index, bool isOn) {
    // The role toggles are one choice: turning one on turns the others off, and the one on stays
    // on when tapped again.
    if (!isOn) {
        // With only toggle 1 on, tapping it arrives here as (1, false); no toggle is on any more,
        // so 1 is put back. When another toggle is already on, this one stays off.
        if (!FirstToggleOn() && _toggles[index]) {
            _toggles[index]->SetIsOn(true);
        }
        return;
    }
    // Toggle `index` is already on while the others go off, so a change raised for one of them
    // finds a choice still standing and does not turn it back on.
    for (std::size_t other = 0; other < _toggles.size(); ++other) {
        if (other != index && _toggles[other] && _toggles[other]->IsOn()) {
            _toggles[other]->SetIsOn(false);
        }
    }
}

void EditClanUserScreen::SetLockedState(bool isLocked) {
    _locked = isLocked;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_lockingShade, isLocked);
    if (_applyButton) {
        _applyButton->SetInteractable(!isLocked);
    }
}

void EditClanUserScreen::Apply() {
    if (!_member) {
        return;
    }
    // Locked before anything is asked, so apply cannot be pressed twice for one request; each path
    // below that ends without a request has to unlock again.
    SetLockedState(true);
    const ClanRoleChange change = ClanRoleChangeFor(FirstToggleOn(), _member->State());
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    // Keeping the role asks nothing of the manager, so it may go on without one; the other choices
    // stop here with the screen usable.
    if (!manager && change.operation != ClanRoleOperation::Keep) {
        SetLockedState(false);
        return;
    }
    // An answer may come after the screen has gone, so the callbacks hold this reference and test
    // it instead of using a bare `this`.
    const Engine::Ref<EditClanUserScreen> self = Engine::Ref<EditClanUserScreen>::From(this);
    const int shift = change.shift;
    // Works in two steps: `answer(true)` fixes that this is a transfer and gives the callback that
    // later takes the success flag. The shift is copied, so toggles changed in the meantime do not
    // alter the role that is written.
    auto answer = [self, shift](bool transferred) {
        return [self, shift, transferred](bool success) {
            if (self) {
                self->OnOperationAnswered(success, transferred, shift);
            }
        };
    };
    switch (change.operation) {
    case ClanRoleOperation::Keep:
        // Handled as a success with a shift of 0, so it unlocks and closes by the same path as a
        // real answer.
        OnOperationAnswered(true, false, 0);
        return;
    case ClanRoleOperation::Promote:
        manager->PromoteUserToAdmin(_member, answer(false));
        return;
    case ClanRoleOperation::Demote:
        manager->DemoteUserToMember(_member, answer(false));
        return;
    case ClanRoleOperation::Transfer:
        MessageScreen::Show(MessageScreenInput(LocalizedOfEditClanUser("transfer_clan_title_key"),
                                               LocalizedOfEditClanUser("transfer_clan_desc_key"),
                                               MessageScreenButtons::YesNoReversed, false),
                            [self, answer](MessageScreenResult result) {
                                // Looked up again, since the manager found at the press may have
                                // gone while the question was open.
                                const Engine::Ref<ClansManager> manager = ClansManager::Instance();
                                if (!self) {
                                    return;
                                }
                                // Any result but acceptance drops the transfer and unlocks; the
                                // toggles keep the choice, so apply can be pressed again.
                                if (!manager || result != MessageScreenResult::Accept) {
                                    self->SetLockedState(false);
                                    return;
                                }
                                manager->TransferClanOwnership(self->_member, answer(true));
                            });
        return;
    case ClanRoleOperation::None:
        // No role chosen (a requester has none): nothing to ask the server.
        SetLockedState(false);
        return;
    }
}

void EditClanUserScreen::OnOperationAnswered(bool success, bool transferred, int shift) {
    // Unlocked before the result is looked at, so a failure leaves the screen ready for another
    // try.
    SetLockedState(false);
    if (!success || !_member) {
        return;
    }
    // The role is written to the shared member before closing, so whoever handles the close and
    // holds the same object already sees the new role.
    _member->SetState(ClanRoleAfter(_member->State(), shift));
    Close({transferred});
}

void EditClanUserScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// BeginClosing is asked only of an active screen, so a close that comes in another state does not
// start one. The result of a close that is turned away is dropped.
void EditClanUserScreen::Close(const EditClanUserResult& result) {
    // The first close wins.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    UIScreen::Close(result);
}

RUNTIME_RECORD_CONVERSIONS(EditClanUserScreen)
ENGINE_COMPONENT_TYPE(EditClanUserScreen)

}  // namespace Game::Clans
