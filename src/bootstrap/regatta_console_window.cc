/*
 * Builds the regatta's developer console window and carries its clicks to the regatta manager, the
 * player preferences and the services client. The constructor creates the rows; OnConsoleOpening
 * then decides from the current state which of them show and which mission buttons can be pressed,
 * and starts the season subscription that OnConsoleClosed ends. Handlers that need the manager or
 * its cache look them up when they run, as either may be absent. Data changed behind the cache is
 * marked expired rather than edited there. Score submissions and quest shifts run as detached
 * tasks that log how they ended.
 */
#include "bootstrap/regatta_console_window.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/results/task_extensions.h"
#include "backend/services/i_quillbay_services_client.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_widget.h"
#include "host/app_host/task_extensions.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/task.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_screen.h"
#include "social/leaderboards/leaderboard_record.h"
#include "social/leaderboards/leaderboard_records_list.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;
using Regatta::RegattaManager;

// One width for the titles of all id rows, so that their input fields line up.
constexpr float kIdTitleWidth = 250;
constexpr float kScoreFieldWidth = 100;

// The player's clan, none without the clans manager or a clan.
std::shared_ptr<Clans::Clan> PlayerClan() {
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    return clans ? clans->GetClan() : nullptr;
}

// Saves at once, so that the value does not wait for some later save of the preferences.
void StoreString(const std::string& key, std::string value) {
    Engine::PlayerPrefs::SetString(key, std::move(value));
    Engine::PlayerPrefs::Save();
}

void StoreInt(const std::string& key, int value) {
    Engine::PlayerPrefs::SetInt(key, value);
    Engine::PlayerPrefs::Save();
}

// The cached board's records marked stale, so that the race reads them again.
void ExpireLeaderboardRecords() {
    // Does nothing without a manager, a cache or cached records: there is then nothing stale to
    // mark. Callers can therefore use it without checks of their own.
    const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
    Regatta::RegattaCache* cache = regatta ? regatta->Cache() : nullptr;
    if (cache != nullptr && cache->LeaderboardRecords) {
        cache->LeaderboardRecords->SetExpired();
    }
}

std::shared_ptr<Console::ConsoleButton> AddWideButton(Console::IConsoleContainerWidget& row,
                                                      const std::string& text, float width,
                                                      std::function<void()> click) {
    return Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(row, text, std::move(click)), width);
}

}  // namespace

// The client is asked for through the source at each click, not once here, so one that appears or
// changes later is picked up; an empty source counts as no client. All three calls must have run
// before the first opening, because OnConsoleOpening and SetControlsState use the controls they
// create without null checks.
RegattaConsoleWindow::RegattaConsoleWindow(ClientSource client) : _client(std::move(client)) {
    SetCaption("Regatta");
    AddProviderRows();
    AddSeasonRow();
    AddActionRows();
}

void RegattaConsoleWindow::AddProviderRows() {
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    _regattaProviderDropdown = Console::StringDropdownExtensions::AddStringDropdown(*row);
    _regattaProviderDropdown->AddItem("QBS Provider").AddItem("Local Provider");
    // The race reads any stored value but 0 as the local race.
    _regattaProviderDropdown->SetSelectedItemIndex(
        Engine::PlayerPrefs::GetInt(RegattaManager::ProviderPreference) != 0 ? 1 : 0);
    Console::ConsoleButtonExtensions::AddButton(*row, "Set Provider / Clear Cache",
                                                [this] { OnSetProviderClicked(); });
    // Only these two id rows go into _idBlocks, the list that SetControlsState hides for the local
    // provider.
    _idBlocks.push_back(DrawIDBlock(LeaderboardNameKey, "Leaderboard Name"));
    _idBlocks.push_back(DrawIDBlock(MissionsProfileIdKey, "Missions Profile ID"));
    // The returned row is dropped on purpose of the layout: outside _idBlocks, the store id stays
    // visible with either provider.
    DrawIDBlock(StoreIdKey, "Store ID");
    _forceUpdateRegattaButton = Console::ConsoleButtonExtensions::AddButton(
        *this, "Force update regatta (from server)", [] {
            if (const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance()) {
                // Whether the binding changed does not matter: the load is forced anyway.
                static_cast<void>(regatta->ValidateCacheSettings());
                regatta->LoadRegattaData(true);
            }
        });
}

