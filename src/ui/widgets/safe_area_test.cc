/*
 * Checks the safe area's insets, its moments of application and its behaviour without a canvas,
 * and also that a raycast area takes taps without a mesh. The fixture sets up a simulated screen
 * and a canvas, and Make builds a configured element that applies its layout while loading. Tests
 * therefore set the screen and scale first, then create the element and read its offsets. Changing
 * the screen afterwards has no effect until something triggers another application.
 */
#include "ui/widgets/safe_area.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/screen.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/graphic_raycaster.h"
#include "platform/runtime/console.h"
#include "ui/widgets/raycast_target_area.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

using Engine::Vector2;

// Counts the changes of its element's rectangle.
class RectWatcher : public Engine::Behaviour, public Engine::UI::RectTransformDimensionsListener {
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

// Every test starts on a 1080 by 2400 screen whose safe area ends at 2310, so the default top
// inset is 90.
class SafeAreaTest : public Testing::WidgetTest {
protected:
    SafeAreaTest() {
        Engine::Screen::SetSize(1080, 2400);
        Engine::Screen::SetSafeArea({0, 0, 1080, 2310});
        _canvas = Element("Canvas")->AddComponent<Engine::UI::Canvas>();
    }

    // A safe area under the canvas (or a plain root without `underCanvas`), configured before
    // it loads.
    Engine::Ref<SafeArea> Make(const SafeArea::Setup& setup, bool underCanvas = true) {
        auto object = Element("Safe", underCanvas ? _canvas->SceneObject().Get() : nullptr);
        // Inactive while the component is added and configured; otherwise it would load and apply
        // the default setup before Configure ran. Activating it below starts the loading.
        object->SetActive(false);
        auto area = object->AddComponent<SafeArea>();
        area->Configure(setup);
        object->SetActive(true);
        return area;
    }

    static Engine::Ref<Engine::UI::RectTransform> RectOf(const Engine::Component& component) {
        return component.SceneObject()->GetComponent<Engine::UI::RectTransform>();
    }

