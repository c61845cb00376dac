/*
 * Builds the controls once and ties them to the override record that the live-events controller
 * holds. The controller is looked up at each click and opening and not stored, so the window can
 * be built before the game has one. An opening copies the record into the controls, while the
 * switch and "Modify Event" copy the controls into the record. Both writers go through one helper
 * that makes the record when it is missing.
 */
#include "bootstrap/game_events_console_window.h"

#include <memory>
#include <string>
#include <utility>

#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_utils.h"
#include "devconsole/console_widget.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;

constexpr float kEventButtonWidth = 200;

// The game's live-events controller; none, with the console's warning, before the game has one.
std::shared_ptr<GameEventsController> EventsController() {
    std::shared_ptr<GameEventsController> controller = CurrentGameEventsController();
    if (controller == nullptr) {
        Console::ConsoleUtils::WarnNotAvailable("GameEventsController");
    }
    return controller;
}

// The controller's override record, or `fresh` given to it when it has none.
std::shared_ptr<GameEventDebugData> DebugRecord(GameEventsController& controller,
                                                GameEventDebugData fresh) {
    // An existing record comes back with its fields untouched and `fresh` is dropped. The pointer
    // returned is the one the controller was given, so callers change the record simply by writing
    // through it.
    std::shared_ptr<GameEventDebugData> data = controller.GetDebugData();
    if (data == nullptr) {
        data = std::make_shared<GameEventDebugData>(std::move(fresh));
        controller.SetDebugData(data);
    }
    return data;
}

}  // namespace

GameEventsConsoleWindow::GameEventsConsoleWindow() {
    SetCaption("Game Events");
    auto passPoints =
        Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*this, "Event Pass Points");
    auto points = Console::IntInputFieldExtensions::AddIntInputField(*passPoints);
    Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(
            *passPoints, "Add",
            [points] {
                if (const auto controller = EventsController()) {
                    controller->AddActiveEventPassPoints(points->Value());
                }
            }),
        kEventButtonWidth);
    Console::ConsoleButtonExtensions::AddButton(*this, "Reset Per Day Event Data", [] {
        if (const auto controller = EventsController()) {
            controller->ResetPerDayEventData();
        }
    });
    Console::ConsoleButtonExtensions::AddButton(*this, "Remove All Events Data", [] {
        if (const auto controller = EventsController()) {
            controller->RemoveAllEventsData();
        }
    });
    _debugToggle = Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Debug");
    _debugToggle->ValueChanged().Add(
        [this](Console::ConsoleToggle& toggle) { OnDebugToggleValueChanged(toggle.Value()); });
    _debugGroup = Console::ConsoleVertictalLayoutExtensions::AddVerticalLayout(*this);
    // Starts disabled to match the switch; the switch's handler and each opening set it again.
    _debugGroup->SetInteractable(false);
    _eventIds =
        Console::StringDropdownExtensions::AddStringDropdownProperty(*_debugGroup, "Events");
    // The list is filled here alone and openings do not refill it, so a window built before the
    // settings are ready has no events to choose.
    if (GameSettings::IsReady()) {
        for (const GameEventSettings& event : GameSettings::Get().GameEventsSettings().Events()) {
            _eventIds->AddItem(event.Id());
        }
    }
    SelectFirstEvent();
    _eventStartOffset =
        Console::IntInputFieldExtensions::AddIntProperty(*_debugGroup, "Time to start event (s)");
    _eventStartOffset->SetValue(DefaultStartOffset);
    _eventDuration =
        Console::IntInputFieldExtensions::AddIntProperty(*_debugGroup, "Event duration (s)");
    _eventDuration->SetValue(DefaultDuration);
    Console::ConsoleButtonExtensions::AddButton(*_debugGroup, "Modify Event",
                                                [this] { OnModifyEventClicked(); });
}

void GameEventsConsoleWindow::OnConsoleOpening() {
    // Looked up directly and not through EventsController, so merely opening the console without a
    // controller logs no warning.
    const auto controller = CurrentGameEventsController();
    const std::shared_ptr<GameEventDebugData> data =
        controller ? controller->GetDebugData() : nullptr;
    const bool on = data != nullptr && data->IsDebugEventEnabled;
    _debugToggle->SetValue(on);
    // Set here as well, so the group's state does not depend on the switch's handler having run.
    _debugGroup->SetInteractable(on);
    // A record made by the switch alone has no event id yet, so the first event is shown for it.
    if (data != nullptr && data->ModifiedEventId.has_value() && !data->ModifiedEventId->empty()) {
        _eventIds->SetValue(*data->ModifiedEventId);  // an id no event holds selects none
    } else {
        SelectFirstEvent();
    }
    // With a record its own numbers show, even zeros: one made by the switch alone gives 0 and 0,
    // not 30 and 600.
    _eventStartOffset->SetValue(data ? data->StartEventOffset : DefaultStartOffset);
    _eventDuration->SetValue(data ? data->EventDuration : DefaultDuration);
}

void GameEventsConsoleWindow::SelectFirstEvent() {
    _eventIds->SetSelectedItemIndex(_eventIds->Items()->Count() > 0 ? 0 : -1);
}

void GameEventsConsoleWindow::OnDebugToggleValueChanged(bool on) {
    // The group follows the switch even without a controller; only the record needs one.
    _debugGroup->SetInteractable(on);
    const auto controller = EventsController();
    if (controller == nullptr) {
        return;
    }
    DebugRecord(*controller, {})->IsDebugEventEnabled = on;
}

void GameEventsConsoleWindow::OnModifyEventClicked() {
    const auto controller = EventsController();
    if (controller == nullptr) {
        return;
    }
    // These values count only when the controller has no record yet; DebugRecord ignores them
    // otherwise.
    GameEventDebugData fresh;
    fresh.ModifiedEventId = "halloween";
    fresh.StartEventOffset = DefaultStartOffset;
    fresh.EventDuration = DefaultDuration;
    const std::shared_ptr<GameEventDebugData> data = DebugRecord(*controller, std::move(fresh));
    // The record was fetched, or created, before this check, so returning here can leave a new one
    // in the controller with nothing rescheduled.
    if (!data->IsDebugEventEnabled || !_eventIds->HasValue()) {
        return;
    }
    // Copied before the removals, because both need the id that was active at the click.
    const std::string running = controller->ActiveEventId();
    controller->RemoveGameEventData(running);
    if (controller->IsEventActive()) {
        controller->TryRemoveActiveEvent(running);
    }
    data->ModifiedEventId = _eventIds->Value();
    data->StartEventOffset = _eventStartOffset->Value();
    data->EventDuration = _eventDuration->Value();
    // Runs after the id, offset and duration are written, since it sets the event's date for the
    // override; the controller's update comes last so that it meets the finished record.
    data->ModifyEvent();
    controller->UpdateEvents();
}

}  // namespace Game
