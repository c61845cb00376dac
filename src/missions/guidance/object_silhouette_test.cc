/*
 * Builds a building site by hand, asks ObjectSilhouette for its preview and steps frames to check
 * what the copy keeps, how it is drawn, when it appears and when it goes. The fixture's house
 * holds samples for the pruning rules, so one list of surviving names checks them together. The
 * number of frame steps matters: destroyed parts stay in the tree until a frame ends, so the
 * removed parts are expected gone after one step and the copy visible after two.
 */
#include "missions/guidance/object_silhouette.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/unlockable_by_resource.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/ui/canvas.h"
#include "production/limited_resource_receiver.h"

namespace Game::Testing {

// A component a silhouette must drop without ever waking it.
class WakeCounter final : public Engine::Behaviour {
public:
    // Shared by the building's own components and their copies, and it outlives a test, so the
    // fixture sets it back to zero.
    static inline int wakes = 0;

    static constexpr auto Fields() { return std::tuple{}; }

protected:
    void Awake() override { ++wakes; }
};

RUNTIME_TYPE_NAME(WakeCounter, "Game.Testing.WakeCounter")

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(ObjectSilhouetteLandSize, TheFirstDigitXDigitOfTheName) {
    using Size = ObjectSilhouette::LandSize;
    // Only the single digits next to the x count, so "land_12x3" gives 2 by 3, and the first match
    // wins, so "ground_4x5_2x2" gives 4 by 5. An upper-case X matches because the lower-case name
    // is searched. "x3_" lacks the digit before the x and "3x" the one after, so both give
    // nothing.
    const std::vector<std::tuple<std::string, std::optional<std::pair<int, int>>>> cases = {
        {"Land_3X2", std::pair{3, 2}},  {"land_1x1", std::pair{1, 1}},
        {"land_12x3", std::pair{2, 3}}, {"ground_4x5_2x2", std::pair{4, 5}},
        {"House", std::nullopt},        {"x3_", std::nullopt},
        {"3x", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        const std::optional<Size> size = ObjectSilhouette::FindLandSize(name);
        // Fatal on purpose: if a size came back where none is expected, the checks below would
        // dereference an empty optional.
        ASSERT_EQ(size.has_value(), expected.has_value());
        if (size) {
            EXPECT_EQ(size->x, expected->first);
            EXPECT_EQ(size->z, expected->second);
        }
    }
}

// A building site: an unlockable on "Site" whose building "House" (inactive, not bought yet)
// holds a sample of what buildings carry; its receiver counts as a floor.
class ObjectSilhouetteTest : public MissionsTest {
protected:
    ObjectSilhouetteTest() {
        Engine::ComponentTypes::Register<Engine::MeshFilter>();
        Engine::ComponentTypes::Register<Engine::MeshRenderer>();
        Engine::ComponentTypes::Register<Engine::SkinnedMeshRenderer>();
        Engine::ComponentTypes::Register<Engine::NavMeshAgent>();
        Engine::ComponentTypes::Register<Engine::UI::Canvas>();
        Engine::ComponentTypes::Register<WakeCounter>();
        WakeCounter::wakes = 0;
        materialA = Engine::Material::Create("A");
        materialB = Engine::Material::Create("B");
        mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());

        site = Engine::SceneObject::Create("Site");
        site->Transform().SetPosition({10, 0, 5});
        auto receiverObject = Engine::SceneObject::Create("Receiver");
        receiverObject->SetActive(false);
        receiver = receiverObject->AddComponent<LimitedResourceReceiver>();
        receiver->SetCounterType(ResourceIndicatorType::Floor);

        house = Engine::SceneObject::Create("House", site->Transform());
        // Inactive before the first WakeCounter is added; on an active house the fixture's own
        // components would wake and spoil the zero count the tests expect.
        house->SetActive(false);
        house->Transform().SetLocalPosition({1, 0, 2});
        house->AddComponent<WakeCounter>();
        Shape("Body", house->Transform(), 2);
        auto rig = Engine::SceneObject::Create("Rig", house->Transform());
        auto skinned = rig->AddComponent<Engine::SkinnedMeshRenderer>();
        skinned->SetSharedMesh(mesh);
        // Three slots with two different materials, so a test can tell that the slot count
        // survives while the materials are replaced.
        skinned->SetSharedMaterials({materialA, materialB, materialA});
        // Nothing is left of this object once its only component is dropped, so the whole object
        // is expected to go.
        Engine::SceneObject::Create("Empty", house->Transform())->AddComponent<WakeCounter>();
        auto group = Engine::SceneObject::Create("Group", house->Transform());
        // Neither Group nor Branch draws anything itself; they must stay because Leaf, two levels
        // down, does.
        Shape("Leaf", Engine::SceneObject::Create("Branch", group->Transform())->Transform(), 1);
        auto villager = Engine::SceneObject::Create("Villager", house->Transform());
        // The agent marks the whole character for removal, so VillagerBody has to go too although
        // it has a mesh.
        villager->AddComponent<Engine::NavMeshAgent>();
        Shape("VillagerBody", villager->Transform(), 1);
        auto hidden = Shape("Scaffold", house->Transform(), 1);
        hidden->SetTag(ObjectSilhouette::kNoSilhouetteTag);
        Shape("ScaffoldPole", hidden->Transform(), 1);
        auto land = Engine::SceneObject::Create("Land_3X2", house->Transform());
        // The first tile is inactive in the building, yet it is the one the silhouette keeps and
        // must switch on.
        Shape("Tile1", land->Transform(), 1)->SetActive(false);
        Shape("Tile2", land->Transform(), 1);
        Shape("Tile3", land->Transform(), 1);
        // A 1x1 piece has nothing to stretch, so both of its children are expected to stay.
        auto single = Engine::SceneObject::Create("Land_1x1", house->Transform());
        Shape("One", single->Transform(), 1);
        Shape("Two", single->Transform(), 1);
        auto ui = Engine::SceneObject::Create("Price", house->Transform());
        ui->AddComponent<Engine::UI::Canvas>();
        Shape("PriceIcon", ui->Transform(), 1);

        unlockable = site->AddComponent<UnlockableByResource>();
        unlockable->SetParts({.resourceReceiver = receiver, .object = house});
    }

    // An object under `parent` drawing a mesh with `slots` materials.
    Engine::Ref<Engine::SceneObject> Shape(const std::string& name, Engine::Transform& parent,
                                           int slots) {
        auto object = Engine::SceneObject::Create(name, parent);
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
            std::vector<Engine::Ref<Engine::Material>>(slots, materialA));
        return object;
    }

