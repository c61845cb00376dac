#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/skip_button.h"
#include "content/service/content_service_test_support.h"
#include "cosmetics/home/home_component_types.h"
#include "cosmetics/home/home_product_pack_resource.h"
#include "cosmetics/home/home_products.h"
#include "cosmetics/home/home_room.h"
#include "cosmetics/home/home_room_set.h"
#include "cosmetics/home/home_screen.h"
#include "cosmetics/home/home_shop_place.h"
#include "cosmetics/home/interior_drag_camera.h"
#include "cosmetics/home/interior_drag_controller.h"
#include "cosmetics/home/interior_object.h"
#include "cosmetics/home/switch_home_editor_button.h"
#include "level/objects/world_object_component_types.h"
#include "platform/content/content_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/file_system.h"
#include "platform/engine/layers.h"
#include "platform/engine/math_test_support.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "production/production_component_types.h"
#include "production/resource_indicator.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/home_containers.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/widgets/loom_button.h"
#include "world/view/camera_test_support.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace home_pieces_test {

// Two open rooms and a closed one; the pieces' descriptors (a floor product tagged "Floor" among
// them), one floor covering, and a shop place for the decorations and one for the furniture.
constexpr const char* kSettings = R"({"_homeSettings": {
  "_lockedRoomFloor": "Locked_Floor", "_lockedRoomWalls": "Locked_Walls",
  "_defaultRoomFloor": "Wooden_Floor", "_defaultRoomWalls": "Plain_Walls",
  "_roomDescriptors": [{"_type": "DefaultRoom", "_requiredLevel": 0},
                       {"_type": "RightRoom", "_requiredLevel": 1}],
  "_homePartContentDescriptors": [
    {"_id": "Table", "_objectType": "MiddleFurniture", "_screenType": "Interior", "_tag": "Floor"},
    {"_id": "Vase", "_objectType": "Decore", "_screenType": "Decor", "_tag": "Tabletop"},
    {"_id": "Round_Carpet", "_screenType": "Floor", "_tag": "Floor"},
    {"_id": "Wooden_Floor", "_screenType": "Floor"}],
  "_homePartEconomyDescriptors": [{"_id": "Table", "_price": 100}, {"_id": "Vase", "_price": 40}],
  "_homeShopPlaces": [{"_id": "decor_place", "_objectTypes": ["Decore"]},
                      {"_id": "furniture_place", "_objectTypes": ["MiddleFurniture"]}],
  "_homeUpgradePrices": [300, 800]}})";

constexpr const char* kCatalog = R"({"Entries": [
  {"Key": "Table", "Group": "home"}, {"Key": "Vase", "Group": "home"},
  {"Key": "Bed", "Group": "home"}, {"Key": "Picture", "Group": "home"},
  {"Key": "Round_Carpet", "Group": "home"}, {"Key": "Wooden_Floor", "Group": "home"},
  {"Key": "Locked_Floor", "Group": "home"}, {"Key": "Plain_Walls", "Group": "home"},
  {"Key": "Locked_Walls", "Group": "home"}], "Groups": {"home": {"Size": 20000}}})";

// A piece: its kind's tag on the pieces' layer, one box, and the flags of its kind.
std::string Piece(const std::string& id, const std::string& tag, const std::string& size,
                  const std::string& flags = "") {
    return "\"" + id + "\": {\"objects\": [{\"id\": 1, \"name\": \"" + id + "\", \"tag\": \"" + tag
           + "\", \"layer\": \"InreriorObject\", \"components\": [{\"id\": 2, \"type\": "
             "\"Game.InteriorObject\", \"fields\": {\"_type\": \""
           + id + "\"" + flags
           + "}}, {\"id\": 3, \"type\": \"Engine.BoxCollider\", \"fields\": {\"isTrigger\": "
             "true, \"size\": "
           + size
           + "}}, {\"id\": 4, \"type\": \"Engine.Rigidbody\", \"fields\": {\"isKinematic\": "
             "true}}, {\"id\": 5, \"type\": \"Game.InteriorObjectTrigger\"}]}]}";
}

std::string Covering(const std::string& id, const std::string& type) {
    return "\"" + id + "\": {\"objects\": [{\"id\": 1, \"name\": \"" + id
           + "\", \"components\": [{\"id\": 2, \"type\": \"Game." + type
           + "\", \"fields\": {\"_type\": \"" + id + "\"}}]}]}";
}

std::string Bundle() {
    return "{" + Piece("Table", "Floor", R"({"x": 2, "y": 1, "z": 2})", R"(, "_hasSurface": true)")
           + "," + Piece("Vase", "Tabletop", R"({"x": 0.5, "y": 0.6, "z": 0.5})") + ","
           + Piece("Bed", "Floor", R"({"x": 3, "y": 1, "z": 2})") + ","
           + Piece("Picture", "Wall", R"({"x": 1, "y": 1, "z": 0.2})") + ","
           + Piece("Round_Carpet", "Floor", R"({"x": 2, "y": 0.1, "z": 2})",
                   R"(, "_isCarpet": true)")
           + "," + Covering("Wooden_Floor", "HomeFloor") + ","
           + Covering("Locked_Floor", "HomeFloor") + "," + Covering("Plain_Walls", "HomeWall") + ","
           + Covering("Locked_Walls", "HomeWall") + "}";
}

