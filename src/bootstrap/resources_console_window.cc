/*
 * Builds a panel whose buttons act on the save that is current when they are pressed, not on one
 * remembered from construction. The constructor lays the rows out once; afterwards only the items
 * of the resource dropdown are replaced. A press passes the typed amount to a save area, and does
 * nothing when that area is absent; a currency change then goes on to the HUD, while dropped
 * pickups go to the level and bypass the storage. The refresh button, the level switch and
 * OnConsoleOpening all end in RefreshResourcesDropdown, which picks its source by
 * _resourcesOnLevel.
 */
#include "bootstrap/resources_console_window.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "extensions/core/loomwork_enum_utils.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_manager.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/island/level_counters_scroll_adapter.h"
#include "level/objects/resource.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "production/resource_behaviour_type.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/resource_storage_container.h"
#include "world/location.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;

constexpr float kResourceButtonWidth = 160;
constexpr float kRefreshWidth = 60;
constexpr float kQuantityWidth = 180;
// Only the starting value of the quantity field; the buttons use whatever the field holds when
// pressed.
constexpr int kQuantity = 10;

// Built once, at the first call, and returned by reference, so the storage calls share one string
// instead of making a new one each time.
const std::string& PlayerStorageId() {
    static const std::string id(PlayerStorage::kPlayerStorageId);
    return id;
}

// The resource types of the level's counter list: none without one in the scene.
std::vector<ResourceType> LevelResourceTypes() {
    const auto counters = Engine::FindAnyObjectByType<LevelCountersScrollAdapter>();
    return counters ? counters->CurrentIslandResources() : std::vector<ResourceType>();
}

// The enumeration unfiltered, None and Money included: each caller leaves out what it can't use.
// It returns a vector as LevelResourceTypes does, so the refresh can choose between the two in one
// expression.
std::vector<ResourceType> AllResourceTypes() {
    const auto values = Loomwork::EnumUtils::GetValues<ResourceType>();
    return {values.begin(), values.end()};
}

// The buttons "Remove" and "Add" after a row's amount field, handing its value to each.
void AddRemoveAndAddButtons(Console::IConsoleContainerWidget& row,
                            const std::shared_ptr<Console::IntInputField>& field,
                            std::function<void(int)> remove, std::function<void(int)> add) {
    // Both callbacks hold the field by shared pointer and read it at the press, so an edit made
    // after the row was built counts.
    Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(
            row, "Remove", [field, remove = std::move(remove)] { remove(field->Value()); }),
        kResourceButtonWidth);
    Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(
            row, "Add", [field, add = std::move(add)] { add(field->Value()); }),
        kResourceButtonWidth);
}

}  // namespace

// The amounts are only what the fields start with; no currency changes until a button is pressed.
// The calls run in the order the rows appear.
ResourcesConsoleWindow::ResourcesConsoleWindow() {
    SetCaption("Resources");
    AddCurrencyRow("Money", Currency::Money, 100000);
    AddCurrencyRow("Gems", Currency::Gold, 250);
    AddCurrencyRow("Scrolls", Currency::Scroll, 100);
    AddCurrencyRow("Tickets", Currency::Ticket, 50);
    Console::SplitterExtensions::AddSplitter(*this);
    AddResourceRows();
    Console::SplitterExtensions::AddSplitter(*this);
    AddStorageRows();
}

void ResourcesConsoleWindow::AddCurrencyRow(const std::string& title, Currency currency,
                                            int amount) {
    auto row = Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*this, title);
    auto field = Console::IntInputFieldExtensions::AddIntInputField(*row);
    field->SetValue(amount);
    // Both buttons end in ChangeCurrency and differ only in sign: 250 typed under "Remove" is
    // passed as -250, and -5 as 5. SafeMinus is used because negating the lowest int doesn't fit
    // an int, and plain negation would overflow.
    AddRemoveAndAddButtons(
        *row, field,
        [currency](int value) { ChangeCurrency(currency, Runtime::SafeMinus(0, value)); },
        [currency](int value) { ChangeCurrency(currency, value); });
}

