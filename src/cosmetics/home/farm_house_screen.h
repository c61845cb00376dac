#pragma once

// The farm house: walking into its zone opens FarmHouseScreen, walking out closes it. The screen
// has a tab per animal kind (cows, bees, fluffy animals: the milk, honey and energy factory
// capacity upgrades) and in each a row per dedicated factory of that kind, in the settings'
// order: a purchase row priced in game resources until the factory is bought, then the factory's
// upgrade row in its place. The rows of a kind stand unlocked once its first factory is bought,
// as the screen is built. Short of a price the not-enough flow starts with "Farm_house"; a hint
// that covers the screen hides it until the hint is over.

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "buildings/upgrade_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "settings/upgrade_type.h"
#include "ui/screens/ui_screen.h"
#include "world/player_triggers.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game {

class UpgradeElement;

// One dedicated factory's purchase row: its name, its upgrade's icon and its price.
class FarmHousePurchaseView final : public Engine::Behaviour {
public:
    enum class State {
        Buy = 0,
        Purchased = 1,
    };

    // Where the price is paid from the player's storage.
    static constexpr const char* Placement = "farm_house";
    static constexpr const char* NotEnoughPlacement = "Farm_house";

    // The not-enough flow's hint shown or hidden, as it reports.
    Runtime::Event<bool> HintStarted;
    Runtime::Event<bool> HintCompleted;
    Runtime::Event<FarmHousePurchaseView&> OnSomethingPurchased;

    void Initialize(const SettingsRecords::DedicatedFactoryDescriptor& descriptor, bool unlocked);
    [[nodiscard]] bool IsPurchased() const;
    void UpdateView();

    State CurrentState() const { return _state; }

    bool IsUnlocked() const { return _unlocked; }

    const SettingsRecords::DedicatedFactoryDescriptor& Descriptor() const { return _descriptor; }

    const ResourceSet& Price() const { return _price; }

    const Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>& PriceButton() const {
        return _priceButton;
    }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& NameText() const {
        return _name;
    }

    // The product's price: the first set of its price list, else 1000 Gold.
    [[nodiscard]] static ResourceSet PriceOf(const std::string& productId);

    template <class Self = FarmHousePurchaseView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rect", &Self::_rect),
                          Field("_outline", &Self::_outline),
                          Field("_buyLayout", &Self::_buyLayout),
                          Field("_lockLayout", &Self::_lockLayout),
                          Field("_priceButton", &Self::_priceButton),
                          Field("_name", &Self::_name),
                          Field("_icon", &Self::_icon),
                          Field("_defaultOutlineColor", &Self::_defaultOutlineColor),
                          Field("_activeRectColor", &Self::_activeRectColor),
                          Field("_disabledRectColor", &Self::_disabledRectColor)};
    }

private:
    void SetState(State state);
    void OnPaid();
    void OnNotEnough(ResourceType type, int missing);

    Engine::Ref<Engine::UI::Graphic> _rect;
    Engine::Ref<Engine::UI::Graphic> _outline;
    Engine::Ref<Engine::SceneObject> _buyLayout;
    Engine::Ref<Engine::SceneObject> _lockLayout;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _name;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Color _defaultOutlineColor = Engine::Color::White();
    Engine::Color _activeRectColor = Engine::Color::White();
    Engine::Color _disabledRectColor = Engine::Color::White();

    SettingsRecords::DedicatedFactoryDescriptor _descriptor;
    ResourceSet _price;
    State _state = State::Buy;
    bool _unlocked = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// A tab of the screen: its colours, its height and the page it shows.
class FarmHouseTabButton final : public Engine::Behaviour {
public:
    Runtime::Event<FarmHouseTabButton&> TabWasPressed;

    void ActiveState(bool active);

    bool IsActive() const { return _active; }

    const Engine::Ref<Engine::UI::Button>& Button() const { return _button; }

