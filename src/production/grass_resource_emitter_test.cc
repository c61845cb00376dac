/*
 * Cuts grass with a sickle and checks the height, drops, effect and bend, then its regrowth. The
 * fixture installs settings with a 30 s revival for corn, and NewGrass returns a field that has
 * finished growing. Tests cut through Cut, which also steps the frame that the view update waits
 * for, so the height can be read straight after it.
 */
#include "production/grass_resource_emitter.h"

#include <gtest/gtest.h>

#include "platform/engine/random_test_support.h"
#include "production/emitters_test_support.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

class GrassResourceEmitterTest : public Testing::EmitterTest {
protected:
    GrassResourceEmitterTest() {
        Testing::InstallSettings(R"({"_resourceEmitterParameters": {"_resourceEmitterSettings": [
            {"_resourceType": "Corn", "_reviveTime": 30, "_maxCollectorAngle": 45}]}})");
        // The hero already exists here, because its member initialiser runs before this body.
        hero->SetPower(UpgradeType::Sickle, 1);
    }

    // A field of grass without parts, grown to its full height.
    Engine::Ref<GrassResourceEmitter> NewGrass(bool oneStep) {
        auto grass = NewEmitter<GrassResourceEmitter>({.upgradeType = UpgradeType::Sickle}, 0,
                                                      ResourceType::Corn, false);
        // The renderer, flags and effect are set before activation, so the field starts up with
        // them.
        grass->SetParts(grass->SceneObject()->AddComponent<Engine::MeshRenderer>(), oneStep, false);
        grass->SetDestroyVfx(CustomVfxType::FxCrop);
        grass->SceneObject()->SetActive(true);
        // Two seconds in total, longer than the 1.5 s of growth, so tests start at the full 2.1.
        StepFrames(20, 0.1f);
        return grass;
    }

    // A blow and the frame its view update waits.
    void Cut(GrassResourceEmitter& grass) {
        grass.Collect(*hero);
        StepFrame(0.01f);
    }

    Engine::Ref<ResourceCollector> hero = NewHero();
};

TEST_F(GrassResourceEmitterTest, ACutLowersTheHeightByItsShareOfAHundredAndDropsOnce) {
    auto grass = NewGrass(false);
    EXPECT_EQ(grass->InitialHealth(), 100);
    EXPECT_FLOAT_EQ(grass->Height(), 2.1f);

    Cut(*grass);

    // One blow takes 25 of the 100 health: 2.1 * 75 / 100 = 1.575.
    EXPECT_FLOAT_EQ(grass->Height(), 1.575f);
    ASSERT_EQ(pickups->drops.size(), 1u);
    EXPECT_EQ(pickups->drops[0].type, ResourceType::Corn);
    EXPECT_EQ(productionServices->effects.size(), 1u);  // the destroy effect of every cut
    EXPECT_GT(grass->GrainAgentDirection().z, 0);       // bent away from the mower
    StepFrames(3, 0.1f);                                // a quarter of a second: it stops
    // Two equal readings 0.2 s apart show that the bend routine no longer writes; the value itself
    // is not checked.
    const float after = grass->GrainAgentDirection().z;
    StepFrames(2, 0.1f);
    EXPECT_EQ(grass->GrainAgentDirection().z, after);
}

TEST_F(GrassResourceEmitterTest, OneStepGrassIsFullUntilTheLastCutAndGrowsStraightBack) {
    auto grass = NewGrass(true);
    // Health falls to 75, 50 and 25, and the view stays at full height; the fourth cut reaches 0.
    for (int cut = 0; cut < 3; ++cut) {
        Cut(*grass);
        EXPECT_FLOAT_EQ(grass->Height(), 2.1f);
    }
    Cut(*grass);
    EXPECT_FLOAT_EQ(grass->Height(), 0);
    EXPECT_EQ(pickups->drops.size(), 4u);

    AdvanceClock(30);
    // Only 0.4 s of the 1.5 s growth can have passed, so the height must lie strictly between its
    // two ends.
    StepFrames(4, 0.1f);  // revived: growing back
    EXPECT_GT(grass->Height(), 0);
    EXPECT_LT(grass->Height(), 2.1f);
    Advance(1.5f);
    EXPECT_FLOAT_EQ(grass->Height(), 2.1f);
}

TEST_F(GrassResourceEmitterTest, GrassNeverTurnsGolden) {
    // Any draw would fail: a revival draws nothing.
    Engine::Testing::ScriptedRandom::Install();
    auto grass = NewGrass(false);
    for (int cut = 0; cut < 4; ++cut) {
        Cut(*grass);
    }
    // Covers the 30 s revival and the 1.5 s of growth after it.
    Advance(32);
    EXPECT_EQ(grass->Health(), 100);
    EXPECT_FALSE(grass->IsGolden());
}

}  // namespace
}  // namespace Game