    // The names of the silhouette's objects still there, depth first.
    static std::vector<std::string> Names(const Engine::SceneObject& root) {
        std::vector<std::string> names;
        // A lambda cannot name itself, so it receives itself as the first argument in order to
        // recurse. The root's own name is not listed, and inactive objects are.
        const auto walk = [&](auto& self, const Engine::Transform& transform) -> void {
            for (int i = 0; i < transform.ChildCount(); ++i) {
                const Engine::Transform& child = transform.GetChild(i);
                names.push_back(child.SceneObject()->Name());
                self(self, child);
            }
        };
        walk(walk, root.Transform());
        return names;
    }

    Engine::Ref<Engine::Material> materialA;
    Engine::Ref<Engine::Material> materialB;
    Engine::Ref<Engine::Mesh> mesh;
    Engine::Ref<Engine::SceneObject> site;
    Engine::Ref<Engine::SceneObject> house;
    Engine::Ref<LimitedResourceReceiver> receiver;
    Engine::Ref<UnlockableByResource> unlockable;
};

TEST_F(ObjectSilhouetteTest, AStrippedCopyStandsOverTheSiteAndShowsOnceTheRemovedPartsAreGone) {
    auto silhouette = ObjectSilhouette::Create(*unlockable);
    ASSERT_TRUE(silhouette);
    const Engine::Ref<Engine::SceneObject> root = silhouette->Root();
    EXPECT_EQ(root->Name(), "Silhouette");
    EXPECT_EQ(root->Transform().Parent(), &site->Transform());
    // The root's only interesting child is the copy of House. The root is active from the start,
    // so visibility has to be read from this child.
    const Engine::SceneObject& shownCopy = *root->Transform().GetChild(0).SceneObject();
    EXPECT_FALSE(shownCopy.ActiveInHierarchy());
    // Made between frames, its removed parts go at the end of the next frame: it shows after.
    StepFrame(0.1f);
    EXPECT_FALSE(shownCopy.ActiveInHierarchy());
    StepFrame(0.1f);

    EXPECT_TRUE(root->ActiveInHierarchy());
    // Empty, Villager, Scaffold and Price are missing with everything below them, and so are Tile2
    // and Tile3. House stays although it lost its WakeCounter, because objects that draw remain
    // under it.
    EXPECT_THAT(Names(*root), ElementsAre("House", "Body", "Rig", "Group", "Branch", "Leaf",
                                          "Land_3X2", "Tile1", "Land_1x1", "One", "Two"));
    const Engine::Transform& copy = root->Transform().GetChild(0);
    // The site at (10, 0, 5) plus the house's local (1, 0, 2): the copy keeps its local position
    // under a root that adds no offset.
    EXPECT_EQ(copy.Position(), Engine::Vector3(11, 0, 7));
    EXPECT_TRUE(copy.SceneObject()->ActiveInHierarchy());
    // The sized ground piece is its first tile stretched; the 1x1 piece is left alone.
    const Engine::Transform* tile = copy.Find("Land_3X2/Tile1");
    ASSERT_NE(tile, nullptr);
    // "Land_3X2" reads as x = 3 and z = 2, which become the scale on those axes while the height
    // stays 1.
    EXPECT_EQ(tile->LocalScale(), Engine::Vector3(3, 1, 2));
    EXPECT_EQ(tile->LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_TRUE(tile->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(copy.Find("Land_1x1")->ChildCount(), 2);
    // The dropped components never woke, and none is left.
    EXPECT_EQ(WakeCounter::wakes, 0);
    EXPECT_TRUE(root->GetComponentsInChildren<WakeCounter>(true).empty());
    EXPECT_TRUE(root->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true).empty());
    // The building itself is untouched.
    EXPECT_FALSE(house->ActiveSelf());
    // Body, Rig, Empty, Group, Villager, Scaffold, Land_3X2, Land_1x1 and Price: pruning took none
    // of the original's direct children.
    EXPECT_EQ(house->Transform().ChildCount(), 9);
}

TEST_F(ObjectSilhouetteTest, EveryRendererDrawsTheSharedMaterialInAsManySlots) {
    auto silhouette = ObjectSilhouette::Create(*unlockable);
    ASSERT_TRUE(silhouette);
    // One step is enough here: the removed parts are gone, and the copy, still inactive, is
    // searched with the flag that includes inactive objects.
    StepFrame(0.1f);
    const Engine::Ref<Engine::Material>& shared = ObjectSilhouette::SharedMaterial();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->Name(), ObjectSilhouette::kMaterialPath);
    // The shared material carries the built-in one's name but is a separate instance.
    EXPECT_NE(shared, Engine::Resources::Load<Engine::Material>(ObjectSilhouette::kMaterialPath));
    std::vector<std::pair<std::string, std::size_t>> slots;
    for (const auto& renderer :
         silhouette->Root()->GetComponentsInChildren<Engine::Renderer>(true)) {
        slots.emplace_back(renderer->SceneObject()->Name(), renderer->SharedMaterials().size());
        // Each also passes on an empty list; the slot counts compared below rule that case out.
        EXPECT_THAT(renderer->SharedMaterials(), Each(shared));
    }
    EXPECT_THAT(slots, UnorderedElementsAre(std::pair<std::string, std::size_t>{"Body", 2},
                                            std::pair<std::string, std::size_t>{"Rig", 3},
                                            std::pair<std::string, std::size_t>{"Leaf", 1},
                                            std::pair<std::string, std::size_t>{"Tile1", 1},
                                            std::pair<std::string, std::size_t>{"One", 1},
                                            std::pair<std::string, std::size_t>{"Two", 1}));
    // The converted skinned mesh keeps its mesh.
    const auto rig = silhouette->Root()->Transform().Find("House/Rig");
    ASSERT_NE(rig, nullptr);
    // The source rig had no MeshFilter, so finding one here shows that the skinned renderer was
    // replaced by a plain mesh.
    EXPECT_EQ(rig->SceneObject()->GetComponent<Engine::MeshFilter>()->SharedMesh(), mesh);
    // Every silhouette shares the one material.
    auto second = ObjectSilhouette::Create(*unlockable);
    StepFrame(0.1f);
    EXPECT_EQ(ObjectSilhouette::SharedMaterial(), shared);
}

