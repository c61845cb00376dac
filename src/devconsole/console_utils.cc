/*
 * Gives the console's other code one shared reference to the current view, along with small
 * helpers for the clipboard, warnings, text and the toolbar. SetViewController has to supply a
 * view before StartRoutine or MoveToDashboardTop is called, as both go through RequiredView and
 * throw without one. The other helpers do not need a view.
 */
#include "devconsole/console_utils.h"

#include "devconsole/console_view.h"
#include "devconsole/toolbar_toggle_button.h"
#include "platform/engine/clipboard.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Halden::DevConsole {

namespace {

Engine::Ref<ConsoleView>& View() {
    static Engine::Ref<ConsoleView> view;
    return view;
}

// Clears the reference on a process reset, so a view from an earlier run is not carried into the
// next.
RUNTIME_PROCESS_RESET(Game, [] { View() = {}; });

ConsoleView& RequiredView() {
    if (!View().IsSet()) {
        throw Runtime::InvalidOperationException("Dev console is not inited yet.");
    }
    return *View();
}

}  // namespace

const Engine::Ref<ConsoleView>& ConsoleUtils::ViewController() {
    return View();
}

void ConsoleUtils::SetViewController(Engine::Ref<ConsoleView> view) {
    View() = std::move(view);
}

const std::string& ConsoleUtils::Clipboard() {
    return Engine::Clipboard::Text();
}

void ConsoleUtils::SetClipboard(std::string text) {
    Engine::Clipboard::SetText(std::move(text));
}

void ConsoleUtils::WarnNotAvailable(const std::string& name) {
    Runtime::Console::LogWarning("[Dev Console]: " + name + " is not available");
}

std::pair<std::size_t, int> ConsoleUtils::Utf16CharacterAt(const std::string& text,
                                                           std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    // The lead byte gives the length: 0xE2 means 3 bytes, 0xF0 means 4. Stray continuation bytes,
    // and bytes from 0xF8 up, count as 1.
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead < 0xF0 ? 3 : 1;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A sequence that is cut off or broken counts as a single byte and one unit, so a caller
    // stepping through the text still moves forward.
    if (at + length > text.size()) {
        return {1, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return {1, 1};
        }
    }
    // Only 4-byte characters lie beyond U+FFFF and take a surrogate pair in UTF-16, hence 2 units.
    return {length, length == 4 ? 2 : 1};
}

std::shared_ptr<ToolbarToggleButton>
ConsoleUtils::CreateToolbarToggleButton(std::string text, Engine::Ref<Engine::Sprite> icon) {
    auto button = std::make_shared<ToolbarToggleButton>();
    button->SetTopText(std::move(text)).SetIcon(std::move(icon));
    return button;
}

Engine::RoutineHandle ConsoleUtils::StartRoutine(Engine::Routine routine) {
    return RequiredView().StartRoutine(std::move(routine));
}

void ConsoleUtils::MoveToDashboardTop(Engine::UI::RectTransform& transform) {
    Engine::Transform& frame = RequiredView().Dashboard().Frame()->Transform();
    transform.Transform().SetParent(&frame, false);
    // Comes after SetParent, because the place among siblings is meant within the dashboard's
    // frame.
    transform.Transform().SetAsLastSibling();
}

}  // namespace Halden::DevConsole
