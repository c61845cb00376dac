/*
 * Checks a message's whole life, from fade-in through the close button to its return, against a
 * factory with a hand-built template. The fixture freezes scaled time, so the fades can advance on
 * unscaled time only, and StepFrames moves them on.
 */
#include "hud/tutorial_message.h"

#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

class TutorialMessageTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    // The factory object stays inactive while its template is built and set, and is activated
    // last, so the factory never becomes active without a template.
    TutorialMessageTest() {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<TutorialMessage>();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        auto factoryObject = Engine::SceneObject::Create("TutorialMessageFactory");
        factoryObject->SetActive(false);
        auto templates = Engine::SceneObject::Create("Templates", factoryObject->Transform());
        templates->SetActive(false);
        auto message = Engine::SceneObject::Create("Message", templates->Transform());
        message->AddComponent<Engine::UI::RectTransform>();
        // This has to remain the message's first child, because Close() finds the button through
        // GetChild(0).
        auto close = Engine::SceneObject::Create("Close", message->Transform());
        close->AddComponent<Engine::UI::RectTransform>();
        auto templ = message->AddComponent<TutorialMessage>();
        templ->SetParts(message->AddComponent<Engine::UI::UIText>(),
                        close->AddComponent<Loomwork::UI::LoomButton>());
        _factory = factoryObject->AddComponent<TutorialMessageFactory>();
        _factory->SetTemplate(templ);
        factoryObject->SetActive(true);
        Engine::Time::SetTimeScale(0);  // it fades on real time
    }

    // The time scale is global state, so it goes back to 1 lest tests that run later stand still.
    ~TutorialMessageTest() override { Engine::Time::SetTimeScale(1); }

    static Loomwork::UI::LoomButton& Close(const TutorialMessage& message) {
        return *message.SceneObject()
                    ->Transform()
                    .GetChild(0)
                    .SceneObject()
                    ->GetComponent<Loomwork::UI::LoomButton>();
    }

    Engine::Ref<TutorialMessageFactory> _factory;
};

TEST_F(TutorialMessageTest, AMessageFadesInAndItsCloseButtonEndsItOnlyWhenItHidesByClick) {
    for (const bool hideByClick : {false, true}) {
        SCOPED_TRACE(hideByClick);
        auto message = TutorialMessage::Create("Tap the hero", hideByClick);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->Text()->Text(), "Tap the hero");
        EXPECT_EQ(message->Text()->Color().a, 0);
        // Five steps of 0.05 s make 0.25 s, which is longer than the 0.2 s fade.
        StepFrames(5, 0.05f);
        EXPECT_FLOAT_EQ(message->Text()->Color().a, 1);
        Close(*message).OnClick.Raise();
        StepFrames(5, 0.05f);
        // Without hideByClick the click changes nothing and the product stays active, so empty()
        // is false; with it the list is empty. Either way the result equals the flag.
        EXPECT_EQ(_factory->ActiveProducts().empty(), hideByClick);
        if (!hideByClick) {
            // The message that ignored the click is ended by code, so the second round starts with
            // no active product.
            message->Hide();
            StepFrames(5, 0.05f);
            EXPECT_TRUE(_factory->ActiveProducts().empty());
        }
    }
}

}  // namespace
}  // namespace Game
