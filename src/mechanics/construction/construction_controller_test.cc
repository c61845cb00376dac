/*
 * Checks the controller against hand-made levels: chains that finish and open again, a failing
 * install, records kept in a save, unfit saved records, unsupported sides, broken links and the
 * questions asked before a piece is joined. The tests build records, start a controller over them
 * and compare the walked ids, the raised events and the records left. Events are gathered in one
 * list, so their order is checked as well as their number.
 */
#include "mechanics/construction/construction_controller.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "mechanics/construction/construction_test_support.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_object.h"
#include "production/construction_resources.h"
#include "production/emitters_test_support.h"
#include "production/resource_pickups.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

using Events = std::vector<std::string>;

// Gives the tests a factory with two pipe templates, a way to start a controller over given
// records and the list of events it raised. The factory gets no conveyor template, so the tests
// lay pipes only.
class ControllerTest : public Testing::ConstructionTest {
protected:
    ControllerTest() {
        // The placed pieces' factory with a straight pipe and an elbow, as the island holds them.
        auto factoryObject = Engine::SceneObject::Create("ConstructionFactory");
        factory = factoryObject->AddComponent<ConstructionFactory>();
        std::vector<Engine::Ref<ConstructionUnit>> units;
        for (ConstructionType type : {ConstructionType::IPipe, ConstructionType::LPipe}) {
            ConstructionContainer shape = Record("template", {0, 0, 0});
            shape.type = type;
            auto piece = Piece(shape);
            auto unit = piece->SceneObject()->AddComponent<ConstructionUnit>();
            unit->SetType(static_cast<ConstructionVisualType>(type));
            unit->SetConstruction(piece);
            piece->SceneObject()->SetActive(false);
            units.push_back(unit);
        }
        factory->SetTemplates(std::move(units));
    }

    // The controller over `records`, started like a level's.
    Engine::Ref<ConstructionController> Controller(std::vector<ConstructionContainer> records) {
        auto object = Engine::SceneObject::Create("ConstructionController");
        // Kept inactive until the data and listeners are in place, because Awake reads the records
        // as soon as the object becomes active.
        object->SetActive(false);
        object->AddComponent<ConstructionLevelData>()->SetInitialConstructions(std::move(records));
        auto controller = object->AddComponent<ConstructionController>();
        controller->ConstructionFinished.Add([this](const std::string& start, bool finished) {
            events.push_back("finished " + start + " " + (finished ? "true" : "false"));
        });
        controller->Initialized.Add([this] { events.push_back("initialized"); });
        object->SetActive(true);
        // Start, which creates the pieces and walks the chains, runs within this frame step.
        StepFrame();
        return controller;
    }

    // The ids of a chain, start first.
    static std::vector<std::string> Ids(const ConstructionController& controller,
                                        const std::string& start) {
        std::vector<std::string> ids;
        if (const ConstructionSequence* sequence = controller.GetConstructionSequence(start)) {
            for (const auto& each : *sequence) {
                ids.push_back(each->Id());
            }
        }
        return ids;
    }

    // The start at z 0, a laid piece at z 2, a gap at z 4, the end at z 6: 3 up in the air.
    static std::vector<ConstructionContainer> OpenChain() {
        using F = ConstructionFunction;
        // Neither a nor e names the other, so e stays outside the walk until a piece is laid
        // between them.
        return {Record("s", {0, 3, 0}, "", "a", F::Start), Record("a", {0, 3, 2}, "s", ""),
                Record("e", {0, 3, 6}, "", "", F::End)};
    }

    Engine::Ref<ConstructionFactory> factory;
    Events events;
};

// s links straight to e, so the walk is s, e and ends on an end piece. The exact list shows that
// the finished event comes once and before Initialized, and e must have taken on both states.
TEST_F(ControllerTest, AStartJoinedToAnEndIsFinishedOnceBeforeInitialized) {
    using F = ConstructionFunction;
    auto controller = Controller(
        {Record("s", {0, 0, 0}, "", "e", F::Start), Record("e", {0, 0, 2}, "s", "", F::End)});
    EXPECT_EQ(events, (Events{"finished s true", "initialized"}));
    EXPECT_TRUE(controller->IsConstructionFinished("s"));
    EXPECT_EQ(Ids(*controller, "s"), (std::vector<std::string>{"s", "e"}));
    EXPECT_TRUE(controller->TryGetConstruction("e")->Connected());
    EXPECT_TRUE(controller->TryGetConstruction("e")->Finished());
}

