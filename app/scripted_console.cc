/*
 * Operates the developer console from a script and prints what a player would see. The calls that
 * work on a row share one path: the console is fetched from the service container, a window
 * caption and a row name are resolved to a list of control pointers, and dynamic_cast picks out
 * the kind of control to act on. Toolbar and dashboard buttons go through a ray-cast tap instead,
 * so whatever covers them takes the tap. No state is kept here between calls; the console has to
 * be open for the row calls and for swiping, while looking at it also works when it is closed.
 */
#include "app/scripted_console.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devconsole/console_controls.h"
#include "devconsole/console_dashboard_scroll.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_selection_window.h"
#include "devconsole/console_selections.h"
#include "devconsole/console_sliders.h"
#include "devconsole/console_toggle.h"
#include "devconsole/console_view.h"
#include "devconsole/console_widget.h"
#include "devconsole/custom_console_window.h"
#include "devconsole/dev_console.h"
#include "devconsole/engine_log_page.h"
#include "devconsole/fps_meter_overlay.h"
#include "devconsole/overlay_button_trigger.h"
#include "devconsole/toolbar_toggle_button.h"
#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/graphic_raycaster.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scrollbar.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;

// Adds the closing full stop, so the texts passed in come without one.
void Print(const std::string& text) {
    Runtime::Console::Log("Console: " + text + ".");
}

// Asks the widget's own Interactable(), while PressInDevConsole asks InteractableInHierarchy().
std::string Greyed(const Console::IConsoleInteractableWidget& widget) {
    return widget.Interactable() ? "" : " (greyed)";
}

