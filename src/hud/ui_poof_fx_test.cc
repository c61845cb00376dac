/*
 * Checks that a poof emits the count asked for, falls back to the default for zero and negative
 * counts, and leaves the system not playing.
 */
#include "hud/ui_poof_fx.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

class UIPoofFxTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(UIPoofFxTest, APoofEmitsItsCountOrTheDefaultFifteen) {
    const auto object = Engine::SceneObject::Create("Poof");
    const auto system = object->AddComponent<Engine::ParticleSystem>();
    const auto poof = object->AddComponent<UIPoofFx>();
    poof->SetParticleSystem(system);

    struct Case {
        int asked;
        int emitted;
    };

    int total = 0;
    // The emitted count adds up over the bursts, so the expected totals are 15, 30, 31 and 71.
    for (const Case c : {Case{0, 15}, Case{-3, 15}, Case{1, 1}, Case{40, 40}}) {
        poof->Play(c.asked);
        total += c.emitted;
        EXPECT_EQ(system->EmittedCount(), total) << c.asked;
    }
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
}  // namespace Game
