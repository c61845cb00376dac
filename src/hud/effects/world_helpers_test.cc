/*
 * Drives the world helpers, the resources library and the transform copy inside a test scene.
 * Console output is captured, so tests can compare messages word for word. Components that use
 * their parts on waking sit on objects kept inactive until those parts are set. StepFrame then
 * lets the engine carry out its per-frame work, such as trigger contacts, tweens and delayed
 * destruction, before the results are checked.
 */
#include "hud/effects/world_helpers.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "hud/effects/resources_library.h"
#include "hud/effects/transform_copy.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "player/character_tool.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

class WorldHelpersTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // A fresh fixture is made for each test, so Messages() holds what that test alone has logged
    // and can be compared as a whole list.
    Runtime::ConsoleCapture console;
};

TEST_F(WorldHelpersTest, TheShippedLibraryMakesTheCarriagesOfItsTypes) {
    // Set before the library is asked for, so that it is found among the source tree's assets.
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    const Engine::Ref<ResourcesLibrary>& library = ResourcesLibrary::Instance();
    ASSERT_TRUE(library);
    auto cart = Engine::SceneObject::Create("Cart");
    const auto wood = library->CreateCarriageObject(ResourceType::Wood, &cart->Transform());
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->Name(), "WoodCarriage");
    EXPECT_EQ(wood->Transform().Parent(), &cart->Transform());
    // A null parent is accepted: the carriage is still made.
    EXPECT_TRUE(library->CreateCarriageObject(ResourceType::Stone, nullptr));
    // Empty up to here, so the two messages below belong to the Gold requests alone, one from the
    // creation and one from the lookup.
    EXPECT_TRUE(console.Messages().empty());

    EXPECT_FALSE(library->CreateCarriageObject(ResourceType::Gold, &cart->Transform()));
    EXPECT_EQ(library->GetItem(ResourceType::Gold), nullptr);
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{"Missing item for resource type 'Gold'.",
                                        "Missing item for resource type 'Gold'."}))
        << "once per request";
}

TEST_F(WorldHelpersTest, ATypeListedTwiceKeepsItsFirstItem) {
    auto library = Engine::ScriptableObject::CreateInstance<ResourcesLibrary>();
    // Both items share the key Wood. The second must be reported, not replace the first silently.
    library->SetItems({{ResourceType::Wood, "First"}, {ResourceType::Wood, "Second"}});
    const ResourcesLibrary::Item* item = library->GetItem(ResourceType::Wood);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_carriageObject, "First");
    EXPECT_EQ(console.Messages(),
              std::vector<std::string>{"The resources library lists 'Wood' again; its first "
                                       "item stays."});
}

TEST_F(WorldHelpersTest, ACopyFollowsWhatItsFlagsSay) {
    struct Case {
        bool position, rotation, scale;
    };

    // Three cases set one flag each, so a flag wired to the wrong property fails; the last sets
    // them all together.
    const Case cases[] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << c.rotation << c.scale);
        auto target = Engine::SceneObject::Create("Target");
        auto follower = Engine::SceneObject::Create("Follower");
        auto copy = follower->AddComponent<TransformCopy>();
        copy->SetFlags(c.position, c.rotation, c.scale);
        StepFrame();
        // The follower has already run a frame with no target. The pose is changed only after this
        // call, so the copy has to read the target during the next frame, not when it is handed
        // over.
        copy->UpdateTarget(target);
        target->Transform().SetPosition({1, 2, 3});
        target->Transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        target->Transform().SetLocalScale({2, 2, 2});
        StepFrame();
        const Engine::Transform& own = follower->Transform();
        // Each comparison must equal its flag, so a cleared flag demands that the property does
        // not match the target. The angle gets a tolerance because it passes through a quaternion.
        EXPECT_EQ(own.Position() == (Engine::Vector3{1, 2, 3}), c.position);
        EXPECT_EQ(std::abs(own.EulerAngles().y - 90) < 0.1f, c.rotation);
        EXPECT_EQ(own.LocalScale() == (Engine::Vector3{2, 2, 2}), c.scale);
    }
}

