/*
 * Fills the wardrobe's tab row and item grid from a WardrobeController that the components hold
 * weakly, and sends taps back to it. A tab or cell raises an event, the row or grid that owns it
 * passes the tap to the WardrobeController, and changes of character or category return through
 * that object's events, which refresh both parts. Changes of a single item reach tabs and cells
 * directly through OutfitItemStateChanged. Nothing is shown until Initialize has run on the row
 * and the grid.
 */
#include "cosmetics/wardrobe_screens/wardrobe_items.h"

#include <algorithm>

#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "cosmetics/wardrobe_screens/buy_wardrobe_outfit_screen.h"
#include "cosmetics/wardrobe_screens/wardrobe_layout.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/notification_badge.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/character_outfit_item.h"
#include "settings/game_settings.h"
#include "settings/resource_view_settings.h"
#include "settings/sprite_reference.h"
#include "settings/wardrobe_settings.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The screen state's category of the character shown (the first when none was chosen).
int WardrobeActiveCategory(WardrobeController& controller) {
    WardrobeScreenState& state = controller.ScreenState();
    const auto found = state.ActiveCategories.find(state.ActiveCharacter);
    return found != state.ActiveCategories.end() ? found->second : 0;
}

}  // namespace

// ---- tab ----

void WardrobeItemsCategoryTab::Awake() {
    if (_tabButton) {
        _clicked = _tabButton->OnClick.Subscribe([this] {
            // Only an inactive tab answers a tap: the active one has nothing to switch to, and a
            // locked one stays silent.
            if (_activeState == State::Inactive) {
                Selected.Raise(*this);
            }
        });
    }
}

void WardrobeItemsCategoryTab::OnDestroy() {
    _clicked.Reset();
    _itemStateChanged.Reset();
}

// Stores the set id, character and controller before the first badge update, which reads all
// three. That first badge is set without animation, later changes with it. If the controller is
// already gone, the tab gets its label but listens to nothing.
void WardrobeItemsCategoryTab::Initialize(const std::string& categoryId,
                                          const std::string& localizedKey,
                                          WardrobeCharacterType characterType,
                                          std::weak_ptr<WardrobeController> controller) {
    _categoryId = categoryId;
    _characterType = characterType;
    if (_capture) {
        _capture->SetKey(localizedKey);
    }
    _wardrobeController = std::move(controller);
    UpdateBadge(false);
    if (const auto live = _wardrobeController.lock()) {
        // The id of the changed item is ignored because the badge stands for the whole set: when
        // one item stops being new, another may still be.
        _itemStateChanged = live->OutfitItemStateChanged.Subscribe(
            [this](const std::string&) { UpdateBadge(true); });
    }
}

void WardrobeItemsCategoryTab::UpdateBadge(bool animated) {
    const auto controller = _wardrobeController.lock();
    if (_notificationBadge) {
        _notificationBadge->SetActive(
            controller && controller->IsAnyNewOutfit(_characterType, _categoryId), animated);
    }
}

bool WardrobeItemsCategoryTab::IsBadgeShown() const {
    const auto controller = _wardrobeController.lock();
    return controller && controller->IsAnyNewOutfit(_characterType, _categoryId);
}

// Activates just the looks made for the new state. A tab starts as None, so its first Active,
// Inactive or Locked passes the early return and sorts out the looks as cloned from the template.
void WardrobeItemsCategoryTab::SetState(State state) {
    if (state == _activeState) {
        return;
    }
    _activeState = state;
    for (const Engine::Ref<WardrobeItemsCategoryTabState>& look : _states) {
        if (look) {
            look->SceneObject()->SetActive(look->TabState() == state);
        }
    }
}

void WardrobeItemsCategoryTab::SetWidth(float width) {
    if (_layoutElement) {
        _layoutElement->SetPreferredWidth(width);
    }
}

// ---- tabs ----

void WardrobeItemsCategoryTabsController::Initialize(std::weak_ptr<WardrobeController> controller) {
    _wardrobeController = std::move(controller);
    const auto live = _wardrobeController.lock();
    if (!live) {
        return;
    }
    // A new character brings its own sets, so the tabs are rebuilt, while a new category only
    // moves the active state between existing tabs. The events report later changes, hence the
    // direct CreateTabs call at the end.
    _characterChanged = live->ActiveScreenCharacterChanged.Subscribe(
        this, &WardrobeItemsCategoryTabsController::CreateTabs);
    _categoryChanged = live->ActiveScreenCharacterCategoryChanged.Subscribe(
        this, &WardrobeItemsCategoryTabsController::OnActiveCategoryChanged);
    CreateTabs();
}

