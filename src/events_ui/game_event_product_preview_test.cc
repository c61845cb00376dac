#include "events_ui/game_event_product_preview.h"

#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "extensions/core/animation_event_invokers.h"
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

}  // namespace
}  // namespace Game
