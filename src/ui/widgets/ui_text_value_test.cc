/*
 * Checks the text values through the label they write to: prefix and postfix, the choice of number
 * formatter, and the timed counts. Each test makes a value with Make, which wires it to a fresh
 * label, and then compares the label's text or the value itself. The counting tests step frames by
 * hand and use the number of active tweens to show that no count is left running.
 */
#include "ui/widgets/ui_text_value.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/triplets_number_formatter.h"
#include "ui/widgets/ui_float_text_value.h"
#include "ui/widgets/ui_int_text_value.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

class TextValueTest : public Testing::WidgetTest {
protected:
    // The plain number text follows the current culture, so it is fixed here for the expected
    // decimal points to hold on any machine.
    TextValueTest() {
        Runtime::CultureInfo::SetCurrentCulture(Runtime::CultureInfo::GetCulture("en-US"));
    }

    template <class T>
    Engine::Ref<T> Make() {
        auto object = Element("Value");
        _text = object->AddComponent<Engine::UI::UIText>();
        auto value = object->AddComponent<T>();
        // The label has to be set before the first SetValue, which redraws through it at once.
        // _text follows the newest value only, so an earlier one can no longer be checked by it.
        value->SetText(_text);
        return value;
    }

    Engine::Ref<Engine::UI::UIText> _text;
};

TEST_F(TextValueTest, PrefixAndPostfixShowOnlyAtTheNextRedraw) {
    auto value = Make<UiTextValue<std::string>>();
    value->SetValue("gold");
    EXPECT_EQ(_text->Text(), "gold");
    value->SetPrefix("[");
    value->SetPostfix("]");
    EXPECT_EQ(_text->Text(), "gold");
    value->UpdateView();
    EXPECT_EQ(_text->Text(), "[gold]");

    auto number = Make<UITextValue<double>>();
    number->SetValue(1234.5);
    EXPECT_EQ(_text->Text(), "1234.5");
}

TEST_F(TextValueTest, TheFormatterTypePicksTheNumberFormatter) {
    auto value = Make<UIFloatTextValue>();
    value->SetValue(1234.5f);

    struct Case {
        NumberFormatterType type;
        const char* text;
    };

    // With the default single decimal, 1234.5 / 1000 = 1.2345 becomes 1.2. Custom shows plain text
    // here because SetFormatter drops the SI formatter of the case before.
    const Case cases[] = {
        {NumberFormatterType::None, "1234.5"},
        {NumberFormatterType::AANotation, "1.2K"},
        {NumberFormatterType::SI, "1.2k"},
        {NumberFormatterType::Custom, "1234.5"},
    };
    for (const Case& each : cases) {
        value->SetFormatter(each.type);
        EXPECT_EQ(_text->Text(), each.text) << Runtime::EnumName(each.type);
    }
    value->SetCustomFormatter(std::make_shared<TripletsNumberFormatter>());
    EXPECT_EQ(value->Formatter(), NumberFormatterType::Custom);
    EXPECT_EQ(_text->Text(), "1 234.5");

    value->SetFormatter(NumberFormatterType::SI);
    const auto made = value->GetFormatter();
    // -2 is stored as 0, so 1.2345 is written as 1. The digits are passed with each call, which is
    // why the formatter object can stay the same.
    value->SetFractionalDigits(-2);
    EXPECT_EQ(value->FractionalDigits(), 0);
    EXPECT_EQ(_text->Text(), "1k");
    EXPECT_EQ(value->GetFormatter(), made);

    try {
        // The setter redraws at once, so the error comes out of SetFormatter itself.
        value->SetFormatter(NumberFormatterType::Triplets);
        FAIL();
    } catch (const Runtime::NotImplementedException& error) {
        EXPECT_EQ(error.Message(), "Triplets");
    }
}

TEST_F(TextValueTest, CountsRunOnUnscaledTimeAndEndExactlyOnTheTarget) {
    // A time scale of 0 would hold a count on scaled time at its start.
    Engine::Time::SetTimeScale(0);
    auto coins = Make<UiIntTextValue>();
    coins->SetValue(100, 1);
    StepFrame(0.25f);
    // After a quarter of the time the quintic ease-out stands at 1 - 0.75^5, about 0.76, so the
    // count is near 76; a linear one would be at 25.
    EXPECT_GT(coins->Value(), 50);
    EXPECT_LT(coins->Value(), 100);
    StepFrames(3, 0.25f);
    EXPECT_EQ(coins->Value(), 100);
    EXPECT_EQ(_text->Text(), "100");

    // A value set at once kills the running count.
    coins->AnimateTo(0, 1);
    StepFrame(0.25f);
    coins->SetValue(5, 0);
    EXPECT_EQ(_text->Text(), "5");
    // A full second passes, enough for the killed count to have reached 0 had it still been
    // running.
    StepFrames(4, 0.25f);
    EXPECT_EQ(coins->Value(), 5);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);

    auto meter = Make<UIFloatTextValue>();
    meter->AnimateTo(2.5f, 0.5f);
    meter->AnimateTo(10, 0.5f);
    StepFrames(2, 0.25f);
    EXPECT_EQ(meter->Value(), 10);
}

TEST_F(TextValueTest, DestroyingAValueKillsItsCount) {
    auto coins = Make<UIIntTextValue>();
    coins->SetValue(100, 1);
    Engine::Object::Destroy(coins.Get());
    // The frame gives the destruction time to run OnDestroy, which kills the tween.
    StepFrame();
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace Loomwork::UI