void WardrobeItemsCategoryTabsController::OnDestroy() {
    _characterChanged.Reset();
    _categoryChanged.Reset();
    _tabSubscriptions.clear();
}

// Rebuilds the row from nothing. The old tabs go first, before the early return, so a missing
// controller, template or root leaves an empty row and not a stale one.
void WardrobeItemsCategoryTabsController::CreateTabs() {
    _tabSubscriptions.clear();
    for (const Engine::Ref<WardrobeItemsCategoryTab>& tab : _tabs) {
        if (tab) {
            Engine::Object::Destroy(tab->SceneObject().Get());
        }
    }
    _tabs.clear();
    const auto controller = _wardrobeController.lock();
    if (!controller || !_tabTemplate || !_tabsRoot) {
        return;
    }
    const WardrobeCharacterType character = controller->ScreenState().ActiveCharacter;
    _selectedTabIndex = WardrobeActiveCategory(*controller);
    const std::vector<const CharacterOutfitItemsSet*> sets =
        controller->GetItemsCategories(character);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        Engine::Ref<WardrobeItemsCategoryTab> tab =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_tabTemplate, &_tabsRoot->SceneObject()->Transform());
        tab->SceneObject()->SetActive(true);
        tab->SceneObject()->SetName("WardrobeTab_" + sets[i]->SetId());
        tab->Initialize(sets[i]->SetId(), sets[i]->SetNameLocalizedKey(), character, controller);
        using State = WardrobeItemsCategoryTab::State;
        // Locked wins over Active. With index 1 and only the third of three sets locked, the tabs
        // become Inactive, Active, Locked.
        tab->SetState(
            controller->IsCategoryItemsSetLocked(character, sets[i]->SetId())
                ? State::Locked
                : (static_cast<int>(i) == _selectedTabIndex ? State::Active : State::Inactive));
        _tabSubscriptions.push_back(
            tab->Selected.Subscribe(this, &WardrobeItemsCategoryTabsController::OnTabSelected));
        // One tab is added per set and in the same order, so a tab's position here is the category
        // index that OnTabSelected sends.
        _tabs.push_back(std::move(tab));
    }
    LayoutTabs();
}

// Gathers the row's measures into one struct, from which the layout helpers decide both whether
// the row scrolls and how wide a tab is. Feeding both the same figures keeps the two answers in
// step. A missing viewport counts as width 0.
void WardrobeItemsCategoryTabsController::LayoutTabs() {
    WardrobeTabsRow row;
    row.nonScrolledTabs = _nonScrolledTabsCount;
    row.viewportWidth = _tabsViewport ? _tabsViewport->Rect().width : 0;
    if (_tabsRoot) {
        row.spacing = _tabsRoot->Spacing();
        row.paddingLeft = static_cast<float>(_tabsRoot->Padding().left);
        row.paddingRight = static_cast<float>(_tabsRoot->Padding().right);
    }
    const int count = static_cast<int>(_tabs.size());
    if (_tabsScroll) {
        _tabsScroll->SetHorizontal(WardrobeTabsScroll(row, count));
    }
    const float width = WardrobeTabWidth(row, count);
    for (const Engine::Ref<WardrobeItemsCategoryTab>& tab : _tabs) {
        tab->SetWidth(width);
    }
}

bool WardrobeItemsCategoryTabsController::IsScrollEnabled() const {
    return _tabsScroll && _tabsScroll->Horizontal();
}

// Sends the tab's position to the controller, so the third tab gives 2. The looks are not touched
// here: OnActiveCategoryChanged updates them on the controller's event, whatever caused the
// change.
void WardrobeItemsCategoryTabsController::OnTabSelected(WardrobeItemsCategoryTab& tab) {
    const auto controller = _wardrobeController.lock();
    const auto found = std::find_if(_tabs.begin(), _tabs.end(),
                                    [&tab](const auto& each) { return each.Get() == &tab; });
    if (controller && found != _tabs.end()) {
        controller->SetScreenCharacterSectionActiveCategory(
            static_cast<int>(found - _tabs.begin()));
    }
}

