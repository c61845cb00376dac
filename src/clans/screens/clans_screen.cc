/*
 * Runs the clans screen: its tabs, the member, request and search lists, and the dialogs for
 * joining, leaving and kicking. Awake connects the screen's own parts and OnEnable the clans
 * manager, whose events drive the refreshes. UpdateScreenState works out which tabs the player may
 * see, and SelectTab shows one page and starts the loading it needs. Actions go to the manager,
 * and their replies change the lists, the member count and the lock. Replies can outlast the
 * screen, so callbacks hold a reference to it and test it before use.
 */
#include "clans/screens/clans_screen.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "backend/client/account.h"
#include "clans/clan.h"
#include "clans/clan_data_storage.h"
#include "clans/clan_notifications.h"
#include "clans/clan_user.h"
#include "clans/clan_user_info.h"
#include "clans/clan_utils.h"
#include "clans/clans_analytics.h"
#include "clans/clans_manager.h"
#include "clans/clans_services.h"
#include "clans/message_screen.h"
#include "clans/screens/clan_button_clicks.h"
#include "clans/screens/clan_chat_screen.h"
#include "clans/screens/clan_info_control.h"
#include "clans/screens/clan_role_rules.h"
#include "clans/screens/clan_screen_tutorial.h"
#include "clans/screens/clan_user_info_screen.h"
#include "clans/screens/clan_user_view.h"
#include "clans/screens/clan_view.h"
#include "clans/screens/clanmates_list.h"
#include "clans/screens/clans_search_filters_screen.h"
#include "clans/screens/clans_search_list.h"
#include "clans/screens/edit_clan_control.h"
#include "clans/screens/edit_clan_member_control.h"
#include "clans/screens/edit_clan_user_screen.h"
#include "clans/screens/join_request_view.h"
#include "clans/screens/join_requests_list.h"
#include "hud/input_field_validator.h"
#include "hud/screen_error_notification.h"
#include "platform/engine/component_types.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/string_utils.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "settings/clans_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/text_utils.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

namespace {

std::string LocalizedOfClansScreen(const std::string& key) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

// A clan's or a member's name is the players' own: its markup shows as text.
std::string LocalizedWithNameOfClansScreen(const std::string& key, const std::string& name) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
        key, Runtime::FormatArg::From(Loomwork::Localization::TextUtils::EscapeMarkup(name)));
}

// Takes a reference to any component type and switches its whole scene object. An unset part is
// skipped, so callers need no checks of their own.
void SetShownOfClansScreen(const auto& part, bool shown) {
    if (part) {
        part->SceneObject()->SetActive(shown);
    }
}

}  // namespace

std::string ClansScreen::EmptyListText() const {
    return _emptyListKey.empty() ? std::string() : LocalizedOfClansScreen(_emptyListKey);
}

// Empty both when no banner is configured and when it is hidden, so an old message is not
// reported. The text is read from the label on the notification's own object.
std::string ClansScreen::ErrorBannerText() const {
    if (!_errorNotification || !_errorNotification->IsShown()) {
        return {};
    }
    const auto text = _errorNotification->SceneObject()->GetComponent<Engine::UI::UIText>();
    return text ? text->Text() : std::string();
}