// A home with its factories, a floor plane on the pieces' layer, and rooms built by each test.
class InteriorObjectTest : public ::testing::Test,
                           protected Loomwork::Addressable::Testing::ContentHostTest {
protected:
    InteriorObjectTest() : InteriorObjectTest(kCatalog, Bundle()) {}

    // The pieces of the content group "home" come from `bundle`, listed by `catalog`.
    InteriorObjectTest(const std::string& catalog, const std::string& bundle) {
        Engine::Physics::RegisterComponentTypes();
        RegisterWorldObjectComponentTypes();
        RegisterHomeComponentTypes();
        if (Engine::Layers::NameToLayer(InteriorObject::kLayer) < 0) {
            Engine::Layers::SetName(14, InteriorObject::kLayer);
        }
        Content::Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"), catalog,
            {{"home", bundle}});
        Testing::InstallSettings(kSettings);
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        StartHost();
        auto factories = Engine::SceneObject::Create("HomeFactories");
        factories->AddComponent<HomeRoomFactorySet>()->SetFactories(
            factories->AddComponent<HomeFloorFactory>(), factories->AddComponent<HomeWallFactory>(),
            factories->AddComponent<InteriorObjectFactory>());
        pieces = factories;
        _made.push_back(factories);
        auto floor = Engine::SceneObject::Create("FloorPlane");
        floor->SetTag("Floor");
        floor->SetLayer(Engine::Layers::NameToLayer(InteriorObject::kLayer));
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 0.1f, 40});
    }

    // The rooms hold their pieces and the pieces their triggers, which hold them back: destroyed
    // here, each lets go of the others.
    ~InteriorObjectTest() override {
        for (const Engine::Ref<Engine::SceneObject>& object : _made) {
            if (object) {
                Engine::Object::Destroy(object.Get());
            }
        }
        StepFrame();
    }

    static HomeArea& Home() { return *CurrentSaveArea<HomeArea>(); }

    // A room around `center` of half-size `extents`, in the room set once made.
    Engine::Ref<HomeRoom> Room(HomeRoomType type, Engine::Vector3 center, Engine::Vector3 extents) {
        auto object = Engine::SceneObject::Create(std::string(Runtime::EnumName(type)));
        object->SetActive(false);
        object->Transform().SetPosition(center);
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(extents * 2.0f);
        auto room = object->AddComponent<HomeRoom>();
        room->SetParts(type, box, {}, {});
        object->SetActive(true);
        _made.push_back(object);
        return room;
    }

    Engine::Ref<HomeRoomSet> Set(std::vector<Engine::Ref<HomeRoom>> rooms) {
        auto object = Engine::SceneObject::Create("HomeRoomSet");
        object->SetActive(false);
        auto set = object->AddComponent<HomeRoomSet>();
        set->SetParts({}, std::move(rooms), {});
        object->SetActive(true);
        _made.push_back(object);
        return set;
    }

    // A piece of `id` at the pose, once its template has arrived.
    Engine::Ref<InteriorObject> Make(const std::string& id, Engine::Vector3 position,
                                     HomeRoom* room) {
        Engine::Ref<InteriorObject> made;
        Runtime::ConsoleCapture console;
        InteriorObject::Create(id, position, Engine::Quaternion::Identity(), room,
                               [&made](Engine::Ref<InteriorObject> piece) { made = piece; });
        for (int i = 0; i < 200 && !made; ++i) {
            StepFrame();
        }
        EXPECT_TRUE(made) << id << ::testing::PrintToString(console.Messages());
        if (made) {
            _made.push_back(made->SceneObject());
        }
        return made;
    }

    Engine::Ref<Engine::SceneObject> pieces;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _made;
};

