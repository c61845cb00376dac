#pragma once

// The console window "Resources": the developer's purse on the live save. The four framework
// currencies are changed through the save's currency list (the HUD's currency control counts to
// the new amount over half a second when the HUD has one); any resource of the enumeration is
// added to or removed from "PlayerStorage", or dropped as pickups beside the hero. Every change of
// an amount carries the placement "dev_console"; clearing the storage, the receivers' development
// mode and the recycler's timeout reset carry none.
//
// The resource list leaves out None and Money and is sorted by name; with "Show used only at this
// level" (kept in the preferences, not saved at once) it lists the level's resource counters'
// types, none without such a list. It is rebuilt by its "↻", by the switch and at an opening on
// another level than the last build, keeping the chosen type or else choosing the first.
//
// "Give 1 of each resource" tops every type but None up to 1; "Drop on the ground" does nothing,
// with a warning, while no hero stands in a level.

#include <optional>
#include <string>

#include "devconsole/console_contracts.h"
#include "devconsole/console_dropdowns.h"
#include "devconsole/custom_console_window.h"
#include "resources/resource_type.h"
#include "save/currency.h"

namespace Game {

class ResourcesConsoleWindow final : public Halden::DevConsole::CustomConsoleWindow,
                                     public Halden::DevConsole::IConsoleOpeningHandler {
public:
    static constexpr const char* Placement = "dev_console";
    static constexpr const char* ShowOnLevelKey = "bw_dev_showResOnLevel";
    static constexpr float kCurrencyCountSeconds = 0.5f;
    // Pickups are dropped this far from the hero.
    static constexpr float kDropRadius = 6;

    ResourcesConsoleWindow();

    void OnConsoleOpening() override;

    // Adds `value` (negative to take) to the currency and has the HUD count to the new amount.
    static void ChangeCurrency(Currency currency, int value);

    // Adds 1 of every resource type but None that "PlayerStorage" holds less than 1 of.
    static void GiveOneOfEachResource();

    // Pickups of `amount` beside the hero; nothing, with a warning, without one.
    static void DropOnTheGround(ResourceType type, int amount);

    // Refills the resource list from its source, keeping the choice when it is still listed.
    void RefreshResourcesDropdown();

    [[nodiscard]] const Halden::DevConsole::EnumDropdown<ResourceType>& Resources() const {
        return *_resources;
    }

private:
    void AddCurrencyRow(const std::string& title, Currency currency, int amount);
    void AddResourceRows();
    void AddStorageRows();

    std::shared_ptr<Halden::DevConsole::EnumDropdown<ResourceType>> _resources;
    bool _resourcesOnLevel = false;
    // The level the list was last built for; none before the first opening.
    std::optional<std::string> _resourcesLevel;
};

}  // namespace Game
