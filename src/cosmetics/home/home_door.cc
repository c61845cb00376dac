/*
 * Takes the hero through doors by way of the save: `Enter` checks that passage is possible, writes
 * where the hero will stand and which location is current, then restarts the level. Both the
 * door's own trigger and the house's full receiver end up in `Enter`. The house also keeps its
 * level label up to date while it is enabled. Subscriptions are held as members, since their
 * callbacks use `this`.
 */
#include "cosmetics/home/home_door.h"

#include <memory>
#include <string>

#include "game/play/game_manager.h"
#include "game/play/game_session_parameters.h"
#include "level/travel/base_gate.h"
#include "level/travel/travel_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "production/limited_resource_receiver_base.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/location_area.h"
#include "world/location.h"

namespace Game {

namespace {

// How far in front of a door the hero arrives.
constexpr float kArrivalDistance = 2;

}  // namespace

// The trigger is optional; a door without one can still be entered through a direct call, as the
// house does.
void HomeDoor::Awake() {
    if (_trigger) {
        _triggered =
            _trigger->Triggered.Subscribe([this](PlayerCharacterTarget& player) { Enter(player); });
    }
}

void HomeDoor::Initialize(HomeRoomType targetRoom, HomeDoorType doorType,
                          const Engine::Vector3& direction, int verticalDirection) {
    _roomType = targetRoom;
    _doorType = doorType;
    _verticalDirection = verticalDirection;
    Transform().SetPosition(CalculatePosition(direction, verticalDirection));
    Transform().SetRotation(Engine::Quaternion::LookRotation(direction, Engine::Vector3::Up()));
}

Engine::Bounds HomeDoor::DeadZone() const {
    return _deadZone ? _deadZone->Bounds() : Engine::Bounds{};
}

// More than a calculation: some cases also switch the arch off, even when the caller only wants an
// arrival point, and nothing here switches it on again.
Engine::Vector3 HomeDoor::CalculatePosition(const Engine::Vector3& direction,
                                            int verticalDirection) {
    const auto hideArc = [this] {
        if (_arc) {
            _arc->SetActive(false);
        }
    };
    // Tested first, because a side room's door may face a direction that also matches a case
    // below. Facing (1, 0, 0) gives x = 0, facing (-1, 0, 0) gives x = 10.
    if (verticalDirection != 0) {
        hideArc();
        return {5 - 5 * direction.x, 0, -2.5f};
    }
    // Doors stand opposite to where they look, around the middle (5, 0, 5): facing +z at z = -4,
    // facing -z at z = 14, and likewise along x.
    if (direction == Engine::Vector3{0, 0, 1}) {
        hideArc();
        return {5, 0, -4};
    }
    if (direction == Engine::Vector3{0, 0, -1}) {
        return {5, 0, 14};
    }
    if (direction == Engine::Vector3{-1, 0, 0}) {
        return {14, 0, 5};
    }
    if (direction == Engine::Vector3{1, 0, 0}) {
        return {-4, 0, 5};
    }
    // A direction that matches no case, such as a diagonal, gives the origin.
    return {};
}

void HomeDoor::Enter(PlayerCharacterTarget& player) {
    const int frame = Engine::Time::FrameCount();
    if (frame == _enteredFrame) {
        return;
    }
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    const std::shared_ptr<LocationArea> locations = CurrentSaveArea<LocationArea>();
    const auto manager = GameManager::Instance();
    // A refusal comes before any change and before the frame is recorded, so it does not block
    // another attempt in the same frame.
    if (!home || !locations || !manager || !home->IsRoomAvailable(_roomType)) {
        return;
    }
    _enteredFrame = frame;
    ReturnHeroToPool(player);
    const Engine::Vector3 forward = Transform().Forward();
    const Engine::Vector3 inFront = Transform().Position() + kArrivalDistance * forward;
    switch (_doorType) {
    case HomeDoorType::HomeExit:
        // Saved before the switch, while the current level name is still that of the place being
        // left.
        locations->SetPlayerPosition(GameManager::CurrentLevelName(), inFront);
        manager->SetCurrentLevelName(IslandLocation, TravelType::HomeDoor);
        break;
    case HomeDoorType::HomeEntering:
        locations->SetPlayerPosition(GameManager::CurrentLevelName(), inFront);
        manager->SetCurrentLevelName(HomeLocation, TravelType::HomeDoor);
        // The arrival looks the opposite way from the island's door. A door facing (0, 0, -1)
        // gives (5, 0, -4) plus 2 along +z, so the hero arrives at (5, 0, -2).
        locations->SetPlayerPosition(HomeLocation,
                                     CalculatePosition(-forward, 0) + kArrivalDistance * -forward);
        break;
    // Neither location nor position is written; the restart below is all that happens.
    case HomeDoorType::RoomEntering:
        break;
    }
    TravelServices::Current().RestartLevel(GameSessionParameters{});
}

std::string Home::LevelText(int level) {
    return "LV " + std::to_string(level);
}

void Home::Awake() {
    if (_resourceReceiver) {
        _full = _resourceReceiver->Full.Subscribe([this] {
            // The hero is looked up when the receiver fills, not when the house awakes; without a
            // location or hero, nothing happens.
            const auto location = Location::Instance();
            const auto hero = location && location->PlayerCharacter()
                                  ? location->PlayerCharacter()
                                        ->SceneObject()
                                        ->GetComponent<PlayerCharacterTarget>()
                                  : Engine::Ref<PlayerCharacterTarget>();
            if (_homeDoor && hero) {
                _homeDoor->Enter(*hero);
            }
        });
    }
}

// Refreshes at once as well, to catch up with XP gained while the house was disabled.
void Home::OnEnable() {
    if (const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>()) {
        _xpUpdated = home->HomeXPUpdated.Subscribe([this](int) { RefreshLabel(); });
    }
    RefreshLabel();
}

void Home::OnDisable() {
    _xpUpdated.Reset();
}

// Reads the level from the save; the number sent with the event is not used.
void Home::RefreshLabel() {
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    if (_levelLabel && home) {
        _levelLabel->SetText(LevelText(home->HomeXPLevel()));
    }
}

RUNTIME_ENUM_MEMBERS(HomeDoorType, RoomEntering, HomeEntering, HomeExit)
RUNTIME_RECORD_CONVERSIONS(HomeDoor)
ENGINE_COMPONENT_TYPE(HomeDoor)
RUNTIME_RECORD_CONVERSIONS(Home)
ENGINE_COMPONENT_TYPE(Home)

}  // namespace Game