// The room is 10 wide, 4 high and 10 deep around (0, 2, 0): its floor is at height 0.
TEST_F(InteriorObjectTest, PiecesKeepToTheirRoomByTheirKind) {
    auto room = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});

    struct Case {
        const char* id;
        Engine::Vector3 min;
        Engine::Vector3 max;
    };

    // A 3-wide bed: E.x = floor(5 - 1.5) = 3, plus a half because 3 is odd; 2 deep: floor(4) = 4.
    // The picture: the room's full width, its shrunk height (floor(2 - 0.5) = 1), and from the
    // shrunk front (floor(5 - 0.1) = 4) to the back wall.
    const Case cases[] = {{"Bed", {-3.5f, 0, -4}, {3.5f, 0, 4}},
                          {"Vase", {-4.5f, 0, -4.5f}, {4.5f, 0, 4.5f}},
                          {"Picture", {-5, 1, -4}, {5, 3, 5}}};
    for (const Case& each : cases) {
        auto piece = Make(each.id, {0, 2, 0}, room.Get());
        const Engine::Bounds bounds = piece->GetMotionBounds();
        Engine::Testing::ExpectNear(bounds.Min(), each.min, each.id);
        Engine::Testing::ExpectNear(bounds.Max(), each.max, each.id);
    }
    // Clamped, a bed far outside stands at the bounds' corner on the floor; a picture goes onto
    // the back wall, facing into the room.
    auto bed = Make("Bed", {20, 7, -20}, room.Get());
    bed->ClampBounds();
    Engine::Testing::ExpectNear(bed->Transform().Position(), {3.5f, 0, -4}, "bed");
    auto picture = Make("Picture", {1, 2, 0}, room.Get());
    picture->ClampBounds();
    Engine::Testing::ExpectNear(picture->Transform().Position(), {1, 2, 5}, "picture");
    Engine::Testing::ExpectNear(picture->Transform().Forward(), {0, 0, -1}, "picture's facing");
    // A side wall's normal turns it to face along it; a drag step over no wall gives no normal,
    // and the picture keeps facing the way it did rather than into the wall.
    picture->FixPosition({1, 0, 0});
    Engine::Testing::ExpectNear(picture->Transform().Forward(), {1, 0, 0}, "on the left wall");
    picture->FixPosition({});
    Engine::Testing::ExpectNear(picture->Transform().Forward(), {1, 0, 0}, "over no wall");
}

// A tabletop piece stands on the highest surface under it and is carried by it; a table without
// the surface material, or a cast that meets only the piece itself, leaves it on the floor.
TEST_F(InteriorObjectTest, ATabletopPieceStandsOnTheHighestTableUnderIt) {
    auto room = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});
    auto table = Make("Table", {0, 0.5f, 0}, room.Get());
    auto upper = Make("Table", {0, 1.5f, 0}, room.Get());
    auto vase = Make("Vase", {0, 3, 0}, room.Get());
    StepFrame();
    vase->FixPosition(Engine::Vector3::Up());
    EXPECT_NEAR(vase->Transform().Position().y, 2, 1e-4f);
    EXPECT_EQ(vase->Parent(), upper.Get());
    EXPECT_EQ(upper->Attachments().count(vase.Get()), 1U);
    EXPECT_EQ(vase->Transform().Parent(), &upper->Transform());

    // The upper table goes: the vase stays where it stood, on nothing.
    upper->Destroy();
    StepFrame();
    EXPECT_EQ(vase->Parent(), nullptr);
    EXPECT_NEAR(vase->Transform().Position().y, 2, 1e-4f);
    EXPECT_EQ(vase->Transform().Parent(), &pieces->Transform());
    vase->FixPosition(Engine::Vector3::Up());
    EXPECT_NEAR(vase->Transform().Position().y, 1, 1e-4f);
    EXPECT_EQ(vase->Parent(), table.Get());

    // A box that is no table (no surface material) is no place for a vase.
    table->Collider()->SetSharedMaterial({});
    vase->FixPosition(Engine::Vector3::Up());
    EXPECT_NEAR(vase->Transform().Position().y, 0, 1e-4f);
    EXPECT_EQ(vase->Parent(), nullptr);
    EXPECT_TRUE(table->Attachments().empty());

    // Away from every table the cast meets the vase and the floor plane only.
    vase->Transform().SetPosition({3, 3, 3});
    vase->FixPosition(Engine::Vector3::Up());
    EXPECT_NEAR(vase->Transform().Position().y, 0, 1e-4f);
    EXPECT_EQ(vase->Parent(), nullptr);
}

// The shipped pieces, as the game downloads them.
class ShippedInteriorObjectTest : public InteriorObjectTest {
protected:
    ShippedInteriorObjectTest()
        : InteriorObjectTest(ReadShipped("catalog.json"), ReadShipped("home.bundle")) {}

