/*
 * Drives the console's typed input fields through simulated keystrokes and checks the value they
 * store, the text they show and how often their handlers run. The integer and float tests are
 * tables: each row gets a fresh field, Play turns its key string into box operations, and the
 * outcome is compared with the row. The remaining tests set values from code, which must stay
 * silent, and check how single and vector fields sit in a window and in titled property rows.
 */
#include "devconsole/console_input_fields.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_layouts.h"
#include "devconsole/custom_console_window.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/input_field.h"
#include "platform/runtime/culture_info.h"

namespace Halden::DevConsole {
namespace {

class ConsoleInputFieldsTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // What the player types, one character at a time; '<' is selecting everything and deleting
    // it, '^' leaving the box, '=' typing the next character over the whole text.
    template <class Field>
    static void Play(Field& field, const std::string& keys) {
        Engine::UI::InputField& box = *field.InputField();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == '<') {
                box.Clear();
            } else if (keys[i] == '^') {
                box.EndEdit();
            } else if (keys[i] == '=') {
                // The increment consumes the character after '=', so a script must put one there.
                // "=-5" is two steps: '-' replaces the whole text, then '5' is appended.
                box.TypeOverAll(keys[++i]);
            } else {
                box.Type(keys[i]);
            }
        }
    }
};

// The value follows the text only while the text converts. In "<12-^" the clear, the '1' and the
// '2' each raise a change; the '-' stays in the box but leaves the value at 12, and leaving the
// box then reports that 12. Clearing counts as a change even though the value was already 0, while
// "^" on an untouched field raises nothing.
TEST_F(ConsoleInputFieldsTest, IntegerFieldsTakeWhatConvertsAndLeaveTheRest) {
    struct Case {
        const char* keys;
        std::int32_t value;
        const char* shown;
        int changes;
        int endEdits;
    };

    for (const Case& each : std::vector<Case>{
             {"", 0, "0", 0, 0},
             {"=-", 0, "-", 0, 0},
             {"=-5", -5, "-5", 1, 0},
             {"7", 7, "7", 1, 0},  // "07" reads 7
             {"<", 0, "0", 1, 0},
             {"<12-^", 12, "12-", 3, 1},
             {"x!", 0, "0", 0, 0},  // the filter refuses them
             {"^", 0, "0", 0, 0},
         }) {
        SCOPED_TRACE(each.keys);
        IntInputField field;
        int changes = 0;
        int endEdits = 0;
        // No row ends an edit at -1, so a handler that ran without storing the value would be
        // noticed.
        std::int32_t ended = -1;
        field.AddValueChangedHandler([&](IntInputField&) { ++changes; });
        field.AddEndEditHandler([&](IntInputField& edited) {
            ++endEdits;
            ended = edited.Value();
        });
        Play(field, each.keys);
        EXPECT_EQ(field.Value(), each.value);
        EXPECT_EQ(field.Text(), each.shown);
        EXPECT_EQ(changes, each.changes);
        EXPECT_EQ(endEdits, each.endEdits);
        // The literal 12 works because a single row of the table ends an edit; another such row
        // with a different value needs its own expectation here.
        if (each.endEdits > 0) {
            EXPECT_EQ(ended, 12);
        }
    }
    // 2147483648 is one above the largest 32-bit signed integer, so it must be refused rather than
    // wrapped. Surrounding spaces and a leading plus are accepted.
    std::int32_t value = 0;
    EXPECT_FALSE(IntInputField::TryConvertStringToValue("2147483648", value));
    EXPECT_TRUE(IntInputField::TryConvertStringToValue(" +12 ", value));
    EXPECT_EQ(value, 12);
}

// A comma is accepted as the decimal mark, but the text is rewritten with a point once a digit
// follows: "1,5" shows "1.5". A mark at the end stays as typed, since rewriting "1," to "1" would
// make it impossible to go on to the fraction.
TEST_F(ConsoleInputFieldsTest, FloatFieldsReadEitherMarkAndRefuseUnfinishedOrEndlessNumbers) {
    struct Case {
        const char* keys;
        float value;
        const char* shown;
    };

    for (const Case& each : std::vector<Case>{
             {"=1,5", 1.5f, "1.5"},
             {"=1.5", 1.5f, "1.5"},
             {"=1.", 1, "1."},
             {"=1,", 1, "1,"},
             {"=2.50", 2.5f, "2.5"},
             {"=2.5.", 2.5f, "2.5"},  // a second mark is refused
             {"<", 0, "0"},
         }) {
        SCOPED_TRACE(each.keys);
        FloatInputField field;
        Play(field, each.keys);
        // Exact comparison holds because 1, 1.5 and 2.5 have exact binary representations.
        EXPECT_EQ(field.Value(), each.value);
        EXPECT_EQ(field.Text(), each.shown);
    }
    float value = 0;
    // Sixty nines and 1e39 both exceed the largest float, about 3.4e38, so they must fail instead
    // of becoming infinity; the word "inf" is refused as well.
    EXPECT_FALSE(FloatInputField::TryConvertStringToValue(std::string(60, '9'), value));
    EXPECT_FALSE(FloatInputField::TryConvertStringToValue("1e39", value));
    EXPECT_FALSE(FloatInputField::TryConvertStringToValue("inf", value));
    EXPECT_TRUE(FloatInputField::TryConvertStringToValue(" -2.5e3 ", value));
    EXPECT_EQ(value, -2500);
    EXPECT_EQ(FloatInputField::ConvertValueToString(1.0f / 3), "0.3333333");
}