// Follows one chain through four states: open, joined, opened and joined again. The finished event
// has to come at each change and at no other time.
TEST_F(ControllerTest, JoiningTheEndFinishesAndRemovingALaidPieceOpensAgain) {
    auto controller = Controller(OpenChain());
    EXPECT_EQ(events, Events{"initialized"});
    EXPECT_EQ(Ids(*controller, "s"), (std::vector<std::string>{"s", "a"}));
    EXPECT_FALSE(controller->TryGetConstruction("e")->Connected());
    // This is the shared record in the level's list, so what Install and Uninstall do to e's links
    // can be read through it afterwards.
    auto end = controller->TryGetContainer("e");
    auto joint = controller->Install(ConstructionType::IPipe, ConstructionColor::Red, {0, 3, 4},
                                     Engine::Quaternion::Identity(), "a", end);
    ASSERT_TRUE(joint);
    EXPECT_EQ(end->previousId, joint->Id());
    EXPECT_EQ(controller->TryGetContainer("a")->nextId, joint->Id());
    EXPECT_EQ(Ids(*controller, "s"), (std::vector<std::string>{"s", "a", joint->Id(), "e"}));
    EXPECT_EQ(events, (Events{"initialized", "finished s true"}));
    // Taking the joint out opens the chain again; "a" hangs on the start and the end stands on
    // its own, so both sides stay.
    controller->Uninstall(joint->Id());
    // The walk after the removal stops at a, which is no end piece, so s turns from finished to
    // open and a third event follows.
    EXPECT_EQ(events, (Events{"initialized", "finished s true", "finished s false"}));
    EXPECT_EQ(Ids(*controller, "s"), (std::vector<std::string>{"s", "a"}));
    EXPECT_TRUE(controller->TryGetContainer("a")->nextId.empty());
    EXPECT_TRUE(controller->TryGetContainer("e")->previousId.empty());
    // e is no longer reached from s, so the walk takes back its connected and finished states.
    EXPECT_FALSE(controller->TryGetConstruction("e")->Connected());
    EXPECT_FALSE(controller->TryGetConstruction("e")->Finished());
    // A second report of the removed piece changes nothing.
    const std::string removed = joint->Id();
    // Uses the copied id, as the joint's object may be handed out again.
    controller->Uninstall(removed);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(controller->TryGetContainer("a"));
    // A new joint may reuse the removed one's object; the old id stays gone.
    auto again = controller->Install(ConstructionType::IPipe, ConstructionColor::Red, {0, 3, 4},
                                     Engine::Quaternion::Identity(), "a", end);
    ASSERT_TRUE(again);
    EXPECT_EQ(Ids(*controller, "s"), (std::vector<std::string>{"s", "a", again->Id(), "e"}));
    EXPECT_TRUE(again->Connected());
    // The registry still lists the old id, possibly with the new joint's object behind it. Without
    // the removed mark this call could take out the new joint, and the last event would then be a
    // false one.
    controller->Uninstall(removed);
    EXPECT_EQ(events.back(), "finished s true");
    EXPECT_TRUE(controller->IsConstructionFinished("s"));
}

// The failure comes after Install has already changed both neighbours and the list, so this checks
// the way back: three records, open links, the same chain and no new event.
TEST_F(ControllerTest, AnInstallWithoutATemplateLeavesEveryRecordAsItWas) {
    auto controller = Controller(OpenChain());
    // The templates go after the start, so s, a and e exist and only the install finds none.
    factory->SetTemplates({});
    auto end = controller->TryGetContainer("e");
    EXPECT_FALSE(controller->Install(ConstructionType::IPipe, ConstructionColor::Red, {0, 3, 4},
                                     Engine::Quaternion::Identity(), "a", end));
    EXPECT_EQ(controller->Container().constructions.size(), 3u);
    EXPECT_TRUE(controller->TryGetContainer("a")->nextId.empty());
    EXPECT_TRUE(end->previousId.empty());
    EXPECT_EQ(Ids(*controller, "s"), (std::vector<std::string>{"s", "a"}));
    EXPECT_EQ(events, Events{"initialized"});
}

