/*
 * Shows the player's stored resources as a grid of cells and, on tabs whose filter asks for it, a
 * guide of known resources filtered by tier. The active tab's filter drives both: SelectTab stores
 * the tab, refills the page it shows and then sets which parts are visible. Cells are pooled in
 * whole rows, which are added when a fill needs more and removed when enough stand empty. Storage
 * changes refill the resource grid until the screen closes. Drop turns chosen cells into pickups
 * in the world, and hint presses open one info screen at a time, whose answer may close this
 * screen with a target object.
 */
#include "hero_screens/backpacks/backpack_resources_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "extensions/core/color_extensions.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/loomwork_enum_utils.h"
#include "hero_screens/backpack_resource_finder.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/raid_hub/glyph_info_screens.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "hud/backpack_filter.h"
#include "island_screens/mystery_map_info_screen.h"
#include "island_screens/resource_exchange_info_popup.h"
#include "level/objects/resource.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/resource_storage_container.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "settings/resource_hint_settings.h"
#include "settings/resource_settings.h"

namespace Game {

namespace {

// The save's calls take the id as a string, so it is built once, on first use, and handed out by
// reference.
const std::string& BackpackScreenStorage() {
    static const std::string storage(PlayerStorage::kPlayerStorageId);
    return storage;
}

// These four tiers share one hint scene, see OnHintPressed.
bool IsAscensionSphere(ResourceType type) {
    return type == ResourceType::OrbUncommon || type == ResourceType::OrbRare
           || type == ResourceType::OrbEpic || type == ResourceType::OrbLegend;
}

}  // namespace

// Listeners are connected first, then the rows are made, both pages are filled and the window is
// shown last, so it appears with its content in place.
void BackpackResourcesScreen::OnLoaded(const std::optional<Parameters>& parameters) {
    PopupScreen::OnLoaded(parameters);
    CloseOnPress(_closeButton);
    CloseOnTouchBlocker(_touchBlocker);
    // Dropping the old subscriptions first keeps a press from being handled twice if the screen is
    // loaded again.
    _buttons.clear();
    if (_dropButton) {
        _buttons.push_back(_dropButton->OnClick.Subscribe([this] { Drop(); }));
    }
    if (_infoPopup) {
        _infoPopup->Close(true);
        if (_wikiIcon) {
            // The lambda uses _infoPopup unchecked, which holds because it is only subscribed when
            // the popup exists.
            _buttons.push_back(_wikiIcon->OnClick.Subscribe([this] { _infoPopup->Open(); }));
        }
    }
    if (_resourceFinder) {
        // Subscribed ahead of Initialize so that a filter change raised in the course of it would
        // be heard.
        _rarityFilter = _resourceFinder->OnRarityFilterChange.Subscribe(
            [this](int tier) { OnRarityFilterChanged(tier); });
        _resourceFinder->Initialize();
    }
    _tabSelections.clear();
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        const Engine::Ref<Sunmeadow::BackpackFilteredTab>& tab = _tabs[i];
        if (!tab) {
            continue;
        }
        // The state is set before Selected is subscribed, so marking tab 0 cannot run SelectTab
        // while the screen is still being set up.
        tab->SetIsSelected(i == 0);
        _tabSelections.push_back(tab->Selected.Subscribe([this](Loomwork::UI::TabButton& pressed) {
            SelectTab(static_cast<Sunmeadow::BackpackFilteredTab&>(pressed));
        }));
    }
    // With no tabs, or an empty first entry, there is no active filter, and the methods below
    // treat that as their own case.
    _activeTab = _tabs.empty() ? Engine::Ref<Sunmeadow::BackpackFilteredTab>() : _tabs.front();
    ApplyTabOptions();
    for (int row = 0; row < RowsFull; ++row) {
        AddRow();
    }
    for (int row = 0; row < WikiRowsFull; ++row) {
        AddWikiRow();
    }
    // Both pages are filled whichever tab is active, so the hidden one has content as well.
    OnRarityFilterChanged(BackPackResorceFinder::All);
    OnResourceUpdated();
    if (auto save = CurrentSaveArea<ResourceStorageArea>()) {
        _resourceUpdates = save->SubscribeResourceUpdates(
            BackpackScreenStorage(), this, &BackpackResourcesScreen::OnStorageChanged);
    }
    PopWindowIn();
    // The wanted tab is selected only after OpenSeconds, in unscaled time so that a stopped game
    // clock does not hold it up. The first tab with a matching filter type wins; with no match the
    // first tab stays active.
    if (parameters) {
        const BackpackFilterType wanted = parameters->SwitchToTab;
        Engine::Tweens::Sequence()
            .AppendInterval(OpenSeconds)
            .AppendCallback([self = Engine::Ref<BackpackResourcesScreen>::From(this), wanted] {
                if (!self) {
                    return;
                }
                for (const auto& tab : self->_tabs) {
                    if (tab && tab->Filter().FilterType() == wanted) {
                        tab->SetIsSelected(true);
                        return;
                    }
                }
            })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

void BackpackResourcesScreen::SelectTab(Sunmeadow::BackpackFilteredTab& tab) {
    // Only one tab may be selected, so the others are released before this one becomes the active
    // tab.
    for (const auto& other : _tabs) {
        if (other && other.Get() != &tab) {
            other->SetIsSelected(false);
        }
    }
    // Has to come before the refill and ApplyTabOptions, as all of them read the filter through
    // _activeTab.
    _activeTab = Engine::Ref<Sunmeadow::BackpackFilteredTab>::From(&tab);
    // The check keeps a tab that is already selected from being selected again, which could bring
    // control back into this handler.
    if (!tab.IsSelected()) {
        tab.SetIsSelected(true);
    }
    // Only the page that the new tab shows is refilled; the guide starts with all tiers listed.
    if (IsGuideShown()) {
        OnRarityFilterChanged(BackPackResorceFinder::All);
    } else {
        OnResourceUpdated();
    }
    ApplyTabOptions();
}

bool BackpackResourcesScreen::IsInfoPopupOpen() const {
    return _infoPopup && _infoPopup->IsOpen();
}

bool BackpackResourcesScreen::IsGuideShown() const {
    const Sunmeadow::BackpackFilter* filter = ActiveFilter();
    return filter != nullptr && filter->IsRarityFilterVisible();
}

// The pointer is borrowed from the active tab and is null without one, so fetch it anew after a
// tab change instead of keeping it.
Sunmeadow::BackpackFilter* BackpackResourcesScreen::ActiveFilter() const {
    return _activeTab ? &_activeTab->Filter() : nullptr;
}

std::optional<BackpackFilterType> BackpackResourcesScreen::ActiveFilterType() const {
    const Sunmeadow::BackpackFilter* filter = ActiveFilter();
    return filter != nullptr ? std::optional(filter->FilterType()) : std::nullopt;
}

bool BackpackResourcesScreen::DropButtonShown() const {
    return _dropButton && _dropButton->SceneObject()->ActiveSelf();
}

// Sets visibility only and fills no cells, so it can run at any time after _activeTab is set. The
// two page roots take opposite values of IsGuideShown, so one of them shows and the other does
// not.
void BackpackResourcesScreen::ApplyTabOptions() {
    const Sunmeadow::BackpackFilter* filter = ActiveFilter();
    if (_grid) {
        // Only the height is replaced; the width the scene gave the cells is kept.
        _grid->SetCellSize({_grid->CellSize().x, _fullCellHeight});
    }
    if (_dropButton) {
        _dropButton->SceneObject()->SetActive(filter == nullptr || filter->ShowTrashButton());
    }
    // Without a filter the tier bar and the guide's title show over the resources page.
    const bool guideLook = filter == nullptr || filter->IsRarityFilterVisible();
    if (_resourceFinder) {
        _resourceFinder->SceneObject()->SetActive(guideLook);
    }
    // Without a wiki icon the second entry is an empty reference, which the check in the loop
    // skips.
    for (const Engine::Ref<Engine::SceneObject>& shownWithGuide :
         {_wikiTitle, _wikiIcon ? _wikiIcon->SceneObject() : Engine::Ref<Engine::SceneObject>()}) {
        if (shownWithGuide) {
            shownWithGuide->SetActive(guideLook);
        }
    }
    if (_backPackTitle) {
        _backPackTitle->SetActive(!guideLook);
    }
    if (_counters) {
        _counters->SceneObject()->SetActive(filter == nullptr || filter->IsCounterVisible());
    }
    if (_backPackRoot) {
        _backPackRoot->SetActive(!IsGuideShown());
    }
    if (_resourceFinderRoot) {
        _resourceFinderRoot->SetActive(IsGuideShown());
    }
}

// Adds one row of empty, active cells, or nothing without a template. Callers that need the room
// must therefore check the size again afterwards.
void BackpackResourcesScreen::AddRow() {
    if (!_elementTemplate) {
        return;
    }
    for (int i = 0; i < ElementInRow; ++i) {
        Engine::Ref<InventoryElement> element =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_elementTemplate, _elementContainer ? &_elementContainer->Transform() : nullptr);
        element->SceneObject()->SetActive(true);
        element->UpdateElement(true, InventoryElement::ClickAction::None, ResourceType::None, 0,
                               nullptr);
        // One subscription per cell, in the same order as _elements; RemoveRows relies on this
        // when it pops both from the back.
        _hintPresses.push_back(
            element->HintPressed.Subscribe([this](ResourceType type) { OnHintPressed(type); }));
        _elements.push_back(std::move(element));
    }
}

void BackpackResourcesScreen::RemoveRows(std::size_t count) {
    // Takes cells from the end, where the unused ones are, and stops early if fewer than count *
    // ElementInRow exist.
    for (std::size_t i = 0; i < count * ElementInRow && !_elements.empty(); ++i) {
        // The subscription goes before its cell is destroyed, while the event it belongs to still
        // exists.
        _hintPresses.pop_back();
        Engine::Object::Destroy(_elements.back()->SceneObject().Get());
        _elements.pop_back();
    }
}

// The guide's counterpart of AddRow. These cells get no press subscription here; what they report
// back comes through the callback given to UpdateElement.
void BackpackResourcesScreen::AddWikiRow() {
    if (!_resourceGuideElementTemplate) {
        return;
    }
    for (int i = 0; i < ElementInWikiRow; ++i) {
        Engine::Ref<InventoryResourceFinderElement> element =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_resourceGuideElementTemplate,
                _elementWikiContainer ? &_elementWikiContainer->Transform() : nullptr);
        element->SceneObject()->SetActive(true);
        element->UpdateElement(ResourceType::None, 0, nullptr);
        _wikiElements.push_back(std::move(element));
    }
}

