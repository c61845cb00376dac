/*
 * Loads the shipped gift views, drives them through progress, gift choice, completion and opening,
 * and checks what they show after a counted number of frames. The fixture sets the data path and
 * registers component types before a test instantiates a view, then freezes game time. The box's
 * fill and pulse go on while frozen, so a test sets the time scale to 1 just where an animation
 * follows game time. Time scale, data path and fog are global engine settings, so the order of
 * setting and stepping matters.
 */
#include "hud/effects/gift_controllers.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "hud/effects/hud_effects_component_types.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/material_property_block.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/prefab.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/shader.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

// Seconds per stepped frame; the frame counts below turn into times through it, so 14 frames are
// 0.7 s.
constexpr float kGiftFrame = 0.05f;

// The shipped views, on real time: the game is paused (time scale 0) unless a test says so.
// The temporary folders come first: their reset must not undo the tween engine's set-up.
class GiftControllersTest : public ::testing::Test,
                            protected Engine::ScopedTestFolders,
                            protected Engine::Testing::TweenTest {
protected:
    // The effects' own registration does not itself list the animator, particle, renderer and
    // camera types or Confetti, so they are registered here for the prefabs that need them.
    GiftControllersTest() {
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Engine::Animator>();
        Engine::ComponentTypes::Register<Engine::ParticleSystem>();
        Engine::ComponentTypes::Register<Engine::MeshRenderer>();
        Engine::ComponentTypes::Register<Engine::Camera>();
        Engine::ComponentTypes::Register<Confetti>();
        RegisterHudEffectsComponentTypes();
        Engine::Time::SetTimeScale(0);
    }

    // The time scale outlives the fixture, so it is put back for the next test in the process.
    ~GiftControllersTest() override { Engine::Time::SetTimeScale(1); }

    // Makes a new instance on each call and looks for the controller on the prefab's root object,
    // not on its children.
    template <class Controller>
    Engine::Ref<Controller> View(const std::string& name) {
        return Engine::Prefab::Load("Gift/" + name)->Instantiate()->GetComponent<Controller>();
    }

    // The name must be that of an existing child, since the result of Find is used directly.
    static Engine::Ref<Engine::SceneObject> Child(const Engine::Component& of,
                                                  const std::string& name) {
        return of.Transform().Find(name)->SceneObject();
    }

    // Reads the renderer's property block 0, where the box puts its values, so a check sees what
    // this one box is drawn with.
    static float Fill(const GiftBox& box, std::string_view property) {
        return box.SceneObject()
            ->GetComponent<Engine::MeshRenderer>()
            ->GetPropertyBlock(0)
            .GetFloat(Engine::Shader::PropertyToID(property));
    }
};

TEST_F(GiftControllersTest, TheLabelTruncatesAndTheAnimatedFillCompletesOnlyAtOneOrMore) {
    const auto controller = View<GiftBoxController>("GiftBoxView");
    const auto box = Child(*controller, "Box")->GetComponent<GiftBox>();

    struct Label {
        float progress;
        const char* text;
    };

    // The percentage is cut, not rounded: 0.999 is 99.9 and shows 99%. NaN counts as empty, and
    // 1e30 is held at the largest 32-bit integer, so the label itself does not stop at 100%.
    for (const Label label :
         {Label{0.999f, "99%"}, Label{1, "100%"}, Label{0, "0%"},
          Label{std::numeric_limits<float>::quiet_NaN(), "0%"}, Label{1e30f, "2147483647%"}}) {
        controller->SetProgress(label.progress);
        EXPECT_EQ(controller->ProgressView()->Text(), label.text);
    }
    // No frame is stepped before the check: a direct set reaches the property block at once.
    controller->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(Fill(*box, "_FillState"), 0.5f);

    struct Case {
        float target;
        bool completes;
    };

    // 0.99 stays short of full, while 1.3 goes past it and is held at 1, hence the expected
    // min(target, 1).
    for (const Case c : {Case{0.99f, false}, Case{1.3f, true}}) {
        SCOPED_TRACE(c.target);
        // Each case starts half full and unmarked; otherwise the state left by the case before
        // could decide the result.
        controller->SetProgress(0.5f);
        box->SetFilled(false);
        int called = 0;
        controller->SetProgressWithAnimation(c.target, 0.2f, 0.5f, [&] { ++called; });
        // 14 frames are 0.7 s, the sum of the 0.2 s and 0.5 s passed above. Progress and the
        // filled mark are final by then, but the callback comes later, within the next 0.3 s, and
        // for an incomplete target too.
        StepFrames(14, kGiftFrame);  // the delay and the fill
        EXPECT_NEAR(controller->Progress(), std::min(c.target, 1.0f), 1e-5f);
        EXPECT_EQ(box->IsFilled(), c.completes);
        EXPECT_EQ(called, 0);
        StepFrames(6, kGiftFrame);
        EXPECT_EQ(called, 1);
        StepFrames(20, kGiftFrame);
    }
}

