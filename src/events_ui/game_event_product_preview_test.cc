/*
 * Tests the prize preview, the staged character and the chest animations on small scene objects
 * built in code. The fixture wires a preview to a blueprint stage and an effects root and counts
 * its completions. Preview tests stage a template, then advance time with StepFrames or fire a
 * relay by hand, and read the count, layers and transforms. Other tests drive the character and
 * chest components directly, without the preview in between.
 */
#include "events_ui/game_event_product_preview.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_chest_animations.h"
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

// Leaves the outline and the chest, character and skin roots empty, so copies hang directly under
// the preview and the fallback in its staging step is what runs.
class GameEventProductPreviewTest : public Testing::BuildingsTest {
protected:
    GameEventProductPreviewTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::ComponentTypes::Register<AnimationEventInvoker>();
        Engine::ComponentTypes::Register<GameEventStoreProductCharacter>();
        Engine::ComponentTypes::Register<GameEventChestAnimationsController>();
        Engine::ComponentTypes::Register<GameEventChestAnimationEventInvoker>();
        Engine::ComponentTypes::Register<GameEventChestVfxController>();
        Engine::ComponentTypes::Register<Engine::Animator>();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        auto root = Engine::SceneObject::Create("Preview");
        vfxRoot = Engine::SceneObject::Create("Vfx");
        preview = root->AddComponent<GameEventProductPreview>();
        auto blueprint = Engine::SceneObject::Create("Blueprint");
        blueprint->Transform().SetParent(&root->Transform());
        // Starts hidden, as the stage's own Show activates it.
        blueprint->SetActive(false);
        auto stage = blueprint->AddComponent<GameEventProductPreview2DScene>();
        // Without rays and icon, the stage skips the turning loop and the sprite, and only its
        // scale and fade are played.
        stage->SetParts({}, blueprint->AddComponent<Engine::UI::CanvasGroup>(), {});
        preview->SetParts({.outline = {},
                           .ui2DScene = stage,
                           .chestRoot = {},
                           .characterRoot = {},
                           .buildingSkinRoot = {},
                           .vfxRoot = vfxRoot});
        // Counting, rather than setting a flag, lets the tests tell one completion from two.
        subscription = preview->PreviewCompleted.Subscribe([this] { ++completed; });
    }

    // A template with a child; with `relay`, the child carries the animation event relay.
    static Engine::Ref<Engine::SceneObject> Template(bool relay) {
        auto object = Engine::SceneObject::Create("Template");
        auto child = Engine::SceneObject::Create("Part");
        child->Transform().SetParent(&object->Transform());
        // The relay sits on the child, so the preview finds it only by searching below the copy's
        // root.
        if (relay) {
            child->AddComponent<AnimationEventInvoker>();
        }
        // An inactive template makes the ActiveSelf check meaningful: the copy is active only
        // because staging turned it on.
        object->SetActive(false);
        return object;
    }

    Engine::Ref<Engine::SceneObject> vfxRoot;
    Engine::Ref<GameEventProductPreview> preview;
    Runtime::ScopedSubscription subscription;
    int completed = 0;
};

TEST_F(GameEventProductPreviewTest, AChestEndsAtItsRelaysEventOnTheRenderLayer) {
    const auto shown = preview->CreateChestPreview(*Template(true));
    // Root and child are both checked, since setting the layer on the root alone would leave the
    // child on its old one.
    EXPECT_EQ(shown->Layer(), ObjectLayer::Render3Dto2D());
    EXPECT_EQ(shown->Transform().GetChild(0).SceneObject()->Layer(), ObjectLayer::Render3Dto2D());
    EXPECT_TRUE(shown->ActiveSelf());
    preview->StartPreviewAnimation();
    // Twenty steps of 0.2 s let 4 s pass, showing that a preview with a relay waits for the event
    // and not for time.
    StepFrames(20, 0.2f);
    EXPECT_EQ(completed, 0);
    shown->GetComponentsInChildren<AnimationEventInvoker>().front()->InvokeEvent();
    EXPECT_EQ(completed, 1);
    // The first event dropped the subscription, so this one must not be counted.
    shown->GetComponentsInChildren<AnimationEventInvoker>().front()->InvokeEvent();
    EXPECT_EQ(completed, 1);
}

TEST_F(GameEventProductPreviewTest, ADurationEndsThePreviewOnceAndWithoutOneItNeverEnds) {
    (void)preview->CreateCharacterPreview(*Template(false));
    preview->StartPreviewAnimation();
    // 6 s pass with neither a relay nor a duration, and nothing completes.
    StepFrames(30, 0.2f);
    EXPECT_EQ(completed, 0);

    // The blueprint's show runs 2.6 s; its preview ends at 2 s, once.
    preview->CreateBlueprintPreview({}, 2);
    // The character copy from above is still the shown object. It has no relay, so the duration of
    // 2 s decides.
    preview->StartPreviewAnimation();
    // Nine steps reach 1.8 s and two more reach 2.2 s. The checks stand on either side of 2 s, so
    // rounding in the summed steps cannot tip them.
    StepFrames(9, 0.2f);
    EXPECT_EQ(completed, 0);
    StepFrames(2, 0.2f);
    EXPECT_EQ(completed, 1);
    // The first start used up the duration, so another 4 s leave the count at 1.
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
    // One reference serves all the steps, as they turn and move this same model.
    const Engine::Transform& shown = character->Character().Transform();
    // The model's parent is the copy, which shows that the copied component points at its own
    // model and not at the template's.
    ASSERT_EQ(shown.Parent(), &character->Transform());

    const Engine::Vector3 offset = GameEventStoreProductCharacter::DefaultBackPackPositionOffset;
    // Angles are compared as plain numbers: the same turn read back as -45 would lie 360 away from
    // 315 and fail.
    const Engine::Vector3 behind{0, 315, 0};

    // One call on the character and the pose expected after it; `what` names the step in a failure
    // message.
    struct Step {
        std::string what;
        std::function<void()> call;
        Engine::Vector3 angles;
        Engine::Vector3 position;
    };

    // The steps share one character, so their order matters. The first backpack sets both the turn
    // and the offset. An empty outfit changes neither, while a real outfit or equipment takes the
    // turn back to 0 but keeps the offset, which stays until the end.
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
    // Two bare controllers, told apart only by address, which is why the checks compare pointers.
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
    // The whole list is compared, so the trigger must have fired exactly once.
    EXPECT_EQ(animator->FiredTriggers(),
              (std::vector<int>{Engine::Animator::StringToHash("Happy")}));
}