// Moves the active state between tabs, using the old index before overwriting it. Going from 0 to
// 2 sets tab 0 Inactive, stores 2 and sets tab 2 Active. Both indexes are checked against the list
// because they come from the screen state, which knows nothing of the tabs made here.
void WardrobeItemsCategoryTabsController::OnActiveCategoryChanged() {
    const auto controller = _wardrobeController.lock();
    if (!controller) {
        return;
    }
    using State = WardrobeItemsCategoryTab::State;
    if (_selectedTabIndex >= 0 && _selectedTabIndex < static_cast<int>(_tabs.size())) {
        _tabs[_selectedTabIndex]->SetState(State::Inactive);
    }
    _selectedTabIndex = WardrobeActiveCategory(*controller);
    if (_selectedTabIndex >= 0 && _selectedTabIndex < static_cast<int>(_tabs.size())) {
        _tabs[_selectedTabIndex]->SetState(State::Active);
    }
}

// ---- cell ----

void WardrobeItemCell::Awake() {
    if (_button) {
        // The button subscriptions last as long as the cell. Their handlers read _item at the time
        // of the tap, so the cell can take another item without subscribing again.
        _buttons.push_back(_button->OnClick.Subscribe(this, &WardrobeItemCell::OnClicked));
    }
    if (_lockButton) {
        _buttons.push_back(_lockButton->OnClick.Subscribe([this] {
            if (const auto controller = _wardrobeController.lock(); controller && _item) {
                controller->TryOpenItemLockedSource(_item->ItemId());
            }
        }));
    }
    for (const auto* purchase : {&_rewardedVideoButton, &_ticketsButton, &_resourceButton}) {
        if (*purchase) {
            _buttons.push_back(
                (*purchase)->OnClick.Subscribe(this, &WardrobeItemCell::TryPurchase));
        }
    }
}

// A cell hidden by the grid stops following item changes. Enabling it does not restore this; the
// next Initialize does, and UpdateItems calls that for each cell it shows.
void WardrobeItemCell::OnDisable() {
    _itemStateChanged.Reset();
}

void WardrobeItemCell::OnDestroy() {
    _itemStateChanged.Reset();
    _buttons.clear();
}

const std::string& WardrobeItemCell::ItemId() const {
    // Static because the caller receives a reference, which must outlive this call.
    static const std::string none;
    return _item != nullptr ? _item->ItemId() : none;
}

// Cells are reused, so this clears the previous item's lock, purchase buttons, offer and
// subscription before filling in the new one. The cell stores the pointer and not a copy, so the
// item must stay alive and in place while the cell shows it. Character and controller are set
// before UpdateState, which needs both.
void WardrobeItemCell::Initialize(const CharacterOutfitItem* item, Engine::Ref<Engine::Sprite> icon,
                                  WardrobeCharacterType characterType,
                                  std::weak_ptr<WardrobeController> controller) {
    _item = item;
    if (_icon) {
        _icon->SceneObject()->SetActive(item != nullptr);
    }
    if (_lockState) {
        _lockState->SetActive(false);
    }
    for (const auto* purchase : {&_rewardedVideoButton, &_ticketsButton, &_resourceButton}) {
        if (*purchase) {
            (*purchase)->SceneObject()->SetActive(false);
        }
    }
    _offer = Offer::None;
    _characterType = characterType;
    _wardrobeController = std::move(controller);
    _itemStateChanged.Reset();
    if (item == nullptr) {
        if (_notificationBadge) {
            _notificationBadge->SetActive(false, true);
        }
        return;
    }
    if (_icon) {
        _icon->SetSprite(std::move(icon));
    }
    UpdateState();
    if (const auto live = _wardrobeController.lock()) {
        _itemStateChanged = live->OutfitItemStateChanged.Subscribe([this](const std::string& id) {
            if (_item != nullptr && id == _item->ItemId()) {
                UpdateState();
            }
        });
    }
}

bool WardrobeItemCell::IsBadgeShown() const {
    const auto controller = _wardrobeController.lock();
    return _item != nullptr && controller
           && controller->IsNewOutfit(_item->ItemId(), _characterType);
}

void WardrobeItemCell::UpdateState() {
    if (_notificationBadge) {
        _notificationBadge->SetActive(IsBadgeShown(), false);
    }
    UpdateLockState();
}

