/*
 * Shows the hero's storage and the chest's as two tabbed pages of resource cells and moves the
 * chosen kinds from one to the other. A tab press reaches the screen through the tab's event; the
 * screen hides the other page, shows the wanted one and has it fill its cells. Tabs and pages hold
 * no amounts of their own: they read the current save's storage area and redraw when it reports a
 * change. A page keeps just the list of chosen kinds, which its cells report to it and its move
 * button consumes.
 */
#include "hero_screens/container_screen.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hero_screens/hero_screens_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/runtime/data_value.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/small_catalogues.h"

namespace Game {

namespace {

// Every kind a page may list, in ascending value order: all but Money and None.
const std::vector<ResourceType>& ListedTypes() {
    static const std::vector<ResourceType> types = [] {
        std::vector<ResourceType> listed;
        for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
            if (member.value != ResourceType::Money && member.value != ResourceType::None) {
                listed.push_back(member.value);
            }
        }
        // Two enum names with one value would give that kind two cells. std::unique drops only
        // neighbouring duplicates, so the sort has to come first.
        std::ranges::sort(listed);
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        return listed;
    }();
    return types;
}

// The room left in `storage`; none when it is over its limit.
long long FreeRoom(ResourceStorageArea& save, const std::string& storage) {
    // Both values are widened before the subtraction. A limit of 100 with a total of 130 gives
    // -30, which is returned as 0.
    const long long free = static_cast<long long>(save.GetResourcesLimit(storage))
                           - static_cast<long long>(save.GetResourcesTotal(storage));
    return std::max(free, 0LL);
}

}  // namespace

// Anything but Inventory, None included, maps to the chest's storage.
std::string ContainerStorageNameOf(ContainerPageType type) {
    return std::string(type == ContainerPageType::Inventory
                           ? PlayerStorage::kPlayerStorageId
                           : ResourceStorage::ContainerStorageName);
}

std::string ContainerStorageNameToMoveOf(ContainerPageType type) {
    return std::string(type == ContainerPageType::Container
                           ? PlayerStorage::kPlayerStorageId
                           : ResourceStorage::ContainerStorageName);
}

// --- ContainerTab -------------------------------------------------------------------------

void ContainerTab::Awake() {
    UpdateCounter();
}

void ContainerTab::OnEnable() {
    // Clearing first keeps a repeated enable from doubling the subscriptions, which would raise
    // TabWasPressed twice for one press.
    _subscriptions.clear();
    if (_button) {
        _subscriptions.push_back(_button->OnClick.Subscribe([this] {
            // The screen answers this event by recolouring all its tabs; the call after it lights
            // this tab even when nobody listens.
            TabWasPressed.Raise(_type);
            ActiveState(true);
        }));
    }
    if (auto save = CurrentSaveArea<ResourceStorageArea>()) {
        for (auto& each : save->SubscribeResourceUpdates(StorageName(), this,
                                                         &ContainerTab::OnResourceUpdated)) {
            _subscriptions.push_back(std::move(each));
        }
        for (auto& each : save->SubscribeResourceLimitUpdates(StorageName(), this,
                                                              &ContainerTab::OnLimitUpdated)) {
            _subscriptions.push_back(std::move(each));
        }
    }
    // Changes made while the tab was disabled were not heard, so the text is brought up to date
    // here.
    UpdateCounter();
}

void ContainerTab::OnDisable() {
    _subscriptions.clear();
}

void ContainerTab::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    UpdateCounter();
}

void ContainerTab::OnLimitUpdated(int) {
    UpdateCounter();
}

// Writes for example "35 / 100". Without a text or a current save the old text stays.
void ContainerTab::UpdateCounter() {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!_counter || !save) {
        return;
    }
    _counter->SetText(std::to_string(save->GetResourcesTotal(StorageName())) + " / "
                      + std::to_string(save->GetResourcesLimit(StorageName())));
}

// Changes the look and the flag only; choosing the page is left to the screen that hears
// TabWasPressed.
void ContainerTab::ActiveState(bool active) {
    _active = active;
    if (_back) {
        _back->SetColor(active ? _activeBackColor : _backColor);
    }
    if (_lightBack) {
        _lightBack->SetColor(active ? _activeLightBackColor : _lightBackColor);
    }
    if (_counter) {
        _counter->SetColor(active ? _activeCounterTextColor : _counterTextColor);
    }
}

// --- ContainerPage ------------------------------------------------------------------------

void ContainerPage::Awake() {
    _woken = true;
    // Makes the starting grid, 16 cells unless the scene sets another count. The first failure
    // ends the loop, since a missing template would fail every further round too.
    for (int i = 0; i < _minCellCount; ++i) {
        if (!CreateElement()) {
            break;
        }
    }
    if (_elementsContainer) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_elementsContainer);
    }
    if (_button) {
        // Held from Awake to OnDestroy, so a hidden page still hears the button; Move checks for
        // that itself.
        _movePressed = _button->OnClick.Subscribe([this] { Move(); });
    }
}

void ContainerPage::OnEnable() {
    if (_elementsContainer) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_elementsContainer);
    }
}