// Adds a row that edits one string preference: the field starts with the stored text, writes it
// back when an edit ends, and can be cleared. The row is returned so that the caller may show or
// hide it as a whole.
std::shared_ptr<Console::ConsoleHorizontalLayout>
RegattaConsoleWindow::DrawIDBlock(const std::string& idKey, const std::string& idName) {
    auto block = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleTextExtensions::AddText(*block, idName + ": "), kIdTitleWidth);
    auto field = Console::StringInputFieldExtensions::AddStringInputField(*block);
    field->SetValue(Engine::PlayerPrefs::GetString(idKey));
    // The key is copied into both handlers, since they run long after this call, when the string
    // behind the reference may be gone.
    field->AddEndEditHandler(
        [idKey](Console::StringInputField& edited) { StoreString(idKey, edited.Value()); });
    // The button holds the field by plain pointer, which relies on the row keeping its widgets
    // once the local handle is gone.
    AddWideButton(*block, "Clear", ButtonsWidthSmall, [idKey, field = field.get()] {
        // Deletes the key instead of storing an empty text, so that a reader with a default of its
        // own gets that default again. The field is emptied by hand, as it does not follow the
        // preference.
        Engine::PlayerPrefs::DeleteKey(idKey);
        Engine::PlayerPrefs::Save();
        field->SetValue(std::string());
    });
    return block;
}

void RegattaConsoleWindow::AddSeasonRow() {
    auto season = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleTextExtensions::AddText(*season, "Season ID: ");
    _seasonIdText = Console::ConsoleTextExtensions::AddText(*season, "");
    Console::ConsoleFlexibleSpaceExtensions::AddFlexibleSpace(*season);
    // Copies the id from the cache and not from the label, so the clipboard gets the current
    // season even if the label is behind. Without a cache the clipboard keeps its content.
    AddWideButton(*season, "Copy", ButtonsWidth, [] {
        const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
        if (const Regatta::RegattaCache* cache = regatta ? regatta->Cache() : nullptr) {
            Console::ConsoleUtils::SetClipboard(cache->SeasonID.ToString());
        }
    });
}