// Chooses the cell's offer and shows at most one purchase button, hiding all three first because
// an earlier call may have left another one active. An item that is not locked ends with offer
// None and no lock, and a locked one that cannot be bought shows the lock alone.
void WardrobeItemCell::UpdateLockState() {
    for (const auto* purchase : {&_rewardedVideoButton, &_ticketsButton, &_resourceButton}) {
        if (*purchase) {
            (*purchase)->SceneObject()->SetActive(false);
        }
    }
    const auto controller = _wardrobeController.lock();
    if (_item == nullptr || !controller
        || !controller->IsItemLocked(_item->ItemId(), _characterType)) {
        _offer = Offer::None;
        if (_lockState) {
            _lockState->SetActive(false);
        }
        return;
    }
    const bool purchasable = _item->IsAvailableForPurchase();
    if (_lockState) {
        _lockState->SetActive(!purchasable);
    }
    _offer = Offer::Locked;
    if (!purchasable) {
        return;
    }
    // Stays null for a store item, which has no button of its own on the cell; tapping the cell
    // while it is not selected opens the popup through OnClicked.
    const Engine::Ref<Loomwork::UI::LoomButton>* shown = nullptr;
    // The store wins over the video and the price, as on the purchase popup.
    if (!_item->Iap().empty()) {
        _offer = Offer::Store;
    } else if (_item->AvailableForVideo()) {
        const auto storage = CurrentSaveArea<ResourceStorageArea>();
        // One ticket is enough: with 1 held the ticket button shows; with 0, or without the
        // storage area, the video button does.
        const bool ticket = storage && storage->GetTickets() >= 1;
        _offer = ticket ? Offer::Ticket : Offer::Video;
        shown = ticket ? &_ticketsButton : &_rewardedVideoButton;
    } else if (_item->Price().Type() != ResourceType::None && _item->Price().Value() >= 1) {
        _offer = Offer::Price;
        shown = &_resourceButton;
        if (_resourcePriceText) {
            _resourcePriceText->SetText(PriceText());
        }
        if (_resourcePriceIcon && GameSettings::IsReady()) {
            const SpriteReference* icon =
                GameSettings::Get().GetResourceIcon(_item->Price().Type());
            // Without an icon the sprite is emptied, as a reused cell would otherwise keep the one
            // from its previous price.
            _resourcePriceIcon->SetSprite(icon != nullptr && icon->Asset()
                                              ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                              : Engine::Ref<Engine::Sprite>());
        }
    }
    if (shown != nullptr && *shown) {
        (*shown)->SceneObject()->SetActive(true);
    }
}

std::string WardrobeItemCell::PriceText() const {
    return _item != nullptr ? Runtime::Format("{0}", _item->Price().Value()) : std::string();
}

// Records the state and paints both graphics in its colours. An unchanged state returns early
// unless force asks for a repaint. None has no colours, so the last ones remain.
void WardrobeItemCell::SetState(State state, bool force) {
    if (!force && state == _activeState) {
        return;
    }
    _activeState = state;
    if (state == State::None) {
        return;
    }
    const ColorScheme& scheme =
        state == State::Selected ? _selectedColorScheme : _defaultColorScheme;
    if (_top) {
        _top->SetColor(scheme.topColor);
    }
    if (_outline) {
        _outline->SetColor(scheme.outlineColor);
    }
}

bool WardrobeItemCell::IsLockedAndPurchasable() const {
    const auto controller = _wardrobeController.lock();
    return _item != nullptr && controller
           && controller->IsItemLocked(_item->ItemId(), _characterType)
           && _item->IsAvailableForPurchase();
}

// Raises Clicked first, so the grid previews or switches to the item and highlights the cell, and
// only then opens the popup if the item is still locked and can be bought. A selected cell ignores
// taps on itself, but its purchase buttons call TryPurchase directly and keep working.
void WardrobeItemCell::OnClicked() {
    if (_item == nullptr || _activeState == State::Selected) {
        return;
    }
    Clicked.Raise(*this);
    if (IsLockedAndPurchasable()) {
        TryPurchase();
    }
}

// Opens the purchase popup and handles its result in a callback, which holds a Ref to the cell and
// tests it before use instead of capturing a raw this.
void WardrobeItemCell::TryPurchase() {
    if (_item == nullptr) {
        return;
    }
    BuyWardrobeOutfitScreen::TryShow(BuyWardrobeOutfitScreen::Input{*_item, _characterType},
                                     [self = Engine::Ref<WardrobeItemCell>::From(this)](
                                         const BuyWardrobeOutfitScreen::Result& result) {
                                         if (self && result.ItemWasPurchased) {
                                             // Raising Clicked again sends the cell through the
                                             // grid's OnCellClicked once more, which now switches
                                             // to the item if it is no longer locked, where the
                                             // first pass only previewed it.
                                             self->Clicked.Raise(*self);
                                             self->UpdateLockState();
                                         }
                                     });
}

