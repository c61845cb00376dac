/*
 * Builds the window's controls once, with callbacks that act on the pass missions manager and on
 * whichever farm pass screen is open. The chosen mission is held as an id, not a pointer: each
 * step looks it up again among the active missions, so a mission gone since the opening gives no
 * result instead of a stale one. An opening refills the list and resets the slider through the
 * same method that a dropdown change runs.
 */
#include "bootstrap/farm_pass_console_window.h"

#include <memory>
#include <string>

#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_sliders.h"
#include "missions/passes/farm_pass_screen.h"
#include "missions/passes/pass_mission_holder.h"
#include "missions/passes/pass_missions_manager.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/date_time.h"
#include "save/pass_seasons.h"
#include "ui/screens/ui_screen.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;

Engine::Ref<FarmPassScreen> OpenFarmPassScreen() {
    return Engine::FindAnyObjectByType<FarmPassScreen>();
}

void CloseFarmPassScreen() {
    if (const Engine::Ref<FarmPassScreen> screen = OpenFarmPassScreen()) {
        screen->Close(Loomwork::UI::UntypedScreenValue{});
    }
}

}  // namespace

FarmPassConsoleWindow::FarmPassConsoleWindow() {
    SetCaption("Farm Pass");
    Console::ConsoleTextExtensions::AddText(
        *this, "Changing day or pass will lead to force close of farm pass screen");
    Console::ConsoleButtonExtensions::AddButton(*this, "Next day", [] {
        // The screen closes before the manager moves the day on, so it is not left open over
        // missions that are being replaced.
        CloseFarmPassScreen();
        PassMissionsManager::Instance()->CompleteCurrentDayDebug();
    });
    Console::ConsoleButtonExtensions::AddButton(*this, "Next pass", [] {
        CloseFarmPassScreen();
        PassMissionsManager::Instance()->CompleteCurrentSeasonDebug();
    });
    Console::ConsoleTextExtensions::AddText(*this, "Pass missions");
    _missionsDropdown = Console::StringDropdownExtensions::AddStringDropdown(*this);
    _missionsDropdown->AddValueChangedHandler(
        [this](Console::StringDropdown&) { OnMissionSelected(); });
    Console::ConsoleButtonExtensions::AddButton(*this, "Complete mission", [this] {
        if (PassMissionHolder* mission = SelectedMission()) {
            mission->ForceComplete();
            RefreshMissionView();
        }
    });
    _progressSlider = Console::IntSliderExtensions::AddIntSlider(*this);
    Console::ConsoleButtonExtensions::AddButton(*this, "Add Progress", [this] {
        if (PassMissionHolder* mission = SelectedMission()) {
            mission->AddProgressDebug(_progressSlider->Value());
            RefreshMissionView();
        }
    });
    Console::ConsoleTextExtensions::AddText(*this, "Debug info");
    _farmPassStartDate = Console::ConsoleTextExtensions::AddText(*this, "Start date: N/A");
}

void FarmPassConsoleWindow::OnConsoleOpening() {
    const std::shared_ptr<PassMissionsManager>& manager = PassMissionsManager::Instance();
    // Returning here leaves every control as it was, including a list and a date filled by an
    // earlier opening.
    if (manager->Season() == nullptr) {
        return;
    }
    _farmPassStartDate->SetText("Start time: " + manager->Season()->StartTime().ToString("D"));
    // A new collection drops the ids of the previous opening; without it AddItem would append the
    // day's missions to the old ones.
    _missionsDropdown->SetItems(std::make_shared<Console::StringDropdownItemsCollection>());
    for (const std::shared_ptr<PassMissionHolder>& mission : manager->ActiveMissions()) {
        _missionsDropdown->AddItem(mission->Id());
    }
    _missionsDropdown->SetSelectedItemIndex(manager->ActiveMissions().empty() ? -1 : 0);
    // Called directly so that the id and the slider's range match the new list whether or not
    // setting the index ran the change handler.
    OnMissionSelected();
}

void FarmPassConsoleWindow::OnMissionSelected() {
    _selectedMissionId = _missionsDropdown->HasValue() ? _missionsDropdown->Value() : "";
    const PassMissionHolder* mission = SelectedMission();
    // Back to 0 before the maximum changes, so an amount of 3 chosen for a target of 3 does not
    // stand above a new target of 2. Without a mission the maximum is 0 too.
    _progressSlider->SetValue(0);
    _progressSlider->SetMaxValue(mission != nullptr ? mission->Target() : 0);
}

PassMissionHolder* FarmPassConsoleWindow::SelectedMission() const {
    if (_selectedMissionId.empty()) {
        return nullptr;
    }
    for (const std::shared_ptr<PassMissionHolder>& mission :
         PassMissionsManager::Instance()->ActiveMissions()) {
        if (mission->Id() == _selectedMissionId) {
            // The pointer owns nothing; callers use it within their own click and keep the id
            // alone.
            return mission.get();
        }
    }
    return nullptr;
}

void FarmPassConsoleWindow::RefreshMissionView() const {
    if (const Engine::Ref<FarmPassScreen> screen = OpenFarmPassScreen()) {
        screen->ForceUpdateMissionView(_selectedMissionId);
    }
}

}  // namespace Game
