/*
 * Binds the port's upgrade widgets to the levels in the save. Buying a ship raises the port's
 * production level, and a capacity row raises the level of its own ship. A card keeps no count of
 * ships itself: UpdateView works its state out from the saved level. After a ship is paid for, the
 * save is therefore changed first, then the purchase is tracked, the card refreshed and its owner
 * told through OnSomethingPurchased.
 */
#include "buildings/trade_port_views.h"

#include <memory>
#include <utility>

#include "buildings/building_screens.h"
#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "save/trade_port_ship_container.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "settings/trade_port_settings.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

using Loomwork::Localization::MakeTextFormatter;

namespace {

// Gives the level inside the save itself, so a change through the pointer changes the save. It is
// null without a save or for a type other than the two handled. The pointer owns nothing, so
// callers use it at once and don't keep it.
UpgradeLevelContainer* LevelOf(const std::string& shipId, UpgradeMineType type) {
    const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
    if (!save) {
        return nullptr;
    }
    switch (type) {
    case UpgradeMineType::Capacity:
        return &save->GetTradePortShipContainer(shipId).Capacity();
    case UpgradeMineType::Production:
        return &save->PortProduction();
    default:
        return nullptr;
    }
}

}  // namespace

void TradePortUpgradeView::Initialize(std::string id, Levels levels, UpgradeMineType upgradeType) {
    _id = std::move(id);
    _upgradeType = upgradeType;
    // Comes after the id and type are stored, because setting up the ladder shows the current
    // level, which ReadLevelIndex finds through those two.
    InitializeLadder(std::move(levels), Placement);
}

int TradePortUpgradeView::ReadLevelIndex() const {
    const UpgradeLevelContainer* level = LevelOf(_id, _upgradeType);
    // -1 stands for no level at all, since 0 is already the first level of a ladder.
    return level != nullptr ? level->LevelIndex() : -1;
}

void TradePortUpgradeView::OnPurchased() {
    // Stays 0 when there is no level to raise; the purchase is tracked all the same. Otherwise the
    // new index is reported: a row going from 0 to 1 reports 1.
    int reported = 0;
    if (UpgradeLevelContainer* level = LevelOf(_id, _upgradeType)) {
        level->SetLevelIndex(level->LevelIndex() + 1);
        reported = level->LevelIndex();
    }
    BuildingScreens::Current().TrackTradePortShipUpgrade(_id, reported, _upgradeType);
}

void TradePortShipView::SetParts(Parts parts) {
    // Needed before the parts change: Subscribe does nothing while a subscription is held, so a
    // new price button would otherwise go unheard.
    Unsubscribe();
    _rectGraphic = std::move(parts.rectGraphic);
    _shipBuyLayout = std::move(parts.shipBuyLayout);
    _shipUpgradeLayout = std::move(parts.shipUpgradeLayout);
    _shipLockedLayout = std::move(parts.shipLockedLayout);
    _priceButton = std::move(parts.priceButton);
    _capacityView = std::move(parts.capacityView);
    _shipName = std::move(parts.shipName);
    _shipUnlockText = std::move(parts.shipUnlockText);
    _shipImage = std::move(parts.shipImage);
    _activeRectColor = parts.activeRectColor;
    _disabledRectColor = parts.disabledRectColor;
    Subscribe();
}

void TradePortShipView::Awake() {
    // Serves a card whose parts came in through its fields. If SetParts has subscribed already,
    // the guard in Subscribe makes this call do nothing.
    Subscribe();
}

void TradePortShipView::OnDestroy() {
    Unsubscribe();
}

void TradePortShipView::Subscribe() {
    if (!_priceButton || _paid.IsValid()) {
        return;
    }
    _paid = _priceButton->SuccessPurchase.Subscribe([this] { OnShipPaid(); });
    _notEnough = _priceButton->NotEnough.Subscribe(
        [this](ResourceType type, int missing) { OnNotEnough(type, missing); });
}

// Drops the row's three subscriptions as well as the button's two. Subscribe brings back only the
// button's; the row's return with the next Initialize, so a card given new parts has to be
// initialized again.
void TradePortShipView::Unsubscribe() {
    _paid.Reset();
    _notEnough.Reset();
    _rowPurchased.Reset();
    _rowHintStarted.Reset();
    _rowHintCompleted.Reset();
}

