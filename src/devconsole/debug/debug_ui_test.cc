/*
 * Drives the debug panel through its real controls: the fixture instantiates a scene from JSON,
 * and the tests type into the field, raise the button's click and step frames, then read the money
 * back from the save. The resource test depends on time, because clicks are gathered into batches
 * that are applied over later frames. The parsing test needs no control and calls the static
 * ParseValue directly.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "devconsole/debug/debug_ui_fields.h"
#include "devconsole/debug/devconsole_debug_component_types.h"
#include "devconsole/debug/ui_resource_controller.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// A debug panel as a scene places it: the resource selector, the amount field and the button
// of the resource cheat.
class DebugUiTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The order matters: component types are registered before the scene text names them, and
    // settings and a loaded save are in place before the panel's components come to life.
    DebugUiTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterDevConsoleDebugComponentTypes();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        // The numbers in "fields" are the ids of other components: the controller (7) reaches the
        // dropdown (2) through the selector (3) and the input field (4) through the amount field
        // (5).
        const auto roots = Engine::SceneFile::Parse("Panel.json", R"({"objects": [
                {"id": 1, "name": "Panel", "components": [
                    {"id": 2, "type": "Engine.UI.Dropdown"},
                    {"id": 3, "type": "Game.ResourceTypeSelector", "fields": {"_dropdown": 2}},
                    {"id": 4, "type": "Engine.UI.InputField"},
                    {"id": 5, "type": "Game.UIIntInputField", "fields": {"_inputField": 4}},
                    {"id": 6, "type": "Engine.UI.Button"},
                    {"id": 7, "type": "Game.UIResourceController", "fields": {
                        "_typeSelector": 3, "_amountInputField": 5, "_setButton": 6}}]}]})")
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        // The scene has a single root object, which holds all the components, so GetComponent on
        // it finds each of them.
        _panel = roots.front();
    }

    // Looks the storage up anew on each call, so a test compares the saved amount before and
    // after.
    static int Money() {
        return CurrentSaveArea<ResourceStorageArea>()
            ->GetStorage(std::string(PlayerStorage::kPlayerStorageId))
            .GetResource(ResourceType::Money);
    }

    // Raises OnClick directly, with no pointer input, and steps no frame: the caller has to step
    // frames for the batch to be applied.
    void Click(const std::string& amount) {
        _panel->GetComponent<Engine::UI::InputField>()->SetText(amount);
        _panel->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }

    Engine::Ref<Engine::SceneObject> _panel;
};

TEST_F(DebugUiTest, TheResourceSelectorListsMoneyFirstAndNoneLast) {
    const auto& options = *_panel->GetComponent<Engine::UI::Dropdown>()->Options();
    // With more than two options, the first and last checks look at different entries with others
    // between them.
    ASSERT_GT(options.size(), 2u);
    EXPECT_EQ(options.front()->text, "Money");
    EXPECT_EQ(options.back()->text, "None");
    auto selector = _panel->GetComponent<ResourceTypeSelector>();
    // Nothing has been selected yet, so this is the first option, read back through its name.
    EXPECT_EQ(selector->Value(), ResourceType::Money);
    selector->SetValue(ResourceType::Wood);
    EXPECT_EQ(selector->Value(), ResourceType::Wood);
    selector->SetValue(static_cast<ResourceType>(12345));  // no such name: left as it is
    EXPECT_EQ(selector->Value(), ResourceType::Wood);
}

TEST_F(DebugUiTest, ClicksWithinABatchAddOnceAndANegativeAmountRemoves) {
    // The field's Awake has written 0, though the scene gives it no text.
    EXPECT_EQ(_panel->GetComponent<UIIntInputField>()->Value(), 0);
    // The checks are relative to the starting amount, so the test doesn't depend on what a new
    // save holds.
    const int before = Money();
    for (int i = 0; i < 3; ++i) {
        Click("100");
        // The steps between clicks are short, 0.02 s, so the three clicks stay in one batch: 3 ×
        // 100 = 300.
        StepFrame(0.02f);
    }
    StepFrame(0.1f);  // the clicks pause: the batch starts
    EXPECT_EQ(Money(), before + 300);
    Click("100");  // while the batch is applied: the next batch
    // Twenty steps of 0.05 s make 1 s, enough for the first batch to end and the next to add its
    // 100, 400 in all.
    for (int i = 0; i < 20; ++i) {
        StepFrame(0.05f);
    }
    EXPECT_EQ(Money(), before + 400);
    Click("-50");
    for (int i = 0; i < 10; ++i) {
        StepFrame(0.05f);
    }
    // 400 - 50 = 350: a negative amount goes the same way as a positive one.
    EXPECT_EQ(Money(), before + 350);
    Click("0");
    for (int i = 0; i < 10; ++i) {
        StepFrame(0.05f);
    }
    // A click with 0 goes through the same steps and leaves the 350 as it was.
    EXPECT_EQ(Money(), before + 350);
}

TEST_F(DebugUiTest, NumbersReadInEitherMarkAndAWrongTextReadsAsZeroWithAnError) {
    struct Case {
        const char* culture;
        const char* text;
        float value;
    };

    // Each culture is tried with its own mark and with the other one, and all four must give 1.5.
    for (const Case& c : {Case{"de-DE", "1.5", 1.5f}, Case{"de-DE", "1,5", 1.5f},
                          Case{"en-US", "1,5", 1.5f}, Case{"en-US", "1.5", 1.5f}}) {
        SCOPED_TRACE(std::string(c.culture) + " " + c.text);
        Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCulture(c.culture));
        EXPECT_EQ(UIFloatInputField::ParseValue(c.text), c.value);
    }
    // Capturing starts after the loop, so the counts below cover only the integer and exponent
    // cases.
    Runtime::ConsoleCapture capture;
    EXPECT_EQ(UIIntInputField::ParseValue("12a"), 0);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message,
              "String \"12a\" for type System.Int32 has wrong format.");
    EXPECT_EQ(UIIntInputField::ParseValue("-50"), -50);
    EXPECT_EQ(UIFloatInputField::ParseValue("1e3"), 0);  // the panel's floats take no exponent
    // Two entries, from "12a" and "1e3"; "-50" has logged nothing.
    EXPECT_EQ(capture.Entries().size(), 2u);
}

}  // namespace
}  // namespace Game