void BackpackResourcesScreen::RemoveWikiRows(std::size_t count) {
    for (std::size_t i = 0; i < count * ElementInWikiRow && !_wikiElements.empty(); ++i) {
        Engine::Object::Destroy(_wikiElements.back()->SceneObject().Get());
        _wikiElements.pop_back();
    }
}

// Starts from the resources the save knows, takes out ignored, blacklisted and foreign event
// resources, and returns the rest from the cheapest to the dearest in gold. Without a save or
// loaded settings the list is empty, which leaves the guide with blank cells.
std::vector<ResourceType> BackpackResourcesScreen::GuideResources(int tier) {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save || !GameSettings::IsReady()) {
        return {};
    }
    const GameSettings& settings = GameSettings::Get();
    std::vector<ResourceType> known = save->GetKnownResources();
    const std::vector<ResourceType>& ignored =
        settings.ResourceHintSettingsData().SearchResourceIgnoreList();
    std::erase_if(known, [&](ResourceType type) {
        return std::ranges::find(ignored, type) != ignored.end()
               || settings.IsResourceInFinderBlackList(type);
    });
    // Only the running event's own resources stay.
    const std::string activeEvent = GameSaveServices::Current().ActiveGameEventId();
    for (const GameEventSettings& event : settings.GameEventsSettings().Events()) {
        // With no active event this skips none of them, so the resources of all events are taken
        // out.
        if (!activeEvent.empty() && event.Id() == activeEvent) {
            continue;
        }
        for (const GameEventResource& resource : event.EventResources()) {
            std::erase(known, resource.GetResourceType());
        }
    }
    std::vector<const GameSettings::ResourceSettingDescriptor*> descriptors;
    for (const GameSettings::ResourceSettingDescriptor& descriptor :
         settings.ResourceSettingDescriptors()) {
        descriptors.push_back(&descriptor);
    }
    // A stable sort keeps resources of equal price in the order of the settings, so the guide does
    // not reshuffle between fills.
    std::ranges::stable_sort(descriptors, {},
                             [](const auto* descriptor) { return descriptor->PriceInGold(); });
    std::vector<ResourceType> listed;
    for (const GameSettings::ResourceSettingDescriptor* descriptor : descriptors) {
        const ResourceType type = descriptor->Type();
        // A tier below 1, such as All (-1), passes every tier; tier 2 lets through only
        // descriptors whose Tier() is 2. Currencies are left out at any tier.
        if (std::ranges::find(known, type) == known.end()
            || (tier >= 1 && descriptor->Tier() != tier)
            || ResourceStorageContainer::IsCurrency(type)) {
            continue;
        }
        listed.push_back(type);
    }
    return listed;
}

