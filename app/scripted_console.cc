#include "app/scripted_console.h"

#include <memory>
#include <string>
#include <vector>

#include "devconsole/console_controls.h"
#include "devconsole/console_dashboard_scroll.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_sliders.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_view.h"
#include "devconsole/custom_console_window.h"
#include "devconsole/dev_console.h"
#include "devconsole/engine_log_page.h"
#include "devconsole/fps_meter_overlay.h"
#include "devconsole/overlay_button_trigger.h"
#include "devconsole/toolbar_toggle_button.h"
#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;

void Print(const std::string& text) {
    Runtime::Console::Log("Console: " + text + ".");
}

std::string Greyed(const Console::IConsoleInteractableWidget& widget) {
    return widget.Interactable() ? "" : " (greyed)";
}

// What one control shows, or nothing for spaces and lines.
std::string Describe(const Console::IConsoleWidget& widget) {
    if (const auto* toggle = dynamic_cast<const Console::ConsoleToggle*>(&widget)) {
        return std::string(toggle->Value() ? "on" : "off") + Greyed(*toggle);
    }
    if (const auto* button = dynamic_cast<const Console::ConsoleButton*>(&widget)) {
        return "[" + button->Text() + "]" + Greyed(*button);
    }
    if (const auto* text = dynamic_cast<const Console::ConsoleText*>(&widget)) {
        return "\"" + text->Text() + "\"";
    }
    if (const auto* area = dynamic_cast<const Console::TextArea*>(&widget)) {
        return "text area \"" + area->Text() + "\"";
    }
    if (const auto* field = dynamic_cast<const Console::StringInputField*>(&widget)) {
        return "field \"" + field->Value() + "\"";
    }
    if (const auto* field = dynamic_cast<const Console::IntInputField*>(&widget)) {
        return "field \"" + field->Text() + "\"" + Greyed(*field);
    }
    if (const auto* field = dynamic_cast<const Console::FloatInputField*>(&widget)) {
        return "field \"" + field->Text() + "\"" + Greyed(*field);
    }
    if (const auto* slider = dynamic_cast<const Console::FloatSlider*>(&widget)) {
        return "slider " + slider->ValueText() + Greyed(*slider);
    }
    if (const auto* slider = dynamic_cast<const Console::IntSlider*>(&widget)) {
        return "slider " + slider->ValueText() + Greyed(*slider);
    }
    return {};
}

// A window's rows: a property row and a horizontal stack are one line each, another stack or a
// grid lists its children, hidden widgets are not seen.
void PrintRows(const Console::IConsoleContainerWidget& container, const std::string& indent) {
    for (const std::shared_ptr<Console::IConsoleWidget>& widget : container.Widgets()) {
        if (!widget->Visible()) {
            continue;
        }
        if (const auto* row = dynamic_cast<const Console::ConsolePropertyLayout*>(widget.get())) {
            std::string line = indent + row->Title()->View()->Text() + ":";
            for (const std::shared_ptr<Console::IConsoleWidget>& each : row->Widgets()) {
                if (const std::string shown = Describe(*each); !shown.empty()) {
                    line += " " + shown;
                }
            }
            Print(line);
        } else if (const auto* stack =
                       dynamic_cast<const Console::ConsoleHorizontalLayout*>(widget.get())) {
            // A row of controls side by side reads as one line; a leading "Name:" text reads as
            // a property row's title.
            std::string line;
            for (const std::shared_ptr<Console::IConsoleWidget>& each : stack->Widgets()) {
                const auto* text = dynamic_cast<const Console::ConsoleText*>(each.get());
                std::string shown = each->Visible() ? Describe(*each) : "";
                if (line.empty() && text != nullptr && text->Text().ends_with(':')) {
                    shown = text->Text();
                }
                if (!shown.empty()) {
                    line += (line.empty() ? "" : " ") + shown;
                }
            }
            if (!line.empty()) {
                Print(indent + line);
            }
        } else if (const auto* inner =
                       dynamic_cast<const Console::IConsoleContainerWidget*>(widget.get())) {
            PrintRows(*inner, indent);
        } else if (const std::string shown = Describe(*widget); !shown.empty()) {
            Print(indent + shown);
        }
    }
}

