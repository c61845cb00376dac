/*
 * Fills in a room's default floor and walls on first read, replaces its furnishing as a whole, and
 * takes over the start time of older shop place records.
 */
#include "save/home_containers.h"

#include "settings/game_settings.h"
#include "settings/home_settings.h"

namespace Game {

namespace {

// The stored id, or `fallback` stored first.
const std::string& StoredContainerOr(std::optional<std::string>& stored,
                                     const std::string& fallback) {
    // Only an unset value takes the fallback; a stored empty string stays. Once stored, the
    // default no longer follows the settings.
    if (!stored) {
        stored = fallback;
    }
    return *stored;
}

}  // namespace

const std::string& HomeRoomContainer::Floor() {
    return StoredContainerOr(_floor, GameSettings::Get().GetHomeSettings().DefaultRoomFloor());
}

const std::string& HomeRoomContainer::Walls() {
    return StoredContainerOr(_walls, GameSettings::Get().GetHomeSettings().DefaultRoomWalls());
}

void HomeRoomContainer::SetRoomData(const std::vector<PlacedInteriorObject>& interiorObjects,
                                    std::string floor, std::string walls) {
    _interiorObjects.clear();
    for (const PlacedInteriorObject& object : interiorObjects) {
        _interiorObjects.insert_or_assign(object.productId,
                                          ObjectPose(object.position, object.rotation));
    }
    _floor = std::move(floor);
    _walls = std::move(walls);
}

void HomeShopPlaceContainer::SetPresentationTime(Runtime::DateTime time) {
    // Assigns only the timer part: the product stays, and the interval is carried over because the
    // older key holds just the start.
    static_cast<TimeContainer&>(*this) = TimeContainer(Interval(), time);
}

}  // namespace Game