// Refills the guide in place: existing cells are rebound in list order, rows are added when they
// run out, and surplus rows are removed afterwards.
void BackpackResourcesScreen::OnRarityFilterChanged(int tier) {
    const std::vector<ResourceType> listed = GuideResources(tier);
    // The cells keep the callback, so it holds the screen weakly: a strong handle would keep the
    // screen and its scene alive after they are destroyed.
    const std::weak_ptr<BackpackResourcesScreen> weak =
        Engine::Ref<BackpackResourcesScreen>::From(this).Shared();
    std::size_t used = 0;
    for (const ResourceType type : listed) {
        if (used >= _wikiElements.size()) {
            AddWikiRow();
            // AddWikiRow adds nothing without a template; stopping here avoids indexing past the
            // end.
            if (used >= _wikiElements.size()) {
                break;
            }
        }
        _wikiElements[used]->UpdateElement(type, 0, [weak](bool on) {
            if (Engine::Ref screen{weak.lock()}) {
                screen->SetBlockerInteraction(on);
            }
        });
        ++used;
    }
    // Keeps every used cell and at least _rowswiki rows. A negative _rowswiki counts as 0, since
    // it would otherwise turn into a huge unsigned number. If a row had 4 cells and _rowswiki were
    // 3, then 13 used cells out of 24 would give kept = 13, and (24 - 13) / 4 = 2 rows would go,
    // leaving 16.
    const std::size_t kept =
        std::max(used, static_cast<std::size_t>(std::max(_rowswiki, 0) * ElementInWikiRow));
    if (_wikiElements.size() >= kept + ElementInWikiRow) {
        RemoveWikiRows((_wikiElements.size() - kept) / ElementInWikiRow);
    }
    // What is left of the last used row and the spare rows is blanked, so no resource from the
    // previous filter stays visible.
    for (std::size_t i = used; i < _wikiElements.size(); ++i) {
        _wikiElements[i]->UpdateElement(ResourceType::None, 0, nullptr);
    }
    if (_elementWikiContainer) {
        // Rebuilt at once, so the container has its new size in this frame and not after a later
        // layout pass.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_elementWikiContainer);
    }
}