// What one control shows, or nothing for spaces and lines.
std::string WidgetText(const Console::IConsoleWidget& widget) {
    // The first cast that fits decides, so a kind derived from another must be tested before it. A
    // greyed toggle that is off reads "off (greyed)"; texts, the text area and the string field
    // carry no such mark. An empty result tells callers to leave the widget out.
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
    if (const auto* dropdown = dynamic_cast<const Console::DropdownWidget*>(&widget)) {
        return "dropdown \"" + dropdown->CaptionText() + "\"" + Greyed(*dropdown);
    }
    if (const auto* selection = dynamic_cast<const Console::SelectionWidget*>(&widget)) {
        return "selection \"" + selection->CaptionText() + "\"" + Greyed(*selection);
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
// grid lists its children, hidden widgets (a row's hidden controls too) are not seen.
void PrintRows(const Console::IConsoleContainerWidget& container, const std::string& indent) {
    for (const std::shared_ptr<Console::IConsoleWidget>& widget : container.Widgets()) {
        if (!widget->Visible()) {
            continue;
        }
        // The general container is tested last, so that a property row or a horizontal stack
        // becomes one line instead of being walked child by child.
        if (const auto* row = dynamic_cast<const Console::ConsolePropertyLayout*>(widget.get())) {
            const std::string& title = row->Title()->View()->Text();
            std::string line =
                indent + (title.empty() || title.ends_with(':') ? title : title + ":");
            for (const std::shared_ptr<Console::IConsoleWidget>& each : row->Widgets()) {
                if (!each->Visible()) {
                    continue;
                }
                if (const std::string shown = WidgetText(*each); !shown.empty()) {
                    // The line still equals the indent only while there is no title and nothing
                    // has been added, and then no space is needed. With indent "  ", title "Speed"
                    // and a slider showing 2, the result is "  Speed: slider 2".
                    line += (line == indent ? "" : " ") + shown;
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
                std::string shown = each->Visible() ? WidgetText(*each) : "";
                // WidgetText would put the label in quotes; taking its text directly gives Speed:
                // [Reset] rather than "Speed:" [Reset]. The line is built without the indent, so
                // an empty line means that nothing has been shown yet and this text leads the row.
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
            // The indent is passed on unchanged, so nested groups print flush with the rows around
            // them.
            PrintRows(*inner, indent);
        } else if (const std::string shown = WidgetText(*widget); !shown.empty()) {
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
        } else if (const auto* log = dynamic_cast<const Console::EngineLogOverlay*>(widget.get())) {
            // A counter's badge shows only once something of its kind was logged.
            const auto count = [](const Console::OverlayCounter& counter) {
                return counter.BadgeVisible() ? counter.BadgeText() : std::string("no");
            };
            Print("log overlay: " + count(log->ErrorsCounter()) + " errors, "
                  + count(log->WarningsCounter()) + " warnings");
        } else if (dynamic_cast<const Console::OverlayButtonTriggerView*>(widget.get())) {
            // Its centre from the overlay's bottom-left corner, as the player sees the screen.
            const Engine::Vector2 at = widget->RectTransform()->AnchoredPosition()
                                       + overlay.Transform()->Rect().Size() * 0.5f;
            // Half the overlay's size moves the origin from its centre to its corner: an anchored
            // position of (-400, 300) in a 1000 by 2000 overlay prints as (100, 1300). The casts
            // drop fractions.
            Print("overlay button at (" + std::to_string(static_cast<int>(at.x)) + ", "
                  + std::to_string(static_cast<int>(at.y)) + ")");
        }
    }
}

// The text a dashboard button shows, empty without a label.
std::string LabelOf(const Engine::UI::Button& button) {
    // Only the first text found under the button counts. TapDevConsoleButton compares with this
    // same text, so the labels printed for the dashboard are the names it accepts.
    const auto labels = button.SceneObject()->GetComponentsInChildren<Engine::UI::UIText>(true);
    return labels.empty() ? std::string() : labels.front()->Text();
}

// The open dashboard's frame: the toolbar strip from left to right (the close button, then each
// tool's switch shown), and whether the arrows show.
void PrintDashboardFrame(const Console::ConsoleDashboard& dashboard) {
    std::string toolbar = "toolbar: " + LabelOf(*dashboard.CloseConsoleButton2());
    for (const auto& widget : dashboard.ToolbarWidgets()) {
        const auto* button = dynamic_cast<const Console::ToolbarToggleButton*>(widget.get());
        if (button != nullptr && button->Visible()) {
            toolbar += ", " + button->TopText() + (button->Value() ? " on" : " off");
        }
    }
    Print(toolbar);
    // Only the left arrow is asked; its state stands for both.
    const bool arrows = dashboard.PageLeftButton()->SceneObject()->ActiveSelf();
    Print(std::string("the arrows ")
          + (arrows ? "\"" + LabelOf(*dashboard.PageLeftButton()) + "\" and \""
                          + LabelOf(*dashboard.PageRightButton()) + "\" show"
                    : "are hidden")
          + ", \"" + LabelOf(*dashboard.CloseConsoleButton1()) + "\" below");
}

// The log page: its counts as its filter buttons show them, and the lines its filter shows.
void PrintLogPage(const Console::EngineLogConsolePage& page) {
    Print("log: " + page.ErrorsButton().BottomText() + " errors, "
          + page.WarningsButton().BottomText() + " warnings, " + page.InfoButton().BottomText()
          + " info");
}

// A finger's tap at the centre of `target` as the event system delivers it: to the topmost graphic
// under the finger or, when that takes no presses, its nearest parent that does, and a click
// follows. Prints what took it; false when nothing under the finger takes presses.
bool TapCentre(const Engine::UI::RectTransform& target, const std::string& what) {
    // A quarter of each of the four corners adds up to the centre, for a rotated rectangle too:
    // (0, 0), (100, 0), (100, 40) and (0, 40) give (50, 20). The sum relies on a new Vector3 being
    // zero.
    Engine::Vector3 centre;
    for (const Engine::Vector3& corner : target.WorldCorners()) {
        centre = centre + corner * 0.25f;
    }
    Engine::UI::PointerEventData tap;
    // The world corners are used as the pointer position without conversion, so the target's
    // canvas must use screen coordinates as its world coordinates.
    tap.position = {centre.x, centre.y};
    const auto hits = Engine::UI::GraphicRaycaster::RaycastAll(tap.position);
    if (!hits.empty()) {
        // The press goes up the hierarchy to the first that takes presses (a button does), else
        // to the first that takes clicks; the click follows on the pressed one.
        Engine::Transform* under = &hits.front()->Transform();
        // Only the topmost graphic and its parents are tried, not the other hits, so a graphic
        // lying over the target takes the tap or blocks it. The object printed can therefore
        // differ from the one asked for. At each level an enabled Button comes first; a disabled
        // one is passed over and the object's other press handlers are tried.
        for (Engine::Transform* at = under; at != nullptr; at = at->Parent()) {
            Engine::SceneObject& object = *at->SceneObject();
            const auto button = object.GetComponent<Engine::UI::Button>();
            if (button && button->IsActiveAndEnabled()) {
                Print("the tap on " + what + " lands on '" + object.Name() + "'");
                button->OnPointerDown(tap);
                button->OnPointerUp(tap);
                button->OnPointerClick(tap);
                return true;
            }
            // The result tells whether this object took the press. Release and click then go to
            // the same object, and the tap counts as taken whether or not the click is used.
            if (Engine::UI::PointerEvents::SendPointerDown(object, tap)) {
                Print("the tap on " + what + " lands on '" + object.Name() + "'");
                Engine::UI::PointerEvents::SendPointerUp(object, tap);
                Engine::UI::PointerEvents::SendPointerClick(object, tap);
                return true;
            }
        }
        // Reached only when nothing on the way up took the press, so the walk starts again from
        // the graphic, this time for click handlers alone.
        for (Engine::Transform* at = under; at != nullptr; at = at->Parent()) {
            Engine::SceneObject& object = *at->SceneObject();
            if (Engine::UI::PointerEvents::SendPointerClick(object, tap)) {
                Print("the tap on " + what + " lands on '" + object.Name() + "'");
                return true;
            }
        }
    }
    Print("the tap on " + what + " lands on nothing that takes it");
    return false;
}

// Null when the service is absent, is another implementation or has not been inited yet, so one
// null check is enough for callers. A non-null result says nothing about the console being open.
std::shared_ptr<Console::DevConsole> FindDevConsole() {
    const auto console = std::dynamic_pointer_cast<Console::DevConsole>(
        Halden::Ioc::GetService<Console::IDevConsole>(Halden::AppHost::ServiceContainer()));
    return console != nullptr && console->IsInited() ? console : nullptr;
}

// A section's title: a text alone on its line, or the text that leads a row of controls.
const Console::ConsoleText* SectionTitle(const Console::IConsoleWidget& widget) {
    // Any text alone on its line counts as a title, so a plain line of explanation in a window
    // also ends the section above it.
    if (const auto* text = dynamic_cast<const Console::ConsoleText*>(&widget)) {
        return text;
    }
    const auto* stack = dynamic_cast<const Console::ConsoleHorizontalLayout*>(&widget);
    return stack != nullptr && !stack->Widgets().empty()
               ? dynamic_cast<const Console::ConsoleText*>(stack->Widgets().front().get())
               : nullptr;
}

// A window's rows in their order, a grid's cells and a group's rows read as rows of their own.
std::vector<std::shared_ptr<Console::IConsoleWidget>>
RowsOf(const Console::IConsoleContainerWidget& container) {
    // Grids and vertical groups are flattened at any depth, keeping their order. Horizontal stacks
    // and property rows stay whole, because FindRowControls needs their title before it splits
    // them into controls.
    std::vector<std::shared_ptr<Console::IConsoleWidget>> rows;
    for (const std::shared_ptr<Console::IConsoleWidget>& each : container.Widgets()) {
        const auto* grid = dynamic_cast<const Console::ConsoleColumnsLayout*>(each.get());
        const auto* group = dynamic_cast<const Console::ConsoleVertictalLayout*>(each.get());
        if (grid != nullptr || group != nullptr) {
            const auto cells = grid != nullptr ? RowsOf(*grid) : RowsOf(*group);
            rows.insert(rows.end(), cells.begin(), cells.end());
        } else {
            rows.push_back(each);
        }
    }
    return rows;
}

// The controls of an untitled line of controls side by side whose list shows `choice`, as the
// player names the line by what it offers; none when no such line stands in the window.
std::vector<Console::IConsoleWidget*> FindLineByChoice(const Console::ConsoleWindow& window,
                                                       const std::string& choice) {
    for (const std::shared_ptr<Console::IConsoleWidget>& each : RowsOf(window)) {
        const auto* stack = dynamic_cast<const Console::ConsoleHorizontalLayout*>(each.get());
        if (stack == nullptr) {
            continue;
        }
        std::vector<Console::IConsoleWidget*> controls;
        bool offers = false;
        for (const auto& control : stack->Widgets()) {
            const auto* list = dynamic_cast<const Console::DropdownWidget*>(control.get());
            // The match is on the choice the list shows now, not on all it offers, so picking
            // another item changes the name by which the line is found next time. The whole line
            // is returned, including controls that stand before the list.
            offers = offers || (list != nullptr && list->CaptionText() == choice);
            controls.push_back(control.get());
        }
        if (offers) {
            return controls;
        }
    }
    return {};
}

// The controls of the row or section titled `row` in the window `caption` of any page, in their
// order: a titled property row's controls; or a section's, from its title to the next title or
// titled row (rows without a title and controls on lines of their own belong to the section they
// stand in); or, named by the window's caption, all of the window's; or else an untitled line
// named by its list's choice.
std::vector<Console::IConsoleWidget*> FindRowControls(const Console::ConsoleDashboard& dashboard,
                                                      const std::string& caption,
                                                      const std::string& row) {
    std::vector<Console::IConsoleWidget*> controls;
    // The first window with this caption that yields the row wins; a window of the same caption
    // without it does not end the search.
    for (const std::shared_ptr<Console::IConsolePage>& page : dashboard.Pages()) {
        for (const std::shared_ptr<Console::IConsoleWidget>& widget : page->Widgets()) {
            const auto* window = dynamic_cast<const Console::ConsoleWindow*>(widget.get());
            if (window == nullptr || window->Caption() != caption) {
                continue;
            }
            // The window's caption names all of it.
            const bool whole = row == caption;
            bool inSection = whole;
            for (const std::shared_ptr<Console::IConsoleWidget>& each : RowsOf(*window)) {
                const auto* property =
                    dynamic_cast<const Console::ConsolePropertyLayout*>(each.get());
                // A property row's own title comes first, then a text that heads a section; rows
                // with neither keep an empty title and belong to the section around them.
                const std::string title = property != nullptr ? property->Title()->View()->Text()
                                          : SectionTitle(*each) != nullptr
                                              ? SectionTitle(*each)->Text()
                                              : std::string();
                // A title closes the section being collected or decides whether a new one opens.
                // With the rows "A", [x], "B", [y], asking for "A" collects the text "A" itself
                // and [x], then returns at "B". The title text in the result does no harm, since
                // callers pick controls by type. When the whole window is wanted, titles are
                // ignored.
                if (!title.empty() && !whole) {
                    if (inSection) {
                        return controls;
                    }
                    inSection = title == row;
                }
                if (!inSection) {
                    continue;
                }
                if (property != nullptr) {
                    for (const auto& control : property->Widgets()) {
                        controls.push_back(control.get());
                    }
                    // A titled property row is complete in itself, so the rows after it are not
                    // gathered; an untitled one inside a section lets the collecting go on.
                    if (!title.empty() && !whole) {
                        return controls;
                    }
                } else if (const auto* stack =
                               dynamic_cast<const Console::ConsoleHorizontalLayout*>(each.get())) {
                    for (const auto& control : stack->Widgets()) {
                        controls.push_back(control.get());
                    }
                } else {
                    // A button or a list standing on its own line.
                    controls.push_back(each.get());
                }
            }
            // The section ran to the window's end with no later title to close it, or the whole
            // window was asked for.
            if (inSection) {
                return controls;
            }
            // Tried only after no title in this window matched, so a title takes precedence over a
            // list that happens to show the same text.
            if (auto line = FindLineByChoice(*window, row); !line.empty()) {
                return line;
            }
        }
    }
    return controls;
}

// The row's controls, with an error line when the open console has no such row.
std::vector<Console::IConsoleWidget*> OpenRowControls(const std::string& window,
                                                      const std::string& row) {
    const auto console = FindDevConsole();
    std::vector<Console::IConsoleWidget*> controls =
        console != nullptr && console->IsOpen()
            ? FindRowControls(*console->Dashboard(), window, row)
            : std::vector<Console::IConsoleWidget*>();
    // Logs here and still returns an empty list, so the callers' loops do nothing and they add
    // their own error line. The pointers in a non-empty list own nothing.
    if (controls.empty()) {
        Runtime::Console::LogError("Console: no row \"" + row + "\" in the open window \"" + window
                                   + "\".");
    }
    return controls;
}

bool PickInDropdown(Console::DropdownWidget& dropdown, const std::string& item,
                    const std::function<void()>& runFrame) {
    Engine::UI::Dropdown& control = *dropdown.Control();
    // Show() has no result that is checked, so IsExpanded() decides whether the list really
    // opened.
    control.Show();
    if (!control.IsExpanded()) {
        Runtime::Console::LogError("Console: the dropdown does not open.");
        return false;
    }
    // Gives the opened list one frame before its options and scrollbar are read. The function must
    // be callable: an empty std::function would throw here.
    runFrame();
    const auto& options = *control.Options();
    std::string shown;
    int picked = -1;
    for (std::size_t i = 0; i < options.size(); ++i) {
        shown += (i == 0 ? "" : ", ") + options[i]->text;
        // The first of several equal texts is taken, so picking B from A, B, B gives index 1. The
        // loop still runs to the end, since the printed line lists all options.
        if (picked < 0 && options[i]->text == item) {
            picked = static_cast<int>(i);
        }
    }
    Print("the list shows " + std::to_string(options.size()) + " options: " + shown);
    const auto bars =
        control.ShownList()->SceneObject()->GetComponentsInChildren<Engine::UI::Scrollbar>();
    if (!bars.empty()) {
        char value[32];
        // %g keeps the number short, so 1 prints as "1" and a quarter as "0.25", where
        // std::to_string would give "1.000000".
        std::snprintf(value, sizeof value, "%g", static_cast<double>(bars.front()->Value()));
        Print(std::string("its bar stands at ") + value);
    }
    if (picked < 0) {
        // The list is closed before failing, so that it does not stay open for the next scripted
        // action.
        control.Hide();
        Runtime::Console::LogError("Console: the list has no \"" + item + "\".");
        return false;
    }
    control.PickOption(picked);
    return true;
}

bool PickInSelection(Console::SelectionWidget& selection, const std::string& item) {
    // The pop-up is read right after the press with no frame between, which is why this path takes
    // no runFrame.
    selection.Press();
    const Engine::Ref<Console::SelectionWindowView> window = selection.OpenWindow();
    if (!window) {
        Runtime::Console::LogError("Console: the selection does not open.");
        return false;
    }
    std::string shown;
    Engine::Ref<Console::SelectionItemView> picked;
    for (const Engine::Ref<Console::SelectionItemView>& row : window->Items()) {
        // The mark shows which rows were selected before the pick, because the list is printed
        // first and pressed afterwards.
        shown += (shown.empty() ? "" : ", ") + row->Text() + (row->Selected() ? " (marked)" : "");
        if (!picked && row->Text() == item) {
            picked = row;
        }
    }
    Print("the pop-up lists " + shown);
    if (!picked) {
        // The pop-up is closed through its own button, so a failed pick does not leave it open
        // over the console.
        window->CloseButton()->Press();
        Runtime::Console::LogError("Console: the pop-up has no \"" + item + "\".");
        return false;
    }
    picked->Press();
    return true;
}

}  // namespace

bool PickInDevConsole(const std::string& window, const std::string& row, const std::string& item,
                      const std::function<void()>& runFrame) {
    // The row's first list that offers the item, else its first list.
    Console::IConsoleWidget* list = nullptr;
    for (Console::IConsoleWidget* control : OpenRowControls(window, row)) {
        const auto* dropdown = dynamic_cast<const Console::DropdownWidget*>(control);
        const auto* selection = dynamic_cast<const Console::SelectionWidget*>(control);
        if (dropdown == nullptr && selection == nullptr) {
            continue;
        }
        // Both kinds are asked for the item without being opened, so lists that are passed over
        // stay untouched.
        const bool offers =
            dropdown != nullptr
                ? std::any_of(dropdown->Control()->Options()->begin(),
                              dropdown->Control()->Options()->end(),
                              [&](const auto& option) { return option->text == item; })
                : selection->Offers(item);
        // With three lists of which only the second offers the item, the first is taken
        // provisionally, the second replaces it and the loop stops. If none offers it, the first
        // list stays chosen; it is then opened, its contents are printed and the missing item is
        // reported.
        if (list == nullptr || offers) {
            list = control;
        }
        if (offers) {
            break;
        }
    }
    bool picked = false;
    // A null list makes both casts null, so a row without any list ends in the error branch.
    if (auto* dropdown = dynamic_cast<Console::DropdownWidget*>(list)) {
        picked = PickInDropdown(*dropdown, item, runFrame);
    } else if (auto* selection = dynamic_cast<Console::SelectionWidget*>(list)) {
        picked = PickInSelection(*selection, item);
    } else {
        Runtime::Console::LogError("Console: no list in the row \"" + row
                                   + "\" of the open window \"" + window + "\".");
        return false;
    }
    if (picked) {
        // Read from the control after the pick, so the line shows what the control made of it and
        // not merely the item requested.
        Print("\"" + row + "\" reads " + WidgetText(*list));
    }
    return picked;
}

bool PressInDevConsole(const std::string& window, const std::string& row,
                       const std::string& button) {
    for (Console::IConsoleWidget* control : OpenRowControls(window, row)) {
        if (auto* each = dynamic_cast<Console::ConsoleButton*>(control);
            each != nullptr && each->Text() == button) {
            // Read before the press, since the press may change the state. A greyed button is
            // pressed all the same, so true means that the button was found, not that it did
            // anything.
            const bool reaches = each->InteractableInHierarchy();
            Print("\"" + row + "\": [" + button + "] is pressed" + (reaches ? "" : ", greyed"));
            each->Press();
            return true;
        }
    }
    Runtime::Console::LogError("Console: no button \"" + button + "\" in the row \"" + row + "\".");
    return false;
}

bool FlipInDevConsole(const std::string& window, const std::string& row) {
    for (Console::IConsoleWidget* control : OpenRowControls(window, row)) {
        if (auto* toggle = dynamic_cast<Console::ConsoleToggle*>(control)) {
            // Goes through the toggle's click handler instead of setting a value. The state is
            // printed afterwards, so a switch that ignored the click shows its old value. Only the
            // first switch in the row is flipped.
            toggle->OnPointerClick();
            Print("\"" + row + "\" reads " + WidgetText(*toggle));
            return true;
        }
    }
    Runtime::Console::LogError("Console: no switch in the row \"" + row + "\".");
    return false;
}

bool TypeInDevConsole(const std::string& window, const std::string& row, const std::string& text) {
    // The first float slider or input field in the row takes the text; controls of other kinds are
    // passed over.
    for (Console::IConsoleWidget* control : OpenRowControls(window, row)) {
        if (const auto* slider = dynamic_cast<const Console::FloatSlider*>(control)) {
            // The player drags the slider's handle to the value.
            slider->Slider()->SetValue(std::strtof(text.c_str(), nullptr));
            Print("\"" + row + "\" reads " + WidgetText(*control));
            return true;
        }
        Engine::Ref<Engine::UI::InputField> field;
        if (const auto* number = dynamic_cast<const Console::IntInputField*>(control)) {
            field = number->InputField();
        } else if (const auto* decimal = dynamic_cast<const Console::FloatInputField*>(control)) {
            field = decimal->InputField();
        } else if (const auto* words = dynamic_cast<const Console::StringInputField*>(control)) {
            field = words->InputField();
        }
        if (!field) {
            continue;
        }
        // The player selects the box's text and types over it.
        if (text.empty()) {
            // With no characters the loop below does not run, so emptying the field needs this
            // separate call.
            field->Clear();
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The first character replaces the old content and the rest follow it: typing "42"
            // over "100" gives "4", then "42". Sending the first through Type() would add to the
            // old text.
            i == 0 ? field->TypeOverAll(text[i]) : field->Type(text[i]);
        }
        // Ends the edit before the control is read, so the printed value is the one left after the
        // edit has finished.
        field->EndEdit();
        Print("\"" + row + "\" reads " + WidgetText(*control));
        return true;
    }
    Runtime::Console::LogError("Console: no field in the row \"" + row + "\".");
    return false;
}

bool SwipeDevConsole(bool left) {
    const auto console = FindDevConsole();
    if (console == nullptr || !console->IsOpen()) {
        Runtime::Console::LogError("Console: no open console to swipe.");
        return false;
    }
    // A finger across a third of the page, still moving as it lifts: the throw carries the
    // pages on to the next one.
    const Engine::Ref<Console::ConsoleDashboardScroll>& scroll = console->Dashboard()->Scroll();
    const float width = scroll->ViewportSize().x;
    const float sign = left ? -1 : 1;
    Engine::UI::PointerEventData data;
    data.position = {width * 0.5f, 960};
    Engine::UI::PointerEvents::SendBeginDrag(*scroll->SceneObject(), data);
    // For a width of 1000 and a swipe to the left the finger goes from 500 to 250 and lifts at
    // 150. The last stretch arrives only with the end of the drag, which is the movement at the
    // lift. No frame runs in here, so the caller has to run frames for the pages to travel.
    data.position.x += sign * width * 0.25f;
    Engine::UI::PointerEvents::SendDrag(*scroll->SceneObject(), data);
    data.position.x += sign * width * 0.1f;
    Engine::UI::PointerEvents::SendEndDrag(*scroll->SceneObject(), data);
    Print(std::string("the pages are swiped ") + (left ? "left" : "right"));
    return true;
}

bool PressDevConsoleToolbar(const std::string& text) {
    if (const auto console = FindDevConsole()) {
        for (const auto& widget : console->Dashboard()->ToolbarWidgets()) {
            if (auto* button = dynamic_cast<Console::ToolbarToggleButton*>(widget.get());
                button != nullptr && button->TopText() == text) {
                // The outcome of the tap decides only whether the state is printed. True is
                // returned once the button is found, even if nothing took the tap, and the value
                // printed is read after it.
                if (TapCentre(*button->RectTransform(), "\"" + text + "\"")) {
                    Print("the toolbar's \"" + text + "\" is " + (button->Value() ? "on" : "off"));
                }
                return true;
            }
        }
    }
    Runtime::Console::LogError("Console: no toolbar button \"" + text + "\".");
    return false;
}

bool TapDevConsoleButton(const std::string& label) {
    const auto console = FindDevConsole();
    if (console == nullptr) {
        Runtime::Console::LogError("Console: the game has no developer console.");
        return false;
    }
    const Console::ConsoleDashboard& dashboard = *console->Dashboard();
    // Buttons are compared in this order and the first with the label is tapped, so if both close
    // buttons carry the same text, CloseConsoleButton1 gets the tap. The console is not required
    // to be open.
    for (const Engine::Ref<Engine::UI::Button>& button :
         {dashboard.PageLeftButton(), dashboard.PageRightButton(), dashboard.CloseConsoleButton1(),
          dashboard.CloseConsoleButton2()}) {
        if (LabelOf(*button) == label) {
            // The result is dropped on purpose: TapCentre has already printed where the tap
            // landed, and true here means only that a button with this label exists.
            static_cast<void>(
                TapCentre(*button->SceneObject()->GetComponent<Engine::UI::RectTransform>(),
                          "\"" + label + "\""));
            return true;
        }
    }
    Runtime::Console::LogError("Console: no button \"" + label + "\" on the console's dashboard.");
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
    // While the dashboard is open the page comes from where the scroll stands now, so a swipe
    // under way shows in the number. When closed, the remembered selection is used. Both count
    // from 0, hence the + 1 in the printed line.
    const int shown =
        dashboard.IsOpen()
            ? dashboard.Scroll()->GetCellIndex(dashboard.Scroll()->ContentPosition()).x
            : dashboard.SelectedPageIndex();
    Print(std::string(console->IsOpen() ? "open" : "closed") + ", page " + std::to_string(shown + 1)
          + " of " + std::to_string(pages));
    char scale[32];
    std::snprintf(scale, sizeof scale, "%g", static_cast<double>(Engine::Time::TimeScale()));
    Print(std::string("the game's time scale is ") + scale);
    // The toolbar and arrows are printed only for an open dashboard; the overlay and the windows
    // below are printed in either case.
    if (dashboard.IsOpen()) {
        PrintDashboardFrame(dashboard);
    }
    PrintOverlay(*console->Overlay());
    // All pages are listed, not just the one in view, so a script can see the windows and rows it
    // may name without swiping first. A log page prints its counts before its windows.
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