// Connects the parts that live as long as the screen; these subscriptions last until OnDestroy,
// unlike those to the manager, which follow enabling. Configured parts are optional, so each group
// of list or control events is connected behind a test.
void ClansScreen::Awake() {
    SubscribeClanButtonClick(_subscriptions, _closeButton, [this] { Close(); });
    SubscribeClanButtonClick(_subscriptions, _createTabButton,
                             [this] { SelectTab(ClansScreenTab::CreateOnEditClan); });
    SubscribeClanButtonClick(_subscriptions, _clanTabButton,
                             [this] { SelectTab(ClansScreenTab::ActiveClan); });
    SubscribeClanButtonClick(_subscriptions, _searchTabButton,
                             [this] { SelectTab(ClansScreenTab::ClansSearch); });
    SubscribeClanButtonClick(_subscriptions, _joinRequestsTabButton,
                             [this] { SelectTab(ClansScreenTab::JoinRequests); });
    SubscribeClanButtonClick(_subscriptions, _greetingsCreateButton, [this] {
        // Cleared before the tab is selected, because SelectTab reads the flag: left set, the
        // create tab would show the greetings again and not the editor.
        _shouldShowGreetingsScreen = false;
        SelectTab(ClansScreenTab::CreateOnEditClan);
    });
    SubscribeClanButtonClick(_subscriptions, _greetingsJoinButton, [this] {
        _shouldShowGreetingsScreen = false;
        SelectTab(ClansScreenTab::ClansSearch);
    });
    SubscribeClanButtonClick(_subscriptions, _searchButton, [this] { SearchClans(); });
    SubscribeClanButtonClick(_subscriptions, _filtersButton, [this] { OpenFilters(); });
    if (_clanInfoControl) {
        _subscriptions.push_back(
            _clanInfoControl->LeaveButtonClicked().Subscribe([this] { Leave(); }));
    }
    if (_requestsList) {
        _subscriptions.push_back(
            _requestsList->ItemClicked.Subscribe([this](JoinRequestViewHolder& row) {
                // Clicks are dropped while the screen is locked, and also when the row has no view
                // or data, as the handlers work on the row's user.
                if (!_locked && row.View() && row.Data()) {
                    OpenProfile(row.Data(), ClanUserInfoMode::Request);
                }
            }));
        _subscriptions.push_back(
            _requestsList->AcceptButtonClicked.Subscribe([this](JoinRequestViewHolder& row) {
                if (!_locked && row.View() && row.Data()) {
                    AcceptRequest(row.Data(), {});
                }
            }));
        _subscriptions.push_back(
            _requestsList->DeclineButtonClicked.Subscribe([this](JoinRequestViewHolder& row) {
                if (!_locked && row.View() && row.Data()) {
                    DeclineRequest(row.Data(), {});
                }
            }));
        // A fetch holds the lock from its start event to its finish event, and the sign is hidden
        // meanwhile so that an old "nothing here" message does not stand beside the loading.
        _subscriptions.push_back(_requestsList->DataFetchStarted.Subscribe([this](bool) {
            Lock(true);
            ShowEmptyListSign({});
        }));
        _subscriptions.push_back(
            _requestsList->DataFetchFinished.Subscribe([this](IScrollPageAdapter& list) {
                Lock(false);
                // The message is remembered even when another tab is open; SelectTab shows it when
                // the player comes back. No message becomes an empty key, which hides the sign.
                _joinRequestsEmptyKey = list.EmptyListMessageKey().value_or("");
                if (_selectedTab == ClansScreenTab::JoinRequests) {
                    ShowEmptyListSign(_joinRequestsEmptyKey);
                }
            }));
    }
    if (_clansList) {
        _subscriptions.push_back(_clansList->ItemClicked.Subscribe([this](ClanViewHolder& row) {
            if (row.View() && row.Data()) {
                Join(row.Data());
            }
        }));
        _subscriptions.push_back(_clansList->DataFetchStarted.Subscribe([this](bool) {
            Lock(true);
            ShowEmptyListSign({});
        }));
        _subscriptions.push_back(
            _clansList->DataFetchFinished.Subscribe([this](IScrollPageAdapter& list) {
                Lock(false);
                _clansEmptyKey = list.EmptyListMessageKey().value_or("");
                if (_selectedTab == ClansScreenTab::ClansSearch) {
                    ShowEmptyListSign(_clansEmptyKey);
                }
            }));
    }
    if (_clanmatesList) {
        _subscriptions.push_back(_clanmatesList->ItemClicked.Subscribe(
            [this](ClanUserViewHolder& row) { OnMemberRowClicked(row); }));
        _subscriptions.push_back(_clanmatesList->DataFetchStarted.Subscribe([this](bool) {
            Lock(true);
            // Members can load while another tab is open, for example after a clan change, so the
            // sign is cleared only if it belongs to this tab.
            if (_selectedTab == ClansScreenTab::ActiveClan) {
                ShowEmptyListSign({});
            }
        }));
        _subscriptions.push_back(
            _clanmatesList->DataFetchFinished.Subscribe([this](IScrollPageAdapter& list) {
                Lock(false);
                _clanmatesEmptyKey = list.EmptyListMessageKey().value_or("");
                // The header's members count as the clan is now.
                if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
                    ShowClanInfo(manager->GetClan());
                }
                if (_selectedTab == ClansScreenTab::ActiveClan) {
                    ShowEmptyListSign(_clanmatesEmptyKey);
                }
            }));
        // A pull from the start reloads the list; my role may have changed with it.
        _subscriptions.push_back(_clanmatesList->PullReleased.Subscribe([](float sign) {
            const Engine::Ref<ClansManager> manager = ClansManager::Instance();
            // A positive sign is the pull at the start of the list. The opposite pull leaves the
            // role alone.
            if (sign > 0 && manager) {
                manager->LoadMyselfRole({}, true);
            }
        }));
    }
    if (_editClanControl) {
        // Locks with the shade but without the loading indicator. Creation, editing or a reported
        // error releases it.
        _subscriptions.push_back(
            _editClanControl->OperationStarted.Subscribe([this] { Lock(true, false); }));
        _subscriptions.push_back(_editClanControl->ClanCreationCompleted.Subscribe([this] {
            Lock(false);
            // Leaves a request for the next UpdateScreenState, which passes it on to the tab
            // choice and clears it; no tab is switched at this point.
            _shouldForceSwitchTab = true;
        }));
        _subscriptions.push_back(
            _editClanControl->ClanEditCompleted.Subscribe([this](bool success) {
                if (success) {
                    if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
                        ShowClanInfo(manager->GetClan());
                    }
                    // The tabs are refreshed first and the clan tab selected after, so the
                    // explicit choice wins over the one UpdateScreenState makes. A failed edit
                    // skips all this and just unlocks, leaving the player in the editor.
                    UpdateScreenState();
                    SelectTab(ClansScreenTab::ActiveClan);
                }
                Lock(false);
            }));
        _subscriptions.push_back(_editClanControl->LocalErrorHandled.Subscribe(
            [this](const std::string& key) { OnLocalError(key); }));
    }
    if (_editClanMemberControl) {
        _subscriptions.push_back(_editClanMemberControl->PreviewButtonClicked.Subscribe(
            [this](const std::shared_ptr<ClanUser>& member) {
                OpenProfile(member, ClanUserInfoMode::Player);
            }));
        _subscriptions.push_back(_editClanMemberControl->EditButtonClicked.Subscribe(
            [this](const std::shared_ptr<ClanUser>& member) { OpenRoleScreen(member); }));
        _subscriptions.push_back(_editClanMemberControl->KickButtonClicked.Subscribe(
            [this](const std::shared_ptr<ClanUser>& member) { Kick(member, {}); }));
        _editClanMemberControl->SceneObject()->SetActive(false);
    }
    if (_tutorial) {
        // The guide's second hint is about finding a clan: the search shows under it.
        _subscriptions.push_back(_tutorial->InternalStateChanged.Subscribe([this](int step) {
            // Steps count from zero, so the second hint arrives as 1.
            if (step == 1) {
                SelectTab(ClansScreenTab::ClansSearch);
            }
        }));
    }
}