// Called by guide cells: false makes the touch blocker ignore presses and deactivates the object
// of _root, true restores both.
void BackpackResourcesScreen::SetBlockerInteraction(bool on) {
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(on);
    }
    if (_root) {
        _root->SceneObject()->SetActive(on);
    }
}

// The details of the change are not needed, as the grid is read anew from the save.
void BackpackResourcesScreen::OnStorageChanged(ResourceType, int, int, const std::string&) {
    OnResourceUpdated();
}

// Refills the resource grid from the save, one cell per type with a positive amount, in the order
// of the enum's values. Without a save the cells stay as they were.
void BackpackResourcesScreen::OnResourceUpdated() {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save) {
        return;
    }
    Sunmeadow::BackpackFilter* filter = ActiveFilter();
    const bool showCounts = filter == nullptr || filter->ShowCounters();
    // Choosing a cell only serves the drop button, so on a tab that hides the button a press asks
    // for the hint instead.
    const bool hintOnly = filter == nullptr || !filter->ShowTrashButton();
    const std::string& storage = BackpackScreenStorage();
    std::size_t used = 0;
    for (const ResourceType type : Loomwork::EnumUtils::GetValues<ResourceType>()) {
        if (type == ResourceType::None || ResourceStorageContainer::IsCurrency(type)
            || (filter != nullptr && !filter->IsAllowed(type))) {
            continue;
        }
        const int amount = save->GetResource(storage, type);
        if (amount <= 0) {
            continue;
        }
        if (used >= _elements.size()) {
            AddRow();
            if (used >= _elements.size()) {
                break;
            }
        }
        // A resource that takes up no place gets the hint action even on a tab with the drop
        // button.
        const bool hint = hintOnly || ResourceStorageContainer::IsZeroPlaceResource(type);
        _elements[used]->UpdateElement(false,
                                       hint ? InventoryElement::ClickAction::ShowHint
                                            : InventoryElement::ClickAction::Select,
                                       type, showCounts ? amount : -1, nullptr);
        ++used;
    }
    // The grid never shrinks below RowsFull rows, so a nearly empty backpack still shows its empty
    // cells.
    const std::size_t kept = std::max(used, static_cast<std::size_t>(RowsFull * ElementInRow));
    // Only whole spare rows go, and the division rounds down, so a partly used row is never cut.
    if (_elements.size() >= kept + ElementInRow) {
        RemoveRows((_elements.size() - kept) / ElementInRow);
    }
    for (std::size_t i = used; i < _elements.size(); ++i) {
        // A cell that loses its resource must lose its chosen mark as well, or the mark would come
        // back with the next resource put there.
        _elements[i]->SetIsChosen(false);
        _elements[i]->UpdateElement(true, InventoryElement::ClickAction::None, ResourceType::None,
                                    0, nullptr);
    }
    if (_counters) {
        // The total covers the whole storage, not only the types the active tab lets through.
        _counters->SetText(
            CounterText(save->GetResourcesTotal(storage), save->GetResourcesLimit(storage)));
    }
    if (_elementContainer) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_elementContainer);
    }
}