TEST_F(GiftControllersTest, TheBoxPulsesWhenFullThenOpensThroughItsAnimationToTheSpinningGift) {
    const auto controller = View<GiftBoxController>("GiftBoxView");
    const auto boxObject = Child(*controller, "Box");
    const auto box = boxObject->GetComponent<GiftBox>();
    const auto holder = Child(*controller, "GiftHolder");
    const auto animator = boxObject->GetComponent<Engine::Animator>();
    const auto confetti = Child(*controller, "Confetti")->GetComponent<Engine::ParticleSystem>();
    EXPECT_FALSE(holder->ActiveSelf());
    // A gift type without an entry throws. The holder has exactly one model after the valid call
    // that follows, so the refused one leaves nothing behind.
    EXPECT_THROW(controller->SetGift(static_cast<GiftType>(7)), Runtime::KeyNotFoundException);
    controller->SetGift(GiftType::TempGift2);
    ASSERT_EQ(holder->Transform().ChildCount(), 1);
    EXPECT_EQ(holder->Transform().GetChild(0).SceneObject()->Name(), "GiftBox_TempGift2");

    // The fill runs between the box's bounds: 0 and 500 of its scale 0.3 above its place.
    StepFrame(kGiftFrame);
    EXPECT_FLOAT_EQ(Fill(*box, "_FillStart"), 0);
    EXPECT_FLOAT_EQ(Fill(*box, "_FillEnd"), 150);
    EXPECT_EQ(
        box->SceneObject()->GetComponent<Engine::MeshRenderer>()->GetPropertyBlock(0).GetColor(
            Engine::Shader::PropertyToID("_FillColor")),
        (Engine::Color{0.5f, 0.5f, 0.5f, 1}));

    controller->ShowCompleteFx();
    EXPECT_TRUE(box->IsFilled());
    // The pulse peaks after 0.15 s at scale 0.48, which is 1.6 times the box's 0.3, and 0.4 s
    // later the overlay is gone. The time scale is still 0, so this pulse runs on real time.
    StepFrames(3, kGiftFrame);
    EXPECT_NEAR(box->OverlayIntensity(), 1, 1e-5f);
    EXPECT_NEAR(boxObject->Transform().LocalScale().x, 0.48f, 1e-4f);
    StepFrames(8, kGiftFrame);
    EXPECT_NEAR(box->OverlayIntensity(), 0, 1e-5f);
    EXPECT_EQ(animator->CurrentState(), Engine::Animator::StringToHash("Idle"));
    EXPECT_EQ(controller->Caption()->Text(), "Second Gift");
    EXPECT_EQ(controller->ProgressView()->Color().a, 0);

    // The box's animation runs on game time.
    Engine::Time::SetTimeScale(1);
    int opened = 0;
    // The animator changes state inside the call, before any frame is stepped; the callback waits
    // for the animation.
    controller->OpenGiftBoxWithAnimation([&] { ++opened; });
    EXPECT_EQ(animator->CurrentState(), Engine::Animator::StringToHash("Open_Result"));
    // 12 frames reach 0.6 s, between the two events, so nothing is reported yet. 6 more reach 0.9
    // s, past the reveal, by which time the box is hidden, the holder is shown and the callback
    // has run once.
    StepFrames(12, kGiftFrame);  // the effect's event at 0.4 s, the reveal's at 0.8 s
    EXPECT_EQ(opened, 0);
    StepFrames(6, kGiftFrame);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(boxObject->ActiveSelf());
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_TRUE(confetti->IsPlaying());
    const Engine::Quaternion before = holder->Transform().LocalRotation();
    // 2 frames are 0.1 s, so 4.5 degrees means a turn of 45 degrees a second.
    StepFrames(2, kGiftFrame);
    EXPECT_NEAR(Engine::Quaternion::Angle(before, holder->Transform().LocalRotation()), 4.5f,
                1e-3f);
}

