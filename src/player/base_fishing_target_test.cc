/*
 * Checks how a rod's value becomes a fishing power and how that power decides whether fishing
 * begins and ends. The fixture builds a fisher with a real tool controller holding an axe and a
 * rod, so the tests can see the tool in hand as well as the target's own flag.
 */
#include "player/base_fishing_target.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "player/character_tool.h"
#include "player/player_test_support.h"

namespace Game {
namespace {

class FishingTargetTest : public Testing::PlayerTest {
protected:
    FishingTargetTest() {
        auto character = Engine::SceneObject::Create("Fisher");
        // The figure stays inactive until the tools and the target have their parts, so nothing
        // that runs on activation meets a half-built fisher.
        character->SetActive(false);
        tools = character->AddComponent<CharacterToolController>();
        auto axe = Engine::SceneObject::Create("Axe", character->Transform())
                       ->AddComponent<CharacterTool>();
        axe->SetActions(CharacterAction::UseAxe, {});
        auto rod = Engine::SceneObject::Create("Rod", character->Transform())
                       ->AddComponent<CharacterTool>();
        rod->SetActions(CharacterAction::UseFishingRod, {});
        tools->SetParts({axe, rod}, {}, {}, {});
        target = character->AddComponent<BaseFishingTarget>();
        target->SetFisherParts({}, tools);
        character->SetActive(true);
    }

    // Gives "none" when no tool is selected, so that state can be compared like a tool's name.
    std::string Selected() const {
        return tools->Selected() != nullptr ? tools->Selected()->SceneObject()->Name() : "none";
    }

    Engine::Ref<CharacterToolController> tools;
    Engine::Ref<BaseFishingTarget> target;
};

TEST_F(FishingTargetTest, TheRodsValueCountsInWholeLevelsAndSaturates) {
    struct Case {
        float value;
        int power;
    };

    // 0.9 gives 0, which counts as no rod, and -1.5 gives -1 because truncation goes towards zero.
    // The two huge values lie far outside the int range and land on its ends.
    for (const Case& each : {Case{2.7f, 2}, Case{0.9f, 0}, Case{-1.5f, -1},
                             Case{std::numeric_limits<float>::quiet_NaN(), 0},
                             Case{1e20f, std::numeric_limits<int>::max()},
                             Case{-1e20f, std::numeric_limits<int>::min()}}) {
        target->FishingToolUpdated(each.value);
        EXPECT_EQ(target->FishingPower(), each.power) << each.value;
    }
}

TEST_F(FishingTargetTest, OnlyARodTakesUpAndPutsAwayTheFishingTool) {
    // The selection at the start is recorded, not assumed, since the test only needs it to stay
    // unchanged without a rod.
    const std::string before = Selected();
    target->FishingToolUpdated(0);
    target->BeginFishing();
    EXPECT_FALSE(target->FishingStarted());
    EXPECT_EQ(Selected(), before);
    target->EndFishing();
    EXPECT_EQ(Selected(), before);

    target->FishingToolUpdated(1);
    target->BeginFishing();
    EXPECT_TRUE(target->FishingStarted());
    EXPECT_EQ(Selected(), "Rod");
    target->EndFishing();
    EXPECT_FALSE(target->FishingStarted());
    EXPECT_EQ(Selected(), "none");
    // The rod gone while fishing: the end leaves the fishing as it stands.
    target->BeginFishing();
    target->FishingToolUpdated(0);
    target->EndFishing();
    EXPECT_TRUE(target->FishingStarted());
}

}  // namespace
}  // namespace Game