// ---- grid ----

void WardrobeItemsController::Initialize(std::weak_ptr<WardrobeController> controller) {
    _wardrobeController = std::move(controller);
    const auto live = _wardrobeController.lock();
    if (!live) {
        return;
    }
    _characterChanged = live->ActiveScreenCharacterChanged.Subscribe([this] { UpdateItems(true); });
    _categoryChanged =
        live->ActiveScreenCharacterCategoryChanged.Subscribe([this] { UpdateItems(true); });
    if (_cellsRoot) {
        const float width = _viewport ? _viewport->Rect().width : 0;
        // The column count must be known before the first UpdateItems, which uses it to work out
        // how many cells to show.
        _columns = WardrobeColumnCount(width, _cellsRoot->Spacing().x, _cellsRoot->CellSize().x);
        _cellsRoot->SetConstraintCount(_columns);
    }
    UpdateItems(true);
}

void WardrobeItemsController::OnDestroy() {
    // Ends a fade that Show may still have running; it was started with this object as its id.
    Engine::Tweens::Kill(this);
    _characterChanged.Reset();
    _categoryChanged.Reset();
    _cellSubscriptions.clear();
}

void WardrobeItemsController::PrepareBeforeShow() {
    if (_contentPanel) {
        _contentPanel->SetAlpha(0);
    }
}

// Fades from whatever alpha the panel has, so PrepareBeforeShow must run first for the fade to be
// seen. Unscaled time lets it play even while game time stands still.
void WardrobeItemsController::Show(float delay) {
    if (!_contentPanel) {
        return;
    }
    Engine::UI::UiTweens::Fade(*_contentPanel, 1, kShowSeconds)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// Adds to the current positions, so calls accumulate: 40 applied twice lifts the viewport's lower
// edge and the mask by 80.
void WardrobeItemsController::ApplyBottomOffset(float offset) {
    if (_viewport) {
        Engine::Vector2 bottom = _viewport->OffsetMin();
        bottom.y += offset;
        _viewport->SetOffsetMin(bottom);
    }
    if (_bottomMask) {
        Engine::Vector2 position = _bottomMask->AnchoredPosition();
        position.y += offset;
        _bottomMask->SetAnchoredPosition(position);
    }
}

// Fills the grid with the active category, making cells only when there are too few. Here p walks
// the cells and k the items. For items A, B and C with B locked and hidden, cell 0 takes A, B
// advances only k, and cell 1 takes C. Shown cells left after the last item become empty ones.
void WardrobeItemsController::UpdateItems(bool resetScrollPosition) {
    const auto controller = _wardrobeController.lock();
    if (!controller || !_cellTemplate || !_cellsRoot) {
        return;
    }
    if (resetScrollPosition) {
        if (const auto root =
                _cellsRoot->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            root->SetAnchoredPosition(Engine::Vector2{0, 0});
        }
        // Leftover scrolling speed would carry the content away from the position just set.
        if (_scrollRect) {
            _scrollRect->StopMovement();
        }
    }
    // Kept for OnCellClicked, which must act for the character whose items the cells hold.
    _activeCharacterType = controller->ScreenState().ActiveCharacter;
    const CharacterOutfitItemsSet* set =
        controller->GetCategoryItemsSet(_activeCharacterType, WardrobeActiveCategory(*controller));
    static const std::vector<CharacterOutfitItem> noItems;
    const std::vector<CharacterOutfitItem>& items = set != nullptr ? set->Items() : noItems;
    const std::optional<std::string> selected =
        set != nullptr ? controller->GetSelectedItem(_activeCharacterType, set->SetId())
                       : std::nullopt;
    const int visible = static_cast<int>(
        std::count_if(items.begin(), items.end(), [&](const CharacterOutfitItem& item) {
            return controller->IsLockedItemVisible(item.ItemId(), _activeCharacterType);
        }));
    const int shown = WardrobeShownCellCount(visible, _columns);
    // Counts from the larger of the visible items and the cells already made, so the loop also
    // reaches cells left by a longer category. With 4 visible items and 9 cells the count starts
    // from 9, and cells from shown onward are switched off.
    const int total =
        WardrobeShownCellCount(std::max(visible, static_cast<int>(_items.size())), _columns);
    // The old reference would name a cell that is about to receive another item.
    _selectedCell = {};
    std::size_t k = 0;
    // The header has no step because each pass advances either p or k. Since k stops at the number
    // of items, the loop ends.
    for (int p = 0; p < total;) {
        if (p >= static_cast<int>(_items.size())) {
            Engine::Ref<WardrobeItemCell> made =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_cellTemplate, &_cellsRoot->SceneObject()->Transform());
            _cellSubscriptions.push_back(
                made->Clicked.Subscribe(this, &WardrobeItemsController::OnCellClicked));
            _items.push_back(std::move(made));
        }
        const Engine::Ref<WardrobeItemCell>& cell = _items[p];
        if (p >= shown) {
            cell->SceneObject()->SetActive(false);
            ++p;
            continue;
        }
        const CharacterOutfitItem* item = k < items.size() ? &items[k] : nullptr;
        if (item != nullptr && controller->IsItemLocked(item->ItemId(), _activeCharacterType)
            && !controller->IsLockedItemVisible(item->ItemId(), _activeCharacterType)) {
            ++k;  // an item still locked behind its source takes no cell
            continue;
        }
        cell->SceneObject()->SetActive(true);
        // A reused cell may still be highlighted from the category shown before, so it returns to
        // Default before taking its new item.
        cell->SetState(WardrobeItemCell::State::Default, false);
        if (item == nullptr) {
            cell->SceneObject()->SetName("WardrobeCell_Empty");
            cell->Initialize(nullptr, {}, _activeCharacterType, controller);
            cell->SetState(WardrobeItemCell::State::Default, true);
        } else {
            ++k;
            cell->SceneObject()->SetName("WardrobeCell_" + item->ItemId());
            cell->Initialize(item, controller->GetItemIcon(item->ItemId()), _activeCharacterType,
                             controller);
            // An empty optional equals no string, so without a selection no cell is highlighted.
            if (selected == item->ItemId()) {
                _selectedCell = cell;
                if (cell->ActiveState() != WardrobeItemCell::State::Selected) {
                    cell->SetState(WardrobeItemCell::State::Selected, false);
                }
            } else {
                cell->SetState(WardrobeItemCell::State::Default, true);
            }
        }
        ++p;
    }
}

