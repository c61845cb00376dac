#pragma once

// The container chest's screen: two tabs, the hero's storage "PlayerStorage" and the chest's
// "ContainerStorage", each with its total and limit and a page listing every resource held there
// (Money aside) as a grid of cells. The player chooses cells, as far as the other storage has
// room for their whole amounts, and the move button moves them in full to the other storage
// (forced past its limit, as the choice already made room). Opened without parameters from the
// chest, which closes it as the hero walks off; its opener's result callback runs when it closes.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/inventory_element.h"
#include "hero_screens/popup_screen.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

enum class ContainerPageType : std::int32_t {
    None = -1,
    Inventory = 0,
    Container = 1
};

// The storage a page of `type` shows, and the one its move button fills.
[[nodiscard]] std::string ContainerStorageNameOf(ContainerPageType type);
[[nodiscard]] std::string ContainerStorageNameToMoveOf(ContainerPageType type);

// One tab: its storage's "total / limit", in the active or the normal colours.
class ContainerTab final : public Engine::Behaviour {
public:
    Runtime::Event<ContainerPageType> TabWasPressed;

    ContainerPageType Type() const { return _type; }

    std::string StorageName() const { return ContainerStorageNameOf(_type); }

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    std::string CounterText() const { return _counter ? _counter->Text() : std::string(); }

    bool IsActive() const { return _active; }

    void UpdateCounter();
    void ActiveState(bool active);

    template <class Self = ContainerTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type),
                          Field("_back", &Self::_back),
                          Field("_lightBack", &Self::_lightBack),
                          Field("_button", &Self::_button),
                          Field("_backColor", &Self::_backColor),
                          Field("_lightBackColor", &Self::_lightBackColor),
                          Field("_activeBackColor", &Self::_activeBackColor),
                          Field("_activeLightBackColor", &Self::_activeLightBackColor),
                          Field("_counterTextColor", &Self::_counterTextColor),
                          Field("_activeCounterTextColor", &Self::_activeCounterTextColor),
                          Field("_counter", &Self::_counter)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void OnLimitUpdated(int limit);

    ContainerPageType _type = ContainerPageType::None;
    Engine::Ref<Engine::UI::Image> _back;
    Engine::Ref<Engine::UI::Image> _lightBack;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Color _backColor = Engine::Color::White();
    Engine::Color _lightBackColor = Engine::Color::White();
    Engine::Color _activeBackColor = Engine::Color::White();
    Engine::Color _activeLightBackColor = Engine::Color::White();
    Engine::Color _counterTextColor = Engine::Color::White();
    Engine::Color _activeCounterTextColor = Engine::Color::White();
    Engine::Ref<Engine::UI::UIText> _counter;
    bool _active = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// One storage's grid. It grows a cell for each further kind held and keeps its cells (locked)
// when kinds run out; it follows its storage only while shown.
class ContainerPage final : public Engine::Behaviour, public InventoryElementHandler {
public:
    static constexpr const char* MovePlacement = "container_move";
    static constexpr const char* NothingChosenKey = "select_resources_to_move_key";
    static constexpr float NothingChosenSeconds = 0.8f;
    static constexpr float RefreshDelaySeconds = 0.06f;

    ContainerPageType ContainerType() const { return _containerType; }

    std::string StorageName() const { return ContainerStorageNameOf(_containerType); }

    std::string StorageNameToMove() const { return ContainerStorageNameToMoveOf(_containerType); }

    const std::vector<Engine::Ref<InventoryElement>>& Elements() const { return _elements; }

    const std::vector<ResourceType>& ChosenTypes() const { return _chosenTypes; }

    void InitializePage();
    void RefreshContent(bool reset);

    void ElementWasChosen(ResourceType resourceType, bool chosen) override;
    [[nodiscard]] bool ElementCanBeChosen(ResourceType resourceType) override;

    // The chosen cells' whole amounts in the page's storage.
    [[nodiscard]] long long GetChosenElementsAmount() const;

    // The move button's press.
    void Move();

    template <class Self = ContainerPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_containerType", &Self::_containerType),
                          Field("_elementsContainer", &Self::_elementsContainer),
                          Field("_inventoryElementTemplate", &Self::_inventoryElementTemplate),
                          Field("_button", &Self::_button),
                          Field("_minCellCount", &Self::_minCellCount)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<InventoryElement> CreateElement();
    void RedrawChoice();
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);

    ContainerPageType _containerType = ContainerPageType::None;
    Engine::Ref<Engine::UI::RectTransform> _elementsContainer;
    Engine::Ref<InventoryElement> _inventoryElementTemplate;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    int _minCellCount = 16;
    std::vector<Engine::Ref<InventoryElement>> _elements;
    std::vector<ResourceType> _chosenTypes;
    bool _wasInitialized = false;
    bool _woken = false;
    Runtime::ScopedSubscription _movePressed;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

class ContainerScreen final : public PopupScreen<ContainerScreen, Loomwork::UI::UntypedScreenValue,
                                                 Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr float CloseSeconds = 0.3f;

    using PopupScreen::Close;

    ContainerPageType GetContainerPageType() const { return _containerPageType; }

    // A new value shows that page and relabels the move button; the same value does nothing.
    void SetContainerPageType(ContainerPageType type);

    // Shows the page of `type` and makes exactly its tab look active.
    void TabButton(ContainerPageType type);

    const std::vector<Engine::Ref<ContainerTab>>& Tabs() const { return _tabButtons; }

    const std::vector<Engine::Ref<ContainerPage>>& Pages() const { return _pages; }

    template <class Self = ContainerScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootCanvas", &Self::_rootCanvas),
                          Field("_tabButtons", &Self::_tabButtons),
                          Field("_pages", &Self::_pages),
                          Field("_moveButtonTextModule", &Self::_moveButtonTextModule),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _rootCanvas; }

private:
    void UpdatePage();
    void UpdateButtons();

    Engine::Ref<Engine::UI::CanvasGroup> _rootCanvas;
    std::vector<Engine::Ref<ContainerTab>> _tabButtons;
    std::vector<Engine::Ref<ContainerPage>> _pages;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _moveButtonTextModule;
    Engine::Ref<Loomwork::UI::LoomButton> _touchBlocker;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    ContainerPageType _containerPageType = ContainerPageType::None;
    std::vector<Runtime::ScopedSubscription> _tabPresses;
};

RUNTIME_TYPE_NAME(ContainerPageType, "Game.ContainerPageType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ContainerPageType);
RUNTIME_TYPE_NAME(ContainerTab, "Game.ContainerTab");
RUNTIME_TYPE_NAME(ContainerPage, "Game.ContainerPage");
RUNTIME_TYPE_NAME(ContainerScreen, "Game.ContainerScreen");

// The conversions of these components' fields compile once, in container_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ContainerTab);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ContainerPage);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ContainerScreen);

}  // namespace Game