// A chest with a movement animator (and its relay of the fly-in's end), an idle animator and an
// effect at (3, 4, 5) under the chest.
struct FlyingChest {
    Engine::Ref<Engine::SceneObject> chest;
    Engine::Ref<Engine::Animator> movement;
    Engine::Ref<Engine::Animator> idle;
    Engine::Ref<GameEventChestAnimationEventInvoker> flyInEnd;
    Engine::Ref<Engine::SceneObject> vfx;
};

// Builds the chest with its movement animator running and its idle animator off, the state from
// which a fly-in's end has something to switch.
FlyingChest MakeFlyingChest() {
    FlyingChest made;
    made.chest = Engine::SceneObject::Create("Chest");
    auto movement = Engine::SceneObject::Create("Movement", made.chest->Transform());
    made.movement = movement->AddComponent<Engine::Animator>();
    made.flyInEnd = movement->AddComponent<GameEventChestAnimationEventInvoker>();
    made.idle = Engine::SceneObject::Create("Idle", made.chest->Transform())
                    ->AddComponent<Engine::Animator>();
    made.idle->SetEnabled(false);
    made.vfx = Engine::SceneObject::Create("Glow", made.chest->Transform());
    // Three different coordinates, so a swapped or lost axis shows up in the checks.
    made.vfx->Transform().SetLocalPosition({3, 4, 5});
    // Only the animators are handed over. The controller has to find the fly-in's relay itself,
    // which sits on the movement animator's object.
    made.chest->AddComponent<GameEventChestAnimationsController>()->SetAnimators(made.movement,
                                                                                 made.idle);
    made.chest->AddComponent<GameEventChestVfxController>()->SetVfx(made.vfx);
    return made;
}

TEST_F(GameEventProductPreviewTest, AChestFliesInOnceAndItsIdleTakesOverAtTheFlyInsEnd) {
    const FlyingChest chest = MakeFlyingChest();
    const auto controller = chest.chest->GetComponent<GameEventChestAnimationsController>();
    const int flyIn = Engine::Animator::StringToHash("FlyIn");

    // Asked twice before it ends, the fly-in still ends once.
    controller->FlyIn();
    controller->FlyIn();
    // Each request fires the trigger again; only the listening for the end must not double.
    EXPECT_EQ(chest.movement->FiredTriggers(), (std::vector<int>{flyIn, flyIn}));
    // One event swaps the animators: movement goes off and idle comes on.
    chest.flyInEnd->InvokeEvent();
    EXPECT_FALSE(chest.movement->Enabled());
    EXPECT_TRUE(chest.idle->Enabled());

    // Its end is heard once: a later event of the clip changes nothing.
    chest.movement->SetEnabled(true);
    chest.idle->SetEnabled(false);
    chest.flyInEnd->InvokeEvent();
    EXPECT_TRUE(chest.movement->Enabled());
    EXPECT_FALSE(chest.idle->Enabled());

    // A new fly-in hears its own end again; a fly-out only plays.
    controller->FlyIn();
    chest.flyInEnd->InvokeEvent();
    EXPECT_TRUE(chest.idle->Enabled());
    // The fly-in's end has just switched movement off, so the fly-out must enable it again to be
    // able to play.
    controller->FlyOut();
    EXPECT_TRUE(chest.movement->Enabled());
    // Only the last trigger is read, as the list still holds the earlier fly-ins.
    EXPECT_EQ(chest.movement->FiredTriggers().back(), Engine::Animator::StringToHash("FlyOut"));
}

TEST_F(GameEventProductPreviewTest, AStagedChestFliesInAndItsEffectMovesOntoTheUi) {
    const FlyingChest chest = MakeFlyingChest();
    chest.chest->SetActive(false);
    const auto shown = preview->CreateChestPreview(*chest.chest);
    // Looked up by name in the copy, because chest.movement belongs to the template, which the
    // preview does not animate.
    const auto movement =
        shown->Transform().Find("Movement")->SceneObject()->GetComponent<Engine::Animator>();
    EXPECT_EQ(movement->FiredTriggers(),
              (std::vector<int>{Engine::Animator::StringToHash("FlyIn")}));
    // The copy's effect left the chest for the effects root, flat and on the UI layer.
    EXPECT_EQ(shown->Transform().Find("Glow"), nullptr);
    const Engine::Transform* glow = vfxRoot->Transform().Find("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->SceneObject()->Layer(), ObjectLayer::UI());
    // With no chest root the offset is zero, so (3, 4, 5) keeps its x and y and only the depth of
    // 5 is flattened to 0.
    EXPECT_FLOAT_EQ(glow->LocalPosition().z, 0);
    EXPECT_FLOAT_EQ(glow->LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(glow->LocalPosition().y, 4);
}

}  // namespace
}  // namespace Game
