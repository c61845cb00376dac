/*
 * Declares the engine components of the panel and the data fields each of them exposes. The tab
 * row and the grid do not know each other: both are given the same kind of weak WardrobeController
 * and meet only through its screen state and events. Below them, tabs and cells are clones of a
 * template that report taps through an event to the component that made them. In each class the
 * members named in Fields are the wiring and settings, and the remaining ones are state built up
 * at run time.
 */
#pragma once

// The wardrobe screen's item panel: a row of category tabs, one per item set of the character
// shown, and a grid of item cells of the active category. A cell shows the item's icon, a badge
// while it is new, a highlight while it is worn or previewed and, for an item not owned, a lock
// or its way to buy it. The widgets show the controller's state and forward taps to it.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/wardrobe_character_type.h"

namespace Engine {
// Forward declarations are enough here because these types appear only behind a Ref, a pointer or
// a weak_ptr; the source file includes the full definitions.
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class LayoutElement;
class RectTransform;
class ScrollRect;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class CharacterOutfitItem;
class NotificationBadge;
class WardrobeController;

// One look of a tab, shown exactly while the tab is in its state.
class WardrobeItemsCategoryTabState final : public Engine::Behaviour {
public:
    // The state of a look is itself a data field, so keep the names and numbers stable when adding
    // a member.
    enum class State : std::int32_t {
        None = 0,
        Active = 1,
        Inactive = 2,
        Locked = 3
    };

    State TabState() const { return _state; }

    template <class Self = WardrobeItemsCategoryTabState>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_state", &Self::_state)};
    }

private:
    // A look left at None matches none of the states the tab row assigns, so it is hidden as soon
    // as its tab gets one.
    State _state = State::None;
};

// One tab of the row, standing for one item set of one character. It does not change its own state
// on a tap; it raises Selected and waits for the row to call SetState.
class WardrobeItemsCategoryTab final : public Engine::Behaviour {
public:
    using State = WardrobeItemsCategoryTabState::State;

    // Raised by a tap while the tab is inactive.
    Runtime::Event<WardrobeItemsCategoryTab&> Selected;

    // Call after cloning, before the badge or the tap handling is relied on. It fills in the label
    // and starts following item changes.
    void Initialize(const std::string& categoryId, const std::string& localizedKey,
                    WardrobeCharacterType characterType,
                    std::weak_ptr<WardrobeController> controller);
    void SetState(State state);
    // Sets the preferred width only, leaving the final size to the layout group around the tab.
    void SetWidth(float width);

    // None until the first SetState.
    State ActiveState() const { return _activeState; }

    const std::string& CategoryId() const { return _categoryId; }

    // Asks the controller again on each call and does not read the badge widget, so it answers
    // even when the tab has no badge. False once the controller is gone.
    bool IsBadgeShown() const;

    // The strings are the names under which the data layer knows these members, so renaming one
    // here changes the data's key as well.
    template <class Self = WardrobeItemsCategoryTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_states", &Self::_states), Field("_layoutElement", &Self::_layoutElement),
            Field("_capture", &Self::_capture), Field("_tabButton", &Self::_tabButton),
            Field("_notificationBadge", &Self::_notificationBadge)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateBadge(bool animated);

    // The looks to choose from; SetState skips null entries, and several looks may share a state.
    std::vector<Engine::Ref<WardrobeItemsCategoryTabState>> _states;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _capture;
    Engine::Ref<Loomwork::UI::LoomButton> _tabButton;
    Engine::Ref<NotificationBadge> _notificationBadge;
    State _activeState = State::None;
    std::string _categoryId;
    WardrobeCharacterType _characterType = WardrobeCharacterType::None;
    // Weak, so a tab never keeps the controller alive; each use locks it and copes with null.
    std::weak_ptr<WardrobeController> _wardrobeController;
    Runtime::ScopedSubscription _clicked;
    // Made in Initialize, while _clicked is made in Awake; both end in OnDestroy.
    Runtime::ScopedSubscription _itemStateChanged;
};

// Owns the row of tabs. It rebuilds them when the character changes and only moves the active look
// when the category does.
class WardrobeItemsCategoryTabsController final : public Engine::Behaviour {
public:
    void Initialize(std::weak_ptr<WardrobeController> controller);

    // In the order of the character's item sets. The tabs are destroyed and replaced on a change
    // of character, so do not hold on to them.
    const std::vector<Engine::Ref<WardrobeItemsCategoryTab>>& Tabs() const { return _tabs; }

    bool IsScrollEnabled() const;

    template <class Self = WardrobeItemsCategoryTabsController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_tabTemplate", &Self::_tabTemplate), Field("_tabsScroll", &Self::_tabsScroll),
            Field("_tabsViewport", &Self::_tabsViewport), Field("_tabsRoot", &Self::_tabsRoot),
            Field("_nonScrolledTabsCount", &Self::_nonScrolledTabsCount)};
    }

