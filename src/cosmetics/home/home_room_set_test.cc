#include "cosmetics/home/home_room_set.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "cosmetics/home/home_component_types.h"
#include "cosmetics/home/home_products.h"
#include "cosmetics/home/home_room.h"
#include "cosmetics/home/home_room_door.h"
#include "hud/message_bubbles.h"
#include "level/objects/trash_resource_emitter.h"
#include "level/objects/world_object_component_types.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/file_system.h"
#include "platform/engine/math_test_support.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/home_containers.h"
#include "save/save_test_support.h"
#include "world/joystick.h"

namespace Game {
namespace home_room_set_test {

// The default room is open at level 0, the right room at 1; the locked and default coverings.
constexpr const char* kSettings = R"({"_homeSettings": {
  "_lockedRoomFloor": "Locked_Floor", "_lockedRoomWalls": "Locked_Walls",
  "_defaultRoomFloor": "Wooden_Floor", "_defaultRoomWalls": "Plain_Walls",
  "_roomDescriptors": [{"_type": "DefaultRoom", "_requiredLevel": 0},
                       {"_type": "RightRoom", "_requiredLevel": 1}],
  "_homeUpgradePrices": [300, 800]}})";

constexpr const char* kCatalog = R"({"Entries": [
  {"Key": "Wooden_Floor", "Group": "home"}, {"Key": "Locked_Floor", "Group": "home"},
  {"Key": "Plain_Walls", "Group": "home"}, {"Key": "Locked_Walls", "Group": "home"},
  {"Key": "Stone_Floor", "Group": "stone"}], "Groups": {"home": {"Size": 2000}, "stone": {"Size": 600}}})";

// Each covering: its product, a mesh named after it and one material.
constexpr const char* kBundle = R"({
  "Wooden_Floor": {"objects": [{"id": 1, "name": "Wooden_Floor", "components": [
    {"id": 2, "type": "Game.HomeFloor", "fields": {"_type": "Wooden_Floor"}},
    {"id": 3, "type": "Engine.MeshFilter"},
    {"id": 4, "type": "Engine.MeshRenderer", "fields": {"sharedMaterials": ["HomeFloor_Wood"]}}]}]},
  "Locked_Floor": {"objects": [{"id": 1, "name": "Locked_Floor", "components": [
    {"id": 2, "type": "Game.HomeFloor", "fields": {"_type": "Locked_Floor"}},
    {"id": 3, "type": "Engine.MeshFilter"},
    {"id": 4, "type": "Engine.MeshRenderer", "fields": {"sharedMaterials": ["HomeFloor_Bare"]}}]}]},
  "Plain_Walls": {"objects": [{"id": 1, "name": "Plain_Walls", "components": [
    {"id": 2, "type": "Game.HomeWall", "fields": {"_type": "Plain_Walls"}},
    {"id": 3, "type": "Engine.MeshFilter"},
    {"id": 4, "type": "Engine.MeshRenderer", "fields": {"sharedMaterials": ["HomeWalls_Plain"]}}]}]},
  "Locked_Walls": {"objects": [{"id": 1, "name": "Locked_Walls", "components": [
    {"id": 2, "type": "Game.HomeWall", "fields": {"_type": "Locked_Walls"}},
    {"id": 3, "type": "Engine.MeshFilter"},
    {"id": 4, "type": "Engine.MeshRenderer", "fields": {"sharedMaterials": ["HomeWalls_Bare"]}}]}]}})";

// A floor of a group of its own, downloaded only when asked for.
constexpr const char* kStoneBundle = R"({
  "Stone_Floor": {"objects": [{"id": 1, "name": "Stone_Floor", "components": [
    {"id": 2, "type": "Game.HomeFloor", "fields": {"_type": "Stone_Floor"}},
    {"id": 3, "type": "Engine.MeshFilter"},
    {"id": 4, "type": "Engine.MeshRenderer", "fields": {"sharedMaterials": ["HomeFloor_Bare"]}}]}]}})";

class TestHero final : public PlayerCharacterTarget {};