TEST_F(GiftControllersTest, TheItemPanelTakesItsTextureFillsAndPulsesOnGameTime) {
    const auto controller = View<GiftItemController>("GiftItemView");
    // The count covers temporary textures in general, so the checks compare with this starting
    // value instead of with 0 and 1.
    const int texturesBefore = Engine::RenderTexture::TemporaryCount();
    // Progress is set before the gift is chosen: the controller has to hand it on to the view that
    // SetGift brings in.
    controller->SetProgress(0.4f);
    controller->SetGift(GiftType::TempGift1);
    const Engine::Ref<UI3DGiftView> view = controller->Gift();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->SceneObject()->Name(), "GiftItem_TempGift1");
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), texturesBefore + 1);
    EXPECT_TRUE(view->Texture());
    EXPECT_FLOAT_EQ(view->Progress(), 0.4f);
    // Filled from 0.1 to 0.9: 0.4 of it is 0.42.
    const Engine::Ref<Engine::Material> drawn = view->GetModifiedMaterial(view->Material());
    EXPECT_NEAR(drawn->GetFloat(Engine::Shader::PropertyToID("_FillProgress")), 0.42f, 1e-5f);
    // The fill is written to a copy; writing it to the base would change whatever else draws with
    // that material.
    EXPECT_NE(drawn, view->Material());

    // The view's camera draws without the scene's fog.
    Engine::RenderSettings::SetFog(true);
    const auto camera =
        view->Transform().Find("Camera")->SceneObject()->GetComponent<Engine::Camera>();
    // Fog is off just around this camera's render: the recorded frame has none, and the global
    // setting is on again afterwards.
    camera->Render();
    EXPECT_FALSE(camera->LastFrame()->fog);
    EXPECT_TRUE(Engine::RenderSettings::Fog());

    // At progress 1 the fill equals the top bound, so the bound has to rise from 0.9 to 1 as well,
    // or the model would stay a tenth short of full.
    controller->ShowCompleteFx();
    EXPECT_FLOAT_EQ(view->Progress(), 1);
    EXPECT_FLOAT_EQ(view->TopBound(), 1);
    const auto size = [&] {
        return view->SceneObject()->GetComponent<Engine::UI::RectTransform>()->Rect().width;
    };
    const float width = size();
    StepFrames(4, kGiftFrame);
    EXPECT_EQ(size(), width) << "the pulse waits while the game is paused";
    Engine::Time::SetTimeScale(1);
    // 3 frames of running game time, 0.15 s, bring the width to its 1.4 peak, and the next 0.6 s
    // are enough for it to return.
    StepFrames(3, kGiftFrame);
    EXPECT_NEAR(size(), width * 1.4f, 1e-2f);
    StepFrames(12, kGiftFrame);
    EXPECT_NEAR(size(), width, 1e-2f);
    const Engine::Transform& model = *view->GiftObjectTransform();
    const Engine::Quaternion before = model.LocalRotation();
    StepFrame(kGiftFrame);
    EXPECT_GT(Engine::Quaternion::Angle(before, model.LocalRotation()), 1);

    int opened = 0;
    // The panel calls back inside the call, where the box waits for its animation.
    controller->OpenGiftBoxWithAnimation([&] { ++opened; });
    EXPECT_EQ(opened, 1);
    // Deactivating the object runs the view's OnDisable, which gives the texture back and drops
    // the material copy.
    view->SceneObject()->SetActive(false);
    EXPECT_EQ(Engine::RenderTexture::TemporaryCount(), texturesBefore);
    EXPECT_FALSE(view->MaterialCopy());
}

TEST_F(GiftControllersTest, MissingModelsWarnWithTheirPathAndThePanelFallsBackToItsDefault) {
    const auto box = View<GiftBoxController>("GiftBoxView");
    const auto item = View<GiftItemController>("GiftItemView");
    // The path changes after both views are loaded, so just the gift models are missing; changed
    // earlier, the views themselves would not be found.
    Engine::ApplicationPaths::SetDataPath(Data().string());
    Runtime::ConsoleCapture console;
    box->SetGift(GiftType::TempGift1);
    item->SetGift(GiftType::TempGift2);
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[0].message, "The gift model 'Gift/GiftBox_TempGift1' is missing.");
    EXPECT_EQ(console.Entries()[1].message,
              "The gift panel 'Gift/GiftItem_TempGift2' is missing; the default panel stands in.");
    EXPECT_EQ(Child(*box, "GiftHolder")->Transform().ChildCount(), 0);
    ASSERT_TRUE(item->Gift());
    EXPECT_EQ(item->Gift()->SceneObject()->Name(), "DefaultGift");
}

}  // namespace
}  // namespace Game