// The overlay's widgets as a player sees them: the frame-rate meter's two readings, the overlay
// button's place.
void PrintOverlay(const Console::ConsoleOverlay& overlay) {
    for (const std::shared_ptr<Console::IConsoleOverlayWidget>& widget : overlay.Widgets()) {
        if (!widget->Visible()) {
            continue;
        }
        if (const auto* meter = dynamic_cast<const Console::FpsMeterOverlay*>(widget.get())) {
            Print("frame rate " + meter->PeakFpsText() + ", mean " + meter->MeanFpsText());
        } else if (dynamic_cast<const Console::OverlayButtonTriggerView*>(widget.get())) {
            // Its centre from the overlay's bottom-left corner, as the player sees the screen.
            const Engine::Vector2 at = widget->RectTransform()->AnchoredPosition()
                                       + overlay.Transform()->Rect().Size() * 0.5f;
            Print("overlay button at (" + std::to_string(static_cast<int>(at.x)) + ", "
                  + std::to_string(static_cast<int>(at.y)) + ")");
        }
    }
}

// The log page: its counts as its filter buttons show them, and the lines its filter shows.
void PrintLogPage(const Console::EngineLogConsolePage& page) {
    Print("log: " + page.ErrorsButton().BottomText() + " errors, "
          + page.WarningsButton().BottomText() + " warnings, " + page.InfoButton().BottomText()
          + " info");
}

std::shared_ptr<Console::DevConsole> FindDevConsole() {
    const auto console = std::dynamic_pointer_cast<Console::DevConsole>(
        Halden::Ioc::GetService<Console::IDevConsole>(Halden::AppHost::ServiceContainer()));
    return console != nullptr && console->IsInited() ? console : nullptr;
}

}  // namespace

bool PressDevConsoleToolbar(const std::string& text) {
    if (const auto console = FindDevConsole()) {
        for (const auto& widget : console->Dashboard()->ToolbarWidgets()) {
            if (auto* button = dynamic_cast<Console::ToolbarToggleButton*>(widget.get());
                button != nullptr && button->TopText() == text) {
                button->Press();
                Print("the toolbar's \"" + text + "\" is " + (button->Value() ? "on" : "off"));
                return true;
            }
        }
    }
    Runtime::Console::LogError("Console: no toolbar button \"" + text + "\".");
    return false;
}

void LookAtDevConsole() {
    const auto console = FindDevConsole();
    if (console == nullptr) {
        Print("the game has no developer console");
        return;
    }
    const Console::ConsoleDashboard& dashboard = *console->Dashboard();
    const int pages = static_cast<int>(dashboard.Pages().size());
    const int shown =
        dashboard.IsOpen()
            ? dashboard.Scroll()->GetCellIndex(dashboard.Scroll()->ContentPosition()).x
            : dashboard.SelectedPageIndex();
    Print(std::string(console->IsOpen() ? "open" : "closed") + ", page " + std::to_string(shown + 1)
          + " of " + std::to_string(pages));
    PrintOverlay(*console->Overlay());
    for (const std::shared_ptr<Console::IConsolePage>& page : dashboard.Pages()) {
        if (const auto* log = dynamic_cast<const Console::EngineLogConsolePage*>(page.get())) {
            PrintLogPage(*log);
        }
        for (const std::shared_ptr<Console::IConsoleWidget>& widget : page->Widgets()) {
            const auto* window = dynamic_cast<const Console::ConsoleWindow*>(widget.get());
            if (window == nullptr) {
                continue;
            }
            Print("window \"" + window->Caption() + "\"" + Greyed(*window));
            PrintRows(*window, "  ");
        }
    }
}

}  // namespace Game
