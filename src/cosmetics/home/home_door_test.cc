/*
 * Checks where a home door stands and what passing through it does to the current level, the saved
 * arrival points and the recorded restarts. The passage tests call Start with the room settings,
 * build a door with Door and call Enter on it directly with the hero. Stored then reads back the
 * point kept for a location, and trace shows whether a restart ran. Doors placed by direction and
 * stored points both follow simple offsets, worked out beside the expectations.
 */
#include "cosmetics/home/home_door.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "level/travel/travel_test_support.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/location_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using V = Engine::Vector3;

// The default room is open from home level 0, the right room from level 1.
constexpr const char* kHomeSettings = R"({"_homeSettings": {"_roomDescriptors": [
    {"_type": "DefaultRoom", "_requiredLevel": 0}, {"_type": "RightRoom", "_requiredLevel": 1}]}})";

class HomeDoorTest : public Testing::TravelTest {
protected:
    // A door of `type` into `room` at `position`, facing `forward`, with its arch.
    static Engine::Ref<HomeDoor> Door(HomeDoorType type, const V& position, const V& forward,
                                      HomeRoomType room = HomeRoomType::DefaultRoom) {
        // The arch must stay the object's first child, since ArchShown looks it up by index 0.
        auto object = Engine::SceneObject::Create("Door");
        auto arch = Engine::SceneObject::Create("Arch", object->Transform());
        object->Transform().SetPosition(position);
        object->Transform().SetForward(forward);
        auto door = object->AddComponent<HomeDoor>();
        door->SetParts(type, room, arch);
        return door;
    }

    // The point the save keeps for the next arrival in `location`.
    V Stored(const std::string& location) {
        // The save answers for its current location, so this switches to the asked one, reads, and
        // switches back. The (-99, -99, -99) argument matches no point a test expects, so it can't
        // pass for a stored one.
        const auto locations = SaveArea<LocationArea>(save);
        const std::string current = locations->CurrentLocation();
        locations->SetCurrentLocation(location, TravelType::ForceTravel);
        const V point = locations->GetCurrentPosition(false, V{-99, -99, -99});
        locations->SetCurrentLocation(current, TravelType::ForceTravel);
        return point;
    }

    static bool ArchShown(const HomeDoor& door) {
        return door.Transform().GetChild(0).SceneObject()->ActiveSelf();
    }
};

TEST_F(HomeDoorTest, APositionInTheHomeFollowsTheDirectionAndHidesTheArchFacingIn) {
    Start(kHomeSettings);

    // With vertical 0 the position is (5, 0, 5) minus 9 times the direction: (0, 0, -1) gives z =
    // 5 + 9 = 14. A direction along no axis, such as (0.6, 0, 0.8), gives the origin.
    struct Case {
        V direction;
        int vertical;
        V position;
        bool arch;
    } cases[] = {
        {{1, 0, 0}, -1, {0, 0, -2.5f}, false},  // beside a side room only the x counts
        {{0, 0, 1}, 0, {5, 0, -4}, false},     {{0, 0, -1}, 0, {5, 0, 14}, true},
        {{-1, 0, 0}, 0, {14, 0, 5}, true},     {{1, 0, 0}, 0, {-4, 0, 5}, true},
        {{0.6f, 0, 0.8f}, 0, {0, 0, 0}, true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.direction.x << " " << c.direction.z << " " << c.vertical);
        // A new door for each case, since the calculation also switches the arch and a hidden one
        // must not carry over.
        const auto door = Door(HomeDoorType::RoomEntering, {}, {0, 0, 1});
        EXPECT_EQ(door->CalculatePosition(c.direction, c.vertical), c.position);
        EXPECT_EQ(ArchShown(*door), c.arch);
    }
}

