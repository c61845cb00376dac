/*
 * Checks single construction pieces: ground support, links, output geometry, state notifications,
 * painting, destroy effects and new ids. Most tests fill a record, let the fixture's Piece build
 * and initialise a scene object from it, then read the result back. Two tests assemble the object
 * by hand because they need components that Piece does not add. Table-driven cases share one scene
 * within a test, so pieces from earlier cases are still held there when later ones are built.
 */
#include "mechanics/construction/construction.h"

#include <gtest/gtest.h>

#include "mechanics/construction/construction_test_support.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "world/custom_vfx_type.h"

namespace Game {
namespace {

class PieceTest : public Testing::ConstructionTest {};

// Compares with a tolerance because rotated vectors carry float rounding. A failure is reported at
// these lines, so the caller's SCOPED_TRACE is what names the case.
void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(PieceTest, GroundSupportFollowsTheCellCentresHeightAboveTheGround) {
    struct Case {
        const char* name;
        float height;
        ConstructionFunction function;
        // Entering the cell upwards (and leaving it upwards).
        bool vertical;
        bool grounded;
        bool post;
    } const cases[] = {
        // The cell centre lies above the ground's top, so the ray starts outside it; exact
        // halves measure a hair short of the ground's collision margin, so 1.6 stands for 1.5.
        {"resting on the ground", 0.2f, ConstructionFunction::Default, false, true, false},
        {"0.5 above rounds to resting", 0.5f, ConstructionFunction::Default, false, true, false},
        {"1 above stands on a post", 1, ConstructionFunction::Default, false, true, true},
        {"1.6 above rounds to 2, unsupported", 1.6f, ConstructionFunction::Default, false, false,
         false},
        {"a start piece in mid-air", 6, ConstructionFunction::Start, false, true, false},
        {"an end piece in mid-air", 6, ConstructionFunction::End, false, true, false},
        {"vertical in and out on the ground", 0.2f, ConstructionFunction::Default, true, false,
         false},
    };

    // The ground has to exist before the pieces, as Piece initialises each one at once and the
    // support is read straight after.
    Ground();
    float x = -15;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case gets its own x: the seven run from -12 to 6, inside the slab, which is 40 wide
        // and reaches from -20 to 20. A longer table must stay below 20.
        x += 3;
        ConstructionContainer record =
            Record(each.name, {x, each.height, 0}, {}, {}, each.function);
        if (each.vertical) {
            // Pitching by -90 turns the piece's +z to +y. Its output pose has no rotation of its
            // own, so it is entered and left upwards. The height of 0.2 is that of the first case,
            // so only the direction takes the support away.
            record.rotation = Engine::Quaternion::Euler(-90, 0, 0);
        }
        auto piece = Piece(record);
        EXPECT_EQ(piece->HasGroundSupport(), each.grounded);
        // Piece gives the post this name. The post is a separate answer from the support: at
        // height 0.2 the piece is grounded without one, at 1 it is grounded with one.
        const auto support = piece->Transform().Find("Support");
        ASSERT_NE(support, nullptr);
        EXPECT_EQ(support->SceneObject()->ActiveSelf(), each.post);
    }
}

TEST_F(PieceTest, EmptyLinksMeanFirstAndLastAndStartAndEndArePermanent) {
    auto loose = Piece(Record("a", {0, 0, 0}, "", ""));
    EXPECT_TRUE(loose->IsFirst());
    EXPECT_TRUE(loose->IsLast());
    EXPECT_FALSE(loose->Permanent());
    EXPECT_FALSE(loose->IsFixed());
    // No piece named c exists here, so IsLast has to go by the stored id and not by finding a
    // neighbour.
    auto middle = Piece(Record("b", {0, 0, 2}, "a", "c"));
    EXPECT_FALSE(middle->IsFirst());
    EXPECT_FALSE(middle->IsLast());
    EXPECT_EQ(middle->ConstructionId(), "b");
    // This piece has the same empty links as the loose one, so being permanent and fixed must come
    // from its function.
    auto start = Piece(Record("s", {0, 0, 4}, "", "", ConstructionFunction::Start));
    EXPECT_TRUE(start->Permanent());
    EXPECT_TRUE(start->IsFixed());
}

TEST_F(PieceTest, OutputRaysFollowTheShapeAndTheInstallAngle) {
    // A straight piece at the origin facing +z: P = (0, 0, 2), F = +z, U = +y, R = +x.
    auto piece = Piece(Record("a", {0, 0, 0}));

    // The type and angle are those of the piece that would follow, not of the straight piece
    // asked. That piece's cell has its centre at P + F = (0, 0, 3), and the ray starts 0.9 from
    // there along the exit direction, 0.1 inside the cell's face. A straight exit gives z = 3 +
    // 0.9 = 3.9, and a right turn gives x = 0.9 with z still 3.
    struct Case {
        ConstructionType type;
        float angle;
        Engine::Vector3 origin;
        Engine::Vector3 direction;
    } const cases[] = {
        {ConstructionType::IPipe, 0, {0, 0, 3.9f}, {0, 0, 1}},
        {ConstructionType::ConveyorForward, 0, {0, 0, 3.9f}, {0, 0, 1}},
        {ConstructionType::LPipe, 0, {0, -0.9f, 3}, {0, -1, 0}},
        // 45 rounds and divides to q = 0: the elbow still turns down.
        {ConstructionType::LPipe, 45, {0, -0.9f, 3}, {0, -1, 0}},
        {ConstructionType::LPipe, 90, {0.9f, 0, 3}, {1, 0, 0}},
        {ConstructionType::LPipe, 180, {0, 0.9f, 3}, {0, 1, 0}},
        {ConstructionType::LPipe, 270, {-0.9f, 0, 3}, {-1, 0, 0}},
        // No exit: the origin is P + F and the direction zero.
        {ConstructionType::LPipe, 360, {0, 0, 3}, {0, 0, 0}},
        {ConstructionType::LPipe, -90, {0, 0, 3}, {0, 0, 0}},
        {ConstructionType::ConveyorRight, 0, {0.9f, 0, 3}, {1, 0, 0}},
        {ConstructionType::ConveyorLeft, 0, {-0.9f, 0, 3}, {-1, 0, 0}},
        {ConstructionType::ConveyorUp, 0, {0, 0.9f, 3}, {0, 1, 0}},
        {ConstructionType::ConveyorDown, 0, {0, -0.9f, 3}, {0, -1, 0}},
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(each.type)) + " at "
                     + std::to_string(each.angle));
        const ConstructionRay ray = piece->GetOutputRay(each.type, each.angle);
        ExpectNear(ray.origin, each.origin);
        ExpectNear(ray.direction, each.direction);
    }
    // The install angles turn the following piece's up axis: 0 up, 90 -R, 180 down, 270 R.
    ExpectNear(piece->GetOutputPose(0).position, {0, 0, 2});
    // These agree with the elbow rows above, where the exit is opposite to the up axis: at 90 up
    // is -x and the elbow leaves towards +x.
    ExpectNear(piece->GetOutputPose(0).rotation * Engine::Vector3::Up(), {0, 1, 0});
    ExpectNear(piece->GetOutputPose(90).rotation * Engine::Vector3::Up(), {-1, 0, 0});
    ExpectNear(piece->GetOutputPose(180).rotation * Engine::Vector3::Up(), {0, -1, 0});
    ExpectNear(piece->GetOutputPose(270).rotation * Engine::Vector3::Up(), {1, 0, 0});
    // The install angle is a roll about the exit direction, so forward stays +z.
    ExpectNear(piece->GetOutputPose(90).rotation * Engine::Vector3::Forward(), {0, 0, 1});
}

