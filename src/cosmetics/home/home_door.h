#pragma once

// The ways in and out of the home. `HomeDoor` moves the hero between the island and the home:
// the island's door stores the island's return point in front of it and the arrival point inside
// the home, the home's exit stores its own point in front of it; either switches the current
// location and reloads the level. A door into a room that the home level does not open yet does
// nothing, nor does a second passage in one frame. A room's door is placed by its direction,
// and its dead zone keeps placed pieces out of the way. `Home` is the house on the island: its
// label shows the home's XP level, and filling its receiver takes the hero in through its door.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/home_settings.h"
#include "world/player_triggers.h"

namespace Engine {
class Collider;
}

namespace Game {

class LimitedResourceReceiverBase;

enum class HomeDoorType : std::int32_t {
    RoomEntering = 0,
    HomeEntering = 1,
    HomeExit = 2,
};
RUNTIME_TYPE_NAME(HomeDoorType, "Game.HomeDoorType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(HomeDoorType);

class HomeDoor final : public Engine::Behaviour {
public:
    static constexpr const char* HomeLocation = "Home";
    static constexpr const char* IslandLocation = "Level";

    void Enter(PlayerCharacterTarget& player);

    // A room's door: leads into `targetRoom`, stands at CalculatePosition(direction,
    // verticalDirection) and looks along `direction`.
    void Initialize(HomeRoomType targetRoom, HomeDoorType doorType,
                    const Engine::Vector3& direction, int verticalDirection);

    // A point of the home's level for a door or an arrival facing `direction`; a door beside a
    // side room (`verticalDirection` not 0) and the one facing forward hide their arch.
    Engine::Vector3 CalculatePosition(const Engine::Vector3& direction, int verticalDirection);

    HomeDoorType DoorType() const { return _doorType; }

    HomeRoomType RoomType() const { return _roomType; }

    int VerticalDirection() const { return _verticalDirection; }

    // Where the door's dead zone stands in the world, which placed pieces keep out of; empty
    // without one.
    [[nodiscard]] Engine::Bounds DeadZone() const;

    // Scene configuration: the door's kind, the room it leads to and its arch.
    void SetParts(HomeDoorType type, HomeRoomType room, Engine::Ref<Engine::SceneObject> arc) {
        _doorType = type;
        _roomType = room;
        _arc = std::move(arc);
    }

    void SetDeadZone(Engine::Ref<Engine::Collider> zone) { _deadZone = std::move(zone); }

    template <class Self = HomeDoor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_doorType", &Self::_doorType),
                          Field("_trigger", &Self::_trigger),
                          Field("_roomType", &Self::_roomType),
                          Field("_arc", &Self::_arc),
                          Field("_deadZone", &Self::_deadZone),
                          Field("_verticalDirection", &Self::_verticalDirection)};
    }

protected:
    void Awake() override;

private:
    HomeDoorType _doorType = HomeDoorType::RoomEntering;
    Engine::Ref<PlayerActionTrigger> _trigger;
    HomeRoomType _roomType = HomeRoomType::DefaultRoom;
    Engine::Ref<Engine::SceneObject> _arc;
    Engine::Ref<Engine::Collider> _deadZone;
    int _verticalDirection = 0;
    // The frame of the last passage: a second one in that frame is refused.
    int _enteredFrame = -1;
    Runtime::ScopedSubscription _triggered;
};

class Home final : public Engine::Behaviour {
public:
    // The label's text for a home XP level.
    [[nodiscard]] static std::string LevelText(int level);

    const Engine::Ref<Engine::UI::UIText>& LevelLabel() const { return _levelLabel; }

    template <class Self = Home>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceReceiver", &Self::_resourceReceiver),
                          Field("_homeDoor", &Self::_homeDoor),
                          Field("_levelLabel", &Self::_levelLabel)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshLabel();

    Engine::Ref<LimitedResourceReceiverBase> _resourceReceiver;
    Engine::Ref<HomeDoor> _homeDoor;
    Engine::Ref<Engine::UI::UIText> _levelLabel;
    Runtime::ScopedSubscription _full;
    Runtime::ScopedSubscription _xpUpdated;
};

RUNTIME_TYPE_NAME(HomeDoor, "Game.HomeDoor");
RUNTIME_TYPE_NAME(Home, "Game.Home");

// The conversions of the fields compile once, in home_door.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HomeDoor);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HomeDoor);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Home);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Home);

}  // namespace Game