std::string BackpackResourcesScreen::CounterText(int total, int limit) const {
    using Tarn::Extensions::ColorExtensions;
    // The format gets its values in this order: {0} the colour of the total, {1} the total, {2}
    // the colour of the limit, {3} the limit. A changed _totalTextFormat has to keep to it.
    return Runtime::Format(_totalTextFormat, ColorExtensions::ToHex(_currentBackPackColor), total,
                           ColorExtensions::ToHex(_maxBackPackColor), limit);
}

// Works in two passes: first it spawns pickups for every chosen cell, then it takes the spawned
// amounts out of the save. A screen that is already closing drops nothing.
void BackpackResourcesScreen::Drop() {
    auto save = CurrentSaveArea<ResourceStorageArea>();
    if (!save || IsClosing()) {
        return;
    }
    const std::string& storage = BackpackScreenStorage();
    // Picked once, so everything dropped by one press comes from the same point.
    const Engine::Vector3 point = Resource::GetSpawnPositionAroundPlayer(DropRadius);
    std::vector<std::pair<ResourceType, int>> dropped;
    bool anyChosen = false;
    for (const Engine::Ref<InventoryElement>& element : _elements) {
        const ResourceType type = element->GetResourceType();
        if (!element->IsChosen() || type == ResourceType::None) {
            continue;
        }
        anyChosen = true;
        element->SetIsChosen(false);
        const int amount = save->GetResource(storage, type);
        // Only what landed on the ground leaves the backpack.
        int spawned = 0;
        for (const Engine::Ref<Resource>& pickup : Resource::CreateSet(
                 type, point, amount, ResourceBehaviourType::DontDestroy, DroppedPlacement)) {
            if (pickup) {
                spawned += std::max(pickup->BaseAmount(), 0);
            }
        }
        if (spawned > 0) {
            // Never removes more than was held: with 7 held and pickups worth 5 + 5 it takes 7,
            // with 20 held and the same pickups it takes 10.
            dropped.emplace_back(type, std::min(spawned, amount));
        }
    }
    // Removal waits until the loop over the cells is done, because each storage change can call
    // OnResourceUpdated, which rebinds cells and may remove rows from _elements.
    for (const auto& [type, amount] : dropped) {
        save->RemoveResource(storage, type, amount, DropPlacement);
    }
    OnResourceUpdated();
    // Tests the choice and not the outcome: chosen cells whose pickups all failed to spawn do not
    // bring up this message.
    if (!anyChosen) {
        MissionServices::Current().ShowMessage(NothingChosenKey, NothingChosenSeconds);
        return;
    }
    if (!dropped.empty() && save->GetResourcesTotal(storage) == 0) {
        // Emptying the backpack by a drop closes the screen after a short wait. The tween carries
        // the close button as its id, and OnClosing and OnDestroy kill by that id, so closing by
        // hand first cancels it.
        Engine::Tweens::Sequence()
            .AppendInterval(EmptyCloseSeconds)
            .AppendCallback([self = Engine::Ref<BackpackResourcesScreen>::From(this)] {
                if (self) {
                    self->Close();
                }
            })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(_closeButton.Get());
    }
}

