/*
 * Turns the hero's stay at a door into a room sale. Entering the trigger looks up the price for
 * the saved home level and creates one button, leaving destroys it, and the button's callback runs
 * the purchase, which stores the next level and then raises an event. UpdateState decides
 * beforehand whether the trigger is enabled at all.
 */
#include "cosmetics/home/home_room_door.h"

#include <memory>
#include <string>
#include <utility>

#include "cosmetics/home/home_shop_purchase_button.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "settings/game_settings.h"
#include "settings/home_settings.h"

namespace Game {

void HomeRoomDoor::SetParts(Engine::Ref<Engine::SceneObject> priceAnchor,
                            Engine::Ref<Engine::Collider> trigger,
                            Engine::Ref<Engine::UI::Canvas> lockCanvas,
                            Engine::Ref<Engine::Collider> deadZone) {
    _priceAnchor = std::move(priceAnchor);
    _trigger = std::move(trigger);
    _lockCanvas = std::move(lockCanvas);
    _deadZone = std::move(deadZone);
}

// Trigger and lock canvas are opposites: (false, false) leaves the door standing, locked and not
// listening, while (false, true) hides the lock and enables the trigger.
void HomeRoomDoor::UpdateState(bool roomAvailable, bool roomForPurchase) {
    SceneObject()->SetActive(!roomAvailable);
    if (_trigger) {
        _trigger->SetEnabled(roomForPurchase);
    }
    if (_lockCanvas) {
        _lockCanvas->SetEnabled(!roomForPurchase);
    }
}

Engine::Bounds HomeRoomDoor::DeadZone() const {
    return _deadZone ? _deadZone->Bounds() : Engine::Bounds{};
}

void HomeRoomDoor::OnBeginInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnBeginInteraction(player);
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    // A button already held means a repeated enter adds no duplicate; without a save or settings
    // there is no level or price to read.
    if (_button || !home || !GameSettings::IsReady()) {
        return;
    }
    const int level = home->HomeLevel();
    const int price = GameSettings::Get().GetHomeUpgradePrice(level);
    if (price < 0) {
        // A door priced at nothing would sell the room for free; the settings lack a price.
        Runtime::Console::LogError("HomeRoomDoor: home level " + std::to_string(level)
                                   + " has no upgrade price; the room is not for sale.");
        return;
    }
    // The callback checks its reference to the door first, so it does nothing once the door is
    // gone.
    _button = HomeShopPurchaseButton::Create(
        HomeShopPurchaseButtonType::Place, _priceAnchor ? _priceAnchor : SceneObject(),
        Currency::Money, price, [self = Engine::Ref<HomeRoomDoor>::From(this)] {
            if (self) {
                self->Purchase();
            }
        });
}

void HomeRoomDoor::OnEndInteraction(PlayerCharacterTarget& player) {
    RemoveButton();
    PlayerTrigger::OnEndInteraction(player);
}

void HomeRoomDoor::RemoveButton() {
    if (_button) {
        _button->Destroy();
    }
    _button = {};
}

void HomeRoomDoor::Purchase() {
    // The button goes before the event, so listeners find Button() empty; the level is stored
    // before it too, so they read the new one.
    RemoveButton();
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        home->SetHomeLevel(Runtime::SafePlus(home->HomeLevel(), 1));
    }
    RoomPurchased.Raise();
}

RUNTIME_RECORD_CONVERSIONS(HomeRoomDoor)
ENGINE_COMPONENT_TYPE(HomeRoomDoor)

}  // namespace Game