// A home served with its four coverings: the factories' set, and rooms and a room set built by
// each test.
class HomeRoomSetTest : public ::testing::Test,
                        protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    HomeRoomSetTest() {
        RegisterWorldObjectComponentTypes();
        RegisterHomeComponentTypes();
        Content::Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"), kCatalog,
            {{"home", kBundle}, {"stone", kStoneBundle}});
        Testing::InstallSettings(kSettings);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        save = provider->Data();
        StartHost();
        auto factories = Engine::SceneObject::Create("HomeFactories");
        factories->AddComponent<HomeRoomFactorySet>()->SetFactories(
            factories->AddComponent<HomeFloorFactory>(),
            factories->AddComponent<HomeWallFactory>());
        for (const char* tag : {"Floor", "Tabletop", "Wall", "Wall", "Wall", "NavMesh"}) {
            auto plane = Engine::SceneObject::Create(std::string(tag) + "Plane");
            plane->SetTag(tag);
            planes.push_back(plane);
        }
    }

    static HomeArea& Home() { return *CurrentSaveArea<HomeArea>(); }

    // A room around `center` of half-size `extents` with a floor and a wall placeholder and
    // `trash` piles; woken once configured.
    Engine::Ref<HomeRoom> Room(HomeRoomType type, Engine::Vector3 center, Engine::Vector3 extents,
                               int trash = 0,
                               const std::function<void(HomeRoom&)>& configure = {}) {
        auto object = Engine::SceneObject::Create(std::string(Runtime::EnumName(type)));
        object->SetActive(false);
        object->Transform().SetPosition(center);
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(extents * 2.0f);
        auto room = object->AddComponent<HomeRoom>();
        room->SetParts(type, box, {Placeholder("Floor", *object)}, {Placeholder("Wall", *object)});
        std::vector<Engine::Ref<TrashResourceEmitter>> piles;
        for (int i = 0; i < trash; ++i) {
            auto pile = Engine::SceneObject::Create("Trash", object->Transform());
            piles.push_back(pile->AddComponent<TrashResourceEmitter>());
        }
        room->SetTrash(piles);
        if (configure) {
            configure(*room);
        }
        object->SetActive(true);
        return room;
    }

    static Engine::Ref<HomePlaceholder> Placeholder(const std::string& name,
                                                    Engine::SceneObject& room) {
        auto object = Engine::SceneObject::Create(name, room.Transform());
        auto placeholder = object->AddComponent<HomePlaceholder>();
        // The scene's placeholders name their own mesh holder and renderer.
        placeholder->SetParts(object->AddComponent<Engine::MeshFilter>(),
                              object->AddComponent<Engine::MeshRenderer>());
        return placeholder;
    }

    Engine::Ref<HomeRoomSet> Set(std::vector<Engine::Ref<HomeRoom>> rooms) {
        auto object = Engine::SceneObject::Create("HomeRoomSet");
        object->SetActive(false);
        auto set = object->AddComponent<HomeRoomSet>();
        set->SetParts(planes, std::move(rooms), Engine::SceneObject::Create("HomeExit"));
        object->SetActive(true);
        return set;
    }

    // The first material a placeholder shows, by name; empty for none.
    static std::string Shown(const std::vector<Engine::Ref<HomePlaceholder>>& placeholders) {
        const auto& renderer = placeholders.front()->MeshRenderer();
        return renderer->SharedMaterial() ? renderer->SharedMaterial()->Name() : std::string();
    }

    void Collect(TrashResourceEmitter& pile) {
        if (!collector) {
            collector = Engine::SceneObject::Create("Hero")->AddComponent<ResourceCollector>();
        }
        pile.Collected.Raise(pile, *collector);
    }

    std::shared_ptr<GameSaveData> save;
    std::vector<Engine::Ref<Engine::SceneObject>> planes;
    Engine::Ref<ResourceCollector> collector;
};

