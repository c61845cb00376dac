#pragma once

// The trade port upgrade screen's widgets. The player buys the port's ships one after another,
// in the settings' order, and raises each owned ship's cargo capacity level by level; the number
// of ships bought is the port's production level ("_portProduction") and each ship's capacity
// level sits in its berth ("_shipContainers").
// - TradePortUpgradeView: an upgrade row over a ladder, bound to a ship's capacity level or to
//   the port's production level.
// - TradePortShipView: one card per ship: Locked while an earlier ship is not bought, Buy for the
//   next ship to buy (its buy button), Upgrade once bought (its capacity row).

#include <functional>
#include <string>
#include <tuple>

#include "buildings/ladder_upgrade_view.h"
#include "hud/resource_button_module.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/analytics_contexts_area.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class TradePortUpgradeView final : public LadderUpgradeView {
public:
    static constexpr const char* Placement = "trade_port";

    Runtime::Event<TradePortUpgradeView&> Purchased;

    // The row of ship `id` over `levels`, bound by `upgradeType` (Capacity: the ship's capacity
    // level, Production: the port's production level; anything else reads no level).
    void Initialize(std::string id, Levels levels, UpgradeMineType upgradeType);

    UpgradeMineType UpgradeType() const { return _upgradeType; }

    template <class Self = TradePortUpgradeView>
    static constexpr auto Fields() {
        return LadderUpgradeView::Fields<Self>();
    }

protected:
    bool HasLevelSource() const override { return _upgradeType != UpgradeMineType::None; }

    int ReadLevelIndex() const override;
    void OnPurchased() override;

    void AnnouncePurchase() override { Purchased.Raise(*this); }

    std::string NotEnoughSource() const override { return "Trade_ship_upgrade"; }

private:
    std::string _id;
    UpgradeMineType _upgradeType = UpgradeMineType::None;
};

class TradePortShipView final : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "trade_port";

    enum class State : std::int32_t {
        Locked = 0,
        Buy = 1,
        Upgrade = 2,
    };

    Runtime::Event<bool> HintStarted;
    Runtime::Event<bool> HintCompleted;

    // The card and true for a ship bought, false for a capacity level bought.
    std::function<void(TradePortShipView&, bool)> OnSomethingPurchased;

    struct Parts {
        Engine::Ref<Engine::UI::Image> rectGraphic = {};
        Engine::Ref<Engine::SceneObject> shipBuyLayout = {};
        Engine::Ref<Engine::SceneObject> shipUpgradeLayout = {};
        Engine::Ref<Engine::SceneObject> shipLockedLayout = {};
        Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> priceButton = {};
        Engine::Ref<TradePortUpgradeView> capacityView = {};
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> shipName = {};
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> shipUnlockText = {};
        Engine::Ref<Engine::UI::Image> shipImage = {};
        Engine::Color activeRectColor = Engine::Color::White();
        Engine::Color disabledRectColor = Engine::Color::White();
    };

    void SetParts(Parts parts);

    // The card of ship `shipId` at `index` (0-based) of the settings' list; a ship without a
    // descriptor leaves the card as it is.
    void Initialize(std::string shipId, int index);

    // The state from the ships bought, and the buttons' prices.
    void UpdateView();

    State CurrentState() const { return _state; }

    const std::string& ShipId() const { return _shipId; }

    template <class Self = TradePortShipView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rectGraphic", &Self::_rectGraphic),
                          Field("_shipBuyLayout", &Self::_shipBuyLayout),
                          Field("_shipUpgradeLayout", &Self::_shipUpgradeLayout),
                          Field("_shipLockedLayout", &Self::_shipLockedLayout),
                          Field("_priceButtonModule", &Self::_priceButton),
                          Field("_tradePortUpgradeCapacityView", &Self::_capacityView),
                          Field("_shipNameTextModule", &Self::_shipName),
                          Field("_shipUnlockTextModule", &Self::_shipUnlockText),
                          Field("_shipImage", &Self::_shipImage),
                          Field("_activeRectColor", &Self::_activeRectColor),
                          Field("_disabledRectColor", &Self::_disabledRectColor)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void SetState(State state);
    void OnShipPaid();
    void OnNotEnough(ResourceType type, int missing);

    Engine::Ref<Engine::UI::Image> _rectGraphic;
    Engine::Ref<Engine::SceneObject> _shipBuyLayout;
    Engine::Ref<Engine::SceneObject> _shipUpgradeLayout;
    Engine::Ref<Engine::SceneObject> _shipLockedLayout;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButton;
    Engine::Ref<TradePortUpgradeView> _capacityView;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _shipName;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _shipUnlockText;
    Engine::Ref<Engine::UI::Image> _shipImage;
    Engine::Color _activeRectColor = Engine::Color::White();
    Engine::Color _disabledRectColor = Engine::Color::White();

    std::string _shipId;
    int _index = 0;
    State _state = State::Locked;
    Runtime::ScopedSubscription _paid;
    Runtime::ScopedSubscription _notEnough;
    Runtime::ScopedSubscription _rowPurchased;
    Runtime::ScopedSubscription _rowHintStarted;
    Runtime::ScopedSubscription _rowHintCompleted;
};

RUNTIME_TYPE_NAME(TradePortUpgradeView, "Game.TradePortUpgradeView");
RUNTIME_TYPE_NAME(TradePortShipView, "Game.TradePortShipView");
RUNTIME_TYPE_NAME(TradePortShipView::State, "Game.TradePortShipView.State");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(TradePortShipView::State);

// The conversions of these components' fields compile once, in trade_port_views.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradePortUpgradeView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TradePortShipView);

}  // namespace Game
