/*
 * Checks where an intro castle gate leads, first by asking gates built from JSON field data, then
 * by walking the hero into one. The settings passed to the fixture's start hold a sequence of two
 * intro levels, so the indices inside it are 0 and 1.
 */
#include "level/travel/intro_castle_gate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/travel/travel_test_support.h"
#include "platform/runtime/data_record.h"
#include "save/current_save.h"
#include "save/location_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class IntroCastleGateTest : public Testing::TravelTest {
protected:
    void SetUp() override {
        Start(R"({"_levelSettings": {"_introLevelSequence": ["Intro_1", "Intro_2"]}})");
    }

    // A gate whose trigger zone stands at x = 0, its index read from the scene's data.
    Engine::Ref<IntroCastleGate> MakeGate(const char* fields) {
        auto object = Engine::SceneObject::Create("CastleGate");
        // Inactive until the index is read and gate and zone know each other, so that neither is
        // enabled half wired.
        object->SetActive(false);
        auto gate = object->AddComponent<IntroCastleGate>();
        Runtime::PopulateFromJsonText(fields, Runtime::RecordRef(*gate));
        auto trigger = TriggerZone(0);
        trigger->SceneObject()->Transform().SetParent(&object->Transform());
        // The link goes both ways: the zone calls the gate on the hero's entry, and the gate holds
        // its zone.
        trigger->SetGate(gate);
        gate->SetTrigger(trigger);
        object->SetActive(true);
        return gate;
    }
};

TEST_F(IntroCastleGateTest, LeadsToTheIntroLevelOfItsIndexAndPastTheEndToTheHomeIsland) {
    struct Case {
        const char* fields;
        const char* level;
    };

    // Index 2 is the first past the end, 7 lies well past it and -1 before the start; all three
    // give the home level.
    for (const Case& c : {Case{R"({"_index": 0})", "Intro_1"}, Case{R"({"_index": 1})", "Intro_2"},
                          Case{R"({"_index": 2})", "Level"}, Case{R"({"_index": 7})", "Level"},
                          Case{R"({"_index": -1})", "Level"}}) {
        auto gate = MakeGate(c.fields);
        EXPECT_EQ(gate->TargetLevel(), c.level) << c.fields;
        // The guidance sees the same destination.
        EXPECT_EQ(static_cast<const IslandGate&>(*gate).TargetLevel(), c.level) << c.fields;
        EXPECT_FALSE(gate->IsExit());
        EXPECT_FALSE(static_cast<const IslandGate&>(*gate).IsExit());
        EXPECT_EQ(gate->TargetLevelPoint(), "");
        EXPECT_EQ(gate->Container(), nullptr);
        EXPECT_EQ(gate->SkipPlacement(), "");
        EXPECT_EQ(gate->SkipTicketPlacement(), "");
        // Every case puts its zone at x = 0, so this one is switched off before the next is built.
        gate->SceneObject()->SetActive(false);
    }
}

TEST_F(IntroCastleGateTest, WalkingThroughTheGateStartsTheNextIntroLevel) {
    MakeGate(R"({"_index": 1})");
    auto hero = Hero();

    MoveTo(*hero, 0);

    // The plain trip of every gate: no hero removal or exit report first.
    EXPECT_THAT(*trace, ElementsAre("download Intro_2", "restart style 0"));
    // Index 1 names the second level, and the save's location has moved there too.
    EXPECT_EQ(SaveArea<LocationArea>(save)->CurrentLocation(), "Intro_2");
}

}  // namespace
}  // namespace Game