// Maps the pressed type to its info screen. Types outside the three groups open nothing and leave
// the count alone, so they cannot block later presses.
void BackpackResourcesScreen::OnHintPressed(ResourceType type) {
    // One hint screen at a time: presses meanwhile do nothing until its result arrives.
    if (_openHints > 0) {
        return;
    }
    const Engine::Ref<BackpackResourcesScreen> self =
        Engine::Ref<BackpackResourcesScreen>::From(this);
    auto closed = [self] {
        // The count is not taken below 0, even if a result arrives more often than expected.
        if (self && self->_openHints > 0) {
            --self->_openHints;
        }
    };
    auto forward = [self, closed](ResourceHintResult result) {
        // The slot is released before the result is acted on, since acting on it may close this
        // screen.
        closed();
        if (self) {
            self->OnElementHintRequested(result);
        }
    };
    if (IsAscensionSphere(type)) {
        ++_openHints;
        HubResourceHintScreen::Show(HubResourceHintScreen::AscensionSpheresSceneName,
                                    std::move(forward));
    } else if (type == ResourceType::GlyphCommon || type == ResourceType::GlyphSpecial) {
        // The glyphs' info screen; its find button opens the glyphs' popup before it closes.
        ++_openHints;
        GlyphScreen::Show(
            std::optional<GlyphScreen::Parameters>{}, [closed](const auto&) { closed(); }, false,
            {},
            [self, forward](GlyphScreen& shown) {
                if (self) {
                    // While the info screen is up the count is 1. Its find button raises it to 2,
                    // the info screen's close brings it back to 1 and the popup's result to 0, so
                    // presses stay blocked across the hand-over.
                    self->_glyphHint = shown.HintRequested.Subscribe([self, forward] {
                        if (self) {
                            ++self->_openHints;
                        }
                        GlyphsHintScreen::Show(forward);
                    });
                }
            });
    } else if (type == ResourceType::SpecialMapPart || type == ResourceType::SpecialMap) {
        MysteryMapInfoScreen::Input input;
        // Both map types share this screen; the flag tells a finished map from a part. Its result
        // is ignored, only the slot is released.
        input.MapCompleted = type == ResourceType::SpecialMap;
        ++_openHints;
        MysteryMapInfoScreen::Show(std::move(input), [closed](const auto&) { closed(); });
    }
}

// Closes the backpack only when the result leads to an object to point at; that object becomes
// this screen's own result. With None or no target the screen stays open.
void BackpackResourcesScreen::OnElementHintRequested(ResourceHintResult result) {
    if (result == ResourceHintResult::None) {
        return;
    }
    if (Engine::Ref<Engine::SceneObject> target =
            HubResourceHintScreen::GetTargetHintObject(result)) {
        Close(Result{std::move(target)});
    }
}

void BackpackResourcesScreen::OnClosing() {
    if (_root) {
        _root->SetInteractable(false);
    }
    // Stops a delayed close still waiting from Drop, so it does not fire on a screen that is
    // already on its way out.
    Engine::Tweens::Kill(_closeButton.Get());
    _rarityFilter.Reset();
    // From here on storage changes no longer rebuild the grid while the window leaves.
    _resourceUpdates.clear();
}

void BackpackResourcesScreen::OnDestroy() {
    // Repeats the releases of OnClosing for a screen destroyed without closing, and adds the
    // subscriptions that stay in place during a close.
    _resourceUpdates.clear();
    _glyphHint.Reset();
    _rarityFilter.Reset();
    _hintPresses.clear();
    _tabSelections.clear();
    _buttons.clear();
    Engine::Tweens::Kill(_closeButton.Get());
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(BackpackResourcesScreen)

void RegisterBackpackResourcesScreenComponentTypes() {
    Engine::ComponentTypes::Register<BackpackResourcesScreen>();
}

}  // namespace Game