// Records each notification in call order, so a repeated one shows up as an extra entry and not
// just as the same final state.
class CountingComponent final : public ConstructionComponent {
public:
    void ConnectionStateChanged(bool connected) override { connections.push_back(connected); }

    void FinishedStateChanged(bool finished) override { finishes.push_back(finished); }

    std::vector<bool> connections;
    std::vector<bool> finishes;
};

TEST_F(PieceTest, StateChangesReachTheComponentsOnlyWhenTheyChange) {
    // Built by hand so that the counting component is on the object before Construction is added
    // and initialised. SetParts is not called, so Initialize also has to cope with having no
    // renderers, support or emitter.
    auto object = Engine::SceneObject::Create("Piece");
    auto component = object->AddComponent<CountingComponent>();
    auto piece = object->AddComponent<Construction>();
    piece->Initialize(std::make_shared<ConstructionContainer>(Record("a", {0, 0, 0})));
    // A new piece starts unfinished and unconnected, so setting false is no change and must stay
    // silent.
    piece->SetFinished(false);
    piece->SetConnected(false);
    EXPECT_TRUE(component->finishes.empty());
    EXPECT_TRUE(component->connections.empty());
    piece->SetConnected(true);
    // The repeat must add no second entry, whereas finishing and unfinishing are two changes and
    // give two.
    piece->SetConnected(true);
    piece->SetFinished(true);
    piece->SetFinished(false);
    EXPECT_EQ(component->connections, std::vector<bool>{true});
    EXPECT_EQ(component->finishes, (std::vector<bool>{true, false}));
    EXPECT_EQ(component->GetConstruction(), piece.Get());
}