// Without rooms every read logs and finds none.
TEST_F(HomeRoomSetTest, WithoutACurrentRoomTheFirstBecomesCurrentWithOneLog) {
    const std::string logged = "Current room is null. Setting to first room.";
    {
        Runtime::ConsoleCapture console;
        auto set = Set({});
        EXPECT_EQ(set->CurrentRoom(), nullptr);
        EXPECT_EQ(set->CurrentRoom(), nullptr);
        const std::vector<std::string> messages = console.Messages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), logged), 2);  // every read
        Engine::Object::Destroy(set->SceneObject().Get());
        StepFrame();
    }
    auto first = Room(HomeRoomType::DefaultRoom, {5, 2.5f, 5}, {9, 2.5f, 9});
    auto second = Room(HomeRoomType::RightRoom, {20, 2.5f, 5}, {6, 2.5f, 9});
    auto set = Set({first, second});
    Runtime::ConsoleCapture console;
    EXPECT_EQ(set->CurrentRoom(), first.Get());
    EXPECT_EQ(set->CurrentRoom(), first.Get());
    EXPECT_EQ(console.Messages(), std::vector<std::string>{logged});
    // The rooms' covering loads end before the test does: a load still under way holds its
    // requester until it ends.
    StepFrames(12);
}

// At wake-up only the walkable plane stands; entering a room makes it current and lays the floor
// and tabletop planes on its floor and the wall planes on its left, right and front walls.
TEST_F(HomeRoomSetTest, EnteringARoomMovesTheGuidePlanesOntoIt) {
    auto first = Room(HomeRoomType::DefaultRoom, {5, 2.5f, 5}, {9, 2.5f, 9});
    auto right = Room(HomeRoomType::RightRoom, {20, 2.5f, 5}, {6, 2.5f, 9});
    auto set = Set({first, right});
    std::vector<bool> standing;
    for (const auto& plane : planes) {
        standing.push_back(plane->ActiveSelf());
    }
    EXPECT_EQ(standing, (std::vector<bool>{false, false, false, false, false, true}));
    std::vector<HomeRoom*> changed;
    set->CurrentRoomChanged.Add([&changed](HomeRoom& room) { changed.push_back(&room); });

    auto hero = Engine::SceneObject::Create("Hero");
    hero->AddComponent<TestHero>();
    auto heroCollider = hero->AddComponent<Engine::SphereCollider>();
    static_cast<Engine::TriggerListener&>(*right).OnTriggerEnter(*heroCollider);

    EXPECT_EQ(changed, std::vector<HomeRoom*>{right.Get()});
    EXPECT_EQ(set->CurrentRoom(), right.Get());
    const Engine::Vector3 expected[] = {
        {20, 0, 5}, {20, 0, 5}, {14, 2.5f, 5}, {26, 2.5f, 5}, {20, 2.5f, 14}};
    for (int i = 0; i < 5; ++i) {
        Engine::Testing::ExpectNear(planes[i]->Transform().Position(), expected[i], "plane");
    }
    set->ShowColliders("Wall");
    standing.clear();
    for (const auto& plane : planes) {
        standing.push_back(plane->ActiveSelf());
    }
    EXPECT_EQ(standing, (std::vector<bool>{false, false, true, true, true, false}));
    StepFrames(12);  // the rooms' covering loads end
}

