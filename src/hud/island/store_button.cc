/*
 * Keeps the store button's badge and style in step with the save's store area, the VIP chest and
 * the live events controller. OnEnable subscribes to those it finds and then applies the current
 * state. From then on the store and chest handlers recompute the badge through BadgeWanted, while
 * event starts, completions and clicks go through SetEventStyle to UseStyle. The chest and
 * controller found on enable are held until OnDisable, so one that appears in between is noticed
 * only at the next enable.
 */
#include "hud/island/store_button.h"

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "hud/hud_services.h"
#include "hud/vip_chest_state.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "production/resource_indicator.h"
#include "save/current_save.h"
#include "save/store_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

constexpr std::string_view kVipChestId = "vip_chest";

}  // namespace

Runtime::Event<const StoreButton&>& StoreButton::BadgeChanged() {
    static Runtime::Event<const StoreButton&> event;
    return event;
}

void StoreButton::OnEnable() {
    _subscriptions.clear();
    if (const std::shared_ptr<StoreArea> store = CurrentSaveArea<StoreArea>()) {
        _subscriptions.push_back(store->StoreScreenDailyProductsUpdated.Subscribe(
            this, &StoreButton::OnDailyProductsUpdated));
        _subscriptions.push_back(store->StoreNewProductsStateChanged.Subscribe(
            this, &StoreButton::OnNewProductsStateChanged));
    }
    // Looked up before the badge is first worked out below, because BadgeWanted reads this
    // pointer. A chest that is not active is dropped, so it cannot light the badge.
    _vipChestContainer = HudServices::Current().FindVipChestContainer(std::string(kVipChestId));
    if (_vipChestContainer && _vipChestContainer->IsActive()) {
        _subscriptions.push_back(
            _vipChestContainer->StateChanged.Subscribe(this, &StoreButton::OnVipChestStateChanged));
    } else {
        _vipChestContainer = nullptr;
    }
    SetBadgeActive(BadgeWanted(), false);
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    _gameEventsController = manager ? manager->GameEventsController() : nullptr;
    if (_gameEventsController) {
        _subscriptions.push_back(_gameEventsController->EventStarted.Subscribe(
            [this](IGameEventsController&, const std::string& id) { SetEventStyle(id); }));
        // The completed id is ignored: the blank call asks the controller again, so another event
        // still running would keep its style.
        _subscriptions.push_back(_gameEventsController->EventCompleted.Subscribe(
            [this](IGameEventsController&, const std::string&) { SetEventStyle(); }));
    }
    if (_button && _button->Button()) {
        _subscriptions.push_back(_button->Button()->OnClick.Subscribe([this] { SetEventStyle(); }));
    }
    SetEventStyle();
}

void StoreButton::OnDisable() {
    _subscriptions.clear();
    _vipChestContainer = nullptr;
    _gameEventsController = nullptr;
}

// The new state is stored before the event is raised, so a listener that reads IsBadgeActive gets
// the new value.
void StoreButton::SetBadgeActive(bool active, bool animated) {
    if (active == _isBadgeActive) {
        return;
    }
    _isBadgeActive = active;
    if (_button) {
        _button->SetBadgeActive(active, animated);
    }
    if (_flareFx) {
        if (active) {
            _flareFx->PlayFx(-1);
        } else {
            _flareFx->StopFx();
        }
    }
    BadgeChanged().Raise(*this);
}

bool StoreButton::BadgeWanted() const {
    const std::shared_ptr<StoreArea> store = CurrentSaveArea<StoreArea>();
    if (!store) {
        return false;
    }
    // One rule for every trigger, so that a ready chest and new products never undo each other.
    return store->IsStoreHasAnyNewProduct()
           || (_vipChestContainer && store->WasVipOfferShown() && _vipChestContainer->IsReady());
}

void StoreButton::OnDailyProductsUpdated(ResourceType type) {
    // The popup has its own conditions, but the badge is recomputed whether or not an icon pops.
    // IsReady is asked first so that Get runs only on loaded settings.
    if (type != ResourceType::None && GameSettings::IsReady()
        && GameSettings::Get().ShowDailyResourcePopup()) {
        static_cast<void>(ResourceIconPopup::Create(type, Transform().Position()));
    }
    SetBadgeActive(BadgeWanted(), true);
}

void StoreButton::OnNewProductsStateChanged(StoreSectionType) {
    SetBadgeActive(BadgeWanted(), true);
}

void StoreButton::OnVipChestStateChanged(bool) {
    SetBadgeActive(BadgeWanted(), true);
}

// An event style needs both a store override and an entry with the same id. With one entry "race",
// the id "harvest" keeps the default style, and so does "race" without the override.
void StoreButton::SetEventStyle(const std::string& eventId) {
    const StoreButtonStyleData* use = &_defaultStyle;
    if (_gameEventsController) {
        std::string id = eventId;
        if (id.empty() && _gameEventsController->IsEventActive()) {
            id = _gameEventsController->ActiveEventId();
        }
        if (_gameEventsController->IsEventStoreOverrideActive()) {
            for (const StoreButtonStyleData& style : _eventStyles) {
                if (!id.empty() && style._eventId == id) {
                    use = &style;
                    break;
                }
            }
        }
    }
    UseStyle(*use);
}

// Styles are told apart by address, so pass _defaultStyle itself or an element of _eventStyles,
// not a copy.
void StoreButton::UseStyle(const StoreButtonStyleData& style) {
    _styleEventId = &style == &_defaultStyle ? std::string() : style._eventId;
    for (const StoreButtonStyleData& each : _eventStyles) {
        if (each._styleObejct && &each != &style) {
            each._styleObejct->SetActive(false);
        }
    }
    if (_defaultStyle._styleObejct && &style != &_defaultStyle) {
        _defaultStyle._styleObejct->SetActive(false);
    }
    // Switched on last, so an object shared by two styles ends up active.
    if (style._styleObejct) {
        style._styleObejct->SetActive(true);
    }
}

RUNTIME_RECORD_CONVERSIONS(StoreButtonStyleData)
RUNTIME_RECORD_CONVERSIONS(StoreButton)
ENGINE_COMPONENT_TYPE(StoreButton)

}  // namespace Game
