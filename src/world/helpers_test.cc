/*
 * Checks the world helpers against values worked out by hand. The plain tests call the counting,
 * rounding, layout and priority helpers directly, and one of them scripts the engine's generator,
 * so its expectations depend on the order of the draws. The tests on HelpersSceneTest build a
 * small scene around an observer at the origin and ask for the nearest or visible objects in it;
 * their box sizes and positions are chosen against a ray that starts one unit above that observer.
 * The last test covers the outline materials, which a static switch on Location controls.
 */
#include "world/helpers.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/layers.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/runtime/process_resets.h"
#include "testing/source_tree.h"
#include "world/location.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Engine::Vector3;

// Both tables are walked with EXPECT rather than ASSERT, and each failure prints its inputs, so
// one bad row does not hide the others.
TEST(HelpersTest, CountsAndIncrements) {
    struct Counts {
        int amount;
        int units;
        std::vector<int> expected;
    };

    // {4, 4} sits on the boundary where the amount is handed out as ones. {0, 3} and {-2, 3} take
    // that same branch and come out empty, while {5, 0} and {10, -1} are stopped by the check on
    // the units before the division.
    const Counts counts[] = {
        {7, 3, {3, 2, 2}},    {7, 5, {2, 2, 1, 1, 1}},
        {3, 5, {1, 1, 1}},    {5, 0, {}},
        {6, 3, {2, 2, 2}},    {0, 3, {}},
        {-2, 3, {}},          {10, -1, {}},
        {4, 4, {1, 1, 1, 1}},
    };
    for (const Counts& c : counts) {
        EXPECT_EQ(Helpers::CalculateCounts(c.amount, c.units), c.expected)
            << c.amount << " in " << c.units;
    }

    struct Increment {
        int count;
        int expected;
    };

    // The pairs 9 and 10, 19 and 20, 89 and 90 stand on either side of a change of power. 95 and
    // 200 show the cap: without it 200 would ask for 10 to the power 20.
    const Increment increments[] = {
        {9, 1},           {10, 10},          {19, 10}, {20, 100}, {89, 100000000}, {90, 1000000000},
        {95, 1000000000}, {200, 1000000000}, {0, 1},   {-5, 1},   {-95, 1},
    };
    for (const Increment& c : increments) {
        EXPECT_EQ(Helpers::TransferResourceIncrement(c.count), c.expected) << c.count;
    }
}

TEST(HelpersTest, RoundingAndClampingPerComponent) {
    // Ties tell rounding to even from rounding away from zero, which would give 3, 4 and -3.
    EXPECT_EQ(Helpers::Round({2.5f, 3.5f, -2.5f}).x, 2);
    EXPECT_EQ(Helpers::Round({2.5f, 3.5f, -2.5f}).y, 4);
    EXPECT_EQ(Helpers::Round({2.5f, 3.5f, -2.5f}).z, -2);
    // The -1.5 tells flooring from cutting off the fraction: floor goes down to -2 and ceil up to
    // -1, while the whole number 2 stays put in both.
    Vector3 floor = Helpers::Floor({1.5f, -1.5f, 2});
    Vector3 ceil = Helpers::Ceil({1.5f, -1.5f, 2});
    EXPECT_TRUE(floor.Equals({1, -2, 2}));
    EXPECT_TRUE(ceil.Equals({2, -1, 2}));
    // Below the minimum gives the minimum, also when the bounds are inverted.
    EXPECT_TRUE(Helpers::Clamp({-1, 5, 2}, {0, 0, 3}, {1, 1, 1}).Equals({0, 1, 3}));
    // The typed first argument selects the Vector2 overload.
    EXPECT_EQ(Helpers::Clamp(Engine::Vector2{4, -4}, {0, 0}, {2, 2}).x, 2);
}