protected:
    void OnDestroy() override;

private:
    void CreateTabs();
    void LayoutTabs();
    void OnTabSelected(WardrobeItemsCategoryTab& tab);
    void OnActiveCategoryChanged();

    // Cloned once per set under _tabsRoot. Each clone is activated explicitly, so the template
    // itself can stay inactive.
    Engine::Ref<WardrobeItemsCategoryTab> _tabTemplate;
    Engine::Ref<Engine::UI::ScrollRect> _tabsScroll;
    Engine::Ref<Engine::UI::RectTransform> _tabsViewport;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> _tabsRoot;
    // Handed to the layout helpers with the row's measures; 3 applies unless the data sets another
    // number.
    int _nonScrolledTabsCount = 3;
    std::weak_ptr<WardrobeController> _wardrobeController;
    // Index of the tab last made active, kept so that OnActiveCategoryChanged knows which one to
    // turn off.
    int _selectedTabIndex = 0;
    std::vector<Engine::Ref<WardrobeItemsCategoryTab>> _tabs;
    // One per tab, cleared before the tabs are destroyed in a rebuild.
    std::vector<Runtime::ScopedSubscription> _tabSubscriptions;
    Runtime::ScopedSubscription _characterChanged;
    Runtime::ScopedSubscription _categoryChanged;
};

// One reusable slot of the grid. Initialize gives it an item or empties it, SetState handles the
// highlight, and the lock and offer follow from the controller and the item.
class WardrobeItemCell final : public Engine::Behaviour {
public:
    enum class State : std::int32_t {
        None = 0,
        Default = 1,
        Selected = 2
    };

    // The colours of one highlight state. The data keys are capitalised, unlike the members they
    // fill.
    struct ColorScheme {
        Engine::Color topColor;
        Engine::Color outlineColor;

        template <class Self = ColorScheme>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("TopColor", &Self::topColor),
                              Field("OutlineColor", &Self::outlineColor)};
        }
    };

    // How a cell not owned offers its item.
    enum class Offer {
        // The cell is empty, its item is not locked, or the controller is gone.
        None,
        // Locked and not for sale, so the lock is shown.
        Locked,
        // An item available for video while the player holds at least one ticket.
        Ticket,
        // The same kind of item when no ticket is held.
        Video,
        // A resource price of at least 1; the resource button carries the amount.
        Price,
        // Sold in the store, on the outfit's purchase popup.
        Store
    };

    // Raised by a tap on a filled cell that is not selected, and again after a successful purchase
    // from the popup.
    Runtime::Event<WardrobeItemCell&> Clicked;

    // No item makes an empty cell.
    void Initialize(const CharacterOutfitItem* item, Engine::Ref<Engine::Sprite> icon,
                    WardrobeCharacterType characterType,
                    std::weak_ptr<WardrobeController> controller);
    // With force the colours are painted again even if the state is unchanged.
    void SetState(State state, bool force);

    // Empty for an empty cell.
    const std::string& ItemId() const;

    State ActiveState() const { return _activeState; }

    // Holds the result of the last lock update, so it can lag behind the controller until the next
    // one.
    Offer ShownOffer() const { return _offer; }

    bool IsBadgeShown() const;
    // The price's text as shown on the resource button.
    std::string PriceText() const;

    template <class Self = WardrobeItemCell>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon),
                          Field("_button", &Self::_button),
                          Field("_top", &Self::_top),
                          Field("_outline", &Self::_outline),
                          Field("_notificationBadge", &Self::_notificationBadge),
                          Field("_lockState", &Self::_lockState),
                          Field("_lockButton", &Self::_lockButton),
                          Field("_rewardedVideoButton", &Self::_rewardedVideoButton),
                          Field("_ticketsButton", &Self::_ticketsButton),
                          Field("_resourceButton", &Self::_resourceButton),
                          Field("_resourcePriceText", &Self::_resourcePriceText),
                          Field("_resourcePriceIcon", &Self::_resourcePriceIcon),
                          Field("_defaultColorScheme", &Self::_defaultColorScheme),
                          Field("_selectedColorScheme", &Self::_selectedColorScheme)};
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateState();
    void UpdateLockState();
    void OnClicked();
    void TryPurchase();
    bool IsLockedAndPurchasable() const;

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::Graphic> _top;
    Engine::Ref<Engine::UI::Graphic> _outline;
    Engine::Ref<NotificationBadge> _notificationBadge;
    Engine::Ref<Engine::SceneObject> _lockState;
    Engine::Ref<Loomwork::UI::LoomButton> _lockButton;
    Engine::Ref<Loomwork::UI::LoomButton> _rewardedVideoButton;
    Engine::Ref<Loomwork::UI::LoomButton> _ticketsButton;
    Engine::Ref<Loomwork::UI::LoomButton> _resourceButton;
    Engine::Ref<Engine::UI::UIText> _resourcePriceText;
    Engine::Ref<Engine::UI::Image> _resourcePriceIcon;
    ColorScheme _defaultColorScheme;
    ColorScheme _selectedColorScheme;

    // Not owned. It points into the item set the grid was filled from and is null for an empty
    // cell.
    const CharacterOutfitItem* _item = nullptr;
    State _activeState = State::None;
    Offer _offer = Offer::None;
    WardrobeCharacterType _characterType = WardrobeCharacterType::None;
    std::weak_ptr<WardrobeController> _wardrobeController;
    // Subscriptions of all the cell's buttons, made once in Awake and kept while the cell is
    // disabled, unlike _itemStateChanged.
    std::vector<Runtime::ScopedSubscription> _buttons;
    Runtime::ScopedSubscription _itemStateChanged;
};

