#pragma once

// The merge of three copies of one item (same id, same rarity) into one of the next rarity. The
// screen walks through the inventory's groups of equal items, the largest first: up to three
// source slots, the merged item's preview and the merge's price. The merge keeps the first copy
// (its key, so a worn copy stays worn) at the next rarity and the copies' mean level, and removes
// the other two. Which price a merge asks is the price function's answer; the built-in one
// answers none, so no merge is offered ("not_enough_equipment_key").
//
//     ItemsUpgradeScreen::Show(ItemsUpgradeScreen::Input{});

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/change_preview_element.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/item_info_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_item.h"
#include "resources/resource_price.h"
#include "ui/screens/ui_screen.h"

namespace Game {

struct ItemsUpgradeInput {};

class ItemsUpgradeScreen final
    : public Loomwork::UI::UIScreen<ItemsUpgradeScreen, ItemsUpgradeInput> {
public:
    using Input = ItemsUpgradeInput;
    using Item = std::shared_ptr<EquipmentItem>;

    static constexpr const char* Placement = "ItemUpgrade";
    static constexpr const char* ItemPlacement = "item_upgrade";
    static constexpr int ItemsToMerge = 3;
    static constexpr float OpenSeconds = 0.3f;

    // One group of equal items.
    class Upgrade {
    public:
        explicit Upgrade(std::vector<Item> sourceItems);

        const std::vector<Item>& SourceItems() const { return _sourceItems; }

        const Item& TargetItem() const { return _targetItem; }

        const std::optional<std::vector<ResourcePrice>>& Price() const { return _price; }

        bool HasPrice() const { return _price.has_value(); }

        bool HasEnoughItems() const {
            return static_cast<int>(_sourceItems.size()) == ItemsToMerge;
        }

        // The mean of the source items' levels, truncated.
        int AverageLevel() const;

        // The three highest levels stay; the preview and the price follow them.
        void Recalculate();

        // Keeps the first copy at the next rarity, takes the others away; true while the kept
        // item can merge again (its group is then the inventory's items of its new rarity).
        bool Execute();

    private:
        std::vector<Item> _sourceItems;
        EquipmentItemType _type = EquipmentItemType::None;
        Item _targetItem;
        std::optional<std::vector<ResourcePrice>> _price;
    };

    // The price of a merge; none means the merge is not offered. The built-in one answers none.
    using PriceFunction = std::function<std::optional<std::vector<ResourcePrice>>(const Upgrade&)>;

    static void SetPriceFunction(PriceFunction function);

    void Close();
    using UIScreen::Close;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    void ShowPrevious();
    void ShowNext();
    void PressUpgrade();

    const std::vector<Upgrade>& Upgrades() const { return _upgrades; }

    // The shown group; none without groups.
    const Upgrade* Current() const;

    bool IsEnoughResources() const { return _isEnoughResources; }

    const Engine::Ref<Engine::SceneObject>& NoUpgradeLabel() const { return _noUpgradeLabel; }

    const std::vector<Engine::Ref<EquipmentItemCard>>& SourceItemsView() const {
        return _sourceItemsView;
    }

    template <class Self = ItemsUpgradeScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_sourceItemsView", &Self::_sourceItemsView),
                          Field("_sourceEmptySlots", &Self::_sourceEmptySlots),
                          Field("_resultItemView", &Self::_resultItemView),
                          Field("_resultEmptySlot", &Self::_resultEmptySlot),
                          Field("_previousItemButton", &Self::_previousItemButton),
                          Field("_nextItemButton", &Self::_nextItemButton),
                          Field("_upgradeItemButton", &Self::_upgradeItemButton),
                          Field("_priceContent", &Self::_priceContent),
                          Field("_noUpgradeLabel", &Self::_noUpgradeLabel),
                          Field("_priceView", &Self::_priceView)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void Sort();
    void BestOption();
    void UpdateView();
    void NoItemsView();
    void UpdateNavigation();
    // `_idx` back inside the list: the group now at that place, the first past the end.
    void KeepIndexInRange();
    void OpenInfo(const Item& item);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    std::vector<Engine::Ref<EquipmentItemCard>> _sourceItemsView;
    std::vector<Engine::Ref<Engine::SceneObject>> _sourceEmptySlots;
    Engine::Ref<EquipmentItemCard> _resultItemView;
    Engine::Ref<Engine::SceneObject> _resultEmptySlot;
    Engine::Ref<Engine::UI::Button> _previousItemButton;
    Engine::Ref<Engine::UI::Button> _nextItemButton;
    Engine::Ref<Engine::UI::Button> _upgradeItemButton;
    Engine::Ref<Engine::SceneObject> _priceContent;
    Engine::Ref<Engine::SceneObject> _noUpgradeLabel;
    Engine::Ref<ChangePreviewList> _priceView;

    std::vector<Upgrade> _upgrades;
    int _idx = 0;
    bool _isEnoughResources = false;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(ItemsUpgradeScreen, "Game.ItemsUpgradeScreen");

// The conversions of ItemsUpgradeScreen's fields compile once, in items_upgrade_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemsUpgradeScreen);

}  // namespace Game