void ResourcesConsoleWindow::AddResourceRows() {
    _resourcesOnLevel = Engine::PlayerPrefs::GetInt(ShowOnLevelKey) > 0;
    auto onLevel =
        Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Show used only at this level");
    // The stored value is set before the handler is added, so it can't trigger a refresh here:
    // _resources is still null at this point, and the refresh dereferences it.
    onLevel->SetValue(_resourcesOnLevel);
    onLevel->ValueChanged().Add([this](Console::ConsoleToggle& toggle) {
        _resourcesOnLevel = toggle.Value();
        Engine::PlayerPrefs::SetInt(ShowOnLevelKey, _resourcesOnLevel ? 1 : 0);
        RefreshResourcesDropdown();
    });
    auto row = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::ConsoleButtonExtensions::AddButton(*row, "↻",
                                                    [this] { RefreshResourcesDropdown(); }),
        kRefreshWidth);
    _resources = Console::EnumDropdownExtensions::AddEnumDropdown<ResourceType>(*row);
    auto quantity = Console::LayoutWidthApiExtensions::SetFixedWidth(
        Console::IntInputFieldExtensions::AddIntInputField(*row), kQuantityWidth);
    quantity->SetValue(kQuantity);
    AddRemoveAndAddButtons(
        *row, quantity,
        [resources = _resources.get()](int count) {
            if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
                storage->RemoveResource(PlayerStorageId(), resources->Value(), count, Placement);
            }
        },
        [resources = _resources.get()](int count) {
            if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
                storage->AddResource(PlayerStorageId(), resources->Value(), count, Placement,
                                     false);
            }
        });
    // This button stands below the row but reads the same dropdown and quantity field as "Remove"
    // and "Add".
    Console::ConsoleButtonExtensions::AddButton(
        *this, "Drop on the ground", [resources = _resources.get(), quantity = quantity.get()] {
            DropOnTheGround(resources->Value(), quantity->Value());
        });
}

void ResourcesConsoleWindow::AddStorageRows() {
    auto devMode =
        Console::ConsoleToggleExtensions::AddToggleProperty(*this, "Resource Receivers DEV MODE");
    devMode->ValueChanged().Add([](Console::ConsoleToggle& toggle) {
        if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
            storage->SetIsResourceReceiversDevMode(toggle.Value());
        }
    });
    auto clearing = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleButtonExtensions::AddButton(*clearing, "Remove Resources (set to 0)", [] {
        if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
            // Writes 0 type by type, and only for types the storage already knows, so each change
            // carries the placement. The next button clears the whole storage in one call.
            for (const ResourceType type : storage->GetKnownResources()) {
                storage->SetResourceAmount(PlayerStorageId(), type, 0, Placement);
            }
        }
    });
    Console::ConsoleButtonExtensions::AddButton(*clearing, "Forget all Resources", [] {
        if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
            storage->ClearStorage(PlayerStorageId());
        }
    });
    Console::ConsoleButtonExtensions::AddButton(*this, "Give 1 of each resource",
                                                &GiveOneOfEachResource);
    Console::ConsoleButtonExtensions::AddButton(*this, "Get All Monument Fossils", [] {
        if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
            // Adds 1 of each fossil type whatever is held, so every press adds another: 3 becomes
            // 4. "Give 1 of each resource" would leave that 3 alone.
            for (const ResourceType type : ResourceStorageContainer::FossilResourceTypes()) {
                storage->AddResource(PlayerStorageId(), type, 1, Placement, false);
            }
        }
    });
    Console::ConsoleButtonExtensions::AddButton(*this, "Reset Fossil Utilization Timeout", [] {
        if (const auto features = CurrentSaveArea<LiveFeaturesArea>()) {
            features->GetFossilUtilizationData().ResetRewardTimeOut();
        }
    });
}

