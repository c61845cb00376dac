#include "hero_screens/raid_hub/glyph_selection_screen.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/raid_hub/glyph_info_screens.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/ui/button.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using State = GlyphSlot::State;

constexpr const char* kPlayer = "PlayerStorage";
constexpr const char* kArena = "ArenaStorage";

// The shipped altar, info screen and glyph popup over the built-in reward setups: the default
// gives 1 sphere and 3 shards, a common glyph 2 shards and 1-2 runes, a special glyph 1 sphere
// and 2-3 runes.
class GlyphSelectionScreenTest : public Testing::BuildingsTest {
protected:
    void SetUp() override {
        Start(R"({"_arenaSettings": {
            "_defaultArenaReward": {"_sphereCount": {"Min": 1, "Max": 1}, "_dustCount": {"Min": 3, "Max": 3}},
            "_baseGlyphArenaReward": {"_dustCount": {"Min": 2, "Max": 2}, "_runeCount": {"Min": 1, "Max": 2}},
            "_specialGlyphArenaReward": {"_sphereCount": {"Min": 1, "Max": 1}, "_runeCount": {"Min": 2, "Max": 3}},
            "_is7GlyphsEnabled": true}})");
        StartEnglishTexts({{"total_glyphs_key", "Glyphs: {0}"}});
        Testing::StartShippedScreens();
        RegisterRaidHubScreensComponentTypes();
        Testing::AddShippedScreenScene<GlyphSelectionScreen>("GlyphSelectionScreen");
        Testing::AddShippedScreenScene<GlyphScreen>("GlyphScreen");
        Testing::AddShippedScreenScene<HubResourceHintScreen>(
            HubResourceHintScreen::GlyphsSceneName);
    }

    static ResourceStorageArea& Storages() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static void Put(const char* storage, ResourceType type, int count) {
        Storages().SetResourceAmount(storage, type, count, "test");
    }

    static int In(const char* storage, ResourceType type) {
        return Storages().GetResource(storage, type);
    }

    Engine::Ref<GlyphSelectionScreen> Open() {
        GlyphSelectionScreen::Show(
            [this](const GlyphSelectionScreen::Result& result) { closedWith = result; });
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<GlyphSelectionScreen>();
    }

    // Taps the first shown button of that name that takes input, as a player's finger does.
    void Press(const std::string& name) {
        for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == name && button->IsActiveAndEnabled()
                && button->IsInteractable()) {
                button->OnClick.Raise();
                break;
            }
        }
        StepFrames(4, 0.2f);
    }

    static std::vector<State> States(const std::vector<Engine::Ref<GlyphSlot>>& slots) {
        std::vector<State> states;
        for (const auto& slot : slots) {
            states.push_back(slot->CurrentState());
        }
        return states;
    }

    static bool Shown(const Engine::Ref<VisibleCounterView>& counter) {
        return counter->SceneObject()->ActiveSelf();
    }

    std::optional<GlyphSelectionScreen::Result> closedWith;
};

// Glyphs a run left in the arena come back placed, special first, with their preview; three
// placed open the extra slots and hide the texts.
TEST_F(GlyphSelectionScreenTest, GlyphsLeftInTheArenaComeBackPlaced) {
    Put(kArena, ResourceType::GlyphSpecial, 2);
    Put(kArena, ResourceType::GlyphCommon, 1);
    const Engine::Ref<GlyphSelectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(In(kArena, ResourceType::GlyphSpecial), 0);
    EXPECT_EQ(In(kArena, ResourceType::GlyphCommon), 0);
    EXPECT_EQ(In(kPlayer, ResourceType::GlyphSpecial), 2);
    EXPECT_EQ(In(kPlayer, ResourceType::GlyphCommon), 1);
    EXPECT_EQ(States(screen->BaseSlots()),
              (std::vector<State>{State::Special, State::Special, State::Common}));
    EXPECT_EQ(screen->CommonGlyphsLeft() + screen->SpecialGlyphsLeft(), 0);
    EXPECT_TRUE(screen->AreExtraSlotsShown());
    EXPECT_FALSE(screen->IsTotalTextShown());
    // Spheres 1 + 2 × 1 and shards 3 + 2 show; runes 5-8 spans several values and stays hidden.
    EXPECT_EQ(screen->SpheresCounter()->Text(), "3");
    EXPECT_TRUE(Shown(screen->SpheresCounter()));
    EXPECT_EQ(screen->DustCounter()->Text(), "5");
    EXPECT_TRUE(Shown(screen->DustCounter()));
    EXPECT_FALSE(Shown(screen->RunesCounter()));
}