// An open room shows its record's coverings (the settings' defaults until chosen), a closed one
// the locked coverings in its dark material and a dark stair; its door sells it while it is the
// next one, and the door's purchase opens it. A covering without a template is logged and
// changes nothing.
TEST_F(HomeRoomSetTest, RoomsShowTheirCoveringsDoorsAndStairsByTheHomeLevel) {
    auto dark = Engine::Material::Create("HomeRoom_Dark");
    auto light = Engine::Material::Create("HomeStair_Light");
    Engine::Ref<HomeRoomDoor> door;
    Engine::Ref<HomeRoomStair> stair;
    Engine::Ref<Engine::MeshRenderer> stairLook;
    auto first = Room(HomeRoomType::DefaultRoom, {5, 2.5f, 5}, {9, 2.5f, 9});
    auto right = Room(HomeRoomType::RightRoom, {20, 2.5f, 5}, {6, 2.5f, 9}, 0, [&](HomeRoom& room) {
        auto doorObject = Engine::SceneObject::Create("RightRoomDoor", room.Transform());
        doorObject->Transform().SetPosition({14, 0, 5});
        auto trigger = doorObject->AddComponent<Engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        door = doorObject->AddComponent<HomeRoomDoor>();
        door->SetParts({}, trigger, {}, {});
        auto stairObject = Engine::SceneObject::Create("Stair", room.Transform());
        stairObject->Transform().SetPosition({24, 1, -2});
        auto box = stairObject->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2, 3});
        stairLook = stairObject->AddComponent<Engine::MeshRenderer>();
        stair = stairObject->AddComponent<HomeRoomStair>();
        stair->SetParts({stairLook}, light, dark, {box});
        room.SetDoors({door}, stair, dark);
    });
    auto set = Set({first, right});
    StepFrames(12);
    EXPECT_EQ(Shown(first->FloorPlaceholders()), "HomeFloor_Wood");
    EXPECT_EQ(Shown(first->WallPlaceholders()), "HomeWalls_Plain");
    EXPECT_EQ(right->FloorId(), "Locked_Floor");
    EXPECT_EQ(right->WallsId(), "Locked_Walls");
    EXPECT_EQ(Shown(right->FloorPlaceholders()), "HomeRoom_Dark");
    EXPECT_EQ(Shown(right->WallPlaceholders()), "HomeRoom_Dark");
    EXPECT_TRUE(door->SceneObject()->ActiveSelf());
    EXPECT_TRUE(door->Trigger()->Enabled());
    EXPECT_EQ(stairLook->SharedMaterial()->Name(), "HomeRoom_Dark");
    // After a physics step the stair's box is a dead zone of the set.
    ASSERT_EQ(set->DeadZones().size(), 1U);
    Engine::Testing::ExpectNear(set->DeadZones()[0].center, {24, 1, -2}, "dead zone");

    Home().SetHomeLevel(1);
    door->RoomPurchased.Raise();
    StepFrames(2);
    EXPECT_EQ(Shown(right->FloorPlaceholders()), "HomeFloor_Wood");
    EXPECT_EQ(Home().GetRoom(HomeRoomType::RightRoom).Floor(), "Wooden_Floor");
    EXPECT_FALSE(door->SceneObject()->ActiveSelf());
    EXPECT_EQ(stairLook->SharedMaterial()->Name(), "HomeStair_Light");

    // A covering still downloading when another is chosen is not shown once it arrives.
    first->SetFloor("Stone_Floor", {});
    first->SetFloor("Wooden_Floor", {});
    StepFrames(12);
    EXPECT_EQ(first->FloorId(), "Wooden_Floor");
    EXPECT_EQ(Shown(first->FloorPlaceholders()), "HomeFloor_Wood");

    Runtime::ConsoleCapture console;
    first->SetFloor("Marble_Floor", {});
    StepFrames(12);
    EXPECT_EQ(first->FloorId(), "Marble_Floor");
    EXPECT_EQ(Shown(first->FloorPlaceholders()), "HomeFloor_Wood");
    const std::vector<std::string> messages = console.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "HomeFloor with id Marble_Floor was not found."),
              messages.end());
}