void ContainerPage::OnDisable() {
    // An empty list is also what tells InitializePage to subscribe again when the page is next
    // shown.
    _resourceUpdates.clear();
}

void ContainerPage::OnDestroy() {
    _resourceUpdates.clear();
    _movePressed.Reset();
    Engine::Tweens::Kill(this);
}

// Returns an empty Ref without a template, which callers must check. The cell is parented to the
// container, or to the page itself if none is set, and starts locked and without a resource until
// RefreshContent fills it.
Engine::Ref<InventoryElement> ContainerPage::CreateElement() {
    if (!_inventoryElementTemplate) {
        return {};
    }
    Engine::Ref<InventoryElement> element = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *_inventoryElementTemplate,
        _elementsContainer ? &_elementsContainer->Transform() : &Transform());
    element->SceneObject()->SetActive(true);
    element->UpdateElement(true, InventoryElement::ClickAction::None, ResourceType::None, 0,
                           nullptr);
    _elements.push_back(element);
    return element;
}

void ContainerPage::InitializePage() {
    // The page may be initialised again while it is still subscribed; a second set would refresh
    // the grid twice for each change.
    if (_resourceUpdates.empty()) {
        if (auto save = CurrentSaveArea<ResourceStorageArea>()) {
            _resourceUpdates = save->SubscribeResourceUpdates(StorageName(), this,
                                                              &ContainerPage::OnResourceUpdated);
        }
    }
    RefreshContent(true);
    _wasInitialized = true;
}

void ContainerPage::OnResourceUpdated(ResourceType, int, int, const std::string&) {
    // No reset here, so the player's choice survives a change in the storage.
    RefreshContent(false);
}

// Fills the cells from the front with the kinds held, then locks the rest. With 16 cells and 3
// kinds, cells 0 to 2 are filled and 3 to 15 locked; with 18 kinds, two cells are added. A reset
// drops the choice first, and without a save the cells stay as they were.
void ContainerPage::RefreshContent(bool reset) {
    if (reset) {
        _chosenTypes.clear();
    }
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return;
    }
    const std::string storage = StorageName();
    std::size_t next = 0;
    for (const ResourceType type : ListedTypes()) {
        const int amount = save->GetResource(storage, type);
        if (amount <= 0) {
            continue;
        }
        Engine::Ref<InventoryElement> element =
            next < _elements.size() ? _elements[next] : CreateElement();
        if (!element) {
            // No cell could be made, so the remaining kinds go unlisted.
            break;
        }
        ++next;
        element->UpdateElement(false, InventoryElement::ClickAction::Select, type, amount, this);
    }
    // Goes on from where the filling stopped; these cells may still show kinds that have run out.
    for (; next < _elements.size(); ++next) {
        _elements[next]->UpdateElement(true, InventoryElement::ClickAction::None,
                                       ResourceType::None, 0, nullptr);
    }
    // A kind that ran out is no longer chosen.
    std::erase_if(_chosenTypes,
                  [&](ResourceType type) { return save->GetResource(storage, type) <= 0; });
    RedrawChoice();
}

// Matches cells to the choice by kind, not by position, because a refresh can shift a kind to
// another cell. Locked cells carry None and are never marked.
void ContainerPage::RedrawChoice() {
    for (const Engine::Ref<InventoryElement>& element : _elements) {
        const ResourceType type = element->GetResourceType();
        element->SetIsChosen(type != ResourceType::None
                             && std::ranges::find(_chosenTypes, type) != _chosenTypes.end());
    }
}

// Adding a kind twice or removing one that is absent changes nothing. Room is not checked here;
// that is the question ElementCanBeChosen answers.
void ContainerPage::ElementWasChosen(ResourceType resourceType, bool chosen) {
    const auto found = std::ranges::find(_chosenTypes, resourceType);
    if (chosen && found == _chosenTypes.end()) {
        _chosenTypes.push_back(resourceType);
    } else if (!chosen && found != _chosenTypes.end()) {
        _chosenTypes.erase(found);
    }
    RedrawChoice();
}

// Meant for a kind not yet chosen, as its amount is added on top of the chosen ones. With 50 free
// in the other storage and 30 chosen, a kind of 20 fits exactly and one of 21 is refused. Without
// a save the answer is no.
bool ContainerPage::ElementCanBeChosen(ResourceType resourceType) {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return false;
    }
    const long long wanted =
        GetChosenElementsAmount() + std::max(save->GetResource(StorageName(), resourceType), 0);
    return FreeRoom(*save, StorageNameToMove()) >= wanted;
}

long long ContainerPage::GetChosenElementsAmount() const {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return 0;
    }
    long long amount = 0;
    for (const ResourceType type : _chosenTypes) {
        amount += std::max(save->GetResource(StorageName(), type), 0);
    }
    return amount;
}