TEST_F(ObjectSilhouetteTest, GoesWhenTheBuildingIsBoughtAndLetsGoOfTheReceiverWhenDestroyed) {
    auto bought = ObjectSilhouette::Create(*unlockable);
    StepFrame(0.1f);
    // Raising the event stands in for the purchase. Only one frame has passed, so the copy is not
    // yet visible and the silhouette must go while its show is still pending.
    receiver->Full.Raise();
    StepFrame(0.1f);
    EXPECT_TRUE(bought->Root()->IsDestroyed());

    // Destroyed by its creator first: a later purchase touches nothing, and the receiver no
    // longer holds the silhouette's handler.
    auto removed = ObjectSilhouette::Create(*unlockable);
    StepFrame(0.1f);
    removed->Destroy();
    StepFrame(0.1f);
    EXPECT_TRUE(removed->Root()->IsDestroyed());
    // Zero covers both silhouettes: the one removed by the purchase and the one destroyed by hand
    // have each dropped their handler.
    EXPECT_EQ(receiver->Full.Count(), 0u);
    receiver->Full.Raise();
    StepFrame(0.1f);
}

TEST_F(ObjectSilhouetteTest, DestroyedBeforeItShowsItNeverShows) {
    auto silhouette = ObjectSilhouette::Create(*unlockable);
    silhouette->Destroy();
    // Two steps, the time after which an undisturbed silhouette would be visible, so a show that
    // was left running would have had its chance.
    StepFrame(0.1f);
    StepFrame(0.1f);
    EXPECT_TRUE(silhouette->Root()->IsDestroyed());
    EXPECT_EQ(WakeCounter::wakes, 0);
}

// Made under a site that is inactive and woken in the same frame, the copy still waits for its
// removed parts to go.
TEST_F(ObjectSilhouetteTest, UnderAnInactiveSiteItShowsOnlyOnceTheRemovedPartsAreGone) {
    site->SetActive(false);
    auto silhouette = ObjectSilhouette::Create(*unlockable);
    ASSERT_TRUE(silhouette);
    const Engine::SceneObject& copy = *silhouette->Root()->Transform().GetChild(0).SceneObject();
    site->SetActive(true);
    // The site no longer hides the copy at this point, so the copy's own inactive state must.
    EXPECT_FALSE(copy.ActiveInHierarchy());
    StepFrame(0.1f);
    StepFrame(0.1f);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(WakeCounter::wakes, 0);
}

}  // namespace
}  // namespace Game::Testing