// The stage view shows the purchased stages without a bounce as the action wakes (none without
// an owner: the view hides), then each completed stage with a bounce; each update is raised.
TEST_F(WorldHelpersTest, TheStageViewShowsThePurchasedStagesThenEachNewOneWithABounce) {
    Engine::Tweens::Install();
    std::vector<std::pair<int, bool>> updates;
    // The event is shared by all views, so the subscription is scoped to this test. It is declared
    // after the list it fills and is therefore released before that list is destroyed.
    Runtime::ScopedSubscription updated = UnlimitedUnlockableStageView::Updated().Subscribe(
        [&updates](const UnlimitedUnlockableStageView&, int stage, bool bounced) {
            updates.emplace_back(stage, bounced);
        });
    auto building = Engine::SceneObject::Create("Monument");
    building->SetActive(false);
    auto view = building->AddComponent<UnlimitedUnlockableStageView>();
    auto root = Engine::SceneObject::Create("Bounce", building->Transform())
                    ->AddComponent<Engine::UI::RectTransform>();
    auto content = building->AddComponent<Engine::UI::CanvasGroup>();
    view->SetParts(
        {.stageLocalizationKey = {}, .stageText = {}, .bounceRoot = root, .content = content});
    auto action = building->AddComponent<MultiStageUpdateUIAction>();
    // With no owner, enabling the action reports 0 stages, which the view shows as an alpha of 0.
    action->SetParts(view, {});
    building->SetActive(true);
    EXPECT_EQ(content->Alpha(), 0);
    StepFrame(0.1f);
    // A frame has passed and the scale is still 1, so the first update started no bounce.
    EXPECT_EQ(root->Transform().LocalScale().x, 1);

    action->StageCompleted(3);
    EXPECT_EQ(content->Alpha(), 1);
    // The bounce peaks halfway through its time and is back at scale 1 after the second half,
    // hence two equal steps.
    StepFrame(UnlimitedUnlockableStageView::BounceSeconds / 2);
    EXPECT_NEAR(root->Transform().LocalScale().x, UnlimitedUnlockableStageView::BounceScale, 0.01f);
    StepFrame(UnlimitedUnlockableStageView::BounceSeconds / 2);
    EXPECT_NEAR(root->Transform().LocalScale().x, 1, 0.01f);
    EXPECT_EQ(updates, (std::vector<std::pair<int, bool>>{{0, false}, {3, true}}));
}

// The hero keeps the tool in hand while inside the zone and puts it away as he leaves; a tool
// taken out again outside stays.
TEST_F(WorldHelpersTest, TheHeroPutsHisToolAwayAsHeLeavesTheZone) {
    auto zone = Engine::SceneObject::Create("PlumbingCornerExit");
    auto box = zone->AddComponent<Engine::BoxCollider>();
    // Around the origin this box reaches 2 along x and z, so the hero is inside at (1, 0, 0) and
    // (1.5, 0, 0.5) and outside at x = 20.
    box->SetSize({4, 2, 4});
    box->SetIsTrigger(true);
    zone->AddComponent<ResetPlayerCharacterToolTrigger>();

    auto hero = Engine::SceneObject::Create("Hero");
    hero->SetActive(false);
    hero->Transform().SetPosition({1, 0, 0});
    hero->AddComponent<Engine::SphereCollider>();
    // Kinematic, so physics does not push the hero and SetPosition alone decides where he is.
    hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    hero->AddComponent<PlayerCharacterTarget>();
    auto tools = hero->AddComponent<CharacterToolController>();
    auto vacuum = Engine::SceneObject::Create("VacuumCleaner", hero->Transform())
                      ->AddComponent<CharacterTool>();
    vacuum->SetActions(CharacterAction::UseVacuumCleaner);
    tools->SetParts({vacuum});
    hero->SetActive(true);
    tools->SelectTool(CharacterAction::UseVacuumCleaner);
    // This step lets the contact begin. The next one moves him within the zone, to show that
    // moving inside does not count as leaving.
    StepFrame(0.02f);
    hero->Transform().SetPosition({1.5f, 0, 0.5f});
    StepFrame(0.02f);
    EXPECT_EQ(tools->Selected(), vacuum.Get());

    hero->Transform().SetPosition({20, 0, 0});
    StepFrame(0.02f);
    EXPECT_EQ(tools->Selected(), nullptr);
    EXPECT_FALSE(vacuum->SceneObject()->ActiveSelf());

    // Going from x = 20 to x = 30 stays outside and ends no contact, so the tool must remain
    // selected.
    tools->SelectTool(CharacterAction::UseVacuumCleaner);
    hero->Transform().SetPosition({30, 0, 0});
    StepFrame(0.02f);
    EXPECT_EQ(tools->Selected(), vacuum.Get());
}