// Plays two runs over one save. The first lays a joint and removes b; the second starts from a
// reread copy of that save with one more authored chain and has to combine the two.
TEST_F(ControllerTest, LaidAndRemovedPiecesComeBackFromTheSaveInTheNextRun) {
    using F = ConstructionFunction;
    auto provider = std::make_shared<Testing::RecordingProvider>();
    Testing::InstallSaveProvider(provider);
    std::vector<ConstructionContainer> authored = OpenChain();
    authored.push_back(Record("t", {5, 3, 0}, "", "b", F::Start));
    authored.push_back(Record("b", {5, 3, 2}, "t", ""));
    auto controller = Controller(authored);
    const std::string level = controller->SceneObject()->Scene().Name();
    const auto saved = [&] {
        return AreaOf<TimersAndOffersArea>(*provider->Data()).FindConstructionLevelContainer(level);
    };
    EXPECT_FALSE(saved()) << "nothing laid or removed yet";
    auto joint = controller->Install(ConstructionType::IPipe, ConstructionColor::Red, {0, 3, 4},
                                     Engine::Quaternion::Euler(0, 90, 0), "a",
                                     controller->TryGetContainer("e"));
    ASSERT_TRUE(joint);
    ASSERT_TRUE(saved());
    controller->Uninstall("b");
    // b was authored, so its id is noted; a laid piece would leave no note.
    EXPECT_EQ(saved()->removedIds, std::vector<std::string>{"b"});
    // The first controller is destroyed and a frame passes before the next one is made, so the two
    // runs do not overlap.
    Engine::Object::Destroy(controller->SceneObject().Get());
    StepFrame();

    // The next run reads the written save; the level has gained a chain since.
    provider->SetData(Testing::Reread(*provider->Data()));
    authored.push_back(Record("n", {9, 3, 0}, "", "", F::Start));
    events.clear();
    // Of the authored records s, a, e and t are already saved, b is noted as removed and only n is
    // new.
    auto next = Controller(authored);
    EXPECT_EQ(Ids(*next, "s"), (std::vector<std::string>{"s", "a", joint->Id(), "e"}));
    EXPECT_EQ(events, (Events{"finished s true", "initialized"}));
    const auto laid = next->TryGetConstruction(joint->Id());
    ASSERT_TRUE(laid);
    EXPECT_EQ(laid->Transform().Position(), (Engine::Vector3{0, 3, 4}));
    EXPECT_LT(Engine::Quaternion::Angle(laid->Transform().Rotation(),
                                        Engine::Quaternion::Euler(0, 90, 0)),
              0.01f);
    EXPECT_FALSE(next->TryGetContainer("b")) << "the removed piece stays away";
    // The saved t has lost its link to b. Had the authored t been taken instead, its link would
    // lead nowhere and log an error, which the console check at the end would catch.
    EXPECT_EQ(Ids(*next, "t"), std::vector<std::string>{"t"});
    EXPECT_EQ(Ids(*next, "n"), std::vector<std::string>{"n"}) << "a piece authored since joins";
    EXPECT_TRUE(console.Entries().empty());
}

// The list holds 7 hand-made entries and 4096 extras, 4103 in all. Five cannot stand: no id, a
// NaN, an infinity, a zero turn and a null. That leaves 4098, so the limit cuts the last 2, and
// the single line reports 5 + 2 = 7.
TEST_F(ControllerTest, SavedPiecesThatCannotStandAreLeftOutWithOneError) {
    using F = ConstructionFunction;
    auto provider = std::make_shared<Testing::RecordingProvider>();
    Testing::InstallSaveProvider(provider);
    // The save finds a level by scene name, so a throwaway object supplies it before a controller
    // exists.
    const std::string level = Engine::SceneObject::Create("Probe")->Scene().Name();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ConstructionLevelContainer records;
    records.constructions = {
        std::make_shared<ConstructionContainer>(Record("s", {0, 3, 0}, "", "a", F::Start)),
        std::make_shared<ConstructionContainer>(Record("a", {0, 3, 2}, "s", "")),
        std::make_shared<ConstructionContainer>(Record("", {0, 3, 4})),
        std::make_shared<ConstructionContainer>(Record("far", {nan, 3, 4})),
        std::make_shared<ConstructionContainer>(Record("endless", {0, 3, HUGE_VALF})),
        std::make_shared<ConstructionContainer>(Record("turnless", {0, 3, 6})),
        nullptr};
    records.constructions[5]->rotation = {0, 0, 0, 0};
    for (int i = 0; i < static_cast<int>(ConstructionController::kMaxSavedPieces); ++i) {
        records.constructions.push_back(std::make_shared<ConstructionContainer>(
            Record("extra" + std::to_string(i), {20, 3, 2.f * static_cast<float>(i)})));
    }
    AreaOf<TimersAndOffersArea>(*provider->Data())
        .SetConstructionLevelContainer(level, std::move(records));
    auto controller = Controller(OpenChain());
    // s and a stand first in the list, so the cut at its end does not reach them.
    EXPECT_EQ(Ids(*controller, "s"), (std::vector<std::string>{"s", "a"}));
    // The authored end, missing from the saved records, joins after the cap.
    EXPECT_EQ(controller->Container().constructions.size(),
              ConstructionController::kMaxSavedPieces + 1);
    EXPECT_TRUE(controller->TryGetContainer("e"));
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].message,
              "Construction: 7 saved pieces of " + level + " left out");
}

