#include "events_ui/game_event_product_preview.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_store_product_character.h"
#include "extensions/core/animation_event_invokers.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/tween/tweens.h"
#include "testing/source_tree.h"
#include "world/object_layer.h"

namespace Game {
namespace {

using Tarn::AnimatorStateMachine::AnimationEventInvoker;

class GameEventProductPreviewTest : public Testing::BuildingsTest {
protected:
    GameEventProductPreviewTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::ComponentTypes::Register<AnimationEventInvoker>();
        Engine::ComponentTypes::Register<GameEventStoreProductCharacter>();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        auto root = Engine::SceneObject::Create("Preview");
        preview = root->AddComponent<GameEventProductPreview>();
        auto blueprint = Engine::SceneObject::Create("Blueprint");
        blueprint->Transform().SetParent(&root->Transform());
        blueprint->SetActive(false);
        auto stage = blueprint->AddComponent<GameEventProductPreview2DScene>();
        stage->SetParts({}, blueprint->AddComponent<Engine::UI::CanvasGroup>(), {});
        preview->SetParts({.outline = {},
                           .ui2DScene = stage,
                           .chestRoot = {},
                           .characterRoot = {},
                           .buildingSkinRoot = {}});
        subscription = preview->PreviewCompleted.Subscribe([this] { ++completed; });
    }

    // A template with a child; with `relay`, the child carries the animation event relay.
    static Engine::Ref<Engine::SceneObject> Template(bool relay) {
        auto object = Engine::SceneObject::Create("Template");
        auto child = Engine::SceneObject::Create("Part");
        child->Transform().SetParent(&object->Transform());
        if (relay) {
            child->AddComponent<AnimationEventInvoker>();
        }
        object->SetActive(false);
        return object;
    }

    Engine::Ref<GameEventProductPreview> preview;
    Runtime::ScopedSubscription subscription;
    int completed = 0;
};

TEST_F(GameEventProductPreviewTest, AChestEndsAtItsRelaysEventOnTheRenderLayer) {
    const auto shown = preview->CreateChestPreview(*Template(true));
    EXPECT_EQ(shown->Layer(), ObjectLayer::Render3Dto2D());
    EXPECT_EQ(shown->Transform().GetChild(0).SceneObject()->Layer(), ObjectLayer::Render3Dto2D());
    EXPECT_TRUE(shown->ActiveSelf());
    preview->StartPreviewAnimation();
    StepFrames(20, 0.2f);
    EXPECT_EQ(completed, 0);
    shown->GetComponentsInChildren<AnimationEventInvoker>().front()->InvokeEvent();
    EXPECT_EQ(completed, 1);
    shown->GetComponentsInChildren<AnimationEventInvoker>().front()->InvokeEvent();
    EXPECT_EQ(completed, 1);
}

TEST_F(GameEventProductPreviewTest, ADurationEndsThePreviewOnceAndWithoutOneItNeverEnds) {
    (void)preview->CreateCharacterPreview(*Template(false));
    preview->StartPreviewAnimation();
    StepFrames(30, 0.2f);
    EXPECT_EQ(completed, 0);

    // The blueprint's show runs 2.6 s; its preview ends at 2 s, once.
    preview->CreateBlueprintPreview({}, 2);
    preview->StartPreviewAnimation();
    StepFrames(9, 0.2f);
    EXPECT_EQ(completed, 0);
    StepFrames(2, 0.2f);
    EXPECT_EQ(completed, 1);
    preview->StartPreviewAnimation();
    StepFrames(20, 0.2f);
    EXPECT_EQ(completed, 1);
}

TEST_F(GameEventProductPreviewTest, AStagedCharacterShowsABackpackFromBehindAndFacesTheCamera) {
    // The template's model turns and moves; the character component stays where it was made.
    auto made = Engine::SceneObject::Create("Character");
    auto model = Engine::SceneObject::Create("Model");
    model->Transform().SetParent(&made->Transform());
    made->AddComponent<GameEventStoreProductCharacter>()->SetParts(
        {.characterType = WardrobeCharacterType::Hero, .character = model});
    made->SetActive(false);
    const auto character =
        preview->CreateCharacterPreview(*made)->GetComponent<GameEventStoreProductCharacter>();
    ASSERT_TRUE(character);
    const Engine::Transform& shown = character->Character().Transform();
    ASSERT_EQ(shown.Parent(), &character->Transform());

    const Engine::Vector3 offset = GameEventStoreProductCharacter::DefaultBackPackPositionOffset;
    const Engine::Vector3 behind{0, 315, 0};

    struct Step {
        std::string what;
        std::function<void()> call;
        Engine::Vector3 angles;
        Engine::Vector3 position;
    };

    const std::vector<Step> steps{
        {"no backpack", [&] { character->UpdateBackPack({}); }, {}, {}},
        {"a backpack",
         [&] {
             character->UpdateBackPack({"basket", "sack"});
         },
         behind, offset},
        {"no outfit", [&] { character->UpdateOutfit({}); }, behind, offset},
        {"an outfit", [&] { character->UpdateOutfit({"straw_hat"}); }, {}, offset},
        {"a backpack again", [&] { character->UpdateBackPack({"basket"}); }, behind, offset},
        {"equipment", [&] { character->UpdateEquipmentItem({"no_such_sword"}); }, {}, offset},
    };
    for (const Step& step : steps) {
        step.call();
        EXPECT_NEAR(Engine::Vector3::Distance(shown.LocalEulerAngles(), step.angles), 0, 1e-3f)
            << step.what;
        EXPECT_NEAR(Engine::Vector3::Distance(shown.LocalPosition(), step.position), 0, 1e-3f)
            << step.what;
    }
}

TEST_F(GameEventProductPreviewTest, APreviewAnimationSwitchesToThePreviewControllerAndFires) {
    auto made = Engine::SceneObject::Create("Character");
    const auto animator = made->AddComponent<Engine::Animator>();
    using Controller = Engine::RuntimeAnimatorController;
    const Engine::Ref<Controller> regular(Engine::ScriptableObject::CreateInstance<Controller>());
    const Engine::Ref<Controller> posing(Engine::ScriptableObject::CreateInstance<Controller>());
    animator->SetController(regular);
    const auto character = made->AddComponent<GameEventStoreProductCharacter>();
    character->SetParts({.animator = animator, .previewAnimatorController = posing});

    character->RunPreviewAnimation("");
    EXPECT_EQ(animator->Controller().Get(), regular.Get());
    EXPECT_TRUE(animator->FiredTriggers().empty());
    character->RunPreviewAnimation("Happy");
    EXPECT_EQ(animator->Controller().Get(), posing.Get());
    EXPECT_EQ(animator->FiredTriggers(),
              (std::vector<int>{Engine::Animator::StringToHash("Happy")}));
}

}  // namespace
}  // namespace Game