// The manager's events are heard only while the screen is enabled, and OnDisable drops them all.
// Without a manager at this moment none are connected until the next enabling.
void ClansScreen::OnEnable() {
    UIScreen::OnEnable();
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager) {
        return;
    }
    _managerSubscriptions.push_back(manager->ClanChanged.Subscribe(
        [this](const std::shared_ptr<Clan>& oldClan, const std::shared_ptr<Clan>& newClan) {
            OnClanChanged(oldClan, newClan);
        }));
    _managerSubscriptions.push_back(
        manager->UserRoleChanged.Subscribe([this](std::optional<GroupUserState> role) {
            // An event without a role changes nothing here; a lost clan is handled through
            // ClanChanged.
            if (role) {
                UpdateScreenState();
                // The header's button deletes the clan for an owner alone: it follows my role.
                const Engine::Ref<ClansManager> manager = ClansManager::Instance();
                if (const auto clan = manager ? manager->GetClan() : nullptr;
                    clan && _clanInfoControl) {
                    _clanInfoControl->UpdateMembersCount(*clan);
                }
            }
        }));
    _managerSubscriptions.push_back(
        manager->ClanmatesShouldBeUpdated.Subscribe([this] { ReloadClanmates(); }));
    _managerSubscriptions.push_back(manager->LocalErrorHandled.Subscribe(
        [this](const std::string& key) { OnLocalError(key); }));
    _managerSubscriptions.push_back(
        manager->NakamaErrorHandled.Subscribe([this](const Status& status) {
            // The banner is given the status first; the general recovery then unlocks the screen,
            // whatever the banner decided to show.
            if (_errorNotification) {
                _errorNotification->ShowNakamaErrorIfNecessary(status);
            }
            OnBackendError();
        }));
}

void ClansScreen::OnDisable() {
    _managerSubscriptions.clear();
    UIScreen::OnDisable();
}

void ClansScreen::OnDestroy() {
    _managerSubscriptions.clear();
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

// Shows the tabs from what the manager knows at once, then asks it for the clan and fills in the
// header and members when that succeeds. The list is bound to the manager before the request,
// since a fetch by an unbound list fails.
void ClansScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _selectedTab = ClansScreenTab::ActiveClan;
    UpdateScreenState();
    if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
        if (_clanmatesList) {
            _clanmatesList->BindClansManager(manager);
        }
        const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
        manager->LoadUserClan(
            [self](bool success) {
                const Engine::Ref<ClansManager> manager = ClansManager::Instance();
                // A successful reply can still mean that the player has no clan, so that is tested
                // as well. The manager is fetched anew, as it may have changed since the request.
                if (!self || !success || !manager || !manager->HasActiveClan()) {
                    return;
                }
                self->ShowClanInfo(manager->GetClan());
                self->LoadClanmates();
            },
            true);
        if (ClansAnalytics* analytics = manager->Analytics()) {
            analytics->TrackClanScreenOpened(ClansAnalytics::ClanScreenType::Clan);
        }
        if (IClanDataStorage* storage = manager->DataStorage()) {
            storage->SetClanScreenWasShown(true);
        }
    }
    UIScreen::OnLoaded(parameters);
}

// Shows the tab buttons the player's clan, role and the officer settings allow, then settles on a
// tab. Without a clan the openness is passed as false, and without a manager the role is passed as
// unknown.
void ClansScreen::UpdateScreenState() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const std::shared_ptr<Clan> clan = manager ? manager->GetClan() : nullptr;
    const ClansSettings& settings = GameSettings::Get().ClansSettings();
    const ClansScreenTabsShown shown = ClansScreenTabsFor(
        {clan != nullptr, clan && clan->Open(), manager ? manager->MyselfRole() : std::nullopt,
         settings.OfficerCanEditClan(), settings.OfficerCanAcceptMembers()});
    SetShownOfClansScreen(_clanTabButton, shown.activeClan);
    SetShownOfClansScreen(_createTabButton, shown.createOrEditClan);
    SetShownOfClansScreen(_joinRequestsTabButton, shown.joinRequests);
    const ClansScreenTab tab =
        ClansScreenTabAfterUpdate(_selectedTab, shown, clan != nullptr, _shouldForceSwitchTab);
    // Cleared before SelectTab, so one request forces one switch and later refreshes leave the
    // player's tab alone.
    _shouldForceSwitchTab = false;
    SelectTab(tab);
}

