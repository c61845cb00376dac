/*
 * Runs a character with a kinematic body through two trigger patches, one tagged as grass and one
 * not, and reads back how its next step would sound and feel. The fixture builds the character at
 * the origin with the patches five units away on either side; the test moves it by setting its
 * position and steps frames so that physics and the module's timer run.
 */
#include "production/grass_audio_module.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "production/production_test_support.h"

namespace Game {
namespace {

class GrassAudioModuleTest : public Testing::ProductionTest {
protected:
    GrassAudioModuleTest() {
        auto character = Engine::SceneObject::Create("Hero");
        // The module's Awake copies the emitter's current step sound and haptic as defaults, so
        // the object stays inactive until the emitter has its ground values and the module has its
        // parts.
        character->SetActive(false);
        character->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        character->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        emitter = character->AddComponent<CharacterAudioEmitter>();
        emitter->SetSource(character->AddComponent<Engine::AudioSource>());
        emitter->SetStepSfx(ground);
        emitter->SetStepHapticType(StepFeedback::HapticType::HumanoidStep);
        module = character->AddComponent<GrassAudioModule>();
        module->SetParts(emitter, grass);
        character->SetActive(true);
        NewPatch("Grass", {0, 0, 5});
        NewPatch("Flowers", {0, 0, -5});
    }

    // A trigger of radius 1 at `position`, tagged `tag`.
    static void NewPatch(const std::string& tag, const Engine::Vector3& position) {
        auto patch = Engine::SceneObject::Create(tag);
        patch->SetTag(tag);
        patch->Transform().SetPosition(position);
        auto sphere = patch->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(1);
    }

    // "grass" or "ground", as the character's next step sounds and feels.
    std::string Step() const {
        const bool grassy = emitter->StepSfx() == grass
                            && emitter->StepHapticType() == StepFeedback::HapticType::Grass
                            && emitter->IsOnGrass;
        const bool plain = emitter->StepSfx() == ground
                           && emitter->StepHapticType() == StepFeedback::HapticType::HumanoidStep
                           && !emitter->IsOnGrass;
        // "mixed" means that sound, haptic and flag disagree, so a swap or a return that misses
        // one of the three fails the comparison.
        return grassy ? "grass" : plain ? "ground" : "mixed";
    }

    // Member initialisers run before the constructor body, so both clips exist when the body hands
    // them out.
    Engine::Ref<Engine::AudioClip> ground{Engine::AudioClip::Create("Ground", 0.2f)};
    Engine::Ref<Engine::AudioClip> grass{Engine::AudioClip::Create("Grass", 0.2f)};
    Engine::Ref<CharacterAudioEmitter> emitter;
    Engine::Ref<GrassAudioModule> module;
};

TEST_F(GrassAudioModuleTest, GrassStepsLastAFifthOfASecondAfterEachStretchBegins) {
    // This patch is tagged "Flowers", so the tag check in Touch turns it away although the
    // colliders overlap.
    emitter->Transform().SetPosition({0, 0, -5});
    StepFrames(3, 0.1f);
    EXPECT_EQ(Step(), "ground");  // an untagged trigger is no grass

    emitter->Transform().SetPosition({0, 0, 5});
    std::vector<std::string> steps;
    // The first touch sets the timer to 0.2 and the same frame takes off 0.08, leaving 0.12, then
    // 0.04, then -0.04, which restores the ground step in the third frame. The touch in the fourth
    // frame starts again at 0.2.
    for (int frame = 0; frame < 5; ++frame) {
        StepFrames(1, 0.08f);
        steps.push_back(Step());
    }
    // Standing in grass does not renew the stretch: it runs out, and the next touch starts one.
    EXPECT_EQ(steps, (std::vector<std::string>{"grass", "grass", "ground", "grass", "grass"}));

    // At the origin the character, radius 0.3, reaches neither patch, as their near edges are 4
    // units away. The 0.4 s stepped here outlast whatever remains of the 0.2 s stretch.
    emitter->Transform().SetPosition({0, 0, 0});
    StepFrames(4, 0.1f);
    EXPECT_EQ(Step(), "ground");
}

}  // namespace
}  // namespace Game