void TradePortShipView::Initialize(std::string shipId, int index) {
    _shipId = std::move(shipId);
    _index = index;
    const GameSettings::TradePortSettings& port = GameSettings::Get().GetTradePortSettings();
    const GameSettings::TradePortShipDescriptor* descriptor = port.GetShipSettings(_shipId);
    // Only the id and index have changed by now; the price, picture, texts, row and state stay as
    // they were.
    if (descriptor == nullptr) {
        return;
    }
    if (_priceButton) {
        _priceButton->Initialize(descriptor->Price().Type(), descriptor->Price().Count(),
                                 Placement);
    }
    if (_shipImage) {
        const SpriteReference* icon = port.GetTradeShipIcon(_shipId);
        if (icon != nullptr && icon->Asset()) {
            _shipImage->SetSprite(Engine::Ref<Engine::Sprite>(icon->Asset()));
        }
    }
    if (_shipUnlockText) {
        // The formatter outlives this call, so it takes the index by value. The bare index is the
        // number of ships to buy before this one: the card at index 3 says "After ship 3".
        _shipUnlockText->SetFormatter(
            MakeTextFormatter([index](const Runtime::CulturePtr&, const std::string& format) {
                return Runtime::Format(format, index);
            }));
        _shipUnlockText->UpdateView(true);
    }
    if (_shipName) {
        const std::string ship =
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString("ship_key");
        // The name counts from 1, so the card at index 2 is "Ship 3".
        _shipName->SetCustomText(Runtime::Format("{0} {1}", ship, index + 1), true);
    }
    if (_capacityView) {
        // Dropped before the row is set up again, so that nothing it raises meanwhile reaches this
        // card.
        _rowPurchased.Reset();
        _rowHintStarted.Reset();
        _rowHintCompleted.Reset();
        _capacityView->Initialize(_shipId, port.GetShipUpgradeSettings().CapacityLevels(),
                                  UpgradeMineType::Capacity);
        _rowPurchased = _capacityView->Purchased.Subscribe([this](TradePortUpgradeView&) {
            UpdateView();
            if (OnSomethingPurchased) {
                OnSomethingPurchased(*this, false);
            }
        });
        // The row's hints leave through the card's own events, as those of the buy button do in
        // OnNotEnough, so a listener needs only the card.
        _rowHintStarted =
            _capacityView->HintStarted.Subscribe([this](bool shown) { HintStarted.Raise(shown); });
        _rowHintCompleted = _capacityView->HintCompleted.Subscribe(
            [this](bool shown) { HintCompleted.Raise(shown); });
    }
    UpdateView();
}

void TradePortShipView::UpdateView() {
    const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
    const int bought = save ? save->PortProduction().LevelIndex() : 0;
    // With 2 ships bought, the cards at 0 and 1 are Upgrade, 2 is Buy and 3 is Locked. Without a
    // save nothing counts as bought, so the card at 0 is Buy.
    SetState(bought < _index ? State::Locked : _index < bought ? State::Upgrade : State::Buy);
    if (_priceButton) {
        // Sets the button up again with the type and amount it already holds, so a refresh needs
        // no look at the settings.
        _priceButton->Initialize(_priceButton->ResourceType(), _priceButton->Amount(), Placement);
    }
    if (_capacityView) {
        _capacityView->UpdateButtonState();
    }
}

void TradePortShipView::SetState(State state) {
    _state = state;
    // All three go off first, so that one at most is on afterwards, whatever the state was before.
    for (const auto* layout : {&_shipBuyLayout, &_shipUpgradeLayout, &_shipLockedLayout}) {
        if (*layout) {
            (*layout)->SetActive(false);
        }
    }
    if (_rectGraphic) {
        _rectGraphic->SetColor(state == State::Upgrade ? _activeRectColor : _disabledRectColor);
    }
    if (_shipImage) {
        // The ship is drawn at half opacity until it is bought, in Buy as well as in Locked.
        _shipImage->SetColor(state == State::Upgrade ? Engine::Color::White()
                                                     : Engine::Color{1, 1, 1, 0.5f});
    }
    // Moves the one name widget, and doing so again changes nothing. Locked doesn't call it, so
    // there the name stays under the parent it has.
    const auto nameIntoBuyLayout = [this] {
        if (_shipName && _shipBuyLayout) {
            _shipName->Transform().SetParent(&_shipBuyLayout->Transform());
            _shipName->Transform().SetAsFirstSibling();
        }
    };
    switch (state) {
    case State::Upgrade:
        nameIntoBuyLayout();
        if (_shipUpgradeLayout) {
            _shipUpgradeLayout->SetActive(true);
        }
        break;
    case State::Buy:
        if (_shipBuyLayout) {
            _shipBuyLayout->SetActive(true);
        }
        nameIntoBuyLayout();
        break;
    case State::Locked:
        if (_shipLockedLayout) {
            _shipLockedLayout->SetActive(true);
        }
        break;
    }
}

void TradePortShipView::OnShipPaid() {
    // One more ship bought puts this card's index below the level: buying the card at 1 takes the
    // level from 1 to 2. UpdateView below must follow, as it reads this level. The other cards
    // change only at their own UpdateView.
    if (const std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>()) {
        UpgradeLevelContainer& bought = save->PortProduction();
        bought.SetLevelIndex(bought.LevelIndex() + 1);
    }
    BuildingScreens::Current().TrackTradePortShipPurchased(_shipId);
    UpdateView();
    if (OnSomethingPurchased) {
        OnSomethingPurchased(*this, true);
    }
}

void TradePortShipView::OnNotEnough(ResourceType type, int missing) {
    BuildingsServices::Current().NotEnoughSomething(
        type, missing, "Trade_ship",
        [self = Engine::Ref<TradePortShipView>::From(this)](bool shown) {
            if (self) {
                self->HintStarted.Raise(shown);
            }
        },
        [self = Engine::Ref<TradePortShipView>::From(this)](bool shown) {
            if (self) {
                self->HintCompleted.Raise(shown);
            }
        });
}

RUNTIME_ENUM_MEMBERS(TradePortShipView::State, Locked, Buy, Upgrade)

RUNTIME_RECORD_CONVERSIONS(TradePortUpgradeView)
RUNTIME_RECORD_CONVERSIONS(TradePortShipView)

void RegisterTradePortViewsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<TradePortUpgradeView>();
    ComponentTypes::Register<TradePortShipView>();
}

}  // namespace Game
