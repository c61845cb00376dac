/*
 * Checks the read-outs through their public methods: the counter's text, the marks built for a
 * shaft, and which part of the look is active. The counter needs only its static Describe, while
 * the depth scale runs against a real vehicle with a pier. The look is driven by direct calls to
 * ApplyLevel and ApplyHealth, with no save or health controller behind it.
 */
#include "level/diving/bathyscaphe_readouts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/diving/bathyscaphe.h"
#include "level/diving/bathyscaphe_pier.h"
#include "level/diving/diving_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// Registers the component types and installs empty settings before a test body adds its first
// component.
class ReadoutsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ReadoutsTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterDivingComponentTypes();
        Testing::InstallSettings("{}");
    }
};

TEST_F(ReadoutsTest, AStorageReadsItsCountOverTheLimitUntilFull) {
    const Engine::Color gold{1, 0.8f, 0, 1};

    struct Case {
        int total;
        int limit;
        const char* text;
    };

    // One below the limit, exactly at it, above it, and empty. The gold's 0.8 green channel
    // becomes 204, hence CC.
    for (const Case& each :
         {Case{19, 20, "<color=#FFCC00>19</color>/20"}, Case{20, 20, "<color=#FFCC00>MAX</color>"},
          Case{25, 20, "<color=#FFCC00>MAX</color>"}, Case{0, 20, "<color=#FFCC00>0</color>/20"}}) {
        EXPECT_EQ(BathyscapheStorageIndicator::Describe(each.total, each.limit, gold), each.text);
    }
}

TEST_F(ReadoutsTest, AShaftOfTwentyTwoUnitsWithStepFiveMarksEveryFiveMetres) {
    auto pierObject = Engine::SceneObject::Create("Pier");
    auto pier = pierObject->AddComponent<BathyscaphePier>();
    std::vector<Engine::Ref<BathyscaphePierPoint>> points;
    // Exit points at heights 0 and -22 give the shaft its depth of 22.
    for (float height : {0.0f, -22.0f}) {
        auto point = Engine::SceneObject::Create("Exit", pierObject->Transform());
        point->Transform().SetPosition({0, height, 0});
        points.push_back(point->AddComponent<BathyscaphePierPoint>());
    }
    pier->SetExitPoints(std::move(points));
    auto object = Engine::SceneObject::Create("Bathyscaphe");
    // Kept inactive while the component is added and given its pier, so the vehicle is first
    // active with the pier already set.
    object->SetActive(false);
    auto vehicle = object->AddComponent<Bathyscaphe>();
    vehicle->SetPier(pier, object);
    object->SetActive(true);
    StepFrame(0.1f);
    // An ASSERT, because the marks expected below follow from this depth.
    ASSERT_FLOAT_EQ(vehicle->TotalDepth(), 22);

    auto templates = Engine::SceneObject::Create("Templates");
    // The inactive parent keeps the template itself out of view; the copies go under `root`
    // instead.
    templates->SetActive(false);
    auto markObject = Engine::SceneObject::Create("Mark", templates->Transform());
    markObject->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({100, 40});
    markObject->AddComponent<Engine::UI::RichTextLabel>();
    auto mark = markObject->AddComponent<BathyscapheDepthMark>();
    auto root = Engine::SceneObject::Create("Marks")->AddComponent<Engine::UI::RectTransform>();
    auto scale =
        Engine::SceneObject::Create("DepthScale")->AddComponent<BathyscapheDepthIndicator>();
    scale->SetParts(mark, root);
    scale->Initialize(*vehicle);
    std::vector<std::string> texts;
    for (const auto& each : scale->Marks()) {
        texts.push_back(each->Text());
    }
    // 22 / 5 rounds down to 4, so the marks run from index 0 to 4 and none stands at 22.
    EXPECT_EQ(texts, (std::vector<std::string>{"0m", "5m", "10m", "15m", "20m"}));
    scale->Deinitialize();
    EXPECT_TRUE(scale->Marks().empty());
}

TEST_F(ReadoutsTest, TheLookShowsTheHighestLevelNotAboveTheUpgradeAndTheNearestHealth) {
    std::vector<BathyscapheViewPart> parts;
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    // Objects 0 and 1 belong to level 0, 2 and 3 to level 2, 4 and 5 to level 4, with the
    // full-health part first in each pair.
    for (int level : {0, 2, 4}) {
        for (float health : {1.0f, 0.5f}) {
            objects.push_back(Engine::SceneObject::Create("Part"));
            parts.push_back({level, health, objects.back()});
        }
    }
    auto view = Engine::SceneObject::Create("View")->AddComponent<BathyscapheView>();
    view->SetParts(parts, nullptr);
    int damaged = 0;
    // Held in a variable so that the subscription lasts until the end of the test.
    auto heard = view->Damaged.Subscribe([&] { ++damaged; });
    view->ApplyLevel(3);
    const auto shown = [&] {
        std::vector<bool> active;
        for (const auto& each : objects) {
            active.push_back(each->ActiveSelf());
        }
        return active;
    };
    // The full-health part of level 2; its first showing plays no damage.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(damaged, 0);
    // 0.4 is 0.1 away from the 0.5 part and 0.6 from the full one, so the look drops to object 3
    // and damage is raised once.
    view->ApplyHealth(0.4f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(damaged, 1);
    // Still nearest to the 0.5 part: the shown factor doesn't change, so no second damage is
    // raised.
    view->ApplyHealth(0.45f);
    EXPECT_EQ(damaged, 1);
}

}  // namespace
}  // namespace Game
