#pragma once

// The profile of one player, opened through the clans manager (at most one at a time): the name
// (an editable field on the player's own profile), level, flag, equipment with its health and
// attack summary, outfit, backpack, featured medals and how many clanmates the player helped.
// It shows the player of its input at once, or the defaults under its loading shade while a
// player given by id loads, closing when none comes. For a player it may act on, its buttons
// offer the role screen and the kick (a clanmate) or accept and decline (a request); each press
// locks the buttons and raises its event for the clans screen. It closes once, answering the
// name field's text.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "clans/clan_user_info.h"
#include "clans/screens/clan_profile_view.h"
#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {
class ClanProfileMedalsView;
class Medal;
class PlayerNameField;
}  // namespace Game

namespace Game::Clans {

class ClanUser;

class ClanUserInfoScreen final
    : public Loomwork::UI::UIScreen<ClanUserInfoScreen, ClanUserInfoInput, ClanUserInfoResult> {
public:
    static constexpr const char* SceneName = "ClanUserInfoScreen";

    const ClanProfileView& View() const { return _view; }

    // A player given by id is being loaded.
    bool IsLoading() const { return _cancellation != nullptr && !_loaded; }

    // The action buttons that show ("role", "kick", "accept", "decline"), empty without the
    // buttons block.
    std::vector<std::string> ShownButtons() const;

    bool IsLocked() const { return _locked; }

    // The buttons' shade shows and the four buttons take presses exactly while unlocked.
    void SetLockedState(bool isLocked);

    Runtime::Event<const std::shared_ptr<ClanUser>&> PlayerEditButtonClicked;
    Runtime::Event<const std::shared_ptr<ClanUser>&> KickButtonClicked;
    Runtime::Event<const std::shared_ptr<ClanUser>&> AcceptRequestButtonClicked;
    Runtime::Event<const std::shared_ptr<ClanUser>&> DeclineRequestButtonClicked;

    void Close() { Close({}); }

    void Close(const ClanUserInfoResult& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ClanUserInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_nameField", &Self::_nameField),
                          Field("_level", &Self::_level),
                          Field("_flag", &Self::_flag),
                          Field("_equipment", &Self::_equipment),
                          Field("_health", &Self::_health),
                          Field("_attack", &Self::_attack),
                          Field("_helpedValue", &Self::_helpedValue),
                          Field("_outfit", &Self::_outfit),
                          Field("_backpack", &Self::_backpack),
                          Field("_medals", &Self::_medals),
                          Field("_medalsView", &Self::_medalsView),
                          Field("_loadingShade", &Self::_loadingShade),
                          Field("_filler", &Self::_filler),
                          Field("_buttonsRoot", &Self::_buttonsRoot),
                          Field("_buttonsLockingShade", &Self::_buttonsLockingShade),
                          Field("_changeStatusButton", &Self::_changeStatusButton),
                          Field("_kickButton", &Self::_kickButton),
                          Field("_acceptRequestButton", &Self::_acceptRequestButton),
                          Field("_declineRequestButton", &Self::_declineRequestButton)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLoaded(const ClanUserInfoInput& input) override;

private:
    void Apply(const std::shared_ptr<ClanUserData>& userData, const ClanUser* member);
    void Draw();
    void ShowButtons(const ClanUserInfoInput& input);
    void OnActionButton(const Engine::Ref<Loomwork::UI::LoomButton>& button,
                        Runtime::Event<const std::shared_ptr<ClanUser>&>& clicked);

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<PlayerNameField> _nameField;
    Engine::Ref<Engine::UI::UIText> _level;
    Engine::Ref<Engine::UI::UIText> _flag;
    Engine::Ref<Engine::UI::UIText> _equipment;
    Engine::Ref<Engine::UI::UIText> _health;
    Engine::Ref<Engine::UI::UIText> _attack;
    Engine::Ref<Engine::UI::UIText> _helpedValue;
    Engine::Ref<Engine::UI::UIText> _outfit;
    Engine::Ref<Engine::UI::UIText> _backpack;
    Engine::Ref<Engine::UI::UIText> _medals;
    Engine::Ref<ClanProfileMedalsView> _medalsView;
    Engine::Ref<Engine::UI::RectTransform> _loadingShade;
    Engine::Ref<Engine::UI::RectTransform> _filler;
    Engine::Ref<Engine::UI::RectTransform> _buttonsRoot;
    Engine::Ref<Engine::UI::RectTransform> _buttonsLockingShade;
    Engine::Ref<Loomwork::UI::LoomButton> _changeStatusButton;
    Engine::Ref<Loomwork::UI::LoomButton> _kickButton;
    Engine::Ref<Loomwork::UI::LoomButton> _acceptRequestButton;
    Engine::Ref<Loomwork::UI::LoomButton> _declineRequestButton;

    ClanProfileView _view;
    // The shown profile's featured medals by slot, for their icons.
    std::vector<std::shared_ptr<Medal>> _featuredMedals =
        std::vector<std::shared_ptr<Medal>>(ClanProfileView::kMedalSlots);
    // The list's member the screen was opened for, none without one.
    std::shared_ptr<ClanUser> _member;
    bool _locked = false;
    // Made only for a player loaded by id; cancels the load when the screen goes.
    std::unique_ptr<Runtime::CancellationTokenSource> _cancellation;
    bool _loaded = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ClanUserInfoScreen, "Game.Clans.ClanUserInfoScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanUserInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanUserInfoScreen);

}  // namespace Game::Clans