// Runs the chain s, a, b, c twice and removes a. With nothing below, b and c go and each drops
// once; with a ledge under c alone, that one support keeps b as well.
TEST_F(ControllerTest, AnOpenSideInTheAirGoesWithItsDropsUnlessOnePieceRests) {
    using F = ConstructionFunction;
    Ground();
    auto pickups = std::make_shared<Testing::RecordingPickups>();
    ResourcePickups::SetCurrent(pickups);
    for (const bool ledge : {false, true}) {
        SCOPED_TRACE(ledge ? "c rests on a ledge" : "b and c hang in the air");
        const float x = ledge ? 10 : 0;
        if (ledge) {
            auto object = Engine::SceneObject::Create("Ledge");
            // The box is 1 high around y 2.3, so its top lies at 2.8, just below the pieces at 3,
            // and it spans z 6 to 8, where c stands.
            object->Transform().SetPosition({x, 2.3f, 7});
            object->AddComponent<Engine::BoxCollider>()->SetSize({2, 1, 2});
        }
        const std::string p = ledge ? "l" : "";
        auto controller = Controller({Record(p + "s", {x, 3, 0}, "", p + "a", F::Start),
                                      Record(p + "a", {x, 3, 2}, p + "s", p + "b"),
                                      Record(p + "b", {x, 3, 4}, p + "a", p + "c"),
                                      Record(p + "c", {x, 3, 6}, p + "b", "")});
        EXPECT_EQ(controller->TryGetConstruction(p + "c")->HasGroundSupport(), ledge);
        pickups->drops.clear();
        controller->Uninstall(p + "a");
        EXPECT_EQ(static_cast<bool>(controller->TryGetContainer(p + "b")), ledge);
        EXPECT_EQ(static_cast<bool>(controller->TryGetContainer(p + "c")), ledge);
        // Two drops, not three: a was removed on request, and Uninstall makes only the hanging
        // pieces drop.
        EXPECT_EQ(pickups->drops.size(), ledge ? 0u : 2u);
        EXPECT_EQ(Ids(*controller, p + "s"), std::vector<std::string>{p + "s"});
        EXPECT_TRUE(controller->TryGetContainer(p + "s")->nextId.empty());
        controller->SceneObject()->SetActive(false);
    }
    // The current pickups are shared state, so they are reset for the tests that follow.
    ResourcePickups::SetCurrent(nullptr);
}

// One start for each kind of break. The walk reports the refused next piece if there is one (a and
// z) and the last good piece if there is none (x), in the order of the starts.
TEST_F(ControllerTest, BrokenAndCyclicLinksStopTheWalkWithTheErrorLine) {
    using F = ConstructionFunction;
    // b leads back to a; z names itself; x names a piece that does not exist.
    auto controller = Controller(
        {Record("s", {0, 0, 0}, "", "a", F::Start), Record("a", {0, 0, 2}, "s", "b"),
         Record("b", {0, 0, 4}, "a", "a"), Record("y", {5, 0, 0}, "", "z", F::Start),
         Record("z", {5, 0, 2}, "y", "z"), Record("x", {9, 0, 0}, "", "gone", F::Start)});
    EXPECT_EQ(Ids(*controller, "s"), (std::vector<std::string>{"s", "a", "b"}));
    // z is listed and live but links to itself, so it never enters the chain.
    EXPECT_EQ(Ids(*controller, "y"), std::vector<std::string>{"y"});
    EXPECT_EQ(Ids(*controller, "x"), std::vector<std::string>{"x"});
    std::vector<std::string> errors;
    for (const auto& entry : console.Entries()) {
        errors.push_back(entry.message);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"Construction a was wrong PreviousId s or b",
                                                "Construction z was wrong PreviousId y or z",
                                                "Construction x was wrong PreviousId  or gone"}));
    // The cycle does not hang the removal's walks either: b's forward side is a, in the air.
    controller->Uninstall("b");
    // The backward walk from b meets a and then s, which counts as supported and so clears that
    // side; a goes as part of the forward side alone. With a gone, s.nextId is empty.
    EXPECT_EQ(Ids(*controller, "s"), std::vector<std::string>{"s"});
    EXPECT_FALSE(controller->TryGetContainer("a"));
}

