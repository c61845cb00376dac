/*
 * Builds label components on real scene objects, feeds them numbers and reads back the label's
 * text. The fixture sets up tweens, settings and a save before any component exists; Make then
 * puts a label and a value component on one object, and Hold writes resource amounts into the save
 * that the counters are expected to show. Animation is moved on by stepping frames, so the
 * counting test can bound the value at chosen moments.
 */
#include "hud/rich_text_values.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/exception.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Sunmeadow::UI::RichText {
namespace {

using Game::ResourceType;
using Loomwork::NumberFormatterType;

class RichTextValuesTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The save is loaded or created before its provider is installed, so Hold finds a storage area
    // to write to.
    RichTextValuesTest() {
        Engine::Tweens::Install();
        Game::Testing::InstallSettings("{}");
        _provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(_provider);
    }

    // Adds the label first and hands it back through the reference, then adds the component under
    // test to the same object. With `active` false the component is not enabled yet, so a test can
    // configure it and then activate the object.
    template <class T>
    Engine::Ref<T> Make(Engine::Ref<Engine::UI::RichTextLabel>& label, bool active = true) {
        const auto object = Engine::SceneObject::Create("Value");
        object->SetActive(active);
        label = object->AddComponent<Engine::UI::RichTextLabel>();
        return object->AddComponent<T>();
    }

    static void Hold(ResourceType type, int count) {
        Game::CurrentSaveArea<Game::ResourceStorageArea>()->SetResourceAmountForPlayer(type, count,
                                                                                       "test");
    }

    // Built by its member initializer, so it already exists when the constructor body loads and
    // installs it.
    std::shared_ptr<Game::Testing::RecordingProvider> _provider =
        std::make_shared<Game::Testing::RecordingProvider>();
};

TEST_F(RichTextValuesTest, NumberValuesShowTheirPrefixDigitsAndFormatter) {
    Engine::Ref<Engine::UI::RichTextLabel> label;
    const auto value = Make<UIIntTextValue>(label);
    value->SetText(label);
    value->SetPrefix("x");
    value->SetValue(5);
    EXPECT_EQ(label->Text(), "x5");
    value->SetPrefix("y");  // stored only
    EXPECT_EQ(label->Text(), "x5");
    value->SetPrefix("");
    // A negative digit count is stored as 0.
    value->SetFractionalDigits(-2);
    EXPECT_EQ(value->FractionalDigits(), 0);

    struct Case {
        int value;
        int digits;
        std::string text;
    };

    value->SetFormatter(NumberFormatterType::AANotation);
    // 1500 with one digit gives 1.5K and 1234 with none gives 1K; zero shows no decimals even when
    // one digit is asked for.
    for (const Case& c : {Case{1500, 1, "1.5K"}, Case{0, 1, "0"}, Case{1234, 0, "1K"}}) {
        value->SetFractionalDigits(c.digits);
        value->SetValue(c.value);
        EXPECT_EQ(label->Text(), c.text) << c.value;
    }
    // Unlike the prefix, a new formatter is applied at once, so the exception comes out of
    // SetFormatter itself. Without it FAIL ends the test.
    try {
        value->SetFormatter(NumberFormatterType::Triplets);
        FAIL() << "Triplets formatted";
    } catch (const Runtime::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "Triplets");
    }
}

TEST_F(RichTextValuesTest, AnIntegerValueCountsOnRealTimeAndASecondCountGoesOnFromThere) {
    Engine::Ref<Engine::UI::RichTextLabel> label;
    const auto value = Make<UIIntTextValue>(label);
    value->SetText(label);
    value->SetValue(0);
    Engine::Time::SetTimeScale(0);  // the count runs on real time
    value->AnimateTo(100, 1);
    StepFrame(0.1f);
    const int early = value->Value();
    // After 0.1 of the time OutQuint stands at 1 - 0.9^5, about 0.41, so the count is near 41. On
    // scaled time it would still be 0.
    EXPECT_GT(early, 30);  // OutQuint: most of the way at first
    StepFrame(0.1f);
    const int reached = value->Value();
    // The first count has reached about 67 after 0.2 s. Turning back from there gives about 64 one
    // hundredth later, between the two bounds; a restart from 0 or from 100 would miss one of
    // them.
    value->AnimateTo(0, 1);
    StepFrame(0.01f);
    EXPECT_LE(value->Value(), reached);
    EXPECT_GT(value->Value(), 50);
    StepFrames(10, 0.1f);
    EXPECT_EQ(label->Text(), "0");
    // The scale is set through a static call, so it is put back for the tests that follow.
    Engine::Time::SetTimeScale(1);
}

TEST_F(RichTextValuesTest, TheLimitedViewShowsDashesAndCapsUnlessItMayOverflow) {
    struct Case {
        bool overflow;
        int count;
        int limit;
        std::string text;
    };

    // A limit of -1 gives dashes even with a count of 5. A count of 12 over a limit of 10 is cut
    // to 10 unless overflow is allowed.
    const Case cases[] = {{false, -1, -1, "--/--"},
                          {false, 10, 10, "10/10"},
                          {false, 12, 10, "10/10"},
                          {true, 12, 10, "12/10"},
                          {false, 5, -1, "--/--"}};
    for (const Case& c : cases) {
        Engine::Ref<Engine::UI::RichTextLabel> label;
        const auto view = Make<LimitedCounterView>(label);
        view->SetParts(label, c.overflow);
        view->SetValues(c.count, c.limit);
        EXPECT_EQ(label->Text(), c.text) << c.count << "/" << c.limit;
        view->ResetView();
        EXPECT_EQ(label->Text(), "--/--");
    }
}

TEST_F(RichTextValuesTest, ResourceCountersFollowTheBagUnlessTheirOwnerSetsTheCount) {
    Hold(ResourceType::Stone, 1234);
    Engine::Ref<Engine::UI::RichTextLabel> label;
    // Created inactive, so type and limit are in place when activation makes the counter read the
    // 1234 already held.
    const auto limited = Make<LimitedResourceCounter>(label, false);
    limited->SetParts({}, label, true);
    limited->SetResourceType(ResourceType::Stone);
    limited->SetLimit(2000);
    limited->SceneObject()->SetActive(true);
    EXPECT_EQ(label->Text(), "1.2K/2K");
    Hold(ResourceType::Stone, 50);
    EXPECT_EQ(label->Text(), "50/2K");
    Hold(ResourceType::Wood, 7);  // another resource
    EXPECT_EQ(label->Text(), "50/2K");

    // An owner-set counter neither reads the bag when enabled nor follows it.
    Engine::Ref<Engine::UI::RichTextLabel> ownLabel;
    const auto own = Make<ResourceCounter>(ownLabel, false);
    own->SetParts({}, ownLabel, false);
    own->SetResourceType(ResourceType::Stone);
    own->SetDoNotUpdate(true);
    own->SceneObject()->SetActive(true);
    Hold(ResourceType::Stone, 60);
    EXPECT_EQ(ownLabel->Text(), "");
    // A count passed in directly does reach the label, and here 12345 is written out in full,
    // while the limited counter shortens 1234.
    own->UpdateCounter(12345);
    EXPECT_EQ(ownLabel->Text(), "12345");
}

}  // namespace
}  // namespace Sunmeadow::UI::RichText