// One kind left is placed at a tap; with both the selector asks and further taps wait (a second
// placement would take more glyphs than are held); closing the selector places nothing.
TEST_F(GlyphSelectionScreenTest, TheSelectorAsksOnlyWhenBothKindsAreLeft) {
    Put(kPlayer, ResourceType::GlyphCommon, 1);
    const Engine::Ref<GlyphSelectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsCenterGlowShown());
    Press("GlyphSlot1");
    EXPECT_FALSE(screen->IsSelecting());
    EXPECT_EQ(screen->BaseSlots()[0]->CurrentState(), State::Common);
    EXPECT_TRUE(screen->IsCenterGlowShown());

    Press("GlyphSlot1");
    StepFrames(3, 0.2f);
    EXPECT_EQ(screen->TotalActiveGlyphs(), 0);
    EXPECT_FALSE(screen->IsCenterGlowShown());

    // The special glyph's tutorial, done already, would hold the slots.
    CurrentSaveArea<MissionsArea>()->CompleteMissionAction("UseSpecialGlyph");
    Put(kPlayer, ResourceType::GlyphSpecial, 1);
    screen->Close();
    StepFrames(4, 0.2f);
    const Engine::Ref<GlyphSelectionScreen> again = Open();
    ASSERT_TRUE(again);
    Press("GlyphSlot1");
    EXPECT_TRUE(again->IsSelecting());
    Press("GlyphSlot2");
    Press("GlyphSlot3");
    Press("ChooseGlyphSpecial");
    EXPECT_EQ(States(again->BaseSlots()),
              (std::vector<State>{State::Special, State::None, State::None}));
    EXPECT_EQ(again->SpecialGlyphsLeft(), 0);

    Press("GlyphSlot2");
    EXPECT_FALSE(again->IsSelecting());
    EXPECT_EQ(again->BaseSlots()[1]->CurrentState(), State::Common);
}

// Past three placed glyphs the base slots stop reacting.
TEST_F(GlyphSelectionScreenTest, AFourthGlyphStopsTheBaseSlots) {
    Put(kPlayer, ResourceType::GlyphCommon, 5);
    const Engine::Ref<GlyphSelectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    for (const char* slot : {"GlyphSlot1", "GlyphSlot2"}) {
        Press(slot);
    }
    EXPECT_FALSE(screen->AreExtraSlotsShown());
    EXPECT_TRUE(screen->IsTotalTextShown());
    Press("GlyphSlot3");
    EXPECT_TRUE(screen->AreExtraSlotsShown());
    EXPECT_FALSE(screen->IsTotalTextShown());
    Press("GlyphSlot4");
    EXPECT_EQ(screen->TotalActiveGlyphs(), 4);
    Press("GlyphSlot1");
    EXPECT_EQ(screen->BaseSlots()[0]->CurrentState(), State::Common) << "a base slot still reacted";
}

// Enter moves exactly the placed glyphs, once however often it is pressed, and confirms; with
// none placed it moves nothing and still confirms.
TEST_F(GlyphSelectionScreenTest, EnterMovesThePlacedGlyphsOnce) {
    struct Case {
        int held;
        int placed;
    };

    for (const Case& each : {Case{3, 2}, Case{2, 0}}) {
        closedWith.reset();
        Put(kPlayer, ResourceType::GlyphCommon, each.held);
        Put(kArena, ResourceType::GlyphCommon, 0);
        const Engine::Ref<GlyphSelectionScreen> screen = Open();
        ASSERT_TRUE(screen);
        for (int slot = 1; slot <= each.placed; ++slot) {
            Press("GlyphSlot" + std::to_string(slot));
        }
        // The second press lands while the window pops out.
        Testing::ClickShownButton("EnterButton");
        StepFrames(1, 0.05f);
        Testing::ClickShownButton("EnterButton");
        StepFrames(4, 0.2f);
        ASSERT_TRUE(closedWith);
        EXPECT_TRUE(closedWith->IsConfirmed);
        EXPECT_EQ(In(kArena, ResourceType::GlyphCommon), each.placed);
        EXPECT_EQ(In(kPlayer, ResourceType::GlyphCommon), each.held - each.placed);
    }
}