    static std::string ReadShipped(const std::string& name) {
        std::ifstream file(SourceTree::Assets() / "Content" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

// The shipped vase dragged over the shipped table stands on its top, carried by it, and touches
// it no more than a vase on a table does: deselected there, it stays rather than going back to
// where it stood before.
TEST_F(ShippedInteriorObjectTest, TheVaseStandsOnTheTableWithoutOverlappingIt) {
    auto room = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});
    auto table = Make("Wooden_Table", {0, 0, 0}, room.Get());
    auto vase = Make("Clay_Vase", {3, 0, 3}, room.Get());
    ASSERT_TRUE(table && vase);
    StepFrame();
    vase->Select(true);
    vase->SetPosition({0, 0, 0});
    vase->FixPosition(Engine::Vector3::Up());
    EXPECT_NEAR(vase->Transform().Position().y, 1, 1e-4f) << "the table's top";
    EXPECT_EQ(vase->Parent(), table.Get());
    StepFrames(2);
    EXPECT_FALSE(vase->HasCollisions());
    EXPECT_FALSE(table->HasCollisions());
    vase->Select(false);
    EXPECT_NEAR(Engine::Vector3::Distance(vase->Transform().Position(), {0, 1, 0}), 0, 1e-4f);
}

// A vase saved on the table is set out on it and carried by it again: the table moved in the
// editor takes the vase along.
TEST_F(ShippedInteriorObjectTest, AVaseSavedOnTheTableComesBackCarriedByIt) {
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_homeRooms": {"DefaultRoom": {"_interiorObjects": {
              "Clay_Vase": {"p": {"x": 1, "y": 1, "z": 0}},
              "Wooden_Table": {"p": {"x": 1, "y": 0, "z": 0}}}}}})",
        Runtime::RecordRef(Home())));
    auto room = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});
    Set({room});
    StepFrames(10);
    const InteriorObject* vase = room->FindInteriorObject("Clay_Vase");
    InteriorObject* table = room->FindInteriorObject("Wooden_Table");
    ASSERT_TRUE(vase && table);
    EXPECT_EQ(vase->Parent(), table);
    table->SetPosition({-2, 0, 1});
    Engine::Testing::ExpectNear(vase->Transform().Position(), {-2, 1, 1}, "on the moved table");
}

// A move whose box touches a dead zone, faces meeting included, is refused; a piece overlapping
// another goes back to its last valid position when deselected, one never valid stays put;
// carpets overlap nothing.
TEST_F(InteriorObjectTest, MovesKeepOutOfDeadZonesAndOverlapsGoBack) {
    auto room = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});
    auto set = Set({room});
    set->SetDeadZones({Engine::Bounds{{3, 0.5f, 0}, {0.5f, 0.5f, 0.5f}}});
    auto table = Make("Table", {0, 0.5f, 0}, room.Get());
    table->SetPosition({1, 0.5f, 0});
    Engine::Testing::ExpectNear(table->Transform().Position(), {1, 0.5f, 0}, "free move");
    table->SetPosition({1.5f, 0.5f, 0});  // its face at x = 2.5 meets the zone's
    Engine::Testing::ExpectNear(table->Transform().Position(), {1, 0.5f, 0}, "touching");
    table->SetPosition({-2, 0.5f, 0});
    Engine::Testing::ExpectNear(table->Transform().Position(), {-2, 0.5f, 0}, "away");

    table->Select(true);
    ASSERT_TRUE(table->HasValidPosition());
    EXPECT_TRUE(table->IsSelected());
    auto other = Make("Table", {3, 0.5f, 3}, room.Get());
    auto carpet = Make("Round_Carpet", {-2, 0.05f, 0}, room.Get());
    StepFrame();
    EXPECT_FALSE(table->HasCollisions()) << "a carpet under a table is no overlap";
    table->SetPosition({2.5f, 0.5f, 3});
    StepFrame();
    ASSERT_TRUE(table->HasCollisions());
    table->Select(false);
    Engine::Testing::ExpectNear(table->Transform().Position(), {-2, 0.5f, 0}, "back");

    // A piece never valid stays where it overlaps.
    EXPECT_FALSE(other->HasValidPosition());
    other->Transform().SetPosition({-2, 0.5f, 0.5f});
    StepFrame();
    other->Select(true);
    EXPECT_FALSE(other->HasValidPosition());
    other->Select(false);
    Engine::Testing::ExpectNear(other->Transform().Position(), {-2, 0.5f, 0.5f}, "never valid");
    EXPECT_FALSE(carpet->HasCollisions());
}