TEST_F(PieceTest, TheColourGoesIntoTheClampedSlotAndAMissingSetKeepsTheLook) {
    // Slot 1 of two: the paint slot takes the colour, the body stays.
    auto red = Piece(Record("a", {0, 0, 0}));
    auto materials = red->Renderers()[0]->SharedMaterials();
    EXPECT_EQ(materials[0]->Name(), "Body");
    EXPECT_EQ(materials[1]->Name(), "Construction_Red");
    // Slot 5 of one renderer's two is its last; a renderer without slots is skipped.
    auto object = Engine::SceneObject::Create("Wide");
    auto piece = object->AddComponent<Construction>();
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials(
        {Engine::Material::Create("Body"), Engine::Material::Create("Paint")});
    auto bare = object->AddComponent<Engine::MeshRenderer>();
    // Both renderers get the same slot number, which is clamped for each on its own: two slots
    // turn 5 into index 1, while no slots leave no valid index at all.
    piece->SetParts({}, false, {}, {renderer, bare}, 5, {});
    piece->Initialize(std::make_shared<ConstructionContainer>(Record("b", {0, 0, 0})));
    EXPECT_EQ(renderer->SharedMaterials()[1]->Name(), "Construction_Red");
    EXPECT_TRUE(bare->SharedMaterials().empty());
    // Blue pipes have no set here: the template's look stays, with one error.
    ConstructionContainer blue = Record("c", {0, 0, 0});
    blue.color = ConstructionColor::Blue;
    auto unpainted = Piece(blue);
    EXPECT_EQ(unpainted->Renderers()[0]->SharedMaterials()[1]->Name(), "Paint");
    // The count covers the whole test, so the two red pieces before must have logged nothing.
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].message, "No construction colour set for IPipe Blue");
}

TEST_F(PieceTest, TheEmitterTakesTheDestroyEffectOfTheColour) {
    struct Case {
        ConstructionColor color;
        CustomVfxType destroy;
    } const cases[] = {
        {ConstructionColor::Green, CustomVfxType::FxPipeDestroyGreen},
        {ConstructionColor::Blue, CustomVfxType::FxPipeDestroyBlue},
        {ConstructionColor::Red, CustomVfxType::FxPipeDestroyRed},
        {ConstructionColor::Yellow, CustomVfxType::FxPipeDestroyYellow},
        {ConstructionColor::None, CustomVfxType::None},
    };

    // Piece gives each emitter the same red resource, and the fixture's settings hold materials
    // for two colours at most, so the effect has to come from the record's colour alone.
    for (const Case& each : cases) {
        ConstructionContainer record = Record("a", {0, 0, 0});
        record.color = each.color;
        auto piece = Piece(record);
        EXPECT_EQ(static_cast<int>(piece->Emitter()->DestroyVfx()), static_cast<int>(each.destroy));
    }
    // Pins the numbers themselves, so renumbering either effect fails here even though the table
    // above would still pass.
    EXPECT_EQ(static_cast<int>(CustomVfxType::FxPipeDestroyGreen), 95);
    EXPECT_EQ(static_cast<int>(CustomVfxType::FxPipeDestroyYellow), 98);
}

TEST_F(PieceTest, NewIdsAreLowerCaseGroupedHexadecimal) {
    const std::string id = Construction::NewId();
    // 32 digits and 4 dashes make 36 characters, in groups of 8, 4, 4, 4 and 12, which puts the
    // dashes at 8, 13, 18 and 23.
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(id[i], '-');
        } else {
            // The cast is needed because isxdigit is undefined for negative char values. It also
            // accepts A to F, hence the separate check for upper case.
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) && !std::isupper(id[i]));
        }
    }
    EXPECT_NE(Construction::NewId(), id);
}

}  // namespace
}  // namespace Game