// With no glyph left a tap opens the glyphs' popup: None gives the altar back, a hub place
// closes it with that place, not confirmed.
TEST_F(GlyphSelectionScreenTest, TheGlyphPopupsPlaceClosesTheAltar) {
    const Engine::Ref<GlyphSelectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    Press("GlyphSlot1");
    EXPECT_TRUE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    Press("CloseButton");
    EXPECT_FALSE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    EXPECT_TRUE(UIScreenLayout::FindScreen<GlyphSelectionScreen>());
    EXPECT_FALSE(closedWith);

    Press("GlyphSlot1");
    Press("ShowRaidsPortal");
    StepFrames(3, 0.2f);
    ASSERT_TRUE(closedWith);
    EXPECT_FALSE(closedWith->IsConfirmed);
    EXPECT_EQ(closedWith->ResourceHintResult, ResourceHintResult::ShowRaidsPortal);
}

// The info screen shows both glyphs' find buttons without parameters; a find press asks for the
// popup before the info screen goes, and the popup's store closing answers None.
TEST_F(GlyphSelectionScreenTest, TheInfoScreensFindButtonOpensTheGlyphPopup) {
    const Engine::Ref<GlyphSelectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    Press("HintButton");
    const Engine::Ref<GlyphScreen> info = UIScreenLayout::FindScreen<GlyphScreen>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->CommonControl()->IsFindButtonShown());
    EXPECT_TRUE(info->SpecialControl()->IsFindButtonShown());
    EXPECT_EQ(info->SpecialControl()->Type(), ResourceType::GlyphSpecial);
    bool askedWhileOpen = false;
    const Runtime::ScopedSubscription asked = info->HintRequested.Subscribe(
        [&] { askedWhileOpen = static_cast<bool>(UIScreenLayout::FindScreen<GlyphScreen>()); });
    Press("FindSpecialGlyphs");
    EXPECT_TRUE(askedWhileOpen);
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GlyphScreen>());
    ASSERT_TRUE(UIScreenLayout::FindScreen<HubResourceHintScreen>());

    Engine::FindAnyObjectByType<IAPStoreHintControl>()->OnStoreClosed.Raise();
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    EXPECT_FALSE(closedWith);
    EXPECT_TRUE(screen->TakesInput());
}

// A held special glyph starts the tutorial once: message, the first slot, then enter, whose
// press completes "UseSpecialGlyph"; the next opening has no tutorial.
TEST_F(GlyphSelectionScreenTest, TheSpecialGlyphTutorialEndsAtTheEnterPress) {
    using Step = GlyphSelectionScreen::TutorialStep;
    Put(kPlayer, ResourceType::GlyphSpecial, 2);
    const Engine::Ref<GlyphSelectionScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->CurrentTutorialStep(), Step::Message);
    StepFrames(15, 0.2f);
    ASSERT_EQ(screen->CurrentTutorialStep(), Step::PointAtSlot);
    Press("GlyphSlot1");
    EXPECT_EQ(screen->CurrentTutorialStep(), Step::ShowEnter);
    StepFrames(8, 0.2f);
    ASSERT_EQ(screen->CurrentTutorialStep(), Step::PointAtEnter);
    EXPECT_FALSE(CurrentSaveArea<MissionsArea>()->IsMissionActionCompleted("UseSpecialGlyph"));
    Press("EnterButton");
    EXPECT_TRUE(CurrentSaveArea<MissionsArea>()->IsMissionActionCompleted("UseSpecialGlyph"));
    EXPECT_EQ(In(kArena, ResourceType::GlyphSpecial), 1);

    const Engine::Ref<GlyphSelectionScreen> again = Open();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->CurrentTutorialStep(), Step::None);
}

// Without hints the info screen's glyphs have no find buttons.
TEST_F(GlyphSelectionScreenTest, TheInfoScreenWithoutHintsHidesTheFindButtons) {
    GlyphScreen::Show(GlyphScreen::Parameters{.IsHintsAvailable = false});
    StepFrames(4, 0.2f);
    const Engine::Ref<GlyphScreen> info = UIScreenLayout::FindScreen<GlyphScreen>();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->CommonControl()->IsFindButtonShown());
    EXPECT_EQ(info->CommonControl()->Type(), ResourceType::GlyphCommon);
}

}  // namespace
}  // namespace Game