// A room lists the pieces it sets out and writes them with its coverings: one pose per id (the
// last listed), every id marked placed. A closed room keeps its record; saved poses, old keys
// included, come back after a physics step, and a pose lost to non-finite numbers is placed anew.
TEST_F(InteriorObjectTest, RoomsSaveTheirPiecesAndSetThemOutAgain) {
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_homeRooms": {"RightRoom": {"_interiorObjects": {"Bed": {"p": {"x": 9, "y": 9, "z": 9}}}}}})",
        Runtime::RecordRef(Home())));
    auto room = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});
    auto closed = Room(HomeRoomType::RightRoom, {20, 2, 0}, {5, 2, 5});
    auto set = Set({room, closed});
    StepFrames(4);
    set->AddInteriorObject("Table", {});
    set->AddInteriorObject("Table", {});
    set->AddInteriorObject("Vase", {});
    StepFrames(10);
    ASSERT_EQ(room->InteriorObjects().size(), 3U);
    EXPECT_TRUE(set->HasInteriorObject("Vase"));
    EXPECT_EQ(set->FindInteriorObject("Table"), room->InteriorObjects()[0].Get());
    room->InteriorObjects()[1]->Transform().SetPosition({2, 0, 2});
    bool saved = false;
    set->SaveInteriorObjects(false, [&saved] { saved = true; });
    StepFrame();
    ASSERT_TRUE(saved);
    const HomeRoomContainer& record = Home().GetRoom(HomeRoomType::DefaultRoom);
    ASSERT_EQ(record.InteriorObjects().size(), 2U);
    Engine::Testing::ExpectNear(record.InteriorObjects().find("Table")->second.Position(),
                                {2, 0, 2}, "the last table");
    EXPECT_TRUE(Home().WasHomeProductPlaced("Table"));
    EXPECT_TRUE(Home().WasHomeProductPlaced("Vase"));
    EXPECT_TRUE(Home().WasHomeProductPlaced("Wooden_Floor"));
    const HomeRoomContainer& locked = Home().GetRoom(HomeRoomType::RightRoom);
    ASSERT_EQ(locked.InteriorObjects().size(), 1U);
    Engine::Testing::ExpectNear(locked.InteriorObjects().find("Bed")->second.Position(), {9, 9, 9},
                                "kept");

    // The next visit: a bed, and a picture whose pose was lost; older records' keys still read.
    ObjectPose older;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_position": {"x": -2, "y": 0, "z": -2}, "_rotation": {"x": 0, "y": 0, "z": 0, "w": 1}})",
        Runtime::RecordRef(older)));
    const float lost = std::numeric_limits<float>::quiet_NaN();
    Home()
        .GetRoom(HomeRoomType::DefaultRoom)
        .SetRoomData({{"Bed", older.Position(), older.Rotation()},
                      {"Picture", {lost, 0, 0}, Engine::Quaternion::Identity()}},
                     "Wooden_Floor", "Plain_Walls");
    auto again = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});
    StepFrames(10);
    ASSERT_EQ(again->InteriorObjectIds(), (std::vector<std::string>{"Bed", "Picture"}));
    Engine::Testing::ExpectNear(again->FindInteriorObject("Bed")->Transform().Position(),
                                {-2, 0, -2}, "old keys");
    EXPECT_TRUE(again->FindInteriorObject("Bed")->HasValidPosition());
    const Engine::Vector3 picture = again->FindInteriorObject("Picture")->Transform().Position();
    EXPECT_TRUE(std::isfinite(picture.x));
    EXPECT_NEAR(picture.z, 5, 1e-4f) << "placed anew on the back wall";

    // Removing a piece unlists it and pools it.
    InteriorObject& vase = *room->FindInteriorObject("Vase");
    set->RemoveInteriorObject(vase);
    EXPECT_FALSE(room->HasInteriorObject("Vase"));
    EXPECT_EQ(room->InteriorObjectIds(), (std::vector<std::string>{"Table", "Table"}));
    EXPECT_FALSE(vase.SceneObject()->ActiveSelf());
}

// The editor's hand snaps to the half-unit grid, keeps a floor piece on its floor within its
// bounds, puts a wall piece exactly onto the wall it is dragged over, and selects only pieces of
// the current room.
TEST_F(InteriorObjectTest, TheEditorsHandSnapsClampsAndSelectsInTheCurrentRoom) {
    auto room = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});
    auto other = Room(HomeRoomType::RightRoom, {20, 2, 0}, {5, 2, 5});
    auto set = Set({room, other});
    auto hand = Engine::SceneObject::Create("Hand")->AddComponent<InteriorDragController>();

    const struct {
        float value;
        float snapped;
    } snaps[] = {{0.74f, 1.0f}, {0.25f, 0.5f}, {0.75f, 1.5f}, {-0.3f, 0.0f}, {2.2f, 2.5f}};

    for (const auto& each : snaps) {
        EXPECT_FLOAT_EQ(hand->Snap(each.value), each.snapped) << each.value;
    }

    // A 3-wide bed dragged past the room's edge stops at its bounds (x ±3.5, z ±4), on the floor.
    auto bed = Make("Bed", {0, 0, 0}, room.Get());
    Engine::Testing::ExpectNear(hand->ClampDragPosition(*bed, {12.3f, 0.8f, -9}, {0, 1, 0}, {}),
                                {3.5f, 0, -4}, "bed");
    // A picture over the side wall takes the wall's exact x, over the back wall its exact z;
    // over anything else it stays where it hangs.
    auto picture = Make("Picture", {1, 2, 5}, room.Get());
    Engine::Testing::ExpectNear(
        hand->ClampDragPosition(*picture, {-4.8f, 2.2f, 1.2f}, {1, 0, 0}, {-4.93f, 2.2f, 1.2f}),
        {-4.93f, 2.5f, 1.5f}, "side wall");
    Engine::Testing::ExpectNear(
        hand->ClampDragPosition(*picture, {1.2f, 2.2f, 4.8f}, {0, 0, -1}, {1.2f, 2.2f, 4.97f}),
        {1.5f, 2.5f, 4.97f}, "back wall");
    Engine::Testing::ExpectNear(
        hand->ClampDragPosition(*picture, {1.2f, 2.2f, 0}, {0, 1, 0}, {1.2f, 0, 0}), {1, 2, 5},
        "floor");

    int changes = 0;
    auto changed = hand->SelectionChanged.Subscribe([&changes] { ++changes; });
    auto away = Make("Table", {20, 0.5f, 0}, other.Get());
    hand->Select(*away);
    EXPECT_EQ(hand->Selected(), nullptr) << "another room's piece";
    hand->Select(*bed);
    hand->Select(*bed);
    EXPECT_EQ(hand->Selected(), bed.Get());
    EXPECT_TRUE(bed->IsSelected());
    EXPECT_EQ(changes, 1);
    hand->RemoveSelection();
    EXPECT_EQ(hand->Selected(), nullptr);
    EXPECT_FALSE(bed->IsSelected());
    EXPECT_EQ(changes, 1) << "a deselection raises nothing";
    Engine::Object::Destroy(hand->SceneObject().Get());
}

