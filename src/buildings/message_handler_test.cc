/*
 * Drives a handler against a real bubble factory and joystick, raising the stick's event by hand
 * and stepping frames in place of play. The joystick must exist before a show, since the handler
 * finds it through its instance when it subscribes.
 */
#include "buildings/message_handler.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "hud/message_bubbles.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "world/joystick.h"

namespace Game {
namespace {

// A story-bubble factory and the on-screen stick beside the handler.
class MessageHandlerTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    MessageHandlerTest() {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Message>();
        auto factoryObject = Engine::SceneObject::Create("MessageFactory");
        // Stays inactive until the template is set, so the factory is switched on with its
        // template in place.
        factoryObject->SetActive(false);
        factoryObject->AddComponent<Engine::UI::RectTransform>();
        auto templates = Engine::SceneObject::Create("Templates", factoryObject->Transform());
        // The template must not appear itself, so its parent remains inactive even after the
        // factory is switched on.
        templates->SetActive(false);
        auto bubble = Engine::SceneObject::Create("Message", templates->Transform());
        bubble->AddComponent<Engine::UI::RectTransform>();
        bubble->AddComponent<Engine::UI::CanvasGroup>();
        auto message = bubble->AddComponent<Message>();
        message->SetParts(bubble->AddComponent<Engine::UI::UIText>());
        _factory = factoryObject->AddComponent<MessageFactory>();
        _factory->SetTemplate(message);
        factoryObject->SetActive(true);
        _joystick = Engine::SceneObject::Create("Joystick")->AddComponent<Joystick>();
        _handler = Engine::SceneObject::Create("Site")->AddComponent<MessageHandler>();
    }

    Engine::Ref<MessageFactory> _factory;
    Engine::Ref<Joystick> _joystick;
    Engine::Ref<MessageHandler> _handler;
};

TEST_F(MessageHandlerTest, TheBubbleGoesAtTheFirstStickMoveAndThenRunsItsAction) {
    int actions = 0;
    // No anchor, so the bubble goes to the handler's own transform.
    _handler->SetMessage("bridge_built_key", {});
    _handler->ShowMassage([&actions] { ++actions; });
    ASSERT_EQ(_factory->ActiveProducts().size(), 1U);
    EXPECT_EQ(_factory->ActiveProducts().front()->Key(), "bridge_built_key");
    // 0.3 s without a stick move: time alone ends nothing.
    StepFrames(3, 0.1f);
    EXPECT_EQ(actions, 0);
    _joystick->Moved.Raise();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(_handler->IsShown());
    // The first move dropped the subscription, so the second does not reach the handler and the
    // count stays 1.
    _joystick->Moved.Raise();
    EXPECT_EQ(actions, 1);
    // The handler lets go of the bubble at once, but the bubble may need some frames to leave the
    // factory's list.
    StepFrames(3, 0.1f);
    EXPECT_TRUE(_factory->ActiveProducts().empty());
}

TEST_F(MessageHandlerTest, AnEmptyTextShowsNothingAndNeverRunsTheAction) {
    int actions = 0;
    // No text was set, so the show returns before it stores the action or subscribes.
    _handler->ShowMassage([&actions] { ++actions; });
    _joystick->Moved.Raise();
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(_factory->ActiveProducts().empty());
    EXPECT_FALSE(_handler->HasTask());
    _handler->SetIsTaskOwner(true);
    EXPECT_TRUE(_handler->HasTask());
}

}  // namespace
}  // namespace Game
