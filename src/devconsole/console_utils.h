#pragma once

// What the console's parts share: the one console view (set by the console's Init), the system
// clipboard, routines that run on the view (which lives as long as the console), and the move of
// a modal window above the pages, the toolbar's buttons, the counting of characters, and the
// warning of a control whose service is not there.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class RectTransform;
}

namespace Halden::DevConsole {

class ConsoleView;
class ToolbarToggleButton;

class ConsoleUtils {
public:
    ConsoleUtils() = delete;

    static const Engine::Ref<ConsoleView>& ViewController();
    static void SetViewController(Engine::Ref<ConsoleView> view);

    static const std::string& Clipboard();
    static void SetClipboard(std::string text);

    // The length of the UTF-8 sequence that starts at `at` and its UTF-16 units, as the
    // platform's strings count characters; a stray byte counts alone.
    static std::pair<std::size_t, int> Utf16CharacterAt(const std::string& text, std::size_t at);

    // A toolbar button showing `text` and `icon` (either may be empty), not yet on the toolbar.
    static std::shared_ptr<ToolbarToggleButton>
    CreateToolbarToggleButton(std::string text, Engine::Ref<Engine::Sprite> icon);

    // Fails with an invalid-operation error while there is no view.
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    // Puts `transform` last under the dashboard's frame, drawn above the pages.
    static void MoveToDashboardTop(Engine::UI::RectTransform& transform);

    // A control whose service is not there does nothing but log "[Dev Console]: {name} is not
    // available".
    static void WarnNotAvailable(const std::string& name);
};

}  // namespace Halden::DevConsole