// A part's button brings its piece into the current room, or takes the piece out of whichever
// room holds it; a second press while the first piece is on its way adds no second one (F27).
// The floor tab's pieces count as placed while they stand, its coverings while the room shows
// them.
TEST_F(InteriorObjectTest, TheEditorsPartButtonsToggleOnePieceEach) {
    auto room = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});
    auto set = Set({room});
    auto screenObject = Engine::SceneObject::Create("HomeScreen");
    screenObject->AddComponent<Engine::UI::Canvas>();
    auto screen = screenObject->AddComponent<HomeScreen>();
    EXPECT_FALSE(screen->IsFloorSelected("Round_Carpet"));
    screen->AddOrRemoveInteriorObject("Round_Carpet");
    screen->AddOrRemoveInteriorObject("Round_Carpet");
    for (int i = 0; i < 200 && room->InteriorObjects().empty(); ++i) {
        StepFrame();
    }
    StepFrames(5);
    ASSERT_EQ(room->InteriorObjects().size(), 1U);
    EXPECT_TRUE(screen->IsFloorSelected("Round_Carpet"));
    Engine::Testing::ExpectNear(room->InteriorObjects().front()->Transform().Position(),
                                {0.5f, 0, 0.5f}, "in the room's middle, on its floor");
    screen->AddOrRemoveInteriorObject("Round_Carpet");
    EXPECT_TRUE(room->InteriorObjects().empty());
    EXPECT_FALSE(screen->IsFloorSelected("Round_Carpet"));
    Engine::Object::Destroy(screenObject.Get());
}

// The editor's button fetches the editor's content first (built in here); an editor that cannot
// open (no screen manager here) hands the view back at once, and the button takes taps again.
// While the editor is open the gameplay HUD is clear.
TEST_F(InteriorObjectTest, TheEditorsButtonClearsTheViewForTheEditorAndTakesItBack) {
    Loomwork::Addressable::Testing::ContentHostTest::WriteBuiltInScenes(R"(["HomeScreen"])");
    auto holder = Engine::SceneObject::Create("HomeEditorButtonHolder");
    holder->SetActive(false);
    auto buttonObject = Engine::SceneObject::Create("HomeEditorButton", holder->Transform());
    auto hud = holder->AddComponent<Engine::UI::CanvasGroup>();
    auto editor = holder->AddComponent<SwitchHomeEditorButton>();
    auto button = buttonObject->AddComponent<Loomwork::UI::LoomButton>();
    editor->SetParts(button, hud);
    holder->SetActive(true);
    Runtime::ConsoleCapture console;
    button->OnClick.Raise();
    StepFrames(20);
    EXPECT_EQ(hud->Alpha(), 1) << "the editor did not open: the view is back";
    EXPECT_TRUE(button->IsInteractable());
    editor->Show(true);
    EXPECT_EQ(hud->Alpha(), 0);
    editor->Show(false);
    EXPECT_EQ(hud->Alpha(), 1);
    Engine::Object::Destroy(holder.Get());
}