// Sets every page's visibility from the given tab, so no page of the previous tab stays up, and
// then does the tab's own work. It can be called again for the tab already shown, and
// UpdateScreenState does so; the requests then reload and the editor is filled anew.
void ClansScreen::SelectTab(ClansScreenTab tab) {
    _selectedTab = tab;
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const bool hasClan = manager && manager->HasActiveClan();
    SetShownOfClansScreen(_clanInfoControl,
                          tab == ClansScreenTab::ActiveClan || tab == ClansScreenTab::JoinRequests);
    SetShownOfClansScreen(_clanPage, tab == ClansScreenTab::ActiveClan);
    SetShownOfClansScreen(_searchPage, tab == ClansScreenTab::ClansSearch);
    SetShownOfClansScreen(_joinRequestsPage, tab == ClansScreenTab::JoinRequests);
    // The greetings take the editor's place on the create tab, and only for a player without a
    // clan who has not yet pressed one of their buttons.
    _showsGreetings =
        tab == ClansScreenTab::CreateOnEditClan && _shouldShowGreetingsScreen && !hasClan;
    SetShownOfClansScreen(_greetingsPage, _showsGreetings);
    SetShownOfClansScreen(_editClanControl,
                          tab == ClansScreenTab::CreateOnEditClan && !_showsGreetings);
    switch (tab) {
    case ClansScreenTab::CreateOnEditClan: {
        if (_clanTabText) {
            _clanTabText->SetText(
                LocalizedOfClansScreen(hasClan ? "edit_clan_key" : "create_clan_key"));
        }
        if (_showsGreetings) {
            const ClansEntryActions actions =
                GameSettings::Get().ClansSettings().ClansEntryActions();
            SetShownOfClansScreen(_greetingsCreateButton,
                                  actions == ClansEntryActions::Create
                                      || actions == ClansEntryActions::Everything);
            SetShownOfClansScreen(_greetingsJoinButton,
                                  actions == ClansEntryActions::Join
                                      || actions == ClansEntryActions::Everything);
        } else if (_editClanControl) {
            // `hasClan` is true only with a manager present, so the manager can be used here
            // without another test.
            if (hasClan) {
                _editClanControl->LoadClan(manager->GetClan());
            } else {
                _editClanControl->LoadNewClan();
            }
        }
        ShowEmptyListSign({});
        break;
    }
    case ClansScreenTab::ActiveClan:
        ShowEmptyListSign(_clanmatesEmptyKey);
        break;
    case ClansScreenTab::JoinRequests:
        ShowEmptyListSign(_joinRequestsEmptyKey);
        // Requests are reloaded on each visit, unlike the search below, which runs by itself once
        // and again after a leave has reset `_searched`.
        LoadJoinRequests();
        break;
    case ClansScreenTab::ClansSearch:
        ShowEmptyListSign(_clansEmptyKey);
        if (!_searched) {
            SearchClans();
        }
        break;
    case ClansScreenTab::Achievements:
        ShowEmptyListSign({});
        break;
    // A tab without a case is a programming error and throws, but by then the visibility of the
    // pages has been changed and `_selectedTab` already holds the value.
    default:
        throw Runtime::ArgumentOutOfRangeException(
            "idx", "Unknown tab index: " + std::to_string(static_cast<int>(tab)));
    }
}

// Keeps the key and not the text, so EmptyListText translates it when asked. An empty key hides
// the sign and leaves its old text in place.
void ClansScreen::ShowEmptyListSign(const std::string& key) {
    _emptyListKey = key;
    SetShownOfClansScreen(_emptyListSign, !key.empty());
    if (_emptyListSign && !key.empty()) {
        _emptyListSign->SetText(LocalizedOfClansScreen(key));
    }
}

// A plain flag, not a count: after two Lock(true) calls a single Lock(false) opens the screen. The
// screen's interactability follows it, so the back button is refused while locked too.
void ClansScreen::Lock(bool locked, bool showLoadingIndicator) {
    _locked = locked;
    SetShownOfClansScreen(_loadingIndicator, locked && showLoadingIndicator);
    SetShownOfClansScreen(_lockingShade, locked);
    SetInteractable(!locked);
}

// Accepts null, which is how a lost clan is passed on to the header.
void ClansScreen::ShowClanInfo(const std::shared_ptr<Clan>& clan) {
    _shownClan = clan;
    if (_clanInfoControl) {
        _clanInfoControl->Init(clan);
    }
}

void ClansScreen::LoadClanmates() {
    if (_clanmatesList) {
        _clanmatesList->RetrieveDataAndUpdate();
    }
}

// Empties the list before fetching, so changed or departed members are replaced. LoadClanmates
// keeps the listed ones and can only add, because a fetched page is filtered against them.
void ClansScreen::ReloadClanmates() {
    if (_clanmatesList) {
        _clanmatesList->Clear();
        _clanmatesList->RetrieveDataAndUpdate();
    }
}

// Returns a reference, so the empty answer must be an object that outlives the call; hence the
// static.
const std::vector<std::shared_ptr<ClanUser>>& ClansScreen::ShownClanmates() const {
    static const std::vector<std::shared_ptr<ClanUser>> none;
    return _clanmatesList ? _clanmatesList->Data() : none;
}

void ClansScreen::OnMemberRowClicked(ClanUserViewHolder& row) {
    const std::shared_ptr<ClanUser> member = row.View() ? row.Data() : nullptr;
    if (_locked || !member || !_editClanMemberControl) {
        return;
    }
    const bool officerCanKick = GameSettings::Get().ClansSettings().OfficerCanKick();
    // The row's vertical position lets the member panel open in relation to the row; a row without
    // a root gives 0.
    const float rowY = row.Root() ? row.Root()->Transform().Position().y : 0;
    _editClanMemberControl->Open(member, CanActOnMember(member, officerCanKick), rowY);
}

// Collects the facts for the shared role rule: a signed-in account, my role, and whether the
// member is me. Ids are compared only when there is an account and the member has user data, so
// otherwise `isMyself` is false.
bool ClansScreen::CanActOnMember(const std::shared_ptr<ClanUser>& member,
                                 bool officerPermission) const {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const bool hasAccount = manager && manager->HasActiveAccount();
    const bool isMyself =
        hasAccount && member && member->UserData() && member->UserData()->Id == manager->MyUserId();
    return CanActOnClanMember(hasAccount, manager ? manager->MyselfRole() : std::nullopt,
                              member != nullptr, isMyself, officerPermission);
}

