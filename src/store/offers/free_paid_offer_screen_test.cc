/*
 * Runs the free-and-paid screen end to end in a test scene, from a JSON ladder and a store
 * catalogue to button clicks and the save they change. The fixture's constructor puts the
 * services, save, component types and screen manager in place and takes the running session from
 * the save. Open() then shows the screen on that session, and its result callback fills
 * _purchased. The first test claims a free card and closes the screen; the second checks only the
 * timer's text.
 */
#include "store/offers/free_paid_offer_screen.h"

#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/time_span.h"
#include "platform/sdk/in_app_store.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/free_paid_session_data.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;

// Four cards against a window of three leave card 3 waiting, so a claim of card 0 has one to bring
// in. The mission "lock" and the product "fpoffer1" must match the names that the fixture's
// constructor uses.
constexpr const char* kScreenSettings = R"({
    "_freePaidOfferSettings": {"_offers": [{
        "_offerId": "ladder", "_missionLock": "lock", "_maxCardsVisible": 3,
        "_offerProducts": {"_cardsContent": [
            {"_paymentKeys": [""], "_rewards": {"Resources": [{"Type": "Money", "Value": 100}]}},
            {"_paymentKeys": ["fpoffer1"], "_rewards": {"Resources": [{"Type": "Gold", "Value": 20}]}},
            {"_paymentKeys": [""], "_rewards": {"Resources": [{"Type": "Wood", "Value": 50}]}},
            {"_paymentKeys": [""], "_rewards": {"Resources": [{"Type": "Wood", "Value": 60}]}}]}}]}})";

// The test's own folders, made before the scene fixture starts (they reset the process).
struct OwnFolders {
    Engine::ScopedTestFolders folders;
};

// The shipped screen scene over a running session of "ladder".
class FreePaidOfferScreenTest : public ::testing::Test,
                                private OwnFolders,
                                public Engine::Testing::SceneTest {
protected:
    FreePaidOfferScreenTest() {
        // The shipped scene, its screen without the host's sounds.
        Engine::SceneManager::AddSceneToApplication("FreePaidOfferScreen", [](Engine::Scene scene) {
            // Runs when the scene is loaded, not here, so each load reads the JSON again and
            // builds new objects.
            const auto roots =
                Engine::SceneFile::Read(
                    (SourceTree::Assets() / "scenes" / "FreePaidOfferScreen.json").string())
                    ->Instantiate(scene, nullptr);
            roots.front()->GetComponent<FreePaidOfferScreen>()->SetParts(
                Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
        });
        // The Id ties this product to the second card's payment key. The price is in millionths:
        // 1990000 / 1000000 = 1.99, the same amount as PriceText.
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "fpoffer1", "PriceMicros": 1990000,
                                    "CurrencyCode": "USD", "PriceText": "$1.99"}]})");
        QuillKitInternal::Testing::StartQuillKit();
        Testing::InstallSettings(kScreenSettings);
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        RegisterFreePaidOfferComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The ladder names this mission as its lock, so it is completed before the offer state is
        // updated. The session is read last, once that update has run.
        AreaOf<MissionsArea>(Save()).SetMissionCompleted("lock");
        AreaOf<MineAndFreePaidOffersArea>(Save()).UpdateFreePaidOfferState(nullptr);
        _session = AreaOf<MineAndFreePaidOffersArea>(Save()).FreePaidOfferSessionData();
    }

    // The current services are static and would outlive the fixture, so they are cleared for the
    // next test.
    ~FreePaidOfferScreenTest() override { GameSaveServices::SetCurrent(nullptr); }

    GameSaveData& Save() { return *_provider->Data(); }

    // The four steps of 0.1 s give the scene time to load and the screen to open. The returned
    // reference is empty if no screen came up, so callers assert on it first.
    Engine::Ref<FreePaidOfferScreen> Open() {
        FreePaidOfferScreen::Show(
            FreePaidOfferScreen::Parameters{_session, false, "hud_widget_click"},
            [this](const FreePaidOfferScreen::Result& result) { _purchased = result.Purchased; });
        StepFrames(4, 0.1f);
        return UIScreenLayout::FindScreen<FreePaidOfferScreen>();
    }

    // The button of that name on the card, or none when hidden.
    static Engine::Ref<Engine::UI::Button> Shown(const FreePaidOfferCard& card,
                                                 const std::string& name) {
        for (const auto& button :
             card.SceneObject()->GetComponentsInChildren<Engine::UI::Button>()) {
            // ActiveInHierarchy also rules out a button whose parent is hidden. Whether the button
            // can be pressed is not looked at, so a visible but disabled one is still returned.
            if (button->SceneObject()->Name() == name
                && button->SceneObject()->ActiveInHierarchy()) {
                return button;
            }
        }
        return nullptr;
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<FreePaidSessionData> _session;
    // Stays empty until the screen reports its result, which tells "closed with nothing bought"
    // from "never closed".
    std::optional<bool> _purchased;
};