// Through the editor's touch surface, seen from a camera 10 above the room looking straight down
// (a 90° view on 800 x 400 pixels: 20 pixels a unit, the room's middle at the screen's): a drag
// that starts on a piece selects it and moves it under the finger on the grid, the view staying
// still; a drag that starts on the empty floor pans the view and moves no piece.
TEST_F(InteriorObjectTest, ADragMovesThePieceItStartsOnElseTheView) {
    Engine::Screen::SetSize(800, 400);
    auto rig = Testing::NewGameplayCamera();
    rig->Camera()->SetFieldOfView(90);
    rig->Camera()->Transform().SetLocalRotation(Engine::Quaternion::Identity());
    rig->Transform().SetPositionAndRotation({0, 10, 0}, Engine::Quaternion::Euler(90, 0, 0));
    auto guide = Engine::SceneObject::Create("FloorGuide");
    guide->AddComponent<Engine::BoxCollider>()->SetSize({40, 0.1f, 40});
    auto room = Room(HomeRoomType::DefaultRoom, {0, 2, 0}, {5, 2, 5});
    auto set = Set({room});
    auto bed = Make("Bed", {0, 0, 0}, room.Get());
    // The set makes its first room current as the hand first asks (logged).
    Runtime::ConsoleCapture console;
    auto editor = Engine::SceneObject::Create("EditorView");
    editor->SetActive(false);
    auto zone = editor->AddComponent<TouchZone>();
    auto view = editor->AddComponent<InteriorDragCamera>();
    view->SetParts(zone);
    view->SetSmoothingEnabled(false);
    auto hand = editor->AddComponent<InteriorDragController>();
    hand->SetParts(zone, view);
    editor->SetActive(true);
    StepFrame();
    const auto drag = [&](Engine::Vector2 from, Engine::Vector2 to) {
        zone->OnPointerDown({{}, from, {}});
        zone->OnBeginDrag({{}, from, {}});
        zone->OnDrag({{}, to, {}});
        StepFrame();
        zone->OnEndDrag({{}, to, {}});
        zone->OnPointerUp({{}, to, {}});
        StepFrame();
    };

    drag({400, 200}, {440, 240});
    EXPECT_EQ(hand->Selected(), bed.Get());
    Engine::Testing::ExpectNear(bed->Transform().Position(), {2.5f, 0, 2.5f}, "bed");
    Engine::Testing::ExpectNear(rig->Transform().Position(), {0, 10, 0}, "the view stays");

    drag({340, 140}, {380, 140});
    Engine::Testing::ExpectNear(bed->Transform().Position(), {2.5f, 0, 2.5f}, "bed stays");
    EXPECT_EQ(hand->Selected(), bed.Get()) << "the empty floor keeps the selection";
    EXPECT_NEAR(rig->Transform().Position().x, -2, 1e-3f) << "the view pans";
    Engine::Object::Destroy(editor.Get());
    Engine::Object::Destroy(guide.Get());
    Engine::Object::Destroy(rig->SceneObject().Get());
}

// A drop is a pack carrying the product at half size, without a hold on the walkable area: a
// floor product tagged as a piece's kind is a piece. Without the home's factories, or for an id
// the settings do not describe, nothing drops.
TEST_F(InteriorObjectTest, ADropIsAPackCarryingTheProduct) {
    auto templates = Engine::SceneObject::Create("PackTemplates");
    templates->SetActive(false);
    auto packTemplate = Engine::SceneObject::Create("HomeProductPack", templates->Transform())
                            ->AddComponent<HomeProductPackResource>();
    packTemplate->SetType(FakeResourceType::HomeProductPack);
    Engine::SceneObject::Create("FakeFactories")
        ->AddComponent<FakeResourceFactory>()
        ->SetTemplates({packTemplate});

    std::vector<Engine::Ref<HomeProductPackResource>> dropped;
    const auto drop = [&dropped](const std::string& id) {
        HomeProduct::CreateDrop(
            id, {1, 0, 2},
            [&dropped](Engine::Ref<HomeProductPackResource> pack) { dropped.push_back(pack); });
    };
    drop("Round_Carpet");
    drop("Wooden_Floor");
    drop("Bed");  // no descriptor
    StepFrames(10);
    ASSERT_EQ(dropped.size(), 2U);
    const auto carpet = dropped[0]->Product().As<InteriorObject>();
    ASSERT_TRUE(carpet);
    EXPECT_EQ(carpet->Room(), nullptr);
    EXPECT_EQ(carpet->Transform().Parent(), &dropped[0]->Transform());
    Engine::Testing::ExpectNear(carpet->Transform().LocalScale(), {0.5f, 0.5f, 0.5f}, "half size");
    EXPECT_TRUE(dropped[1]->Product().As<HomeFloor>());

    // The pack's end gives its product back at full size.
    dropped[0]->Destroy();
    Engine::Testing::ExpectNear(carpet->Transform().LocalScale(), {1, 1, 1}, "full size");

    Engine::Object::Destroy(pieces.Get());
    StepFrame();
    dropped.clear();
    drop("Round_Carpet");
    StepFrames(10);
    EXPECT_TRUE(dropped.empty()) << "no drop outside the home";
}

// A shop place without a receiver, bought from the start: its stands, poses, price label and
// the objects of its countdown (with its skip zone) and its empty stock.
std::string ShopPlace(const std::string& id) {
    return R"({"objects": [
      {"id": 1, "name": ")"
           + id + R"(", "position": {"x": 10, "y": 0, "z": 0}, "components": [
        {"id": 2, "type": "Engine.SphereCollider", "fields": {"isTrigger": true, "radius": 1.5}},
        {"id": 3, "type": "Game.HomeShopPlace", "fields": {"_entityId": 4, "_decorPlaceMesh": 11,
          "_wallPlaceMesh": 12, "_commonPlace": 13, "_decorPlace": 14, "_wallPlace": 15,
          "_priceLabel": 17, "_newItem": 18, "_outOfStock": 19, "_skipButtonHandler": 22}},
        {"id": 4, "type": "Game.EntityId", "fields": {"_id": ")"
           + id + R"("}}]},
      {"id": 11, "name": "DecorStand", "parent": 1, "active": false},
      {"id": 12, "name": "WallStand", "parent": 1, "active": false},
      {"id": 13, "name": "CommonPlace", "parent": 1, "position": {"x": 0, "y": 0, "z": 1}},
      {"id": 14, "name": "DecorPlace", "parent": 1, "position": {"x": 0, "y": 1, "z": 1}},
      {"id": 15, "name": "WallPlace", "parent": 1, "position": {"x": 0, "y": 2, "z": 2}},
      {"id": 16, "name": "PriceLabel", "parent": 1, "active": false, "components": [
        {"id": 17, "type": "Game.ResourceIndicator"}]},
      {"id": 18, "name": "NewItem", "parent": 1, "active": false},
      {"id": 19, "name": "OutOfStock", "parent": 1, "active": false},
      {"id": 20, "name": "SkipTimeZone", "parent": 1, "components": [
        {"id": 21, "type": "Engine.SphereCollider", "fields": {"isTrigger": true, "radius": 1.5}},
        {"id": 22, "type": "Game.SkipButtonHandler"}]}]})";
}