// Opens a user's profile with three stages: the input, a handler for the result at closing, and a
// handler at opening that connects the profile's buttons to this screen's actions. The mode
// decides whether the officer right to accept members or the right to kick applies.
void ClansScreen::OpenProfile(const std::shared_ptr<ClanUser>& member, ClanUserInfoMode mode) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager || !member || !member->UserData()) {
        return;
    }
    const ClansSettings& settings = GameSettings::Get().ClansSettings();
    const bool admin = CanActOnMember(member, mode == ClanUserInfoMode::Request
                                                  ? settings.OfficerCanAcceptMembers()
                                                  : settings.OfficerCanKick());
    const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
    manager->TryOpenClanUserInfoScreen(
        ClanUserInfoInput(member->UserData(), mode, admin, member),
        [self, member](const ClanUserInfoResult& result) {
            if (self) {
                // Forgotten at closing, so that later replies do not try to close or unlock a
                // profile that is gone.
                self->_profileScreen = nullptr;
                self->_profileSubscriptions.clear();
            }
            const Engine::Ref<ClansManager> manager = ClansManager::Instance();
            // A rename counts only on my own profile, with a name that is not blank and differs
            // from the present one; otherwise nothing is saved.
            const bool renamed = manager && member->UserData()->Id == manager->MyUserId()
                                 && !Runtime::IsNullOrWhiteSpace(result.NewPlayerName)
                                 && result.NewPlayerName != member->Name();
            if (!renamed) {
                return;
            }
            // The saved name is the one the account and the clan take.
            if (const auto save = CurrentSaveArea<CoreSaveArea>()) {
                save->SetPlayerName(result.NewPlayerName);
            }
            // The override changes the shared user object, and the row is then redrawn from it.
            // The save above does not depend on the screen, so the name is kept even if the screen
            // has closed.
            member->SetUsernameOverride(result.NewPlayerName);
            if (self && self->_clanmatesList) {
                self->_clanmatesList->RefreshMember(member->UserData()->Id);
            }
        },
        [self] {
            const auto profile = Loomwork::UI::UIScreenLayout::FindScreen<ClanUserInfoScreen>();
            if (!self || !profile) {
                return;
            }
            self->_profileScreen = profile;
            self->_profileSubscriptions.push_back(profile->PlayerEditButtonClicked.Subscribe(
                [self](const std::shared_ptr<ClanUser>& member) {
                    if (self) {
                        self->OpenRoleScreen(member);
                    }
                }));
            self->_profileSubscriptions.push_back(profile->KickButtonClicked.Subscribe(
                [self](const std::shared_ptr<ClanUser>& member) {
                    if (self) {
                        self->Kick(member, [self](bool success) {
                            if (self) {
                                self->OnSubScreenActionDone(success);
                            }
                        });
                    }
                }));
            // Accept and decline have the same signature, so one helper takes the member function
            // and builds the handler around it. It adds the completion step that closes the
            // sub-screens on success or unlocks them on failure.
            const auto subScreenAction = [self](auto action) {
                return [self, action](const std::shared_ptr<ClanUser>& user) {
                    if (self) {
                        (self.Get()->*action)(user, [self](bool success) {
                            if (self) {
                                self->OnSubScreenActionDone(success);
                            }
                        });
                    }
                };
            };
            self->_profileSubscriptions.push_back(profile->AcceptRequestButtonClicked.Subscribe(
                subScreenAction(&ClansScreen::AcceptRequest)));
            self->_profileSubscriptions.push_back(profile->DeclineRequestButtonClicked.Subscribe(
                subScreenAction(&ClansScreen::DeclineRequest)));
        });
}

void ClansScreen::OpenRoleScreen(const std::shared_ptr<ClanUser>& member) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const std::optional<GroupUserState> role = manager ? manager->MyselfRole() : std::nullopt;
    if (!role) {
        if (_errorNotification) {
            _errorNotification->ShowErrorWithKey("no_clan_request_key", false);
        }
        UnlockSubScreens();
        return;
    }
    const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
    EditClanUserScreen::Show(
        EditClanUserInput{*role, member},
        [self](const EditClanUserResult& result) {
            if (!self) {
                return;
            }
            self->_roleScreen = nullptr;
            self->_roleSubscription = {};
            self->UnlockSubScreens();
            const Engine::Ref<ClansManager> manager = ClansManager::Instance();
            if (!result.ClanOwnershipTransferred || !manager) {
                return;
            }
            // The new owner's old place: mine at once, then as the server has it.
            const std::shared_ptr<ClanUser> myself =
                self->_clanmatesList ? self->_clanmatesList->FindMember(manager->MyUserId())
                                     : nullptr;
            if (myself) {
                // My row becomes an officer's right away, as a transfer of ownership leaves me
                // below the new owner. The reply to the role request then overwrites this with the
                // server's answer. Both work on the user object, so they also hold if the list is
                // reloaded.
                myself->SetState(GroupUserState::Admin);
            }
            manager->LoadMyselfRole(
                [myself](GroupUserState role) {
                    if (myself) {
                        myself->SetState(role);
                    }
                },
                false);
        },
        false, {},
        [self, member](EditClanUserScreen& screen) {
            if (!self) {
                return;
            }
            self->_roleScreen = Engine::Ref<EditClanUserScreen>::From(&screen);
            // A single subscription, not a list: assigning it replaces that of a role screen
            // opened earlier.
            self->_roleSubscription =
                screen.KickButtonClicked.Subscribe([self](const std::shared_ptr<ClanUser>& kicked) {
                    if (self) {
                        self->Kick(kicked, [self](bool success) {
                            if (self) {
                                self->OnSubScreenActionDone(success);
                            }
                        });
                    }
                });
        });
}

// Asks for confirmation, then removes the member on the server and, on success, from the list.
// `done` may be empty; a refusal, a declined dialog and a failed request all report false through
// it, which lets the profile or role screen unlock.
void ClansScreen::Kick(const std::shared_ptr<ClanUser>& member, std::function<void(bool)> done) {
    const auto answer = [done](bool success) {
        if (done) {
            done(success);
        }
    };
    // The comparison relies on the order of the states, from owner through officer to member, with
    // a join request after them, so a mere requester is turned away. The user must also be in the
    // member list at this moment.
    const bool clanmate = member && member->UserData() && member->State() <= GroupUserState::Member
                          && _clanmatesList
                          && _clanmatesList->FindMember(member->UserData()->Id) != nullptr;
    if (!clanmate) {
        answer(false);
        return;
    }
    const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
    MessageScreen::Show(
        MessageScreenInput(LocalizedOfClansScreen("kick_title_key"),
                           LocalizedWithNameOfClansScreen("kick_desc_key", member->Name()),
                           MessageScreenButtons::YesNoReversed),
        [self, member, answer](MessageScreenResult result) {
            const Engine::Ref<ClansManager> manager = ClansManager::Instance();
            if (!self || !manager || result != MessageScreenResult::Accept) {
                answer(false);
                return;
            }
            manager->KickUser(member, [self, member, answer](bool success) {
                if (self && success) {
                    // By id: the list may have been reloaded since the dialog
                    // opened.
                    if (self->_clanmatesList
                        && self->_clanmatesList->RemoveMember(member->UserData()->Id)) {
                        self->ChangeLocalMembersCount(-1);
                    }
                }
                answer(success);
            });
        });
}