// Owns the grid and its cells. It refills them on a change of character or category and turns cell
// taps into a preview or a switch of the selected item.
class WardrobeItemsController final : public Engine::Behaviour {
public:
    // Length of the fade alone, without the delay: Show(0.1) reaches full alpha after about 0.3
    // seconds.
    static constexpr float kShowSeconds = 0.2f;

    void Initialize(std::weak_ptr<WardrobeController> controller);
    // The grid's content transparent, before it fades in.
    void PrepareBeforeShow();
    // Fades the content in after `delay`, on unscaled time.
    void Show(float delay);
    // Shifts relative to the current layout, so apply an offset once and not on each refresh.
    void ApplyBottomOffset(float offset);

    // 1 until Initialize has measured the viewport.
    int ColumnCount() const { return _columns; }

    // Every cell made so far, the hidden ones included.
    const std::vector<Engine::Ref<WardrobeItemCell>>& Cells() const { return _items; }

    template <class Self = WardrobeItemsController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_contentPanel", &Self::_contentPanel),
                          Field("_cellTemplate", &Self::_cellTemplate),
                          Field("_scrollRect", &Self::_scrollRect),
                          Field("_viewport", &Self::_viewport),
                          Field("_bottomMask", &Self::_bottomMask),
                          Field("_cellsRoot", &Self::_cellsRoot)};
    }

protected:
    void OnDestroy() override;

private:
    void UpdateItems(bool resetScrollPosition);
    void OnCellClicked(WardrobeItemCell& cell);
    void Select(WardrobeItemCell& cell);

    Engine::Ref<Engine::UI::CanvasGroup> _contentPanel;
    Engine::Ref<WardrobeItemCell> _cellTemplate;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::UI::RectTransform> _viewport;
    Engine::Ref<Engine::UI::RectTransform> _bottomMask;
    Engine::Ref<Engine::UI::GridLayoutGroup> _cellsRoot;
    std::weak_ptr<WardrobeController> _wardrobeController;
    // Overwritten by each UpdateItems that gets past its checks; Hero is only the value before
    // that.
    WardrobeCharacterType _activeCharacterType = WardrobeCharacterType::Hero;
    int _columns = 1;
    // Grows when a category needs more cells and does not shrink; surplus cells are deactivated
    // and used again later.
    std::vector<Engine::Ref<WardrobeItemCell>> _items;
    // The highlighted cell, or empty when the active set has no selected item among the cells.
    Engine::Ref<WardrobeItemCell> _selectedCell;
    // One per cell in _items, made with the cell and kept while it is reused.
    std::vector<Runtime::ScopedSubscription> _cellSubscriptions;
    Runtime::ScopedSubscription _characterChanged;
    Runtime::ScopedSubscription _categoryChanged;
};

// The registered name places the enum under the tab, although in C++ it is declared in the class
// of the look.
RUNTIME_TYPE_NAME(WardrobeItemsCategoryTabState::State, "Game.WardrobeItemsCategoryTab.State");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(WardrobeItemsCategoryTabState::State);
RUNTIME_TYPE_NAME(WardrobeItemsCategoryTabState, "Game.WardrobeItemsCategoryTabState");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeItemsCategoryTabState);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeItemsCategoryTabState);
RUNTIME_TYPE_NAME(WardrobeItemsCategoryTab, "Game.WardrobeItemsCategoryTab");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeItemsCategoryTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeItemsCategoryTab);
RUNTIME_TYPE_NAME(WardrobeItemsCategoryTabsController, "Game.WardrobeItemsCategoryTabsController");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeItemsCategoryTabsController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeItemsCategoryTabsController);
RUNTIME_TYPE_NAME(WardrobeItemCell, "Game.WardrobeItemCell");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeItemCell);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeItemCell);
RUNTIME_TYPE_NAME(WardrobeItemsController, "Game.WardrobeItemsController");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WardrobeItemsController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WardrobeItemsController);

}  // namespace Game