TEST_F(FreePaidOfferScreenTest, CardsShowTheirButtonLockAndRewardsAndAFreeClaimMovesThemOn) {
    const Engine::Ref<FreePaidOfferScreen> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Cards().size(), 3u);
    // These refer to card objects, not to ladder positions. The claim below changes the window, so
    // the later checks go through Cards() again.
    const FreePaidOfferCard& free = *screen->Cards()[0];
    const FreePaidOfferCard& paid = *screen->Cards()[1];
    EXPECT_TRUE(Shown(free, "FreeButton") && Shown(free, "FreeButton")->IsInteractable());
    EXPECT_FALSE(Shown(free, "IapButton"));
    EXPECT_FALSE(Shown(free, "Lock"));
    EXPECT_TRUE(Shown(paid, "IapButton"));
    EXPECT_FALSE(Shown(paid, "FreeButton"));
    // A locked paid card keeps its purchase button in view but disabled, with the lock shown as
    // well.
    EXPECT_FALSE(Shown(paid, "IapButton")->IsInteractable());
    EXPECT_TRUE(Shown(paid, "Lock"));
    EXPECT_THAT(paid.Items(), ElementsAre("20 Gold"));

    // A locked card's press shows its hint.
    Shown(paid, "Lock")->OnClick.Raise();
    // The hint is found by its object's name among the screen's texts, and counts only while it is
    // really visible.
    bool hint = false;
    for (const auto& object :
         screen->SceneObject()->GetComponentsInChildren<Engine::UI::UIText>()) {
        hint = hint
               || (object->SceneObject()->Name() == "LockedHint"
                   && object->SceneObject()->ActiveInHierarchy());
    }
    EXPECT_TRUE(hint);

    // No prize screen is registered in this file, so the claim does not wait for one to close, and
    // the results are checked without stepping frames.
    Shown(free, "FreeButton")->OnClick.Raise();
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(ResourceType::Money), 100);
    // The card objects take the next cards: 1 is open now, the claimed object came back as 3.
    EXPECT_EQ(screen->Cards()[0]->LootIdx(), 1);
    EXPECT_EQ(screen->Cards()[0]->State(), FreePaidOfferLadder::CardState::Open);
    // The window went from cards 0, 1, 2 to 1, 2, 3, so its last place now holds card 3.
    EXPECT_EQ(screen->Cards()[2]->LootIdx(), 3);
    EXPECT_EQ(_session->FirstCardIndex(), 1);

    // Both returns must have the same type, as the lambda declares none; hence the empty Ref in
    // place of nullptr.
    const Engine::Ref<Engine::UI::Button> close = [&] {
        for (const auto& button :
             screen->SceneObject()->GetComponentsInChildren<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == "Close") {
                return button;
            }
        }
        return Engine::Ref<Engine::UI::Button>();
    }();
    ASSERT_TRUE(close);
    close->OnClick.Raise();
    // Closing takes frames too, so the screen is looked up only after these steps.
    StepFrames(4, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<FreePaidOfferScreen>());
    // The value must be present and false: the result has arrived, and the free claim did not
    // count as a purchase.
    EXPECT_EQ(_purchased, false);
    EXPECT_TRUE(_session->IsWasShown());
}

TEST_F(FreePaidOfferScreenTest, TheTimerShowsDaysHoursOrMinutes) {
    using Runtime::TimeSpan;
    // 1470 minutes are 1 day, 0 hours and 30 minutes; from a day up the minutes are dropped.
    EXPECT_EQ(FreePaidOfferScreen::TimeText(TimeSpan::FromMinutes(24 * 60 + 30)), "1d 0h");
    // 1439 minutes, one short of a day, still read as hours and minutes.
    EXPECT_EQ(FreePaidOfferScreen::TimeText(TimeSpan::FromMinutes(23 * 60 + 59)), "23:59");
    // 3570 seconds are under an hour, so the same two-part form now means minutes and seconds.
    EXPECT_EQ(FreePaidOfferScreen::TimeText(TimeSpan::FromSeconds(59 * 60 + 30)), "59:30");
    // A time already past shows as zero, not as a negative number.
    EXPECT_EQ(FreePaidOfferScreen::TimeText(TimeSpan::FromSeconds(-5)), "00:00");
}

}  // namespace
}  // namespace Game