// Creates the score, mission and quest controls. The mission buttons get their enabled state in
// OnConsoleOpening; a click only ever disables buttons, so they come back at the next opening at
// the earliest.
void RegattaConsoleWindow::AddActionRows() {
    _addTestScoreBlock =
        Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*this, "Submit test score");
    auto score = Console::IntInputFieldExtensions::AddIntInputField(*_addTestScoreBlock);
    score->SetValue(1);
    AddWideButton(*_addTestScoreBlock, "Submit", ButtonsWidth,
                  [this, score = score.get()] { SubmitTestScore(score->Value()); });

    _simulateDisconnectionsToggleBlock =
        Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleTextExtensions::AddText(*_simulateDisconnectionsToggleBlock,
                                            "Simulate Disconnections and Interseason");
    Console::ConsoleFlexibleSpaceExtensions::AddFlexibleSpace(*_simulateDisconnectionsToggleBlock);
    auto simulate =
        Console::ConsoleToggleExtensions::AddToggle(*_simulateDisconnectionsToggleBlock);
    // Only a stored 1 shows as on, unlike the provider preference, where any value but 0 means
    // local. The toggle itself writes just 1 or 0.
    simulate->SetValue(Engine::PlayerPrefs::GetInt(SimulateKey) == 1);
    simulate->ValueChanged().Add(
        [](Console::ConsoleToggle& toggle) { StoreInt(SimulateKey, toggle.Value() ? 1 : 0); });

    _completeActiveMissionButton =
        Console::ConsoleButtonExtensions::AddButton(*this, "Complete active mission", [this] {
            const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
            // The mission is read again at the click, as it may have ended or changed since the
            // opening that enabled the button. With no mission nothing is logged and the button
            // stays as it is.
            if (const auto mission = regatta ? regatta->ActiveMission() : nullptr) {
                mission->CompleteTarget();
                _completeActiveMissionButton->SetInteractable(false);
                Runtime::Console::Log("Active Regatta mission was completed!");
            }
        });
    _expireActiveMissionButton =
        Console::ConsoleButtonExtensions::AddButton(*this, "Expire active mission", [this] {
            const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
            if (const auto mission = regatta ? regatta->ActiveMission() : nullptr) {
                mission->ForceExpire();
                // An expired mission can be neither completed nor expired again, but it is still
                // the active one, so the delete button stays enabled.
                _completeActiveMissionButton->SetInteractable(false);
                _expireActiveMissionButton->SetInteractable(false);
                Runtime::Console::Log("Active Regatta mission was expired!");
            }
        });
    _deleteActiveMissionButton =
        Console::ConsoleButtonExtensions::AddButton(*this, "! Delete active mission !", [this] {
            if (const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance()) {
                // Setting no mission is the deletion. All three buttons go off, since each of them
                // acts on the active mission.
                regatta->SetActiveMission(nullptr);
                _deleteActiveMissionButton->SetInteractable(false);
                _completeActiveMissionButton->SetInteractable(false);
                _expireActiveMissionButton->SetInteractable(false);
                Runtime::Console::Log("Active Regatta mission was deleted!");
            }
        });
    _resetMissionsLimitButton =
        Console::ConsoleButtonExtensions::AddButton(*this, "Reset missions limit", [] {
            const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
            // Without a manager the reset is not tried and the log says false, the same as for a
            // refused reset.
            const bool reset = regatta && regatta->TryResetMissionsLimit();
            Runtime::Console::Log(Runtime::Format("Missions limit was reset: {0}", reset));
        });

    _rewindQuestsBlock = Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(
        *this, "Rewind quests to the past");
    auto hours = Console::IntInputFieldExtensions::AddIntInputField(*_rewindQuestsBlock);
    hours->SetValue(24);
    Console::ConsoleTextExtensions::AddText(*_rewindQuestsBlock, "hours");
    AddWideButton(*_rewindQuestsBlock, "Shift", ButtonsWidthSmall,
                  [this, hours = hours.get()] { OnShiftQuestsClicked(hours->Value()); });

    _changeScoresBlock = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleTextExtensions::AddText(*_changeScoresBlock, "Change scores at place ");
    Console::ConsoleFlexibleSpaceExtensions::AddFlexibleSpace(*_changeScoresBlock);
    // Kept as a member, unlike the amount field, because OnConsoleOpening fills in the clan's own
    // place and ChangeScoresBy reads it.
    _changeScoresIdxInputField =
        Console::IntInputFieldExtensions::AddIntInputField(*_changeScoresBlock);
    _changeScoresIdxInputField->SetMinWidth(kScoreFieldWidth);
    Console::ConsoleTextExtensions::AddText(*_changeScoresBlock, " by ");
    auto amount = Console::IntInputFieldExtensions::AddIntInputField(*_changeScoresBlock);
    amount->SetValue(10);
    amount->SetMinWidth(kScoreFieldWidth);
    Console::ConsoleButtonExtensions::AddButton(
        *_changeScoresBlock, "Add",
        [this, amount = amount.get()] { ChangeScoresBy(amount->Value()); })
        ->SetMinWidth(kScoreFieldWidth);
    // Removing is adding the negated amount: 10 becomes 0 - 10 = -10. A negative entry therefore
    // adds here, and the saturating subtraction keeps the lowest int from overflowing when
    // negated.
    Console::ConsoleButtonExtensions::AddButton(
        *_changeScoresBlock, "Remove",
        [this, amount = amount.get()] { ChangeScoresBy(Runtime::SafeMinus(0, amount->Value())); })
        ->SetMinWidth(kScoreFieldWidth);

    Console::ConsoleButtonExtensions::AddButton(*this, ">> Open Regatta <<", [] {
        Regatta::RegattaScreen::Show(Regatta::RegattaScreen::SceneName);
    });
}