// A character whose scene is named by a pair takes that pair's mesh as its own copies, on the
// bones it had; another scene's character keeps its renderer.
TEST_F(WorldHelpersTest, ASkinChangerTakesItsScenesFirstPairWithASource) {
    // The name is taken from the running scene, since the changer compares its pairs with the
    // scene its own object is in.
    const std::string scene = Engine::SceneManager::GetActiveScene().Name();
    auto mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // Two sub-meshes with different triangles show whether each list was copied to its own index.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({1, 3, 2}, 1);
    auto skin = Engine::SceneObject::Create("Skin")->AddComponent<Engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetSharedMaterials({Engine::Material::Create("Fur")});
    skin->SetBlendShapeWeight(2, 30);
    auto other = Engine::SceneObject::Create("Other")->AddComponent<Engine::SkinnedMeshRenderer>();

    auto make = [](std::vector<CharacterSkinChanger::SceneMeshPair> pairs) {
        auto character = Engine::SceneObject::Create("Character");
        // Inactive until SetParts has run, because the pair is chosen in Awake. The starting
        // renderer is returned as well, for comparison with the one in use afterwards.
        character->SetActive(false);
        auto body = character->AddComponent<Engine::SkinnedMeshRenderer>();
        body->SetBones({Engine::SceneObject::Create("Root"), Engine::SceneObject::Create("Head")});
        auto changer = character->AddComponent<CharacterSkinChanger>();
        changer->SetParts(std::move(pairs), body);
        character->SetActive(true);
        return std::pair{changer, body};
    };
    // The first pair names another scene and the second has no source, so the third wins. The
    // fourth would leave the character without a mesh, as its source has none.
    const auto [changed, before] =
        make({{"Cave", other}, {scene, {}}, {scene, skin}, {scene, other}});
    const auto& now = changed->CurrentRenderer();
    ASSERT_TRUE(now);
    EXPECT_NE(now.Get(), before.Get());
    ASSERT_TRUE(now->SharedMesh());
    // Different pointers with equal contents show that the mesh, and below it the material, are
    // copies and not shared.
    EXPECT_NE(now->SharedMesh().Get(), mesh.Get());
    EXPECT_EQ(now->SharedMesh()->SubMeshCount(), 2);
    EXPECT_EQ(now->SharedMesh()->GetTriangles(1), (std::vector<int>{1, 3, 2}));
    ASSERT_EQ(now->SharedMaterials().size(), 1u);
    EXPECT_NE(now->SharedMaterials()[0].Get(), skin->SharedMaterials()[0].Get());
    EXPECT_EQ(now->SharedMaterials()[0]->Name(), "Fur");
    // The old renderer can still be read here, because its destruction waits for the frame to end.
    EXPECT_EQ(now->Bones(), before->Bones());
    EXPECT_EQ(now->GetBlendShapeWeight(2), 30);
    StepFrame();
    EXPECT_FALSE(before);  // the old renderer went at the end of the frame

    const auto [kept, own] = make({{"Cave", skin}});
    EXPECT_EQ(kept->CurrentRenderer().Get(), own.Get());
    // This body never had a mesh, so finding none shows that nothing was taken from the skin.
    EXPECT_FALSE(own->SharedMesh());
}

}  // namespace
}  // namespace Game