TEST_F(HomeDoorTest, TheIslandsDoorStoresBothPointsAndTakesTheHeroHomeOnce) {
    Start(kHomeSettings, "Level");
    const auto door = Door(HomeDoorType::HomeEntering, {-2, 0, 27}, {0, 0, 1});
    const auto hero = Hero();
    door->Enter(*hero);
    // A second passage in the same frame, by the receiver and the trigger together, is refused.
    door->Enter(*hero);
    EXPECT_EQ(GameManager::CurrentLevelName(), "Home");
    EXPECT_THAT(*trace, ElementsAre("restart style 0"));
    // Two units ahead of the door along its forward: z = 27 + 2 = 29.
    EXPECT_EQ(Stored("Level"), (V{-2, 0, 29}));
    // The same point the exit at (5, 0, 14) stores when the hero leaves by it: z = 14 - 2 = 12.
    EXPECT_EQ(Stored("Home"), (V{5, 0, 12}));
}

TEST_F(HomeDoorTest, TheExitStoresItsPointForTheHomeAndSwitchesToTheIsland) {
    Start(kHomeSettings, "Home");
    const auto door = Door(HomeDoorType::HomeExit, {5, 0, 14}, {0, 0, -1});
    door->Enter(*Hero());
    EXPECT_EQ(GameManager::CurrentLevelName(), "Level");
    EXPECT_EQ(Stored("Home"), (V{5, 0, 12}));
    EXPECT_THAT(*trace, ElementsAre("restart style 0"));
}

TEST_F(HomeDoorTest, ADoorIntoARoomNotOpenYetDoesNothing) {
    Start(kHomeSettings, "Home");
    const auto door = Door(HomeDoorType::HomeExit, {5, 0, 14}, {0, 0, -1}, HomeRoomType::RightRoom);
    const auto hero = Hero();
    door->Enter(*hero);
    EXPECT_EQ(GameManager::CurrentLevelName(), "Home");
    EXPECT_THAT(*trace, IsEmpty());

    // The refused entry leaves the door usable: the same door and hero pass once the home level
    // reaches the room's required 1.
    SaveArea<HomeArea>(save)->SetHomeLevel(1);
    door->Enter(*hero);
    EXPECT_EQ(GameManager::CurrentLevelName(), "Level");
}

// A room's door takes its room and kind, stands where its direction puts it and looks that way;
// its dead zone is its collider's box in the world.
TEST_F(HomeDoorTest, ARoomsDoorStandsAtItsPositionFacingItsDirection) {
    Start(kHomeSettings, "Home");
    const auto door = Door(HomeDoorType::HomeExit, {}, {0, 0, 1});
    EXPECT_EQ(door->DeadZone().Size(), (V{0, 0, 0}));
    door->Initialize(HomeRoomType::RightRoom, HomeDoorType::RoomEntering, {1, 0, 0}, 0);
    EXPECT_EQ(door->RoomType(), HomeRoomType::RightRoom);
    EXPECT_EQ(door->DoorType(), HomeDoorType::RoomEntering);
    EXPECT_EQ(door->Transform().Position(), (V{-4, 0, 5}));
    EXPECT_EQ(door->Transform().Forward(), (V{1, 0, 0}));
    EXPECT_TRUE(ArchShown(*door));

    const auto side = Door(HomeDoorType::RoomEntering, {}, {0, 0, 1});
    auto zone = side->SceneObject()->AddComponent<Engine::BoxCollider>();
    zone->SetSize({2, 3, 1});
    side->SetDeadZone(zone);
    side->Initialize(HomeRoomType::SideRightRoom, HomeDoorType::RoomEntering, {-1, 0, 0}, -1);
    EXPECT_EQ(side->VerticalDirection(), -1);
    // At vertical -1 the x is 5 minus 5 times the direction's x, here 5 + 5 = 10, and z is -2.5.
    EXPECT_EQ(side->Transform().Position(), (V{10, 0, -2.5f}));
    EXPECT_FALSE(ArchShown(*side));
    EXPECT_EQ(side->DeadZone().center, (V{10, 0, -2.5f}));
    // Facing -x turns the box a quarter turn about y, so its 2 by 1 footprint becomes 1 by 2 while
    // the height stays 3.
    EXPECT_EQ(side->DeadZone().Size(), (V{1, 3, 2}));
}

TEST_F(HomeDoorTest, TheHousesLabelShowsTheHomesXpLevel) {
    EXPECT_EQ(Home::LevelText(3), "LV 3");
}

}  // namespace
}  // namespace Game
