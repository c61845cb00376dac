#include "hud/island/markers_screen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hud/island/hud_island_component_types.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;

constexpr float kSpeed = 100;
constexpr float kFrame = 0.1f;

// The screen over a 1000 x 1000 canvas with a marker template; the camera at the origin looks
// along z, the hero 10 ahead of it, in the middle of the view.
class MarkersScreenTest : public Loomwork::UI::Testing::ScreensTest {
protected:
    MarkersScreenTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterHudIslandComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Loomwork::UI::Testing::AddQuietScreenScene<MarkersScreen>(
            "MarkersScreen", [](MarkersScreen& screen, Engine::SceneObject& root) {
                auto canvas = Add<Engine::UI::RectTransform>("Canvas", &root);
                canvas->SetSizeDelta({1000, 1000});
                auto templates = Element("Templates", &root);
                templates->SetActive(false);
                auto marker = Add<Marker>("Marker", templates.Get());
                Sunmeadow::Utils::TweenAnimationInfo pulse;
                pulse.SetDuration(0.5f);
                marker->SetParts(
                    marker->SceneObject()->GetComponent<Engine::UI::RectTransform>(),
                    Add<Engine::UI::RectTransform>("Arrow", marker->SceneObject().Get()), pulse,
                    0.5f);
                screen.SetParts(canvas, marker, {0.05f, 0.95f}, kSpeed);
            });
        _camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        _camera->SetAspect(1);
        _hero = Engine::SceneObject::Create("Hero");
        _hero->Transform().SetPosition({0, 0, 10});
    }

    Engine::Ref<Engine::SceneObject> Target(const Engine::Vector3& at) {
        auto target = Engine::SceneObject::Create("Target");
        target->Transform().SetPosition(at);
        _targets->push_back(target);
        return target;
    }

    Engine::Ref<MarkersScreen> Open(const void* id) {
        MarkersScreen::Show(MarkersScreen::Input{
            .player = _hero, .camera = _camera, .targets = _targets, .id = id});
        // The scene loads, then the first frame places the markers.
        StepFrames(2, kFrame);
        return UIScreenLayout::FindScreen<MarkersScreen>();
    }

    std::vector<bool> Shown(const MarkersScreen& screen) const {
        std::vector<bool> shown;
        for (const auto& marker : screen.Markers()) {
            shown.push_back(marker->SceneObject()->ActiveSelf());
        }
        return shown;
    }

    static Engine::Vector2 At(const MarkersScreen& screen, int index) {
        return screen.Markers()[index]->RectTransform()->AnchoredPosition();
    }

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _hero;
    std::shared_ptr<MarkersScreenInput::Targets> _targets =
        std::make_shared<MarkersScreenInput::Targets>();
};

TEST_F(MarkersScreenTest, OnlyTargetsOffTheScreenShowAMarkerClampedInsideItsEdge) {
    Target({0, 2, 10});
    // Behind the camera, its mirrored point inside the view.
    Target({0, 0, -10});
    const auto right = Target({100, 0, 10});
    const auto screen = Open(this);
    ASSERT_TRUE(screen);
    EXPECT_THAT(Shown(*screen), ElementsAre(false, false, true));
    EXPECT_FLOAT_EQ(At(*screen, 2).x, 950);
    EXPECT_NEAR(At(*screen, 2).y, 500, 0.01);
    // The arrow points from the hero to the right.
    const Engine::Vector3 up = screen->Markers()[2]->RotatePart()->Transform().Up();
    EXPECT_NEAR(up.x, 1, 1e-4);
    EXPECT_NEAR(up.y, 0, 1e-4);
}

TEST_F(MarkersScreenTest, AMarkerJumpsAsItAppearsThenGlidesAtItsSpeed) {
    const auto target = Target({100, 0, 10});
    const auto screen = Open(this);
    ASSERT_TRUE(screen);
    EXPECT_NEAR(At(*screen, 0).y, 500, 0.01);
    // Far up and to the right: the goal is the corner, reached at 100 units a second.
    target->Transform().SetPosition({100, 100, 10});
    StepFrame(kFrame);
    EXPECT_NEAR(At(*screen, 0).y, 500 + kSpeed * kFrame, 0.01);
    // Hidden, then shown again: it jumps.
    target->Transform().SetPosition({0, 0, 10});
    StepFrame(kFrame);
    target->Transform().SetPosition({100, 100, 10});
    StepFrame(kFrame);
    EXPECT_NEAR(At(*screen, 0).y, 950, 0.01);
}

TEST_F(MarkersScreenTest, TheSharedListDecidesWhichMarkersShowAndAGoneTargetHidesItsOwn) {
    for (int i = 0; i < 5; ++i) {
        Target({100, static_cast<float>(i), 10});
    }
    const auto screen = Open(this);
    ASSERT_TRUE(screen);
    EXPECT_THAT(Shown(*screen), ElementsAre(true, true, true, true, true));
    // The opener's list shrinks to three; markers are kept, the surplus hidden.
    _targets->resize(3);
    StepFrame(kFrame);
    EXPECT_THAT(Shown(*screen), ElementsAre(true, true, true, false, false));
    // Gone at the end of the frame; the marker hides after the next.
    Engine::Object::Destroy((*_targets)[1].Get());
    StepFrames(2, kFrame);
    EXPECT_THAT(Shown(*screen), ElementsAre(true, false, true, false, false));
}

TEST_F(MarkersScreenTest, WithoutAnIdTheScreenClosesAtOnce) {
    Target({100, 0, 10});
    Open(nullptr);
    StepFrames(4, kFrame);
    EXPECT_FALSE(UIScreenLayout::FindScreen<MarkersScreen>());
}

TEST_F(MarkersScreenTest, AShownMarkerPulsesBackAndForthEndlessly) {
    Target({100, 0, 10});
    const auto screen = Open(this);
    ASSERT_TRUE(screen);
    const Engine::Transform& marker = screen->Markers()[0]->Transform();
    // A wait of 0.5 s and a scale to 1.1 in 0.5 s, played there and back: over 4.5 s the marker
    // reaches its full size twice and its rest size in between.
    int peaks = 0;
    bool big = false;
    float smallest = 2;
    for (int frame = 0; frame < 45; ++frame) {
        StepFrame(kFrame);
        const float scale = marker.LocalScale().x;
        smallest = std::min(smallest, scale);
        if (!big && scale > 1.09f) {
            ++peaks;
        }
        big = scale > 1.09f;
    }
    EXPECT_EQ(peaks, 2);
    EXPECT_NEAR(smallest, 1, 0.02);
}

}  // namespace
}  // namespace Game
