/*
 * Checks that experience pickups go to an existing hero at once and otherwise wait, and that a
 * resource view flies between two holders and returns to its pool. Both tests build their
 * factories in the scene, create the object through its static Create and step frames to watch the
 * result.
 */
#include "level/objects/fake_resource.h"

#include <gtest/gtest.h>

#include "level/objects/world_objects_test_support.h"
#include "platform/engine/physics/sphere_collider.h"
#include "save/current_save.h"
#include "save/experience_area.h"

namespace Game {
namespace {

using Testing::WorldObjectsTest;

// A place a view flies from or to: its own transform.
class ViewHolder final : public Engine::Component, public IResourceHolder {
public:
    // Returns the live transform, so a holder moved during the flight is seen at its new place.
    Engine::Transform& GetPose(ResourceType) override { return Transform(); }
};
RUNTIME_TYPE_NAME(ViewHolder, "Test.ViewHolder")

using FakeResourceTest = WorldObjectsTest;

TEST_F(FakeResourceTest, ExperienceIsTakenAtOnceWhenTheHeroExists) {
    for (const bool hero : {false, true}) {
        SCOPED_TRACE(hero ? "with a hero" : "before the hero");
        // Each pass starts afresh, so the first pickup, still waiting, can't affect the pass with
        // a hero.
        Restart();
        AddXPFactory();
        // The collector exists in both passes; what differs is whether it belongs to a hero of a
        // started level.
        auto collector = NewCollector("Player", "PlayerStorage");
        if (hero) {
            StartLevelWithHero(collector->SceneObject());
        }
        const int before = SaveArea<ExperienceArea>(save)->PlayerXP();
        // Far outside the collector's reach.
        auto pickup = XPResource::Create(25, {30, 0, 0});
        ASSERT_TRUE(pickup);
        EXPECT_EQ(pickup->Placement(), "");
        // Sixty frames of 0.25 seconds make 15 seconds, ample for an arrival and a long wait for
        // the uncollected pickup.
        StepFrames(60, 0.25f);
        EXPECT_EQ(pickup->WasCollected(), hero);
        EXPECT_EQ(SaveArea<ExperienceArea>(save)->PlayerXP(), hero ? before + 25 : before);
        // Never timed out while it waits.
        EXPECT_EQ(pickup->SceneObject()->ActiveSelf(), !hero);
        if (hero) {
            ASSERT_FALSE(services->vfx.empty());
            EXPECT_EQ(services->vfx.back().type, CustomVfxType::FxStars);
        }
    }
}

// The view flies the resources' arc between the holders' current poses and goes back to its pool.
TEST_F(FakeResourceTest, AViewFollowsAMovingSenderAndReturnsToItsPool) {
    auto templates = Engine::SceneObject::Create("ViewTemplates");
    templates->SetActive(false);
    auto look = Engine::SceneObject::Create("PetView", templates->Transform())
                    ->AddComponent<FakeResourceView>();
    look->SetType(FakeResourceType::CharacterPet);
    Engine::SceneObject::Create("ViewFactories")
        ->AddComponent<FakeResourceViewFactory>()
        ->SetTemplates({look});
    auto sender = Engine::SceneObject::Create("Sender")->AddComponent<ViewHolder>();
    auto receiver = Engine::SceneObject::Create("Receiver")->AddComponent<ViewHolder>();
    receiver->Transform().SetPosition({10, 0, 0});

    EXPECT_FALSE(FakeResourceView::Create(FakeResourceType::XP, *sender, *receiver))
        << "no template of that kind";
    auto view = FakeResourceView::Create(FakeResourceType::CharacterPet, *sender, *receiver);
    ASSERT_TRUE(view);
    // A quarter of a second, half of the flight, so the view must be between the holders and
    // raised by the arc.
    StepFrames(5, 0.05f);
    const Engine::Vector3 half = view->Transform().Position();
    EXPECT_GT(half.x, 0);
    EXPECT_LT(half.x, 10);
    EXPECT_GT(half.y, 1.5f) << "above the line";

    sender->Transform().SetPosition({0, 0, 4});
    // A single frame keeps the view in flight, at 0.3 of its 0.5 seconds.
    StepFrames(1, 0.05f);
    const Engine::Vector3 moved = view->Transform().Position();
    EXPECT_GT(moved.z, 0) << "towards the sender's new place";
    // On the ground line from (0, 0, 4) to (10, 0, 0), x / 10 + z / 4 is 1 at any point: at x = 6,
    // z is 1.6, giving 0.6 + 0.4.
    EXPECT_NEAR(moved.x / 10 + moved.z / 4, 1, 1e-4f) << "on the line from there";

    // Brings the total to 16 frames, 0.8 seconds, well past the end of the flight.
    StepFrames(10, 0.05f);
    EXPECT_FALSE(view->SceneObject()->ActiveSelf()) << "back in its pool after half a second";
}

}  // namespace
}  // namespace Game