// Switches the running manager first, then the visible controls and the stored preference, and
// announces availability last, so that listeners meet the new provider and the new preference
// together. Without a manager the choice is still stored, and the constructor's dropdown shows it
// the next time the window is built.
void RegattaConsoleWindow::OnSetProviderClicked() {
    const int index = _regattaProviderDropdown->SelectedItemIndex();
    Runtime::Console::Log("Regatta provider switched to "
                          + (_regattaProviderDropdown->HasValue()
                                 ? _regattaProviderDropdown->Value()
                                 : std::string()));
    const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
    if (regatta) {
        static_cast<void>(
            regatta->SetDataProvider(index != 0 ? RegattaManager::ProviderKind::Local
                                                : RegattaManager::ProviderKind::Services,
                                     RegattaManager::OperationAllowance::Forced, true));
    }
    SetControlsState(index != 0);
    StoreInt(RegattaManager::ProviderPreference, index != 0 ? 1 : 0);
    if (regatta) {
        regatta->TriggerRegattaAvailabilityUpdated();
    }
}

// Shows the controls that fit the provider. Submitting scores, shifting quests, the forced load
// and the two id rows go with the services; simulated disconnections, changed places and the limit
// reset go with the local race. Controls not named here, such as the mission buttons and the
// season row, are visible with both.
void RegattaConsoleWindow::SetControlsState(bool isLocalProviderActive) {
    _addTestScoreBlock->SetVisible(!isLocalProviderActive);
    _rewindQuestsBlock->SetVisible(!isLocalProviderActive);
    _forceUpdateRegattaButton->SetVisible(!isLocalProviderActive);
    for (const auto& block : _idBlocks) {
        block->SetVisible(!isLocalProviderActive);
    }
    _simulateDisconnectionsToggleBlock->SetVisible(isLocalProviderActive);
    _changeScoresBlock->SetVisible(isLocalProviderActive);
    _resetMissionsLimitButton->SetVisible(isLocalProviderActive);
}

// Writes a score for the player's clan to the leaderboard named by the cache. The clan is checked
// first because its id is the record's owner; without one nothing is sent.
void RegattaConsoleWindow::SubmitTestScore(int score) {
    const std::shared_ptr<Clans::Clan> clan = PlayerClan();
    if (!clan) {
        Runtime::Console::LogError("Score submit failed: NO CLAN!");
        return;
    }
    const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
    const Regatta::RegattaCache* cache = regatta ? regatta->Cache() : nullptr;
    const std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> client =
        _client ? _client() : nullptr;
    if (cache == nullptr || !client) {
        // Nothing to write to: the write fails as an unreachable service would.
        Runtime::Console::Log(Runtime::Format("Submitted {0} score: {1}", score, false));
        return;
    }
    // The lambda captures nothing and takes everything as parameters by value: these are copied
    // into the coroutine, while captures would die with the temporary lambda at the first
    // suspension. The leaderboard name is also read before the start, so the cache pointer is not
    // used after the wait.
    Halden::Threading::TaskExtensions::Forget(
        [](std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> services,
           std::string leaderboard, std::string owner, int points) -> Runtime::Task<> {
            const Sunmeadow::Nakama::OperationResult result =
                co_await Sunmeadow::Nakama::TaskExtensions::ExecuteSafe(
                    services->DBG_WriteLeaderboardAsync(std::move(leaderboard), std::move(owner),
                                                        points, std::nullopt),
                    {}, 0, "SubmitTestScore");
            Runtime::Console::Log(
                Runtime::Format("Submitted {0} score: {1}", points, result.IsSuccess()));
            // Runs after a failed write too, and looks the cache up anew, since it may have been
            // replaced during the wait.
            ExpireLeaderboardRecords();
        }(client, cache->LeaderboardName(), clan->Id(), score));
}

