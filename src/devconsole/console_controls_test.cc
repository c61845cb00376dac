#include "devconsole/console_controls.h"

#include <gtest/gtest.h>

#include "devconsole/custom_console_window.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Halden::DevConsole {
namespace {

class ConsoleControlsTest : public ::testing::Test, protected Engine::Testing::SceneTest {};

TEST_F(ConsoleControlsTest, ButtonsTakePressesOnlyWhenShownAndTheirWindowTakesInput) {
    CustomConsoleWindow window;
    auto row = ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(
        *ConsoleVertictalLayoutExtensions::AddVerticalLayout(window));
    int clicks = 0;
    auto button = ConsoleButtonExtensions::AddButton(*row, "Send");
    button->AddClickHandler([&clicks](ConsoleButton& clicked) {
        EXPECT_EQ(clicked.Text(), "Send");
        ++clicks;
    });

    struct Case {
        const char* name;
        bool windowInteractable;
        bool buttonInteractable;
        bool rowVisible;
        bool clicked;
    };

    const Case cases[] = {
        {"all on", true, true, true, true},
        {"window off", false, true, true, false},
        {"button off", true, false, true, false},
        {"hidden row", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        window.SetInteractable(c.windowInteractable);
        button->SetInteractable(c.buttonInteractable);
        row->SetVisible(c.rowVisible);
        button->Press();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        EXPECT_EQ(button->IsVisibleInHierarchy(), c.rowVisible);
    }
}

TEST_F(ConsoleControlsTest, FieldsTextsAndSizesKeepWhatTheyAreGiven) {
    auto owned = std::make_unique<CustomConsoleWindow>();
    CustomConsoleWindow& window = *owned;
    window.SetCaption("Support");
    auto field = LayoutHeightApiExtensions::SetFixedHeight(
        StringInputFieldExtensions::AddStringInputField(window), 200);
    auto text = LayoutWidthApiExtensions::SetFlexibleWidth(
        ConsoleTextExtensions::AddText(window, "Status"), 1);
    text->SetTextAlignment(Engine::UI::TextAnchor::MiddleCenter).SetText("Sending");
    TextAreaExtensions::AddTextArea(window)->SetText("No proxy");

    EXPECT_EQ(window.Children().size(), 3u);
    EXPECT_EQ(field->FixedHeight(), 200);
    EXPECT_FALSE(field->FlexibleWidth().has_value());
    EXPECT_EQ(text->FlexibleWidth(), 1);
    EXPECT_EQ(text->Alignment(), Engine::UI::TextAnchor::MiddleCenter);

    // The value is the platform input component's text, found on the field's element.
    auto input = field->RectTransform()->SceneObject()->GetComponent<Engine::UI::InputField>();
    input->SetText("typed");
    EXPECT_EQ(field->Value(), "typed");
    field->SetValue("");
    EXPECT_EQ(input->Text(), "");

    Engine::Ref<Engine::SceneObject> element = field->RectTransform()->SceneObject();
    owned.reset();
    field.reset();
    StepFrame();
    EXPECT_TRUE(element->IsDestroyed());
}

}  // namespace
}  // namespace Halden::DevConsole
