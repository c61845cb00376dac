/*
 * Checks that playing a particle system raises the static Played event once, carrying the system
 * that Play was called on. A parent and a child object each have a system, and one subscription
 * notes the owners' names in order.
 */
#include "platform/engine/particle_system.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
namespace {

class ParticleSystemTest : public ::testing::Test, protected Testing::SceneTest {};

TEST_F(ParticleSystemTest, APlayIsAnnouncedOnceWithTheSystemCalled) {
    const Ref<SceneObject> hit = SceneObject::Create("Hit");
    const Ref<ParticleSystem> system = hit->AddComponent<ParticleSystem>();
    const Ref<ParticleSystem> sparks =
        SceneObject::Create("Sparks", hit->Transform())->AddComponent<ParticleSystem>();
    std::vector<std::string> played;
    // The callback writes to `played` by reference. Declared after it, the subscription is
    // destroyed first.
    const Runtime::ScopedSubscription subscription = ParticleSystem::Played().Subscribe(
        [&](ParticleSystem& each) { played.push_back(each.SceneObject()->Name()); });
    system->Play();
    sparks->Play(false);
    system->Stop();
    EXPECT_TRUE(sparks->IsAlive());
    // The child's name comes from its own Play call; the parent's Play adds only "Hit".
    EXPECT_EQ(played, (std::vector<std::string>{"Hit", "Sparks"}));
}

}  // namespace
}  // namespace Engine
