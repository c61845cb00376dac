/*
 * Checks when a construction piece can be hit and what a forced drop is worth. The fixture builds
 * pieces around a stand-alone construction whose fixed flag the tests choose, and reads the
 * results from the recorded uninstalls and drops of the emitter test support.
 */
#include "production/construction_resource_emitter.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "production/emitters_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class TestConstruction final : public EmitterConstruction {
public:
    bool fixed = false;

    bool IsFixed() const override { return fixed; }

    // The same id for every piece, so a list with exactly one entry also shows that the fixed
    // piece was not uninstalled.
    std::string ConstructionId() const override { return "Conveyor_3"; }
};

class ConstructionResourceEmitterTest : public Testing::EmitterTest {
protected:
    Engine::Ref<ConstructionResourceEmitter> NewPiece(bool fixed = false) {
        // Created inactive so that the construction and the parts are in place before the piece is
        // switched on.
        auto piece = NewEmitter<ConstructionResourceEmitter>({}, 4, ResourceType::Wood, false);
        auto construction = piece->SceneObject()->AddComponent<TestConstruction>();
        construction->fixed = fixed;
        piece->SetParts(construction, ResourceType::Wood, ResourceBehaviourType::DontDestroy);
        piece->SceneObject()->SetActive(true);
        return piece;
    }

    Engine::Ref<ResourceCollector> hero = NewHero();
};

TEST_F(ConstructionResourceEmitterTest, OnlyDestructionModeUnlocksAPieceThatIsNotFixed) {
    auto piece = NewPiece();
    auto fixed = NewPiece(true);
    // Destruction mode is still off here, so even the piece that is not fixed refuses the hit.
    EXPECT_EQ(piece->Collect(*hero), CharacterAction::Empty);
    productionServices->deconstructionMode = true;
    EXPECT_EQ(fixed->Collect(*hero), CharacterAction::Empty);
    EXPECT_FALSE(piece->Busy());
    // Four hits use up the four parts, and the last one triggers the uninstall.
    for (int i = 0; i < 4; ++i) {
        piece->Collect(*hero);
    }
    EXPECT_THAT(productionServices->uninstalled, ElementsAre("Conveyor_3"));
    EXPECT_EQ(piece->ReviveTime(), 10);
}

TEST_F(ConstructionResourceEmitterTest, AForcedDropIsWorthTheHealthInPartsHalvesToEven) {
    struct Case {
        float health;
        int count;
    };

    auto piece = NewPiece();
    // A part is worth 25 health: 62.5 makes 2.5 parts and rounds to 2, 87.5 makes 3.5 and rounds
    // to 4, and 12.4 is just under half a part and gives 0.
    for (const Case& c : {Case{62.5f, 2}, Case{87.5f, 4}, Case{100, 4}, Case{12.4f, 0}}) {
        SCOPED_TRACE(c.health);
        // Emptied for each case so that the size check counts this drop alone.
        pickups->drops.clear();
        piece->SetHeathAndUpdateView(c.health);
        piece->ForceDropDropContents({0, 0, 0});
        ASSERT_EQ(pickups->drops.size(), 1u);
        EXPECT_EQ(pickups->drops[0].amount, c.count);
        EXPECT_EQ(pickups->drops[0].flags, ResourceBehaviourType::DontDestroy);
    }

    // Without part health nothing is worth anything (and nothing divides by zero).
    auto empty = NewEmitter<ConstructionResourceEmitter>({.partHealth = 0});
    pickups->drops.clear();
    empty->ForceDropDropContents({0, 0, 0});
    // A drop is still requested, only with an amount of 0.
    ASSERT_EQ(pickups->drops.size(), 1u);
    EXPECT_EQ(pickups->drops[0].amount, 0);
}

}  // namespace
}  // namespace Game
