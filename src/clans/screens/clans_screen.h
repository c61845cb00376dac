#pragma once

// The clans hub, opened by the clans manager once its content is there. Its tabs: create (a
// greetings page with create and join first, then the clan form), the player's clan (the clan's
// name, its members count and the members with their roles, the leave button; a member's row
// opens its popup, which leads to the member's profile, the role screen and the kick), the join
// requests of a closed clan for those who may answer them (each row opening the requester's
// profile, with accept and decline) and the clan search
// (a name field, a search button and one cell per clan found). The screen holds no clan state:
// it reads and changes everything through the clans manager and follows its events; every
// confirmation is a message dialog. Its guide walks a player without a clan from the create
// control to the search, whose tab it shows.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "clans/clan_user_info.h"
#include "clans/on_error_clan_data_reloader.h"
#include "clans/screens/clans_screen_rules.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class InputField;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {
class ScreenErrorNotification;
}

namespace Game::Clans {

class Clan;
class ClanInfoControl;
class ClanScreenTutorial;
class ClanUser;
class ClanUserViewHolder;
class ClanmatesList;
class ClanUserInfoScreen;
class ClansSearchList;
class EditClanControl;
class EditClanMemberControl;
class EditClanUserScreen;
class JoinRequestsList;

class ClansScreen final
    : public Loomwork::UI::UIScreen<ClansScreen, Loomwork::UI::UntypedScreenValue,
                                    Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* SceneName = "ClansScreen";

    ClansScreenTab SelectedTab() const { return _selectedTab; }

    bool ShowsGreetings() const { return _showsGreetings; }

    const std::shared_ptr<Clan>& ShownClan() const { return _shownClan; }

    // The members the clanmates list holds, in order.
    const std::vector<std::shared_ptr<ClanUser>>& ShownClanmates() const;

    // The requests the join-requests list holds, in order.
    const std::vector<std::shared_ptr<ClanUser>>& ShownJoinRequests() const;

    // The clans the search list holds, in order.
    const std::vector<std::shared_ptr<Clan>>& FoundClans() const;

    const ClansSearchFilters& Filters() const { return _filters; }

    // The empty-list sign's text, empty while it is hidden.
    std::string EmptyListText() const;

    bool IsLocked() const { return _locked; }

    // The error banner's text while it shows, else empty.
    std::string ErrorBannerText() const;

    // The guide of a player without a clan, when the scene has one.
    const Engine::Ref<ClanScreenTutorial>& Tutorial() const { return _tutorial; }

    // The header of the player's clan, when the scene has one.
    const Engine::Ref<ClanInfoControl>& ClanInfo() const { return _clanInfoControl; }

    // The create and edit form, when the scene has one.
    const Engine::Ref<EditClanControl>& ClanForm() const { return _editClanControl; }

    // The popup of a member's row, when the scene has one.
    const Engine::Ref<EditClanMemberControl>& MemberPopup() const { return _editClanMemberControl; }

