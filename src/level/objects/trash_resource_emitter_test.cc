/*
 * Real blows from a hero and small time steps show a pile's whole life: puff, bounce, shrink and
 * switch-off, with nothing dropped. The fixture builds the pile with a two-piece root, and a
 * second test checks which material its renderers take.
 */
#include "level/objects/trash_resource_emitter.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/objects/world_objects_test_support.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class TrashResourceEmitterTest : public Testing::WorldEmitterTest {
protected:
    // A pile without parts whose scale root holds a bag (scale 1) and a can (scale 0.5).
    Engine::Ref<TrashResourceEmitter> NewPile() {
        auto pile =
            NewEmitter<TrashResourceEmitter>({.guid = "pile"}, 0, ResourceType::Wood, false);
        // Root and pieces must be complete, scales included, before the pile is activated, because
        // Awake records them only once.
        auto root = Engine::SceneObject::Create("Root", pile->Transform());
        bag = Engine::SceneObject::Create("Bag", root->Transform());
        can = Engine::SceneObject::Create("Can", root->Transform());
        // A scale other than 1 shows that a piece returns to its own size and not to a common one.
        can->Transform().SetLocalScale(Engine::Vector3::One() * 0.5f);
        pile->SetRoots(root, nullptr);
        pile->SceneObject()->SetActive(true);
        return pile;
    }

    Engine::Ref<Engine::SceneObject> bag;
    Engine::Ref<Engine::SceneObject> can;
};

TEST_F(TrashResourceEmitterTest, TwoBlowsTidyItUpBouncingEachTimeThenItShrinksAwayGivingNothing) {
    auto hero = NewHero();  // 25 a blow
    auto pile = NewPile();
    ASSERT_EQ(pile->Health(), 49);

    pile->Collect(*hero);
    // 49 - 25 = 24, less than one more blow, so the second one uses the pile up.
    EXPECT_EQ(pile->Health(), 24);
    EXPECT_THAT(productionServices->effects, ElementsAre("FxTidyUpPoof at 0.000000"));
    // The peak of the bounce: 1 * 1.2 = 1.2 and 0.5 * 1.2 = 0.6.
    StepFrame(0.1f);
    EXPECT_NEAR(bag->Transform().LocalScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(can->Transform().LocalScale().x, 0.6f, 1e-4f);
    // The way back takes 0.1 s; the second frame is spare.
    StepFrames(2, 0.1f);
    EXPECT_NEAR(bag->Transform().LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(can->Transform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_TRUE(pile->SceneObject()->ActiveSelf());

    pile->Collect(*hero);
    EXPECT_EQ(productionServices->effects.size(), 2u);
    // The revival's own shrink starts 0.2 s in; the pile still shrinks for its half second.
    StepFrames(4, 0.1f);
    EXPECT_TRUE(pile->SceneObject()->ActiveSelf());
    // At 0.4 of 0.5 s the InQuint curve stands at 0.8^5, about 0.33, so some two thirds of the
    // size remain.
    EXPECT_GT(pile->Root()->Transform().LocalScale().x, 0);
    // 0.6 s in all, past the half second after which the pile is switched off.
    StepFrames(2, 0.1f);
    EXPECT_FALSE(pile->SceneObject()->ActiveSelf());
    EXPECT_TRUE(pickups->drops.empty());
    EXPECT_EQ(hero->GetResourceStorage()->GetResourcesTotal(), 0);
}

TEST_F(TrashResourceEmitterTest, ItLooksLightWhileTheRoomHasSpace) {
    auto pile = NewPile();
    // Added before the first UpdateView with a room state, which is when the pile collects its
    // renderers.
    auto renderer = bag->AddComponent<Engine::MeshRenderer>();
    auto light = Engine::Material::Create("Light");
    auto dark = Engine::Material::Create("Dark");
    pile->SetMaterials(light, dark);
    // Dark comes first, so the light material must replace it and cannot just be left over from
    // the start.
    for (const bool roomAvailable : {false, true}) {
        pile->UpdateView(roomAvailable);
        EXPECT_EQ(renderer->SharedMaterial(), roomAvailable ? light : dark);
    }
}

}  // namespace
}  // namespace Game