TEST(HelpersTest, PointsInACircle) {
    // The centre uses up the whole count of 1, so no point is left for the disc.
    EXPECT_THAT(Helpers::DistributeInCircle(1, 3, true), ElementsAre(Vector3::Zero()));
    EXPECT_THAT(Helpers::DistributeInCircle(0, 3, false), IsEmpty());
    // The rim takes round(2 * sqrt(n)) points, which is 2, 3, 3 and 4 for these counts, never
    // fewer than n, so no point falls inside.
    for (int n = 1; n <= 4; ++n) {
        for (const Vector3& point : Helpers::DistributeInCircle(n, 3, false)) {
            EXPECT_NEAR(point.Magnitude(), 3, 1e-5f) << n;  // all on the rim
            EXPECT_EQ(point.y, 0);
        }
    }
    // Five points: the rim takes round(2 * sqrt(5)) = 4 of them, the first lies inside.
    auto five = Helpers::DistributeInCircle(6, 2, true);
    // The count of 6 includes the centre, so the spiral itself is laid out for n = 5 and five[i]
    // holds its point number i.
    ASSERT_EQ(five.size(), 6u);
    EXPECT_EQ(five[0], Vector3::Zero());
    const float step = 6.2831855f / 7.4860682f;
    // The first point by the formula: radius 2 times sqrt(1 - 0.5), over sqrt(5 - (4 + 1) / 2).
    // That is about 0.89, well inside the rim.
    const float inner = 2 * std::sqrt(0.5f) / std::sqrt(5 - 2.5f);
    EXPECT_NEAR(five[1].x, std::cos(step) * inner, 1e-5f);
    EXPECT_NEAR(five[1].z, std::sin(step) * inner, 1e-5f);
    EXPECT_NEAR(five[5].x, std::cos(5 * step) * 2, 1e-5f);
}

TEST(HelpersTest, PointsOnAFanAlwaysEnd) {
    const Vector3 forward = Vector3::Forward();
    // Both outer points are turned 45 degrees from `forward` at radius 2, so each of their
    // components is 2 * sin(45°) = sqrt(2) in size.
    const float r = std::sqrt(2.0f);
    EXPECT_THAT(Helpers::DistributeAsFan(3, 2, 90, forward),
                ElementsAre(Vector3{-r, 0, r}, Vector3{0, 0, 2}, Vector3{r, 0, r}));
    // With one point the step is 0 and the point stays at the start of the arc, -45 degrees, not
    // in its middle.
    EXPECT_THAT(Helpers::DistributeAsFan(1, 2, 90, forward), ElementsAre(Vector3{-r, 0, r}));
    EXPECT_EQ(Helpers::DistributeAsFan(7, 1, 100, forward).size(), 7u);  // no point lost
    EXPECT_THAT(Helpers::DistributeAsFan(3, 1, 0, forward), ElementsAre(forward, forward, forward));
    EXPECT_THAT(Helpers::DistributeAsFan(0, 1, 90, forward), IsEmpty());
    // A negative count is refused even with an angle of 0, which on its own is valid.
    EXPECT_THAT(Helpers::DistributeAsFan(-2, 1, 0, forward), IsEmpty());
    EXPECT_THAT(Helpers::DistributeAsFan(3, 1, -30, forward), IsEmpty());
}

// The least that GetWithMinPriority needs of an element: something that dereferences to an object
// with Priority(). The tests pass pointers, so the results can be compared by identity even where
// priorities are equal.
struct Candidate {
    int priority;

    int Priority() const { return priority; }
};

TEST(HelpersTest, MinimumPriorityKeepsEverythingFromTheLastNewMinimum) {
    Candidate a{5}, b{3}, c{4}, d{3}, e{1}, f{2};
    std::vector<Candidate*> all = {&a, &b, &c, &d, &e, &f};
    // Traced: b (3) drops a (5), c (4) and d (3) join because neither is below 3, then e (1) drops
    // all three and f (2) joins. The result is therefore not just the elements of lowest priority.
    EXPECT_THAT(Helpers::GetWithMinPriority(all), ElementsAre(&e, &f));
    std::vector<Candidate*> equal = {&b, &d, &c};
    EXPECT_THAT(Helpers::GetWithMinPriority(equal), ElementsAre(&b, &d, &c));
    EXPECT_THAT(Helpers::GetWithMinPriority(std::vector<Candidate*>{}), IsEmpty());

    auto weight = [](const Candidate* candidate) {
        return candidate->priority;
    };
    // The weight of c over the sum of all three: 4 / (3 + 3 + 4).
    EXPECT_FLOAT_EQ(Helpers::GetPercent(equal, &c, weight), 0.4f);
    // A weight of 0 returns before the sum is taken, so it does not matter that this candidate is
    // not in the sequence.
    Candidate none{0};
    EXPECT_EQ(Helpers::GetPercent(equal, &none, weight), 0);
}

TEST(HelpersTest, RandomDrawsComeFromTheEngineGenerator) {
    Runtime::ScopedProcessReset reset;
    auto random = Engine::Testing::ScriptedRandom::Install();
    // Used up in call order: 0.75 and 0.25 are the x and z of the box point, then each sign takes
    // one. The box gives x = 10 + 4 * 0.25 = 11 and z = -4 + 8 * -0.25 = -6. The sign draws sit at
    // the threshold: 0.5 still counts as positive, 0.49 does not.
    random->Floats({0.75f, 0.25f, 0.5f, 0.49f});
    Engine::Bounds box{{10, 2, -4}, {2, 1, 4}};
    EXPECT_TRUE(Helpers::GetRandomInBounds(box).Equals({11, 2, -6}));
    EXPECT_EQ(Helpers::RandomSign(), 1);
    EXPECT_EQ(Helpers::RandomSign(), -1);
}