    Engine::Ref<Engine::UI::Canvas> _canvas;
};

TEST_F(SafeAreaTest, InsetsFollowTheCutOutsTheScaleTheIgnoredSidesAndTheExpansion) {
    struct Case {
        const char* name;
        Engine::Rect safeArea;
        float scale;
        SafeArea::Setup setup;
        Vector2 offsetMin;
        Vector2 offsetMax;
    };

    // The third value is the top, as the expected offsets show: 90 - 30 leaves 60, while 90 - 120
    // stops at 0.
    const Engine::UI::RectOffset top30{0, 0, 30, 0};
    const Engine::UI::RectOffset top120{0, 0, 120, 0};
    // In the case with every side, left is 10.8 cut to 10, bottom 20, right 1080 - 1060.8 = 19.2
    // cut to 19, and top 2400 - 2320.5 = 79.5 cut to 79. Scale 2 doubles them to 20, 40, 38 and
    // 158.
    const std::vector<Case> cases = {
        {"no cut-out", {0, 0, 1080, 2400}, 1, {}, {0, 0}, {0, 0}},
        {"notch", {0, 0, 1080, 2310}, 1, {}, {0, 0}, {0, -90}},
        {"ignored top", {0, 0, 1080, 2310}, 1, {.ignoreTop = true}, {0, 0}, {0, 0}},
        {"every side, whole pixels", {10.8f, 20, 1050, 2300.5f}, 2, {}, {20, 40}, {-38, -158}},
        {"expansion",
         {0, 0, 1080, 2310},
         1,
         {.expandArea = top30, .expandPlatforms = Platforms::Android},
         {0, 0},
         {0, -60}},
        {"expansion past the inset",
         {0, 0, 1080, 2310},
         1,
         {.expandArea = top120, .expandPlatforms = Platforms::iOS | Platforms::Android},
         {0, 0},
         {0, 0}},
        {"expansion for another platform",
         {0, 0, 1080, 2310},
         1,
         {.expandArea = top30, .expandPlatforms = Platforms::iOS},
         {0, 0},
         {0, -90}},
    };
    for (const Case& each : cases) {
        // The screen and the scale must be in place before Make, because the element reads both
        // while it loads.
        Engine::Screen::SetSafeArea(each.safeArea);
        _canvas->SetScaleFactor(each.scale);
        auto area = Make(each.setup);
        const auto rect = RectOf(*area);
        EXPECT_EQ(rect->AnchorMin(), (Vector2{0, 0})) << each.name;
        EXPECT_EQ(rect->AnchorMax(), (Vector2{1, 1})) << each.name;
        EXPECT_EQ(rect->OffsetMin(), each.offsetMin) << each.name;
        EXPECT_EQ(rect->OffsetMax(), each.offsetMax) << each.name;
    }
}

TEST_F(SafeAreaTest, ASecondApplicationChangesNothingAndASizeChangeReapplies) {
    auto area = Make({});
    // Added after loading, so the counter leaves out the changes of the first layout and sees only
    // what the second call writes.
    auto watcher = area->SceneObject()->AddComponent<RectWatcher>();
    area->UpdateRectTransform();
    EXPECT_EQ(watcher->changes, 0);

    // The new size moves the offsets away from the safe area; the size-change handler must bring
    // them back before the next line reads them.
    RectOf(*area)->SetSizeDelta({10, 10});
    EXPECT_EQ(RectOf(*area)->OffsetMax(), (Vector2{0, -90}));
    EXPECT_EQ(RectOf(*area)->OffsetMin(), (Vector2{0, 0}));

    // Only when loaded: a size change still applies it once.
    auto onLoad = Make({.layoutTrigger = LayoutTrigger::Loaded});
    // A different cut-out, 100 instead of 90, tells a fresh application apart from the offsets
    // left over from loading.
    Engine::Screen::SetSafeArea({0, 0, 1080, 2300});
    RectOf(*onLoad)->SetSizeDelta({10, 10});
    EXPECT_EQ(RectOf(*onLoad)->OffsetMax(), (Vector2{0, -100}));
}

TEST_F(SafeAreaTest, TheMomentsOfApplicationAndTheDrivenProperties) {
    auto firstFrame = Make({.layoutTrigger = LayoutTrigger::FirstFrame});
    // Still the default centred anchors: loading and enabling apply nothing with this trigger, and
    // Start runs only in the frame stepped next.
    EXPECT_EQ(RectOf(*firstFrame)->AnchorMax(), (Vector2{0.5f, 0.5f}));
    StepFrame();
    EXPECT_EQ(RectOf(*firstFrame)->OffsetMax(), (Vector2{0, -90}));

    auto onEnable = Make({.layoutTrigger = LayoutTrigger::Enabled});
    ASSERT_EQ(onEnable->Tracker().Entries().size(), 1U);
    EXPECT_EQ(onEnable->Tracker().Entries()[0].rect, RectOf(*onEnable));
    // Disabling has to release the driven properties and request a layout rebuild; the request is
    // looked for at the end of the list because earlier ones may precede it.
    onEnable->SetEnabled(false);
    EXPECT_TRUE(onEnable->Tracker().Entries().empty());
    ASSERT_FALSE(Engine::UI::LayoutRebuilder::MarkedRebuilds().empty());
    EXPECT_EQ(Engine::UI::LayoutRebuilder::MarkedRebuilds().back(), RectOf(*onEnable));
    // The top inset becomes 2400 - 2200 = 200, so the final check passes only if enabling again
    // applies the layout.
    Engine::Screen::SetSafeArea({0, 0, 1080, 2200});
    onEnable->SetEnabled(true);
    EXPECT_EQ(RectOf(*onEnable)->OffsetMax(), (Vector2{0, -200}));
}

TEST_F(SafeAreaTest, WithoutACanvasEachApplicationLogsAndTheLayoutStays) {
    // Capturing starts before Make, since loading and enabling already log one error each.
    Runtime::ConsoleCapture console;
    auto area = Make({}, false);
    area->UpdateRectTransform();
    // Loaded, enabled, then the call.
    ASSERT_EQ(console.Entries().size(), 3U);
    for (const auto& entry : console.Entries()) {
        EXPECT_EQ(entry.message, "Cannot find canvas in parent.");
        EXPECT_EQ(entry.type, Runtime::LogType::Error);
    }
    // The anchors keep their centred default, because the missing canvas ends the method before
    // anything is written.
    EXPECT_EQ(RectOf(*area)->AnchorMin(), (Vector2{0.5f, 0.5f}));
}

TEST_F(SafeAreaTest, ARaycastAreaCatchesATapAndBuildsNoMesh) {
    auto area = Add<RaycastTargetArea>("Area", _canvas->SceneObject().Get());
    RectOf(*area)->SetSizeDelta({200, 100});
    // A colour change followed by a frame gives the graphic a reason and a chance to rebuild, so
    // counts of 0 mean that it builds nothing.
    area->SetColor(Engine::Color{1, 0, 0, 1});
    StepFrame();
    EXPECT_EQ(area->MeshRebuildCount(), 0);
    EXPECT_EQ(area->MaterialRebuildCount(), 0);
    // The area reaches 100 units sideways and 50 up and down from its centre, so (90, 40) lies
    // inside and (110, 0) outside.
    const auto hits = Engine::UI::GraphicRaycaster::RaycastAll({90, 40});
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0], area);
    EXPECT_TRUE(Engine::UI::GraphicRaycaster::RaycastAll({110, 0}).empty());
    area->SetRaycastTarget(false);
    EXPECT_TRUE(Engine::UI::GraphicRaycaster::RaycastAll({90, 40}).empty());
}

}  // namespace
}  // namespace Loomwork::UI
