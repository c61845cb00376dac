/*
 * Checks the minutes in both captions and the button's width against a small hand-built scene. The
 * fixture wires the button while its object is inactive and then activates it, so enabling does
 * the first width adjustment with the parts in place. The caption test then sets times on that
 * button, and the width test reads the result of the enable alone.
 */
#include "hud/time_reduce_rewarded_button.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "hud/hud_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"

namespace Game {
namespace {

// English captions "-{0} min" (ad) and "-{0} min for a ticket", and the button 150 wide beside a
// 250-wide info block.
class TimeReduceRewardedButtonTest : public Testing::EnglishTextsTest {
protected:
    TimeReduceRewardedButtonTest()
        : EnglishTextsTest(
            {{"reduce_ad_key", "-{0} min"}, {"reduce_ticket_key", "-{0} min for a ticket"}}) {
        auto object = Engine::SceneObject::Create("ReduceButton");
        // Stays inactive until SetParts has run; enabled earlier, the button would find no info
        // block and leave its width at 150.
        object->SetActive(false);
        _rect = object->AddComponent<Engine::UI::RectTransform>();
        _rect->SetSizeDelta({150, 80});
        _ad = Caption("Ad", *object, "reduce_ad_key");
        _ticket = Caption("Ticket", *object, "reduce_ticket_key");
        auto info = Engine::SceneObject::Create("Info")->AddComponent<Engine::UI::RectTransform>();
        info->SetSizeDelta({250, 40});
        _button = object->AddComponent<TimeReduceRewardedButton>();
        // The pay module is left empty, since neither the captions nor the width read it.
        _button->SetParts({}, _ad, _ticket, info, true);
        object->SetActive(true);
    }

    static Engine::Ref<Loomwork::Localization::LocalizedTextModule>
    Caption(const std::string& name, Engine::SceneObject& parent, const std::string& key) {
        auto object = Engine::SceneObject::Create(name, parent.Transform());
        object->AddComponent<Engine::UI::UIText>();
        auto caption = object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
        caption->SetKey(key);
        return caption;
    }

    static std::string
    Shown(const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& caption) {
        // Refreshes the view before reading, so the text comes from the formatter set last and not
        // from an earlier case.
        caption->UpdateView(true);
        return caption->SceneObject()->GetComponent<Engine::UI::UIText>()->Text();
    }

    Engine::Ref<Engine::UI::RectTransform> _rect;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _ad;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _ticket;
    Engine::Ref<TimeReduceRewardedButton> _button;
};

TEST_F(TimeReduceRewardedButtonTest, BothCaptionsShowTheWholeMinutesTakenOff) {
    // One time with a remainder to drop, one under a minute, and a negative one that must not show
    // as "--1 min" or the like.
    const struct {
        int seconds;
        const char* ad;
        const char* ticket;
    } cases[] = {{150, "-2 min", "-2 min for a ticket"},
                 {59, "-0 min", "-0 min for a ticket"},
                 {-30, "-0 min", "-0 min for a ticket"}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        _button->SetReduceTime(c.seconds);
        EXPECT_EQ(Shown(_ad), c.ad);
        EXPECT_EQ(Shown(_ticket), c.ticket);
    }
}

// The info block's 250 plus 100 replaces the 150 the button began with, while the height of 80
// stays, because only the horizontal axis is set.
TEST_F(TimeReduceRewardedButtonTest, TheButtonStandsAHundredWiderThanItsInfo) {
    EXPECT_FLOAT_EQ(_rect->Rect().width, 350);
    EXPECT_FLOAT_EQ(_rect->Rect().height, 80);
}

}  // namespace
}  // namespace Game