// Sets up the scene in the constructor, so a test body starts with the layers loaded and an
// observer in place. A test that needs an empty scene again calls Restart() and then Begin(), in
// that order, since Begin() creates the observer in the current scene.
class HelpersSceneTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    HelpersSceneTest() { Begin(); }

    // The game's layer table and an observer at the origin.
    void Begin() {
        // Place and the tests look layers up by name, so the table has to be loaded before any of
        // them runs.
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        observer = Engine::SceneObject::Create("Observer");
    }

    // An object at `position`, on `layer`, with a box of `size` unless the size is zero.
    static Engine::Ref<Engine::SceneObject> Place(const std::string& name, const Vector3& position,
                                                  const std::string& layer,
                                                  const Vector3& size = {2, 4, 2}) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition(position);
        object->SetLayer(Engine::Layers::NameToLayer(layer));
        if (size.SqrMagnitude() > 0) {
            object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        }
        return object;
    }

    // Begin() replaces it, so its transform has to be fetched anew after each call.
    Engine::Ref<Engine::SceneObject> observer;
};

TEST_F(HelpersSceneTest, NearestTakesTheFirstOfEquallyNearElements) {
    // Left and Right are both 3 away and differ only in order. Far comes first, so the search also
    // has to replace an element it has already taken.
    std::vector<Engine::Transform*> places = {
        &Place("Far", {0, 0, 9}, "Default", {})->Transform(),
        &Place("Left", {-3, 0, 0}, "Default", {})->Transform(),
        &Place("Right", {3, 0, 0}, "Default", {})->Transform(),
    };
    EXPECT_EQ(Helpers::GetNearest(observer->Transform(), places), places[1]);
    auto notLeft = [&](const Engine::Transform* place) {
        return place != places[1];
    };
    EXPECT_EQ(Helpers::GetNearestValid(observer->Transform(), places, notLeft), places[2]);
    // An empty range leaves the value-initialised element, which for a raw pointer is nullptr.
    EXPECT_EQ(Helpers::GetNearest(observer->Transform(), std::vector<Engine::Transform*>{}),
              nullptr);
    EXPECT_THAT(Helpers::GetValid(places, notLeft), ElementsAre(places[0], places[2]));
}