TEST_F(ControllerTest, ResourceTablesAndCompatibility) {
    const auto unpainted = ResourceTypeToConstruction(ResourceType::PipeUnpainted);
    EXPECT_FALSE(unpainted);
    const auto red = ResourceTypeToConstruction(ResourceType::ConveyorRed);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->color, ConstructionColor::Red);
    EXPECT_EQ(red->types.size(), 5u);
    EXPECT_FALSE(ResourceTypeToConstruction(ResourceType::Wood));

    auto controller = Controller({});
    ConstructionContainer green = Record("g", {0, 0, 0});
    green.type = ConstructionType::LPipe;
    green.color = ConstructionColor::Green;
    // An elbow gives the same resource as a straight pipe of its colour, since only the set and
    // the colour count. Comparing the number itself catches a shift in the enum's values.
    EXPECT_EQ(static_cast<int>(ConstructionController::ConstructionToResourceType(*Piece(green))),
              527);
    green.color = ConstructionColor::None;
    EXPECT_EQ(ConstructionController::ConstructionToResourceType(*Piece(green)),
              ResourceType::None);
    EXPECT_TRUE(
        ConstructionController::IsCompatible(ConstructionType::LPipe, ConstructionType::IPipe));
    EXPECT_FALSE(ConstructionController::IsCompatible(ConstructionType::IPipe,
                                                      ConstructionType::ConveyorUp));
    EXPECT_EQ(ConstructionController::GetDefaultCompatible(ConstructionType::ConveyorLeft),
              ConstructionType::ConveyorForward);
}

// Each refusal changes one thing against an accepted probe: a start piece, another colour, a
// conveyor type, a direction 0.2 degrees off or a point 0.2 away, the last two over their limits
// of 0.1.
TEST_F(ControllerTest, CanConnectRefusesWhatCannotJoin) {
    using F = ConstructionFunction;
    auto controller = Controller(
        {Record("s", {0, 0, 0}, "", "", F::Start), Record("e", {0, 0, 4}, "", "", F::End)});
    for (const char* id : {"s", "e"}) {
        controller->TryGetConstruction(id)
            ->SceneObject()
            ->AddComponent<Engine::BoxCollider>()
            ->SetCenter({0, 0, 1});
    }
    const auto probe = [&](const std::string& id, ConstructionType type, ConstructionColor color,
                           const Engine::Vector3& direction, const Engine::Vector3& offset) {
        const Engine::Ref<Construction> piece = controller->TryGetConstruction(id);
        // The hit is filled in by hand, without a raycast: the collider only has to lead back to
        // the piece, and the point is the piece's position plus the offset.
        Engine::RaycastHit hit;
        hit.collider = piece->SceneObject()->GetComponent<Engine::BoxCollider>();
        hit.point = piece->Transform().Position() + offset;
        return controller->CanConnect(type, color, {hit.point, direction}, hit) != nullptr;
    };
    const Engine::Vector3 along{0, 0, 1};
    EXPECT_TRUE(probe("e", ConstructionType::IPipe, ConstructionColor::Red, along, {}));
    EXPECT_TRUE(probe("e", ConstructionType::LPipe, ConstructionColor::Red, along, {0, 0.09f, 0}));
    EXPECT_FALSE(probe("s", ConstructionType::IPipe, ConstructionColor::Red, along, {}));
    EXPECT_FALSE(probe("e", ConstructionType::IPipe, ConstructionColor::Blue, along, {}));
    EXPECT_FALSE(probe("e", ConstructionType::ConveyorForward, ConstructionColor::Red, along, {}));
    EXPECT_FALSE(probe("e", ConstructionType::IPipe, ConstructionColor::Red,
                       Engine::Quaternion::Euler(0, 0.2f, 0) * along, {}));
    EXPECT_FALSE(probe("e", ConstructionType::IPipe, ConstructionColor::Red, along, {0, 0.2f, 0}));
}

// Four calls, two events: false is already the mode at the start, and the second true changes
// nothing.
TEST_F(ControllerTest, TheModeIsRaisedOnChangeOnly) {
    auto controller = Controller({});
    std::vector<bool> modes;
    controller->ModeChanged.Add([&](bool mode) { modes.push_back(mode); });
    controller->SetDeconstructionMode(false);
    controller->SetDeconstructionMode(true);
    controller->SetDeconstructionMode(true);
    controller->SetDeconstructionMode(false);
    EXPECT_EQ(modes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Game