// Asks the services to move all quests back by the given hours, 24 unless edited, and then has the
// mission status read again.
void RegattaConsoleWindow::OnShiftQuestsClicked(int hours) {
    const std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> client =
        _client ? _client() : nullptr;
    if (!client) {
        Runtime::Console::LogError("Quests shifting failed: no services client.");
        return;
    }
    // The whole window is locked while the request runs, so a second shift cannot be started from
    // it meanwhile.
    SetInteractable(false);
    Halden::Threading::TaskExtensions::Forget(
        [](RegattaConsoleWindow* window,
           std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient> services,
           int period) -> Runtime::Task<> {
            try {
                co_await services->Dev_MoveAllQuestsToPast(period);
                const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
                Regatta::RegattaCache* cache = regatta ? regatta->Cache() : nullptr;
                // The quests moved on the server, so the cached status no longer matches; marking
                // it expired makes it due for a new read. A failed request jumps to the handler
                // below and leaves the status as it was.
                if (cache != nullptr && cache->MissionsStatus) {
                    cache->MissionsStatus->SetExpired();
                }
                Runtime::Console::Log(">>> Quests shifting process was initiated");
            } catch (...) {
                Runtime::Console::LogError("Quests shifting failed: "
                                           + Runtime::ExceptionMessage(std::current_exception()));
            }
            // Placed after the try block so that success and failure both unlock the window. An
            // exception that escaped instead would leave it locked.
            window->SetInteractable(true);
        }(this, client, hours));
}

// Adds diff, which may be negative, to the score at the place typed in the window.
void RegattaConsoleWindow::ChangeScoresBy(int diff) {
    const int place = _changeScoresIdxInputField->Value();
    const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
    // Places count from 1 and the manager's records from 0: place 1 is record 0. An entry of 0
    // gives -1, which is passed on for the manager to accept or refuse. The log keeps the place as
    // typed.
    const bool changed =
        regatta && regatta->TryChangeLeaderboardRecordScore(Runtime::SafeMinus(place, 1), diff);
    ExpireLeaderboardRecords();
    Runtime::Console::Log(
        Runtime::Format("Changing scores at place {0} by {1}: {2}", place, diff, changed));
}

// Brings the controls in line with the current state at each opening, as the provider, mission and
// season can change while the console is closed. The dropdown follows the provider really in use
// here, not the stored preference the constructor read; without a manager it shows the services.
void RegattaConsoleWindow::OnConsoleOpening() {
    const Engine::Ref<RegattaManager>& regatta = RegattaManager::Instance();
    const bool local = regatta && regatta->IsLocalDataProviderActive();
    Regatta::RegattaCache* cache = regatta ? regatta->Cache() : nullptr;
    _regattaProviderDropdown->SetSelectedItemIndex(local ? 1 : 0);
    if (local) {
        // Stays 0, which is no valid place, when no records are cached or the clan has none among
        // them.
        int place = 0;
        if (cache != nullptr && cache->LeaderboardRecords) {
            const std::shared_ptr<Clans::Clan> clan = PlayerClan();
            if (const auto owner =
                    cache->LeaderboardRecords->Value.GetOwnerRecord(clan ? clan->Id() : "")) {
                place = owner->RankNum();
            }
        }
        _changeScoresIdxInputField->SetValue(place);
    }
    SetControlsState(local);
    const std::shared_ptr<Regatta::RegattaMission> mission =
        regatta ? regatta->ActiveMission() : nullptr;
    // Deleting and expiring need just an active mission, whatever its state; completing also needs
    // it to be in progress by this player.
    _deleteActiveMissionButton->SetInteractable(mission != nullptr);
    _expireActiveMissionButton->SetInteractable(mission != nullptr);
    _completeActiveMissionButton->SetInteractable(
        mission && mission->GetMissionState() == Regatta::RegattaMission::State::InProgressByMe);
    // Without a cache the label keeps its last text and no new subscription is made.
    if (cache != nullptr) {
        _seasonIdText->SetText(cache->SeasonID.ToString());
        _seasonChanged =
            cache->SeasonChanged.Subscribe(this, &RegattaConsoleWindow::OnSeasonChanged);
    }
}

void RegattaConsoleWindow::OnConsoleClosed() {
    // From the cache subscribed to, also when the race has a new cache by now.
    _seasonChanged.Reset();
}

// Takes the new id from the event, so it does not depend on whether the cache already holds it.
// The other arguments do not matter to the label.
void RegattaConsoleWindow::OnSeasonChanged(Regatta::RegattaRunningState, Runtime::Guid,
                                           Runtime::Guid newSeasonId, bool) {
    _seasonIdText->SetText(newSeasonId.ToString());
}

}  // namespace Game