void ContainerPage::Move() {
    // The press also reaches the hidden page; without this check, a button given to both pages
    // would make both of them move their choice.
    if (!SceneObject()->ActiveInHierarchy()) {
        return;
    }
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (_chosenTypes.empty() || _elements.empty() || !save) {
        MissionServices::Current().ShowMessage(NothingChosenKey, NothingChosenSeconds);
        return;
    }
    const std::string from = StorageName();
    const std::string to = StorageNameToMove();
    // Copied: each move refreshes the page, which may drop kinds from the choice.
    const std::vector<ResourceType> chosen = _chosenTypes;
    // Goes from the last chosen kind to the first, reading each amount just before its move, so
    // whatever is held at that moment goes in full and a kind that has run out is skipped.
    for (auto type = chosen.rbegin(); type != chosen.rend(); ++type) {
        const int amount = save->GetResource(from, *type);
        if (amount <= 0) {
            continue;
        }
        save->AddResource(to, *type, amount, MovePlacement, true);
        // This removal changes the storage the page follows, so RefreshContent can run inside the
        // loop and erase the kind from _chosenTypes.
        save->RemoveResource(from, *type, amount, MovePlacement);
    }
    // After 0.06 seconds of unscaled time the page is refilled and the choice cleared. The id lets
    // OnDestroy kill the wait, and the Ref is tested before use.
    Engine::Tweens::Sequence()
        .AppendInterval(RefreshDelaySeconds)
        .AppendCallback([self = Engine::Ref<ContainerPage>::From(this)] {
            if (self) {
                self->RefreshContent(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// --- ContainerScreen ----------------------------------------------------------------------

void ContainerScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    CloseOnPress(_closeButton);
    CloseOnTouchBlocker(_touchBlocker);
    // Dropped first so that a repeated load does not leave a tab subscribed twice.
    _tabPresses.clear();
    for (const Engine::Ref<ContainerTab>& tab : _tabButtons) {
        if (tab) {
            _tabPresses.push_back(
                tab->TabWasPressed.Subscribe([this](ContainerPageType type) { TabButton(type); }));
        }
    }
    PopupScreen::OnLoaded(parameters);
    // Each page wakes and makes its cells; UpdatePage then shows only the current one.
    for (const Engine::Ref<ContainerPage>& page : _pages) {
        if (page) {
            page->SceneObject()->SetActive(true);
        }
    }
    // A fresh screen holds None, so this counts as a change and both fills the page and labels the
    // move button.
    TabButton(ContainerPageType::Inventory);
    PopWindowIn();
}

void ContainerScreen::OnDestroy() {
    _tabPresses.clear();
    PopupScreen::OnDestroy();
}

void ContainerScreen::SetContainerPageType(ContainerPageType type) {
    if (_containerPageType == type) {
        return;
    }
    // Stored before the two updates, because both read the field instead of taking the type as an
    // argument.
    _containerPageType = type;
    UpdatePage();
    UpdateButtons();
}

void ContainerScreen::TabButton(ContainerPageType type) {
    SetContainerPageType(type);
    // Runs even when the type did not change, so pressing the current tab sets the colours again.
    for (const Engine::Ref<ContainerTab>& tab : _tabButtons) {
        if (tab) {
            tab->ActiveState(tab->Type() == type);
        }
    }
}

// Hides the other pages before showing the current one, so their storage subscriptions are gone by
// the time it fills.
void ContainerScreen::UpdatePage() {
    for (const Engine::Ref<ContainerPage>& page : _pages) {
        if (page && page->ContainerType() != _containerPageType) {
            page->SceneObject()->SetActive(false);
        }
    }
    for (const Engine::Ref<ContainerPage>& page : _pages) {
        if (page && page->ContainerType() == _containerPageType) {
            page->SceneObject()->SetActive(true);
            // Comes after activation, which wakes a new page and makes its starting cells. Filled
            // before that, a page with 3 kinds would make 3 cells and Awake would then add 16
            // more.
            page->InitializePage();
        }
    }
}

// The label names where the resources will go, the opposite of the page shown. For None, or
// without the text or the key catalogue, it is left alone.
void ContainerScreen::UpdateButtons() {
    const auto& keys = LocalizationDynamicKeys::Instance();
    if (!_moveButtonTextModule || !keys) {
        return;
    }
    if (_containerPageType == ContainerPageType::Inventory) {
        _moveButtonTextModule->SetKey(keys->MoveToContainerKey());
    } else if (_containerPageType == ContainerPageType::Container) {
        _moveButtonTextModule->SetKey(keys->MoveToInventroyKey());
    }
}

RUNTIME_ENUM_MEMBERS(ContainerPageType, None, Inventory, Container)
RUNTIME_RECORD_CONVERSIONS(ContainerTab)
RUNTIME_RECORD_CONVERSIONS(ContainerPage)
RUNTIME_RECORD_CONVERSIONS(ContainerScreen)

void RegisterContainerScreenComponentTypes() {
    // The cell type is registered with the screen's own components because the pages clone their
    // cells from a template of that type.
    Engine::ComponentTypes::Register<InventoryElement>();
    Engine::ComponentTypes::Register<ContainerTab>();
    Engine::ComponentTypes::Register<ContainerPage>();
    Engine::ComponentTypes::Register<ContainerScreen>();
}

}  // namespace Game