void ResourcesConsoleWindow::OnConsoleOpening() {
    // Before a save is loaded there is no level whose counters could narrow the list.
    if (CurrentSave() == nullptr) {
        // Leaves _resourcesLevel unset, so the first opening with a save still builds the list.
        return;
    }
    const std::string& level = GameManager::CurrentLevelName();
    // An empty optional equals no string, not even an empty one, so the first comparison always
    // leads to a refresh. Later openings on the same level skip it and leave the list as it is.
    if (_resourcesLevel != level) {
        _resourcesLevel = level;
        RefreshResourcesDropdown();
    }
}

void ResourcesConsoleWindow::ChangeCurrency(Currency currency, int value) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save) {
        return;
    }
    // The enumerator's number serves as the index for both the save and the HUD, so renumbering
    // Currency would send changes to another currency.
    const int index = static_cast<int>(currency);
    const int amount =
        SaveArea<Loomwork::LoomGameSaveData>(save)->ChangeCurrency(index, value, Placement);
    // The save is changed first and its returned amount is what the HUD is given; without a HUD
    // the change still stands.
    if (const Engine::Ref<GameHudManager> hud = GameHudManager::Instance()) {
        hud->SetCurrency(index, amount, kCurrencyCountSeconds);
    }
}

void ResourcesConsoleWindow::GiveOneOfEachResource() {
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (!storage) {
        return;
    }
    for (const ResourceType type : AllResourceTypes()) {
        // None is no resource: the storage would keep an entry of it.
        if (type != ResourceType::None && storage->GetResource(PlayerStorageId(), type) < 1) {
            storage->AddResource(PlayerStorageId(), type, 1, Placement, false);
        }
    }
}

void ResourcesConsoleWindow::DropOnTheGround(ResourceType type, int amount) {
    const Engine::Ref<Location>& location = Location::Instance();
    // The hero is asked for only once a location is known to exist; the order of the two tests
    // matters.
    if (!location || !location->PlayerCharacter()) {
        // Beside the origin nobody would find them.
        Runtime::Console::LogWarning("[Dev Console]: no hero to drop resources beside.");
        return;
    }
    // The position is worked out once and handed over for the whole amount, not once per pickup.
    Resource::CreateSet(type, Resource::GetSpawnPositionAroundPlayer(kDropRadius), amount,
                        ResourceBehaviourType::DontDestroy, Placement);
}

void ResourcesConsoleWindow::RefreshResourcesDropdown() {
    std::vector<std::pair<ResourceType, std::string>> pairs;
    // The source is read anew at each refresh, so the level's list reflects the scene at that
    // moment.
    for (const ResourceType type : _resourcesOnLevel ? LevelResourceTypes() : AllResourceTypes()) {
        if (type != ResourceType::None && type != ResourceType::Money) {
            pairs.emplace_back(type, Runtime::EnumName(type));
        }
    }
    // Sorted before the items are added, because the positions used below, including the fallback
    // to the first, are those of the sorted list.
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& left, const auto& right) { return left.second < right.second; });
    // A new list clears the choice without the dropdown's own filling of an empty one.
    const std::optional<ResourceType> chosen =
        _resources->HasValue() ? std::optional(_resources->Value()) : std::nullopt;
    auto items = std::make_shared<Console::EnumDropdownItemsCollection<ResourceType>>();
    for (auto& [type, name] : pairs) {
        items->Add(type, std::move(name));
    }
    _resources->SetItems(items);
    // The names were moved out above but the pairs remain, so empty() still tells whether anything
    // was listed. With nothing listed, no index is selected.
    if (!pairs.empty()) {
        const int index = chosen ? items->IndexOf(*chosen) : -1;
        // A type still listed at position 4 is chosen again at 4; with no earlier choice, or one
        // no longer listed, -1 is raised to 0, the first name.
        _resources->SetSelectedItemIndex(std::max(index, 0));
    }
}

}  // namespace Game