// Each tidied-up pile is marked by its index; the last one cleans the room once, and the room
// woken again hides its piles. Indices past the room's piles count for nothing, and a room
// without trash is clean.
TEST_F(HomeRoomSetTest, TidiedUpTrashIsKeptByIndexAndCleansTheRoom) {
    std::vector<HomeRoomType> cleanedRooms;
    Home().RoomCleaned.Add([&cleanedRooms](HomeRoomType type) { cleanedRooms.push_back(type); });
    auto room = Room(HomeRoomType::DefaultRoom, {5, 2.5f, 5}, {9, 2.5f, 9}, 3);
    EXPECT_FALSE(room->IsRoomCleaned());
    Collect(*room->TrashEmitters()[2]);
    Collect(*room->TrashEmitters()[0]);
    EXPECT_FALSE(room->IsRoomCleaned());
    EXPECT_TRUE(cleanedRooms.empty());
    Collect(*room->TrashEmitters()[1]);
    EXPECT_TRUE(room->IsRoomCleaned());
    EXPECT_EQ(cleanedRooms, std::vector<HomeRoomType>{HomeRoomType::DefaultRoom});

    auto again = Room(HomeRoomType::DefaultRoom, {5, 2.5f, 5}, {9, 2.5f, 9}, 3);
    for (const auto& pile : again->TrashEmitters()) {
        EXPECT_FALSE(pile->SceneObject()->ActiveSelf());
    }

    // A stale index (a pile the content no longer has) and one real pile of two.
    Home().SetTrashCleaned(HomeRoomType::RightRoom, 5, 2);
    Home().SetTrashCleaned(HomeRoomType::RightRoom, 0, 2);
    auto stale = Room(HomeRoomType::RightRoom, {20, 2.5f, 5}, {6, 2.5f, 9}, 2);
    EXPECT_FALSE(stale->IsRoomCleaned());
    EXPECT_FALSE(stale->TrashEmitters()[0]->SceneObject()->ActiveSelf());
    EXPECT_TRUE(stale->TrashEmitters()[1]->SceneObject()->ActiveSelf());

    EXPECT_TRUE(Room(HomeRoomType::LeftRoom, {-10, 2.5f, 5}, {6, 2.5f, 9})->IsRoomCleaned());
}

// The set's message bubble stands until the hero's next move, which takes it down and runs its
// callback once; later moves change nothing.
TEST_F(HomeRoomSetTest, AMessageGoesAtTheHerosNextMove) {
    Engine::Tweens::Install();
    Engine::UI::RegisterComponentTypes();
    Engine::ComponentTypes::Register<MessageInfo>();
    Engine::ComponentTypes::Register<MessageInfoFactory>();
    auto factoryObject = Engine::SceneObject::Create("MessageInfoFactory");
    factoryObject->SetActive(false);
    factoryObject->AddComponent<Engine::UI::RectTransform>();
    auto templates = Engine::SceneObject::Create("Templates", factoryObject->Transform());
    templates->SetActive(false);
    auto bubble = Engine::SceneObject::Create("Bubble", templates->Transform());
    bubble->AddComponent<Engine::UI::RectTransform>();
    bubble->AddComponent<Engine::UI::CanvasGroup>();
    auto info = bubble->AddComponent<MessageInfo>();
    info->SetType(MessageInfoType::Base);
    info->SetParts(bubble->AddComponent<Engine::UI::UIText>(), {}, {});
    factoryObject->AddComponent<MessageInfoFactory>()->SetTemplates({info});
    factoryObject->SetActive(true);
    auto hero = Engine::SceneObject::Create("Hero");
    MessageInfo::DefaultAnchor() = [&hero] {
        return &hero->Transform();
    };
    std::vector<std::string> seen;
    const auto shown = MessageInfo::Shown().Subscribe(
        [&seen](const MessageInfo& message) { seen.push_back("shows " + message.Key()); });
    const auto hidden = MessageInfo::Hidden().Subscribe(
        [&seen](const MessageInfo& message) { seen.push_back("goes " + message.Key()); });

    // Without a joystick nothing would take a bubble down: none shows.
    HomeRoomSet::ShowMessage("first_home_cleaning_1_key", {});
    EXPECT_TRUE(seen.empty());

    auto joystick = Engine::SceneObject::Create("Joystick")->AddComponent<Joystick>();
    int done = 0;
    HomeRoomSet::ShowMessage("first_home_cleaning_2_key", [&done] { ++done; });
    StepFrames(2);
    EXPECT_EQ(seen, std::vector<std::string>{"shows first_home_cleaning_2_key"});
    EXPECT_EQ(done, 0);
    joystick->Moved.Raise();
    joystick->Moved.Raise();
    StepFrames(4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"shows first_home_cleaning_2_key",
                                              "goes first_home_cleaning_2_key"}));
    MessageInfo::DefaultAnchor() = {};
}

}  // namespace home_room_set_test
}  // namespace Game