    template <class Self = FarmHouseTabButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_back", &Self::_back),
                          Field("_lightBack", &Self::_lightBack),
                          Field("_button", &Self::_button),
                          Field("_backColor", &Self::_backColor),
                          Field("_lightBackColor", &Self::_lightBackColor),
                          Field("_activeBackColor", &Self::_activeBackColor),
                          Field("_activeLightBackColor", &Self::_activeLightBackColor),
                          Field("_parentActive", &Self::_parentActive),
                          Field("_badge", &Self::_badge),
                          Field("_startHeight", &Self::_startHeight)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Image> _back;
    Engine::Ref<Engine::UI::Image> _lightBack;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Color _backColor = Engine::Color::White();
    Engine::Color _lightBackColor = Engine::Color::White();
    Engine::Color _activeBackColor = Engine::Color::White();
    Engine::Color _activeLightBackColor = Engine::Color::White();
    Engine::Ref<Engine::SceneObject> _parentActive;
    Engine::Ref<Engine::UI::CanvasGroup> _badge;
    float _startHeight = -12;
    bool _active = false;
    Runtime::ScopedSubscription _click;
};

class FarmHouseScreen final : public Loomwork::UI::UIScreen<FarmHouseScreen> {
public:
    // A purchase row and the upgrade row that takes its place once the factory is bought.
    struct Row {
        Engine::Ref<FarmHousePurchaseView> purchase;
        Engine::Ref<UpgradeElement> upgrade;
    };

    const std::vector<Row>& Rows() const { return _rows; }

    const std::vector<Engine::Ref<FarmHouseTabButton>>& Tabs() const { return _tabs; }

    // The content's pages of the three upgrade kinds; none for another kind.
    Engine::Ref<Engine::SceneObject> ContentOf(UpgradeType type) const;

    void SelectTab(FarmHouseTabButton& tab);

    // The close button, the touch blocker and the zone's exit; a second close does nothing.
    void Close() { Close(Loomwork::UI::UntypedScreenValue{}); }

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = FarmHouseScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_tabs", &Self::_tabs),
                          Field("_purchaseTemplate", &Self::_purchaseTemplate),
                          Field("_upgradeTemplate", &Self::_upgradeTemplate),
                          Field("_cowContent", &Self::_cowContent),
                          Field("_fluffyContent", &Self::_fluffyContent),
                          Field("_beeContent", &Self::_beeContent),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& input) override;
    void OnDestroy() override;

private:
    void AddRow(const SettingsRecords::DedicatedFactoryDescriptor& descriptor, bool unlocked,
                const Engine::Ref<Engine::SceneObject>& content);
    void ShowRow(const Row& row);
    void RefreshUpgrades();
    void SetInteraction(bool enabled);
    void AnimateIn(std::function<void()> then);
    void AnimateOut(std::function<void()> then);
    void OnUpgradeHint(bool shown);
    void OnUpgradeHintOver(bool hidden);
    void Unsubscribe();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    std::vector<Engine::Ref<FarmHouseTabButton>> _tabs;
    Engine::Ref<FarmHousePurchaseView> _purchaseTemplate;
    Engine::Ref<UpgradeElement> _upgradeTemplate;
    Engine::Ref<Engine::SceneObject> _cowContent;
    Engine::Ref<Engine::SceneObject> _fluffyContent;
    Engine::Ref<Engine::SceneObject> _beeContent;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;

    std::vector<Row> _rows;
    UpgradeChangesListener _upgradeChanges;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

// The farm house's zone for the hero's collector.
class FarmHouseScreenTrigger final : public PlayerTrigger {
protected:
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;
};

RUNTIME_TYPE_NAME(FarmHousePurchaseView, "Game.FarmHousePurchaseView");
RUNTIME_TYPE_NAME(FarmHouseTabButton, "Game.FarmHouseTabButton");
RUNTIME_TYPE_NAME(FarmHouseScreen, "Game.FarmHouseScreen");
RUNTIME_TYPE_NAME(FarmHouseScreenTrigger, "Game.FarmHouseScreenTrigger");

// The conversions of the fields compile once, in farm_house_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FarmHousePurchaseView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FarmHousePurchaseView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FarmHouseTabButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FarmHouseTabButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FarmHouseScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FarmHouseScreen);

}  // namespace Game
