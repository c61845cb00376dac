#include "hud/island/hud_island_component_types.h"

#include <string>

#include <gtest/gtest.h>

#include "hud/animated_counter.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/exception.h"

namespace Game {
namespace {

class HudIslandSceneCallsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    HudIslandSceneCallsTest() {
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHudIslandComponentTypes();
    }

    // A claim button whose click sets the counter beside it to `count`.
    static std::string ClaimPanel(const std::string& count) {
        return R"({"objects": [
            {"id": 1, "name": "Claim", "components": [{"id": 2, "type": "Engine.UI.Button"},
                {"id": 3, "type": "Engine.SceneCalls", "fields": {"_source": 2,
                 "_event": "OnClick", "_calls": [{"_target": 4,
                 "_type": "Ui.Elements.RichTextAnimatedCounter", "_method": "SetCount",
                 "_argument": ")"
               + count + R"("}]}}]},
            {"id": 4, "name": "Total", "components": [
                {"id": 5, "type": "Engine.UI.RichTextLabel"},
                {"id": 6, "type": "Ui.Elements.RichTextAnimatedCounter",
                 "fields": {"_richText": 5, "_countAnimationSpeed": 10}}]}]})";
    }
};

TEST_F(HudIslandSceneCallsTest, AButtonsClickWiredInTheFileCountsARichTextCounterUp) {
    const auto roots = Engine::SceneFile::Parse("Claim.json", ClaimPanel("3"))
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    ASSERT_EQ(roots.size(), 2u);
    const auto label = roots[1]->GetComponent<Engine::UI::RichTextLabel>();
    StepFrame();
    EXPECT_NE(label->Text(), "3");
    roots[0]->GetComponent<Engine::UI::Button>()->OnPointerClick({});
    EXPECT_TRUE(roots[0]->GetComponent<Engine::UI::Button>()->IsInteractable());
    for (int frame = 0; frame < 20; ++frame) {
        StepFrame(0.05f);
    }
    EXPECT_EQ(label->Text(), "3");
    EXPECT_FLOAT_EQ(roots[1]->GetComponent<Ui::Elements::RichTextAnimatedCounter>()->CurrentCount(),
                    3);

    try {
        Engine::SceneFile::Parse("Claim.json", ClaimPanel("lots"))
            ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        ADD_FAILURE();
    } catch (const Runtime::InvalidDataException& error) {
        EXPECT_EQ(error.Message(),
                  "Claim.json: object 'Claim' (id 1): components[1] Engine.SceneCalls: "
                  "_calls[0]: _argument: SetCount takes a finite number, not 'lots'");
    }
}

}  // namespace
}  // namespace Game