TEST_F(HelpersSceneTest, VisibleWhenTheRayAboveFirstHitsTheTarget) {
    struct Case {
        const char* name;
        const char* targetLayer;
        const char* wallLayer;  // nullptr: no wall
        bool visible;
    };

    // The ray starts at (0, 1, 0) and runs 7 units along z. It meets the target's box at z = 5 and
    // the wall's at z = 2.75, so a wall on a layer of the mask is hit first. Together the rows
    // show that Player and Default are in the mask and Resource is not.
    const Case cases[] = {
        {"in the open", "Player", nullptr, true},
        {"behind a wall", "Player", "Default", false},
        {"behind a wall off the mask", "Player", "Resource", true},
        {"a target off the mask", "Resource", nullptr, false},
        {"a target on Default", "Default", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh scene the walls and targets of earlier cases would stand in the ray of
        // the later ones.
        Restart();
        Begin();
        auto target = Place("Target", {0, 0, 6}, c.targetLayer);
        if (c.wallLayer != nullptr) {
            Place("Wall", {0, 0, 3}, c.wallLayer, {4, 4, 0.5f});
        }
        EXPECT_EQ(Helpers::IsVisible(observer->Transform(), &target->Transform()), c.visible);
    }
    EXPECT_FALSE(Helpers::IsVisible(observer->Transform(), nullptr));
    // An object without a collider can never be hit. The last case's box still stands at the same
    // spot, but it belongs to another object, so hitting it does not count.
    auto bare = Place("Bare", {0, 0, 6}, "Player", {});
    EXPECT_FALSE(Helpers::IsVisible(observer->Transform(), &bare->Transform()));
}

// The look starts at the observer's own head height: its own body, and what it carries, never
// hide a target from it (a hero whose capsule's top lay level with the ray's start stood beside
// an enemy and never struck).
TEST_F(HelpersSceneTest, TheObserversOwnCollidersNeverHideATarget) {
    observer->SetLayer(Engine::Layers::NameToLayer("Player"));
    // A body reaching out in front of the observer's feet, across the ray.
    auto body = observer->AddComponent<Engine::BoxCollider>();
    // The box spans z from 0.2 to 0.6 and heights 0 to 2, so the ray at height 1 enters it from
    // outside and does report a hit that has to be skipped.
    body->SetCenter({0, 1, 0.4f});
    body->SetSize({0.6f, 2, 0.4f});
    auto carried = Place("Carried", {0, 0, 0.8f}, "Default", {1, 4, 0.2f});
    // Being a child of the observer is what lets the ray pass: Default is in the mask, and this
    // box at z 0.7 to 0.9 stands in front of the target.
    carried->Transform().SetParent(&observer->Transform());
    auto target = Place("Target", {0, 0, 1.5f}, "Player", {0.6f, 4, 0.6f});
    EXPECT_TRUE(Helpers::IsVisible(observer->Transform(), &target->Transform()));
    // Another object's body in the way still hides it.
    Place("Wall", {0, 0, 1.05f}, "Default", {1, 4, 0.1f});
    // The wall fills z from 1.0 to 1.1, past the carried box and before the target at 1.2, and is
    // no child of the observer.
    EXPECT_FALSE(Helpers::IsVisible(observer->Transform(), &target->Transform()));
}

// A ray misses the collider it starts in: an enemy pressed against the hero, its body around the
// hero's head, is still seen (the hero stood inside a spider and never swung at it).
TEST_F(HelpersSceneTest, ATargetAroundTheObserversHeadIsSeen) {
    observer->SetLayer(Engine::Layers::NameToLayer("Player"));
    // The box reaches height 1, so the head at (0, 1, 0) lies exactly on its top face.
    observer->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 2, 0.6f});
    // Spans z from -0.3 to 0.7 and heights -2 to 2, which encloses the head; only the overlap
    // query can find it.
    auto target = Place("Target", {0, 0, 0.2f}, "Player", {1, 4, 1});
    EXPECT_TRUE(Helpers::IsVisible(observer->Transform(), &target->Transform()));
    // It hides nothing beyond it.
    auto other = Place("Other", {0, 0, 3}, "Player");
    // The ray leaves Target without reporting it and first hits Other at z = 2.
    EXPECT_TRUE(Helpers::IsVisible(observer->Transform(), &other->Transform()));
    // Off the mask it is not seen.
    auto crate = Place("Crate", {0.2f, 0, 0}, "Resource", {1, 4, 1});
    EXPECT_FALSE(Helpers::IsVisible(observer->Transform(), &crate->Transform()));
}

TEST_F(HelpersSceneTest, OutlinesTurnTransparentBelowAnObjectOnlyWhileTheLevelsDrawNone) {
    StrokeMaterial::RegisterBuiltIns();
    const auto body = Engine::Material::Create("Body");
    auto root = Engine::SceneObject::Create("Pickup");
    auto mesh = root->AddComponent<Engine::MeshRenderer>();
    // The stroke material comes second, so the later check can tell that its slot is refilled in
    // place and that the body material keeps its own.
    mesh->SetSharedMaterials({body, Engine::Material::Create("Object_Stroke")});
    auto child = Engine::SceneObject::Create("Model", root->Transform());
    child->SetActive(false);  // inactive renderers lose theirs too
    auto skinned = child->AddComponent<Engine::SkinnedMeshRenderer>();
    // Upper case, a space and another prefix: the outline is recognised by the word in its name,
    // whatever its case.
    skinned->SetSharedMaterials({Engine::Material::Create("Hero STROKE")});
    auto plain = Engine::SceneObject::Create("Plain", root->Transform())
                     ->AddComponent<Engine::MeshRenderer>();
    plain->SetSharedMaterials({body});
    auto names = [](const Engine::Ref<Engine::Renderer>& renderer) {
        std::vector<std::string> found;
        for (const auto& material : renderer->SharedMaterials()) {
            found.push_back(material->Name());
        }
        return found;
    };

    Helpers::RemoveObjectStrokesWhenAsked(*root);  // the levels draw outlines
    EXPECT_THAT(names(mesh), ElementsAre("Body", "Object_Stroke"));

    // The switch is static and outlives this test's objects, so it is turned off again right after
    // the call; left on, it could change what later tests see.
    Location::SetRemoveObjectStrokes(true);
    Helpers::RemoveObjectStrokesWhenAsked(*root);
    Location::SetRemoveObjectStrokes(false);
    EXPECT_THAT(names(mesh), ElementsAre("Body", "TransparentMaterial"));
    EXPECT_THAT(names(skinned), ElementsAre("TransparentMaterial"));
    // A renderer below the same root with no stroke material keeps what it had.
    EXPECT_THAT(names(plain), ElementsAre("Body"));
}

}  // namespace
}  // namespace Game