// Serves both a tap and the repeat after a purchase. A locked item is only previewed, while an
// unlocked one becomes the selected item; either way its cell is highlighted. An empty cell is
// recognised by its empty id.
void WardrobeItemsController::OnCellClicked(WardrobeItemCell& cell) {
    const auto controller = _wardrobeController.lock();
    if (!controller || cell.ItemId().empty()) {
        return;
    }
    if (controller->IsItemLocked(cell.ItemId(), _activeCharacterType)) {
        controller->PreviewSelectedItem(cell.ItemId(), _activeCharacterType, false);
    } else {
        controller->SwitchSelectedItem(cell.ItemId(), _activeCharacterType);
    }
    Select(cell);
}

// Keeps at most one cell highlighted by returning the former one to Default. The address check
// spares a cell selected again from being repainted twice.
void WardrobeItemsController::Select(WardrobeItemCell& cell) {
    if (_selectedCell && _selectedCell.Get() != &cell) {
        _selectedCell->SetState(WardrobeItemCell::State::Default, false);
    }
    _selectedCell = Engine::Ref<WardrobeItemCell>::From(&cell);
    if (cell.ActiveState() != WardrobeItemCell::State::Selected) {
        cell.SetState(WardrobeItemCell::State::Selected, false);
    }
}

// Counterparts of the _ELSEWHERE lines at the end of the header. The enum's members are repeated
// here by name, so a new state has to be added in both places.
RUNTIME_ENUM_MEMBERS(WardrobeItemsCategoryTabState::State, None, Active, Inactive, Locked)
RUNTIME_RECORD_CONVERSIONS(WardrobeItemsCategoryTabState)
ENGINE_COMPONENT_TYPE(WardrobeItemsCategoryTabState)
RUNTIME_RECORD_CONVERSIONS(WardrobeItemsCategoryTab)
ENGINE_COMPONENT_TYPE(WardrobeItemsCategoryTab)
RUNTIME_RECORD_CONVERSIONS(WardrobeItemsCategoryTabsController)
ENGINE_COMPONENT_TYPE(WardrobeItemsCategoryTabsController)
RUNTIME_RECORD_CONVERSIONS(WardrobeItemCell)
ENGINE_COMPONENT_TYPE(WardrobeItemCell)
RUNTIME_RECORD_CONVERSIONS(WardrobeItemsController)
ENGINE_COMPONENT_TYPE(WardrobeItemsController)

}  // namespace Game