void ClansScreen::LoadJoinRequests() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager || !_requestsList) {
        return;
    }
    // Binding precedes the reload, because the fetch goes through the bound manager.
    _requestsList->BindClansManager(manager);
    _requestsList->Reload();
}

const std::vector<std::shared_ptr<ClanUser>>& ClansScreen::ShownJoinRequests() const {
    static const std::vector<std::shared_ptr<ClanUser>> none;
    return _requestsList ? _requestsList->Data() : none;
}

// The result tells whether the list is empty now, not whether a row went. When it is empty the
// join-request notifications are cleared as well, since no request is left for them to point to.
bool ClansScreen::RemoveRequest(const ClanUser& requester) {
    if (!_requestsList) {
        return false;
    }
    (void)_requestsList->RemoveRequester(requester);
    if (_requestsList->Count() > 0) {
        return false;
    }
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (ClanNotifications* notifications = manager ? manager->GetClanNotifications() : nullptr) {
        notifications->ClearNotifications(ClanNotificationType::JoinRequests);
    }
    return true;
}

void ClansScreen::AcceptRequest(const std::shared_ptr<ClanUser>& requester,
                                std::function<void(bool)> done) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager || !requester || !requester->UserData()) {
        if (done) {
            done(false);
        }
        return;
    }
    Lock(true, false);
    const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
    // On success the order is: unlock, take the request off its list, add the member, raise the
    // count. `done` runs last and even when the screen is gone, so the caller gets its answer.
    manager->AddUserToClan(requester->UserData()->Id, [self, requester, done](bool success) {
        if (self) {
            self->Lock(false);
            if (success) {
                if (self->RemoveRequest(*requester)) {
                    self->_joinRequestsEmptyKey = "no_join_requests_key";
                    if (self->_selectedTab == ClansScreenTab::JoinRequests) {
                        self->ShowEmptyListSign(self->_joinRequestsEmptyKey);
                    }
                }
                if (self->_clanmatesList) {
                    // A new user object is made because the requester's state still says join
                    // request; as a member it can pass the state test in Kick.
                    self->_clanmatesList->AddOneAtEnd(std::make_shared<ClanUser>(
                        GroupUserState::Member, requester->UserData(), 0));
                }
                self->ChangeLocalMembersCount(1);
            }
        }
        if (done) {
            done(success);
        }
    });
}

void ClansScreen::DeclineRequest(const std::shared_ptr<ClanUser>& requester,
                                 std::function<void(bool)> done) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager || !requester) {
        if (done) {
            done(false);
        }
        return;
    }
    Lock(true, false);
    const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
    // A kick is also how Nakama turns down a join request: the requester is in the group with the
    // request state, and removing that entry declines it. The member count is not touched, as the
    // requester did not count yet.
    manager->KickUser(requester, [self, requester, done](bool success) {
        if (self) {
            self->Lock(false);
            if (success) {
                // The empty-list sign stays as it was.
                (void)self->RemoveRequest(*requester);
            }
        }
        if (done) {
            done(success);
        }
    });
}

// The common end of actions started from a sub-screen. A failure leaves the screens open and
// unlocks them so the player can try again; a success closes the role screen first, since it may
// have been opened from the profile.
void ClansScreen::OnSubScreenActionDone(bool success) {
    if (!success) {
        UnlockSubScreens();
        return;
    }
    if (_roleScreen) {
        _roleScreen->Close();
    }
    if (_profileScreen) {
        _profileScreen->Close();
    }
}

void ClansScreen::UnlockSubScreens() {
    if (_roleScreen) {
        _roleScreen->SetLockedState(false);
    }
    if (_profileScreen) {
        _profileScreen->SetLockedState(false);
    }
}

void ClansScreen::ChangeLocalMembersCount(int diff) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const std::shared_ptr<Clan> clan = manager ? manager->GetClan() : nullptr;
    if (!clan) {
        return;
    }
    // Adjusts the manager's own clan object, so the change is seen wherever that clan is read
    // until the next reload. The result is held between 0 and the largest int: a count of 30 with
    // 1 gives 31, and 0 with -1 stays 0.
    const long count = static_cast<long>(clan->EdgeCount()) + diff;
    clan->SetEdgeCount(static_cast<int>(
        std::clamp(count, 0L, static_cast<long>(std::numeric_limits<int>::max()))));
    if (_clanInfoControl) {
        _clanInfoControl->UpdateMembersCount(*clan);
    }
}

void ClansScreen::SearchClans() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager) {
        return;
    }
    // Set before the list is tested, so that opening the search tab does not start the search
    // again each time. Leaving a clan sets it back.
    _searched = true;
    // Runs once per screen: later searches keep the filters the player has chosen, since the
    // language is then set.
    if (!_searchDefaultLanguage) {
        // The first search starts from the defaults in the clans' default language.
        _searchDefaultLanguage = manager->DefaultLanguage();
        _filters = ClansSearchFilters::GetDefault(*_searchDefaultLanguage);
    }
    if (!_clansList) {
        return;
    }
    _clansList->BindClansManager(manager);
    // A view of the field's own text: a "" branch would make the condition a temporary string.
    const std::string_view name = Sunmeadow::InputFieldValidator::Trim(
        _searchInput ? std::string_view(_searchInput->Text()) : std::string_view());
    // Without an experience area in the save the player counts as level 1, the same fallback Join
    // uses, so both work from the same level.
    const auto experience = CurrentSaveArea<ExperienceArea>();
    _clansList->Search(std::string(name),
                       ClansSearchQueryFor(_filters, experience ? experience->XPLevel() : 1));
}

