#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/effects/resources_library.h"
#include "hud/effects/transform_copy.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/console.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

class WorldHelpersTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    Runtime::ConsoleCapture console;
};

TEST_F(WorldHelpersTest, TheShippedLibraryMakesTheCarriagesOfItsTypes) {
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    const Engine::Ref<ResourcesLibrary>& library = ResourcesLibrary::Instance();
    ASSERT_TRUE(library);
    auto cart = Engine::SceneObject::Create("Cart");
    const auto wood = library->CreateCarriageObject(ResourceType::Wood, &cart->Transform());
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->Name(), "WoodCarriage");
    EXPECT_EQ(wood->Transform().Parent(), &cart->Transform());
    EXPECT_TRUE(library->CreateCarriageObject(ResourceType::Stone, nullptr));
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

    const Case cases[] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << c.rotation << c.scale);
        auto target = Engine::SceneObject::Create("Target");
        auto follower = Engine::SceneObject::Create("Follower");
        auto copy = follower->AddComponent<TransformCopy>();
        copy->SetFlags(c.position, c.rotation, c.scale);
        StepFrame();
        copy->UpdateTarget(target);
        target->Transform().SetPosition({1, 2, 3});
        target->Transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        target->Transform().SetLocalScale({2, 2, 2});
        StepFrame();
        const Engine::Transform& own = follower->Transform();
        EXPECT_EQ(own.Position() == (Engine::Vector3{1, 2, 3}), c.position);
        EXPECT_EQ(std::abs(own.EulerAngles().y - 90) < 0.1f, c.rotation);
        EXPECT_EQ(own.LocalScale() == (Engine::Vector3{2, 2, 2}), c.scale);
    }
}

}  // namespace
}  // namespace Game
