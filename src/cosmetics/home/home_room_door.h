#pragma once

// The closed door of a room: while the room is the next one to buy, the hero standing at it gets
// a Place button priced at the home upgrade price of the current home level, which goes at once
// when the hero leaves. Paying raises the home level by one and tells the room set, which opens
// the bought room and arms the next door. A level the settings give no price offers no button.

#include <tuple>

#include "platform/engine/bounds.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/player_triggers.h"

namespace Engine {
class Collider;

namespace UI {
class Canvas;
}
}  // namespace Engine

namespace Game {

class HomeShopPurchaseButton;

class HomeRoomDoor final : public PlayerTrigger {
public:
    // Raised after a paid room purchase has raised the home level.
    Runtime::Event<> RoomPurchased;

    // The door stands while its room is closed; its trigger listens only while the room is the
    // next one to buy, and the lock shows otherwise.
    void UpdateState(bool roomAvailable, bool roomForPurchase);

    const Engine::Ref<HomeShopPurchaseButton>& Button() const { return _button; }

    const Engine::Ref<Engine::Collider>& Trigger() const { return _trigger; }

    // Where the door's dead zone stands in the world; empty without one.
    [[nodiscard]] Engine::Bounds DeadZone() const;

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::SceneObject> priceAnchor,
                  Engine::Ref<Engine::Collider> trigger, Engine::Ref<Engine::UI::Canvas> lockCanvas,
                  Engine::Ref<Engine::Collider> deadZone);

    template <class Self = HomeRoomDoor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_priceAnchor", &Self::_priceAnchor), Field("_trigger", &Self::_trigger),
            Field("_lockCanvas", &Self::_lockCanvas), Field("_deadZone", &Self::_deadZone)};
    }

protected:
    void OnBeginInteraction(PlayerCharacterTarget& player) override;
    void OnEndInteraction(PlayerCharacterTarget& player) override;

private:
    void RemoveButton();
    void Purchase();

    Engine::Ref<Engine::SceneObject> _priceAnchor;
    Engine::Ref<Engine::Collider> _trigger;
    Engine::Ref<Engine::UI::Canvas> _lockCanvas;
    Engine::Ref<Engine::Collider> _deadZone;
    Engine::Ref<HomeShopPurchaseButton> _button;
};

RUNTIME_TYPE_NAME(HomeRoomDoor, "Game.HomeRoomDoor");

// The conversions of the fields compile once, in home_room_door.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeRoomDoor);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeRoomDoor);

}  // namespace Game
