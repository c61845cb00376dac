/*
 * Checks how a glyph slot and the glyph selector behave over simulated time. The slot tests build
 * a slot through the fixture, which also counts trail events, then change its state and step
 * frames by hand to look at the animation between its delay and its end. The selector test drives
 * a popup by raising button clicks and collects the reported kinds. NewSlot resets the shared
 * picture refs and the counter, so the fixture's helpers describe the slot built last.
 */
#include "hero_screens/glyph_slots.h"

#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"

namespace Game {
namespace {

using State = GlyphSlot::State;

class GlyphSlotsTest : public Testing::BuildingsTest {
protected:
    GlyphSlotsTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHeroScreensComponentTypes();
    }

    // A slot of two pictures (the glyph and its frame), with a link unless told otherwise.
    Engine::Ref<GlyphSlot> NewSlot(bool withLink = true) {
        auto object = Engine::SceneObject::Create("Slot");
        // The object stays inactive until SetParts has run, so the slot is not switched on while
        // its parts are missing.
        object->SetActive(false);
        link = {};
        if (withLink) {
            link = Element("Link", object->Transform())->AddComponent<Engine::UI::Image>();
        }
        glyph = Element("Glyph", object->Transform())->AddComponent<Engine::UI::Image>();
        std::vector<Engine::Ref<Engine::UI::Image>> glyphs = {
            glyph, Element("Frame", object->Transform())->AddComponent<Engine::UI::Image>()};
        auto slot = object->AddComponent<GlyphSlot>();
        slot->SetParts(object->AddComponent<Engine::UI::Button>(), link, glyphs);
        object->SetActive(true);
        // Counting starts after activation, and assigning the new subscription replaces the one
        // held for an earlier slot.
        trails = 0;
        trail = slot->TrailActivated.Subscribe([this] { ++trails; });
        return slot;
    }

    // The argument is ignored: the answer comes from the fixture's own glyph ref.
    bool GlyphShown(const GlyphSlot&) const { return glyph->SceneObject()->ActiveSelf(); }

    // Needs a slot built with a link, since the ref is dereferenced without a test.
    bool LinkShown(const GlyphSlot&) const { return link->SceneObject()->ActiveSelf(); }

    Engine::Ref<Engine::UI::Image> link;
    Engine::Ref<Engine::UI::Image> glyph;

    int trails = 0;
    Runtime::ScopedSubscription trail;
};

TEST_F(GlyphSlotsTest, AGlyphGivenAtInitNeverRaisesTheTrail) {
    Engine::Ref<GlyphSlot> slot = NewSlot();
    slot->Init(State::Common);
    // One second in total, well past the 0.55 s a placed glyph needs, so a late trail would be
    // caught too.
    StepFrames(10, 0.1f);
    EXPECT_EQ(slot->CurrentState(), State::Common);
    EXPECT_TRUE(GlyphShown(*slot));
    EXPECT_EQ(trails, 0);
}

// A glyph placed into an empty slot fills the link from 0 to 1 over 0.3 s after 0.25 s and
// raises the trail once; swapping kinds changes at once; taking it out fades and hides the link.
TEST_F(GlyphSlotsTest, PlacingFillsTheLinkOnceAndTakingOutFadesIt) {
    Engine::Ref<GlyphSlot> slot = NewSlot();
    slot->Init(State::None);
    EXPECT_FALSE(LinkShown(*slot));

    slot->SetState(State::Common);
    EXPECT_TRUE(LinkShown(*slot));
    EXPECT_FLOAT_EQ(slot->FillProgressGetter(), 0);
    // 0.2 s is still inside the 0.25 s delay, so the fill has not begun.
    StepFrames(1, 0.2f);
    EXPECT_FLOAT_EQ(slot->FillProgressGetter(), 0) << "still waiting";
    // This brings the total to 0.6 s, past the end at 0.25 + 0.3 = 0.55 s.
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(slot->FillProgressGetter(), 1);
    EXPECT_EQ(trails, 1);

    slot->SetState(State::Special);
    EXPECT_EQ(slot->CurrentState(), State::Special);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0) << "a swap runs no animation";
    EXPECT_EQ(trails, 1);

    slot->SetState(State::None);
    // The link is gone after 0.2 s, while the glyph is checked only at 0.2 + 3 x 0.1 = 0.5 s.
    StepFrames(1, 0.2f);
    EXPECT_FALSE(LinkShown(*slot));
    StepFrames(3, 0.1f);
    EXPECT_FALSE(GlyphShown(*slot));
    EXPECT_EQ(trails, 1);
}

TEST_F(GlyphSlotsTest, ASlotWithoutALinkWorks) {
    // Without a link there is nothing to fill, so the progress stays 0 and the trail is not
    // raised, yet the state still changes both ways.
    Engine::Ref<GlyphSlot> slot = NewSlot(false);
    slot->Init(State::None);
    slot->SetState(State::Special);
    StepFrames(10, 0.1f);
    EXPECT_EQ(slot->CurrentState(), State::Special);
    EXPECT_FLOAT_EQ(slot->FillProgressGetter(), 0);
    EXPECT_EQ(trails, 0);
    slot->SetState(State::None);
    StepFrames(10, 0.1f);
    EXPECT_EQ(slot->CurrentState(), State::None);
}

// The selector reports the chosen kind, or None when closed, and hides either way.
TEST_F(GlyphSlotsTest, TheSelectorReportsTheChoiceOrNoneAndHides) {
    auto object = Engine::SceneObject::Create("Selector");
    object->SetActive(false);
    std::vector<Engine::Ref<ResourceSelector>> selectors;
    for (ResourceType type : {ResourceType::GlyphCommon, ResourceType::GlyphSpecial}) {
        auto button = Element("Kind", object->Transform());
        auto selector = button->AddComponent<ResourceSelector>();
        selector->SetParts(button->AddComponent<Loomwork::UI::LoomButton>(), type);
        selectors.push_back(selector);
    }
    auto close = Element("Close", object->Transform())->AddComponent<Engine::UI::Button>();
    auto popup = object->AddComponent<GlyphSelector>();
    popup->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(), close, selectors);
    std::vector<ResourceType> chosen;
    auto heard =
        popup->ResourceSelected.Subscribe([&chosen](ResourceType t) { chosen.push_back(t); });

    popup->Show(Engine::Vector3{1, 2, 3});
    EXPECT_TRUE(object->ActiveSelf());
    // Index 1 is the GlyphSpecial button, following the order of the loop above.
    selectors[1]->Button()->OnClick.Raise();
    EXPECT_FALSE(object->ActiveSelf());
    popup->Show({});
    close->OnClick.Raise();
    EXPECT_FALSE(object->ActiveSelf());
    // One entry per showing, in order: the pressed kind, then None from the close button.
    EXPECT_EQ(chosen, (std::vector<ResourceType>{ResourceType::GlyphSpecial, ResourceType::None}));
}

}  // namespace
}  // namespace Game
