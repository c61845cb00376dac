/*
 * Builds the "HomeDesign" window, whose buttons purchase home parts in the current save and raise
 * or reset the house's level. The dropdown takes its part ids from the game settings once, while
 * the window is built, whereas "Unlock All" goes through the descriptors at each press. The house
 * buttons prefer a level controller found in the scene and write the level to the save themselves
 * only when there is none.
 */
#include "bootstrap/home_design_console_window.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "cosmetics/home/home_level_controller.h"
#include "devconsole/console_controls.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_widget.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "settings/game_settings.h"
#include "settings/home_settings.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;

constexpr float kDesignButtonWidth = 200;
constexpr float kPartsWidth = 420;

// Without a current save area the purchase is dropped silently.
void PurchaseHomeProduct(const std::string& id) {
    if (const auto home = CurrentSaveArea<HomeArea>()) {
        home->PurchaseHomeProduct(id);
    }
}

// One visual per level from 0; none without a table.
int LastHomeLevel() {
    if (!GameSettings::IsReady()) {
        return -1;
    }
    // Four containers give 3; an empty table gives -1, the same as settings that are not ready,
    // which NextHomeLevel takes as no upper limit.
    const auto& levels = GameSettings::Get().GetHomeSettings().HomeUpgradeVisualContainers();
    return static_cast<int>(levels.size()) - 1;
}

std::shared_ptr<Console::ConsoleButton> AddButton(Console::IConsoleContainerWidget& row,
                                                  const std::string& text,
                                                  std::function<void()> click) {
    return Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(row, text, std::move(click)),
        kDesignButtonWidth);
}

}  // namespace

// The result is never below the given level. With a last level of 3, level 2 gives 3, 3 stays 3,
// and 5, already past the table, stays 5 instead of dropping. The addition saturates, so the
// highest int does not wrap around.
int NextHomeLevel(int level, int lastLevel) {
    const int next = Runtime::SafePlus(level, 1);
    return lastLevel < 0 ? next : std::max(level, std::min(next, lastLevel));
}

std::shared_ptr<Console::ConsoleWindow> MakeHomeDesignWindow() {
    auto window = std::make_shared<Console::ConsoleWindow>();
    window->SetCaption("HomeDesign");
    auto interior =
        Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*window, "Interior objects");
    AddButton(*interior, "Unlock All", [] {
        if (GameSettings::IsReady()) {
            for (const auto& part : GameSettings::Get().HomePartContentDescriptors()) {
                PurchaseHomeProduct(part.Id());
            }
        }
    });
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*window);
    auto parts = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::StringDropdownExtensions::AddStringDropdown(*row), kPartsWidth);
    if (GameSettings::IsReady()) {
        for (const auto& part : GameSettings::Get().HomePartContentDescriptors()) {
            parts->AddItem(part.Id());
        }
    }
    // With no parts the index is -1, no selection, and the handler below checks for a value before
    // it purchases.
    parts->SetSelectedItemIndex(parts->Items()->Count() > 0 ? 0 : -1);
    // The captured pointer does not own the dropdown, so the dropdown must live as long as this
    // button can be pressed.
    AddButton(*row, "Unlock", [parts = parts.get()] {
        if (parts->HasValue()) {
            PurchaseHomeProduct(parts->Value());
        }
    });
    auto house = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*window);
    Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*house, "House");
    AddButton(*house, "Upgrade House", [] {
        if (const auto controller = Engine::FindAnyObjectByType<HomeLevelController>()) {
            controller->Upgrade();
        } else if (const auto home = CurrentSaveArea<HomeArea>()) {
            // Used only without a controller: the level is read from the save at the press and
            // capped by the visuals table.
            home->SetHomeLevel(NextHomeLevel(home->HomeLevel(), LastHomeLevel()));
        }
    });
    AddButton(*house, "Reset House Upgrade", [] {
        if (const auto controller = Engine::FindAnyObjectByType<HomeLevelController>()) {
            controller->ResetUpgrage();
        } else if (const auto home = CurrentSaveArea<HomeArea>()) {
            home->SetHomeLevel(0);
        }
    });
    return window;
}

}  // namespace Game
