#pragma once

// The role screen of a clanmate, opened by the clans screen: the member's name and role, one
// toggle per role (owner, officer, member; those above the player's own role hidden, the
// member's current one on, the toggles exclusive), apply and kick. Apply hands the clan over
// after a confirmation, promotes or demotes by one, or closes at once for the current role; a
// success sets the member's new role and closes, a failure leaves the screen open and usable.
// Kick is the clans screen's: the screen locks and raises its event.

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "clans/clan_role.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class RectTransform;
class Toggle;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game::Clans {

class ClanUser;
class ClanUserView;

struct EditClanUserInput {
    GroupUserState MyselfState = GroupUserState::Member;
    std::shared_ptr<ClanUser> Member;
};

struct EditClanUserResult {
    bool ClanOwnershipTransferred = false;
};

class EditClanUserScreen final
    : public Loomwork::UI::UIScreen<EditClanUserScreen, EditClanUserInput, EditClanUserResult> {
public:
    static constexpr const char* SceneName = "EditClanUserScreen";

    const std::shared_ptr<ClanUser>& Member() const { return _member; }

    // The role toggles by role value: whether each shows, and which is on.
    std::vector<bool> TogglesShown() const;
    std::optional<int> FirstToggleOn() const;
    // Whether each shows its active colours.
    std::vector<bool> TogglesHighlighted() const;

    bool IsLocked() const { return _locked; }

    void SetLockedState(bool isLocked);

    Runtime::Event<const std::shared_ptr<ClanUser>&> KickButtonClicked;

    // Not transferred.
    void Close() { Close({}); }

    void Close(const EditClanUserResult& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = EditClanUserScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_kickButton", &Self::_kickButton),
                          Field("_applyButton", &Self::_applyButton),
                          Field("_lockingShade", &Self::_lockingShade),
                          Field("_userView", &Self::_userView),
                          Field("_toggles", &Self::_toggles)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLoaded(const EditClanUserInput& input) override;

private:
    void Apply();
    void OnOperationAnswered(bool success, bool transferred, int shift);
    void OnToggleChanged(std::size_t index, bool isOn);

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _kickButton;
    Engine::Ref<Loomwork::UI::LoomButton> _applyButton;
    Engine::Ref<Engine::UI::RectTransform> _lockingShade;
    Engine::Ref<ClanUserView> _userView;
    std::vector<Engine::Ref<Engine::UI::Toggle>> _toggles;

    std::shared_ptr<ClanUser> _member;
    bool _locked = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(EditClanUserScreen, "Game.Clans.EditClanUserScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EditClanUserScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(EditClanUserScreen);

}  // namespace Game::Clans
