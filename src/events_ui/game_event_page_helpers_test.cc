#include "events_ui/game_event_page_helpers.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector2.h"

namespace Game {
namespace page_helpers_test {

class GameEventPageHelpersTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    static Engine::Ref<Engine::UI::RectTransform> Rect(const char* name, Engine::Vector2 anchorMin,
                                                       Engine::Vector2 anchorMax,
                                                       Engine::Vector2 offsetMin,
                                                       Engine::Vector2 offsetMax) {
        auto rect = Engine::SceneObject::Create(name)->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
        return rect;
    }
};

// The body's top and the top panel's bottom move down by the offset; the back view grows by the
// body's former top and the offset. The x values the panel and the back view get are their
// anchors', as the designed layouts expect. An offset of 0 keeps every rectangle as it was.
TEST_F(GameEventPageHelpersTest, TheBodyOffsetMovesTheBodyBelowTheHeader) {
    struct Case {
        float offset;
        Engine::Vector2 contentMax, panelMin, backMax;
    };

    const Case cases[] = {
        {0, {-4, -10}, {7, 20}, {3, 5}},
        {246, {-4, -246}, {0.25f, -246}, {0.75f, -10 + 246 + 5}},
        {150, {-4, -150}, {0.25f, -150}, {0.75f, -10 + 150 + 5}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.offset);
        auto body = Engine::SceneObject::Create("Body")->AddComponent<PageBodyOffset>();
        const auto content = Rect("Pages", {0, 0}, {1, 1}, {4, 8}, {-4, -10});
        const auto panel = Rect("Header", {0.25f, 1}, {1, 1}, {7, 20}, {-7, 0});
        const auto back = Rect("BodyBack", {0, 0}, {0.75f, 1}, {0, 0}, {3, 5});
        body->SetRects(content, panel, back);
        body->SetOffset(one.offset);
        EXPECT_EQ(content->OffsetMax(), one.contentMax);
        EXPECT_EQ(content->OffsetMin(), (Engine::Vector2{4, 8}));
        EXPECT_EQ(panel->OffsetMin(), one.panelMin);
        EXPECT_EQ(back->OffsetMax(), one.backMax);
    }
}

// Each space starts a new line indented by a tab; a one-word header keeps its text.
TEST_F(GameEventPageHelpersTest, TheValentineHeaderPutsEachWordOnItsOwnLine) {
    struct Case {
        const char* text;
        const char* shown;
    };

    const Case cases[] = {{"Happy Day", "Happy\n\tDay"}, {"Hearts", "Hearts"}, {"", ""}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.text);
        auto header = Engine::SceneObject::Create("Header");
        const auto label = header->AddComponent<Engine::UI::UIText>();
        label->SetText(one.text);
        header->AddComponent<ValentineHeaderFormatter>();
        StepFrame(0.01f);
        EXPECT_EQ(label->Text(), one.shown);
        StepFrame(0.01f);
        EXPECT_EQ(label->Text(), one.shown) << "formatted more than once";
    }
}

}  // namespace page_helpers_test
}  // namespace Game