// Prefers the language fixed by the first search, so the filter dialog and a reset agree with it.
// Before that it asks the manager, and "en" is the last resort.
std::string ClansScreen::SearchDefaultLanguage() const {
    if (_searchDefaultLanguage) {
        return *_searchDefaultLanguage;
    }
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    return manager ? manager->DefaultLanguage() : std::string("en");
}

void ClansScreen::OpenFilters() {
    const std::string defaultLanguage = SearchDefaultLanguage();
    const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
    ClansSearchFiltersScreen::Show(
        ClansSearchFiltersInput{ClansSearchFiltersToEdit(_filters, defaultLanguage),
                                defaultLanguage},
        [self](const ClansSearchFiltersResult& result) {
            using Action = ClansSearchFiltersResult::ActionType;
            if (!self || result.Action == Action::DoNothing) {
                return;
            }
            // Anything but an apply with filters, including an apply that carries none, goes back
            // to the defaults. DoNothing has returned already and keeps the present filters.
            self->_filters = result.Action == Action::ApplyFilters && result.Filters
                                 ? *result.Filters
                                 : ClansSearchFilters::GetDefault(self->SearchDefaultLanguage());
            // With a name typed in, the new filters are stored but wait for the search button;
            // with a blank field the search runs at once. A field of spaces counts as blank after
            // trimming.
            if (Sunmeadow::InputFieldValidator::Trim(self->_searchInput ? self->_searchInput->Text()
                                                                        : "")
                    .empty()) {
                self->SearchClans();
            }
        });
}

const std::vector<std::shared_ptr<Clan>>& ClansScreen::FoundClans() const {
    static const std::vector<std::shared_ptr<Clan>> none;
    return _clansList ? _clansList->Data() : none;
}

// Leads from a found clan to a join or a join request. The clan must not be null; the row handler
// checks this. A player already in a clan is turned away without a message, while a clan's own
// refusal is explained in a dialog.
void ClansScreen::Join(const std::shared_ptr<Clan>& clan) {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    if (!manager || manager->HasActiveClan()) {
        return;
    }
    const auto experience = CurrentSaveArea<ExperienceArea>();
    if (const char* refusal = ClanJoinRefusalKey(*clan, experience ? experience->XPLevel() : 1)) {
        MessageScreen::Show(MessageScreenInput(LocalizedOfClansScreen("cant_join_clan_key"),
                                               LocalizedOfClansScreen(refusal),
                                               MessageScreenButtons::Ok));
        return;
    }
    // Taken before the dialog and captured, so the reply is handled in the way the dialog promised
    // even if the clan object changes in between.
    const bool open = clan->Open();
    const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
    MessageScreen::Show(
        MessageScreenInput(LocalizedOfClansScreen(open ? "join_clan_key" : "send_request_key"),
                           LocalizedWithNameOfClansScreen(
                               open ? "join_clan_desc_key" : "send_request_desc_key", clan->Name()),
                           MessageScreenButtons::YesNo),
        [self, clan, open](MessageScreenResult result) {
            const Engine::Ref<ClansManager> manager = ClansManager::Instance();
            if (!self || !manager || result != MessageScreenResult::Accept) {
                return;
            }
            manager->JoinClan(clan->Id(), [self, clan, open](bool success) {
                const Engine::Ref<ClansManager> manager = ClansManager::Instance();
                if (!self || !manager || !success) {
                    return;
                }
                if (open) {
                    // An open clan is joined at once, so the player's clan is loaded and the tab
                    // choice may move to it. For a closed clan the player has no clan yet, so the
                    // branch below just confirms that the request was sent.
                    self->_shouldForceSwitchTab = true;
                    manager->LoadUserClan(nullptr, false);
                    return;
                }
                MessageScreen::Show(MessageScreenInput(
                    LocalizedOfClansScreen("join_sent_key"),
                    LocalizedWithNameOfClansScreen("join_sent_desc_key", clan->Name()),
                    MessageScreenButtons::Ok));
                if (ClansAnalytics* analytics = manager->Analytics()) {
                    analytics->TrackJoinRequestSent(clan);
                }
            });
        });
}