    void Close() { Close(nullptr); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = ClansScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_createTabButton", &Self::_createTabButton),
                          Field("_clanTabButton", &Self::_clanTabButton),
                          Field("_searchTabButton", &Self::_searchTabButton),
                          Field("_joinRequestsTabButton", &Self::_joinRequestsTabButton),
                          Field("_clanTabText", &Self::_clanTabText),
                          Field("_greetingsPage", &Self::_greetingsPage),
                          Field("_greetingsCreateButton", &Self::_greetingsCreateButton),
                          Field("_greetingsJoinButton", &Self::_greetingsJoinButton),
                          Field("_editClanControl", &Self::_editClanControl),
                          Field("_clanInfoControl", &Self::_clanInfoControl),
                          Field("_clanPage", &Self::_clanPage),
                          Field("_clanmatesList", &Self::_clanmatesList),
                          Field("_editClanMemberControl", &Self::_editClanMemberControl),
                          Field("_joinRequestsPage", &Self::_joinRequestsPage),
                          Field("_requestsList", &Self::_requestsList),
                          Field("_searchPage", &Self::_searchPage),
                          Field("_searchInput", &Self::_searchInput),
                          Field("_searchButton", &Self::_searchButton),
                          Field("_filtersButton", &Self::_filtersButton),
                          Field("_clansList", &Self::_clansList),
                          Field("_emptyListSign", &Self::_emptyListSign),
                          Field("_lockingShade", &Self::_lockingShade),
                          Field("_loadingIndicator", &Self::_loadingIndicator),
                          Field("_errorNotification", &Self::_errorNotification),
                          Field("_tutorial", &Self::_tutorial)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;

private:
    void UpdateScreenState();
    void SelectTab(ClansScreenTab tab);
    void ShowEmptyListSign(const std::string& key);
    void Lock(bool locked, bool showLoadingIndicator = true);
    void ShowClanInfo(const std::shared_ptr<Clan>& clan);
    // The clanmates list fetches from the start: it adds the members it does not hold yet.
    void LoadClanmates();
    // The clanmates list empties and loads again.
    void ReloadClanmates();
    // Opens the member's popup at the row.
    void OnMemberRowClicked(ClanUserViewHolder& row);
    // Whether I may act on the member, officers by the operation's permission.
    [[nodiscard]] bool CanActOnMember(const std::shared_ptr<ClanUser>& member,
                                      bool officerPermission) const;
    // Opens the member's (or requester's) profile; an edited name of the player's own comes back
    // to the row.
    void OpenProfile(const std::shared_ptr<ClanUser>& member, ClanUserInfoMode mode);
    // The join requests from their first page, each time the tab shows.
    void LoadJoinRequests();
    // Takes the requester in or turns them away; `done` hears whether the server did.
    void AcceptRequest(const std::shared_ptr<ClanUser>& requester, std::function<void(bool)> done);
    void DeclineRequest(const std::shared_ptr<ClanUser>& requester, std::function<void(bool)> done);
    // The request's row goes (by user id); true when none is left.
    [[nodiscard]] bool RemoveRequest(const ClanUser& requester);
    void OpenRoleScreen(const std::shared_ptr<ClanUser>& member);
    // Asks, kicks and removes the member's row; `done` hears whether the member went.
    void Kick(const std::shared_ptr<ClanUser>& member, std::function<void(bool)> done);
    // After an action started from a sub-screen: all close on success, else they unlock.
    void OnSubScreenActionDone(bool success);
    void UnlockSubScreens();
    void ChangeLocalMembersCount(int diff);
    void SearchClans();
    void OpenFilters();
    // The language the search's defaults are in.
    [[nodiscard]] std::string SearchDefaultLanguage() const;
    void Join(const std::shared_ptr<Clan>& clan);
    void Leave();
    void CancelLeave();
    void OnClanChanged(const std::shared_ptr<Clan>& oldClan, const std::shared_ptr<Clan>& newClan);
    void UnlockClanInfo();
    void OnLocalError(const std::string& key);
    void OnBackendError();

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _createTabButton;
    Engine::Ref<Loomwork::UI::LoomButton> _clanTabButton;
    Engine::Ref<Loomwork::UI::LoomButton> _searchTabButton;
    Engine::Ref<Engine::UI::UIText> _clanTabText;
    Engine::Ref<Engine::UI::RectTransform> _greetingsPage;
    Engine::Ref<Loomwork::UI::LoomButton> _greetingsCreateButton;
    Engine::Ref<Loomwork::UI::LoomButton> _greetingsJoinButton;
    Engine::Ref<EditClanControl> _editClanControl;
    Engine::Ref<ClanInfoControl> _clanInfoControl;
    Engine::Ref<Engine::UI::RectTransform> _clanPage;
    Engine::Ref<ClanmatesList> _clanmatesList;
    Engine::Ref<EditClanMemberControl> _editClanMemberControl;
    Engine::Ref<Loomwork::UI::LoomButton> _joinRequestsTabButton;
    Engine::Ref<Engine::UI::RectTransform> _joinRequestsPage;
    Engine::Ref<JoinRequestsList> _requestsList;
    Engine::Ref<Engine::UI::RectTransform> _searchPage;
    Engine::Ref<Engine::UI::InputField> _searchInput;
    Engine::Ref<Loomwork::UI::LoomButton> _searchButton;
    Engine::Ref<Loomwork::UI::LoomButton> _filtersButton;
    Engine::Ref<ClansSearchList> _clansList;
    Engine::Ref<Engine::UI::UIText> _emptyListSign;
    Engine::Ref<Engine::UI::RectTransform> _lockingShade;
    Engine::Ref<Engine::UI::RectTransform> _loadingIndicator;
    Engine::Ref<ScreenErrorNotification> _errorNotification;
    Engine::Ref<ClanScreenTutorial> _tutorial;

    ClansScreenTab _selectedTab = ClansScreenTab::ActiveClan;
    bool _shouldShowGreetingsScreen = true;
    bool _shouldForceSwitchTab = true;
    bool _showsGreetings = false;
    bool _searched = false;
    bool _locked = false;
    OnErrorClanDataReloader _errorClanDataReloader;
    bool _isDisplayingConnectionError = false;
    std::string _emptyListKey;
    // The empty-list keys of the members and clans lists, set by their last fetch.
    std::string _clanmatesEmptyKey;
    std::string _clansEmptyKey;
    std::string _joinRequestsEmptyKey;
    std::shared_ptr<Clan> _shownClan;
    ClansSearchFilters _filters = ClansSearchFilters::GetDefault(std::nullopt);
    // The clans' default language, taken at the first search.
    std::optional<std::string> _searchDefaultLanguage;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::vector<Runtime::ScopedSubscription> _managerSubscriptions;
    // The sub-screens open from this screen, with the subscriptions to their actions.
    Engine::Ref<ClanUserInfoScreen> _profileScreen;
    Engine::Ref<EditClanUserScreen> _roleScreen;
    std::vector<Runtime::ScopedSubscription> _profileSubscriptions;
    Runtime::ScopedSubscription _roleSubscription;
};

RUNTIME_TYPE_NAME(ClansScreen, "Game.Clans.ClansScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClansScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClansScreen);

}  // namespace Game::Clans