TEST_F(ConsoleInputFieldsTest, StringFieldsTakeEveryChangeAndCodeSetsRaiseNothing) {
    StringInputField field;
    EXPECT_EQ(field.Value(), "");
    EXPECT_EQ(field.Text(), "");
    std::vector<std::string> seen;
    field.AddValueChangedHandler(
        [&](StringInputField& changed) { seen.push_back(changed.Value()); });
    int endEdits = 0;
    field.AddEndEditHandler([&](StringInputField&) { ++endEdits; });
    Play(field, "ab<");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", ""}));
    field.SetValue("from code");
    IntInputField number;
    // This handler shares endEdits with the string field, so the final count of 1 also proves that
    // setting the number from code raised no change.
    number.AddValueChangedHandler([&](IntInputField&) { ++endEdits; });
    number.SetValue(42);
    EXPECT_EQ(number.Text(), "42");
    // The typed edit is still open when code replaces the text, so leaving the box reports one end
    // of edit but adds no fourth entry to seen.
    field.InputField()->EndEdit();
    EXPECT_EQ(field.Text(), "from code");
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(endEdits, 1);  // the edit that cleared the box
}

TEST_F(ConsoleInputFieldsTest, APropertyRowHoldsTheFieldUnderItsTitle) {
    CustomConsoleWindow window;
    auto field = IntInputFieldExtensions::AddIntProperty(window, "Coins");
    ASSERT_EQ(window.Widgets().size(), 1u);
    const auto* row = dynamic_cast<const ConsolePropertyLayout*>(window.Widgets()[0].get());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Widgets().size(), 1u);
    EXPECT_EQ(row->Widgets().front(), field);
    // Hiding the field leaves the row and its title on screen, unlike the vector property form,
    // which hides its title with it.
    field->SetVisible(false);
    EXPECT_TRUE(row->Visible());
    EXPECT_TRUE(row->Title()->Visible());
}

TEST_F(ConsoleInputFieldsTest, AVectorFieldRaisesOnceForAComponentAndCodeSetsRaiseNothing) {
    CustomConsoleWindow window;
    auto vector = Vector2InputFieldExtensions::AddVector2InputField(window);
    std::vector<Engine::Vector2> changes;
    int endEdits = 0;
    vector->AddValueChangedHandler(
        [&](Vector2InputField& changed) { changes.push_back(changed.Value()); });
    vector->AddEndEditHandler([&](Vector2InputField&) { ++endEdits; });

    vector->SetValue({1, 2});
    EXPECT_EQ(vector->Component(0)->Text(), "1");
    EXPECT_EQ(vector->Component(1)->Text(), "2");
    EXPECT_TRUE(changes.empty());

    // The text has just been changed by SetValue, but that is no edit by the player, so leaving
    // the box must not raise the handler.
    vector->Component(1)->InputField()->EndEdit();  // left without a change
    EXPECT_EQ(endEdits, 0);
    // One typed digit gives one change carrying the whole vector: y becomes 5 while x keeps the 1
    // set from code.
    Play(*vector->Component(1), "=5^");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].x, 1);
    EXPECT_EQ(changes[0].y, 5);
    EXPECT_EQ(endEdits, 1);

    auto vector3 = Vector3InputFieldExtensions::AddVector3InputField(window);
    Play(*vector3->Component(2), "=7^");
    EXPECT_EQ(vector3->Value().x, 0);
    EXPECT_EQ(vector3->Value().z, 7);
}

TEST_F(ConsoleInputFieldsTest, TheVectorPropertyFormHidesAndDisablesItsTitleToo) {
    CustomConsoleWindow window;
    auto vector = Vector3InputFieldExtensions::AddVector3Property(window, "Offset");
    ASSERT_EQ(window.Widgets().size(), 1u);
    EXPECT_EQ(window.Widgets()[0], vector);  // whose row, title included, is its own
    vector->SetVisible(false);
    EXPECT_FALSE(vector->Visible());
    EXPECT_FALSE(vector->Component(0)->IsVisibleInHierarchy());  // the title's row is hidden
    // Shown again first, so that the checks below see the effect of disabling alone.
    vector->SetVisible(true);
    vector->SetInteractable(false);
    EXPECT_FALSE(vector->Interactable());
    EXPECT_FALSE(vector->Component(0)->InputField()->IsInteractable());
}

}  // namespace
}  // namespace Halden::DevConsole