// Marks the leave as begun and locks the header before any question is asked. Refusal, a declined
// dialog and a failed request undo both through CancelLeave; a success ends the process only after
// the clan has been reloaded.
void ClansScreen::Leave() {
    const Engine::Ref<ClansManager> manager = ClansManager::Instance();
    const std::shared_ptr<Clan> clan = manager ? manager->GetClan() : nullptr;
    if (!clan) {
        return;
    }
    if (IClanDataStorage* storage = manager->DataStorage()) {
        storage->InitiateClanLeaveProcess();
    }
    if (_clanInfoControl) {
        _clanInfoControl->Lock();
    }
    const std::optional<GroupUserState> role = manager->MyselfRole();
    const bool owner = role == GroupUserState::Superadmin;
    // An owner may go only as the last member, because going deletes the clan. With a count of 3
    // the error is shown and nothing is sent; with 1 the delete dialog follows.
    if (owner && clan->EdgeCount() != 1) {
        if (_errorNotification) {
            _errorNotification->ShowErrorWithKey("clan_last_leader_err_key", false);
        }
        CancelLeave();
        return;
    }
    const bool competing = ClansServices::Current().IsClanCompetingInRegatta();
    const MessageScreenInput confirmation =
        owner ? MessageScreenInput(
            LocalizedOfClansScreen("delete_clan_key"),
            LocalizedWithNameOfClansScreen("delete_clan_desc_key", clan->Name()),
            MessageScreenButtons::YesNoReversed)
              : MessageScreenInput(LocalizedOfClansScreen("leave_clan_key"),
                                   LocalizedWithNameOfClansScreen(
                                       LeaveClanMessageKey(role, competing), clan->Name()),
                                   MessageScreenButtons::YesNoReversed);
    const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
    MessageScreen::Show(confirmation, [self, owner](MessageScreenResult result) {
        const Engine::Ref<ClansManager> manager = ClansManager::Instance();
        if (!self) {
            return;
        }
        if (!manager || result != MessageScreenResult::Accept) {
            self->CancelLeave();
            return;
        }
        self->Lock(true, false);
        // One reply handler serves both deleting and leaving. After a failure the screen stays as
        // it was; after a success the members, requests and search results are dropped, because
        // they were loaded for the clan just left or while in it.
        auto done = [self](bool success) {
            if (!self) {
                return;
            }
            if (!success) {
                self->Lock(false);
                self->CancelLeave();
                return;
            }
            if (self->_clanmatesList) {
                self->_clanmatesList->Clear();
            }
            if (self->_requestsList) {
                self->_requestsList->Reset();
            }
            if (self->_clansList) {
                self->_clansList->Clear();
            }
            // Makes the search tab fetch fresh results on its next visit, now that the list has
            // been emptied.
            self->_searched = false;
            if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
                // The leave ends once the clan is reloaded, also when the reload still finds it.
                manager->LoadUserClan(
                    [](bool) {
                        const Engine::Ref<ClansManager> manager = ClansManager::Instance();
                        if (IClanDataStorage* storage =
                                manager ? manager->DataStorage() : nullptr) {
                            storage->FinishClanLeaveProcess();
                        }
                    },
                    false);
            }
            self->Lock(false);
            self->UnlockClanInfo();
            // The chat of the clan left goes too.
            if (const Engine::Ref<ClanChatScreen> chat = ClanChatScreen::Find()) {
                chat->Close();
            }
        };
        if (owner) {
            manager->DeleteClan(std::move(done));
        } else {
            manager->LeaveClan(std::move(done));
        }
    });
    // Runs as soon as the dialog has been put up, not after the answer, so the opening is tracked
    // whether or not the player goes on to leave.
    ClansAnalytics::TrackRegattaClanLeavePopupOpened(ClansServices::Current().IsRegattaActive());
}

// Reverses the two things Leave does at its start: the process mark in the storage and the lock on
// the header. The header is unlocked even when there is no manager.
void ClansScreen::CancelLeave() {
    if (const Engine::Ref<ClansManager> manager = ClansManager::Instance()) {
        if (IClanDataStorage* storage = manager->DataStorage()) {
            storage->FinishClanLeaveProcess();
        }
    }
    UnlockClanInfo();
}

void ClansScreen::OnClanChanged(const std::shared_ptr<Clan>& oldClan,
                                const std::shared_ptr<Clan>& newClan) {
    // With the clan gone the header is emptied, both clan lists are reset, and the tabs are worked
    // out again, which takes the player off a tab that needs a clan.
    if (!newClan) {
        ShowClanInfo(nullptr);
        if (_clanmatesList) {
            _clanmatesList->Reset();
        }
        if (_requestsList) {
            _requestsList->Reset();
        }
        UpdateScreenState();
        return;
    }
    // True when the player had no clan before. It waits for the next UpdateScreenState, which
    // comes for instance when the role becomes known, and there it can move the player to the new
    // clan's tab.
    _shouldForceSwitchTab = oldClan == nullptr;
    ShowClanInfo(newClan);
    // Another clan's members go first; the same clan's stay, and only new ones are added.
    if (oldClan && oldClan->Id() != newClan->Id() && _clanmatesList) {
        _clanmatesList->Reset();
    }
    LoadClanmates();
}

void ClansScreen::UnlockClanInfo() {
    if (_clanInfoControl) {
        _clanInfoControl->Unlock();
    }
}

// Releases both locks, the header's and the screen's, before showing the message, since the action
// that set them may have ended with this error and sends no other reply.
void ClansScreen::OnLocalError(const std::string& key) {
    UnlockClanInfo();
    Lock(false);
    if (_errorNotification) {
        _errorNotification->ShowErrorWithKey(key, false);
    }
}

void ClansScreen::OnBackendError() {
    UnlockClanInfo();
    Lock(false);
    const Engine::Ref<ClansScreen> self = Engine::Ref<ClansScreen>::From(this);
    // What failed may have changed the clan on the server: show it as it is now.
    _errorClanDataReloader.TryReload(ClansManager::Instance().Get(), [self] {
        if (self) {
            self->ReloadClanmates();
        }
    });
    // The message is for a lost connection only, and one at a time: several requests failing
    // together report separate errors, and the flag lets the first alone open the dialog.
    if (Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable
        || _isDisplayingConnectionError) {
        return;
    }
    _isDisplayingConnectionError = true;
    Internet::ShowNoConnectionMessage([self](MessageScreenResult) {
        if (self) {
            self->_isDisplayingConnectionError = false;
            // Without a connection the screen has nothing to load, so it closes once the player
            // has answered. The flag is reset first.
            self->Close();
        }
    });
}

// A back press closes the screen only when it is open for input. During a lock or while closing
// the press is suppressed, so it is consumed here and does not act on something else.
void ClansScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!IsClosing() && Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void ClansScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The first close wins.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    UIScreen::Close(result);
}

RUNTIME_RECORD_CONVERSIONS(ClansScreen)
ENGINE_COMPONENT_TYPE(ClansScreen)

}  // namespace Game::Clans