class HomeShopPlaceTest : public InteriorObjectTest {
protected:
    HomeShopPlaceTest() {
        RegisterProductionComponentTypes();
        RegisterSkipButtonComponentTypes();
        Engine::ComponentTypes::Register<ResourceIndicator>();
    }

    // The place `id`, set up on its own wake-up, once its product has had time to arrive.
    Engine::Ref<HomeShopPlace> Place(const std::string& id) {
        auto made = Engine::SceneFile::Parse(id, ShopPlace(id))
                        ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        StepFrames(10);
        return made.front()->GetComponent<HomeShopPlace>();
    }

    static bool Shown(const Engine::Transform& place, const std::string& child) {
        return place.Find(child)->SceneObject()->ActiveSelf();
    }

    // Whether the place's skip zone holds its countdown.
    static bool Skippable(const HomeShopPlace& place) {
        return place.Transform()
            .Find("SkipTimeZone")
            ->SceneObject()
            ->GetComponent<SkipButtonHandler>()
            ->IsInitialized();
    }
};

// A fresh record is due at once: each place shows the first product of its kinds on its tag's
// pose (a tabletop product over the decor stand), with its price; the save keeps what it shows.
TEST_F(HomeShopPlaceTest, ABoughtPlaceShowsItsFirstProductAtOnce) {
    auto decor = Place("decor_place");
    auto furniture = Place("furniture_place");
    ASSERT_TRUE(decor->HasInteriorObject());
    EXPECT_EQ(decor->Product()->Type(), "Vase");
    Engine::Testing::ExpectNear(decor->Product()->Transform().Position(), {10, 1, 1}, "decor pose");
    EXPECT_TRUE(Shown(decor->Transform(), "DecorStand"));
    EXPECT_FALSE(Shown(decor->Transform(), "WallStand"));
    EXPECT_TRUE(decor->PriceLabel()->SceneObject()->ActiveSelf());
    EXPECT_EQ(decor->PriceLabel()->Count(), 40);
    EXPECT_EQ(Home().GetHomeShopPlaceContainer("decor_place").Product(), "Vase");
    ASSERT_TRUE(furniture->HasInteriorObject());
    EXPECT_EQ(furniture->Product()->Type(), "Table");
    Engine::Testing::ExpectNear(furniture->Product()->Transform().Position(), {10, 0, 1},
                                "common pose");
    EXPECT_FALSE(Shown(furniture->Transform(), "DecorStand"));
    EXPECT_FALSE(furniture->NewItem()->ActiveSelf());
    EXPECT_FALSE(Skippable(*furniture)) << "nothing to skip while a product shows";
}

// A product the settings no longer describe counts as none: the place waits behind its countdown
// with nothing on show. Once every product of its kinds is bought a due place is out of stock,
// without a countdown.
TEST_F(HomeShopPlaceTest, APlaceWithoutAProductToShowStaysEmpty) {
    HomeShopPlaceContainer& stale = Home().GetHomeShopPlaceContainer("decor_place");
    stale.SetProduct("Retired_Vase");
    stale.RestartPresentation();
    auto decor = Place("decor_place");
    EXPECT_FALSE(decor->HasInteriorObject());
    EXPECT_FALSE(decor->Product());
    EXPECT_FALSE(decor->PriceLabel()->SceneObject()->ActiveSelf());
    EXPECT_TRUE(decor->NewItem()->ActiveSelf());
    EXPECT_FALSE(decor->OutOfStock()->ActiveSelf());
    EXPECT_TRUE(Skippable(*decor)) << "the countdown can be skipped";

    Home().PurchaseHomeProduct("Table");
    auto furniture = Place("furniture_place");
    EXPECT_FALSE(furniture->Product());
    EXPECT_TRUE(furniture->OutOfStock()->ActiveSelf());
    EXPECT_FALSE(furniture->NewItem()->ActiveSelf());
    EXPECT_FALSE(Skippable(*furniture)) << "no countdown to skip out of stock";
}

}  // namespace home_pieces_test
}  // namespace Game
